#pragma once
// One promotion tile of the main screen's carousel, and its mapper. The tile presenter builds one
// PromotionTuple per entry of the remote dictionary "Promotions" and maps them here.
//
// CanDeeplink: a deep link, else a message id (the tap records the message's marketing event).
// IsVisible: never while disabled; with neither timestamp set always; otherwise against the
// device's UTC now in whole seconds, cut to 32 bits: start < now when only the start is set,
// start < now < end otherwise (both strict). 0 means not set.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/presentation/binding/IBindable.h"

namespace VNT::LiveOps {

struct PromotionViewModel : Orvex::Presentation::IBindable {
  std::string tag{};
  std::string imageUrl{};
  std::string deeplink{};
  std::string messageId{};
  std::int64_t priority = 0;  // lower first
  bool isEnabled = false;
  std::int64_t startTimestamp = 0;  // Unix seconds; 0: not set
  std::int64_t endTimestamp = 0;

  bool CanDeeplink() const;
  bool IsVisible() const;
  // IsVisible's test against `now` (already cut to 32 bits).
  bool IsVisibleAt(std::int32_t now) const;

  bool operator==(const PromotionViewModel& other) const {
    return tag == other.tag && imageUrl == other.imageUrl && deeplink == other.deeplink && messageId == other.messageId &&
           priority == other.priority && isEnabled == other.isEnabled && startTimestamp == other.startTimestamp &&
           endTimestamp == other.endTimestamp;
  }
};

using PromotionViewModelPtr = std::shared_ptr<PromotionViewModel>;
using PromotionViewModelList = std::vector<PromotionViewModelPtr>;

// (tag, image address, deep link, message id, priority, enabled, start, end).
using PromotionTuple =
    std::tuple<std::string, std::string, std::string, std::string, std::int64_t, bool, std::int64_t, std::int64_t>;

class IPromotionViewModelMapper {
 public:
  virtual ~IPromotionViewModelMapper() = default;
  // One view model per tuple, in order.
  virtual PromotionViewModelList MapMany(const std::vector<PromotionTuple>& promotions) = 0;
};

class PromotionViewModelMapper final : public IPromotionViewModelMapper {
 public:
  PromotionViewModelList MapMany(const std::vector<PromotionTuple>& promotions) override;
  PromotionViewModelPtr MapSingle(const PromotionTuple& promotion) const;
};

}  // namespace VNT::LiveOps
