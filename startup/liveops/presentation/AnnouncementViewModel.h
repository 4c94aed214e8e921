#pragma once
// One inbox message as the inbox screen shows it, and its mapper.
//
// A plain object compared by reference; the inbox presenter changes `isRead` in place. `product`
// is the product the message lets the player claim: the data key "productId" (tried as written,
// then lower-cased) read as a 64-bit integer; 0, an empty text or no key means none, and an id the
// product collection does not hold gives the collection's fallback. A "productId" that is no
// integer fails the mapping with the dictionary reader's FormatException (OverflowException out
// of range).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "startup/liveops/data/Announcement.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::LiveOps {

struct AnnouncementViewModel : Orvex::Presentation::IBindable {
  std::string id;
  std::string title;
  std::string subTitle;
  bool isRead = false;
  std::string imageUrl;
  std::optional<Engine::DateTime> deliveryDate;  // UTC
  Orvex::Economy::ProductViewModelPtr product;
  std::shared_ptr<Orvex::Core::Dictionary> data;  // never null once mapped
  std::shared_ptr<Engine::CleverTapInboxMessage> cleverTapInboxMessage;
};

using AnnouncementViewModelPtr = std::shared_ptr<AnnouncementViewModel>;
using AnnouncementViewModelList = std::vector<AnnouncementViewModelPtr>;

class IAnnouncementViewModelMapper {
 public:
  virtual ~IAnnouncementViewModelMapper() = default;
  // One view model per announcement, in order (a null announcement maps to null).
  virtual AnnouncementViewModelList MapMany(const AnnouncementList& announcements) = 0;
};

class AnnouncementViewModelMapper final : public IAnnouncementViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Economy::IProductViewModelCollection>;
  explicit AnnouncementViewModelMapper(std::shared_ptr<Orvex::Economy::IProductViewModelCollection> products)
      : _productViewModelCollection(std::move(products)) {}

  AnnouncementViewModelList MapMany(const AnnouncementList& announcements) override;
  AnnouncementViewModelPtr MapSingle(const Announcement& announcement) const;

 private:
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _productViewModelCollection;
};

}  // namespace VNT::LiveOps
