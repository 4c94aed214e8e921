#pragma once
// The daily product track of one track currency as the remote configuration describes it (an entry
// of "ProductTrack"), mapped with the player's balances, refill cycles and limited purchases: one
// day per enabled product, in track order.
//
//   "ProductTrack": { "22": { "ProductTrack": { "currency": 22, "Mode": 1 | "UnlockByTime",
//                     "startTimestamp": 1000000, "endTimestamp": 1604800, "promoImage": "https://…",
//                     "products": { "8101": { "isEnabled": true, "priority": 0 }, … } } } }
//
// Mapping (ProductTrackViewModelMapper): the day index of now is N + 1 in `UnlockAlways`, else the
// floor of the days since the start (negative before it), at most N. Days go by "priority", then by
// numeric id (no number: last), stably. A day is taken once its product's limit is reached (no
// limit: never); open when not taken and at or before the day index; the first open day is current;
// each open day's requirement is the sum of the track-currency prices of the open days up to it.
// `UnlockByLogin` shifts start and end by the user's creation. Throws (InvalidOperationException)
// when the user holds no balance in the track currency, a product key is no number or names no
// known product. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Core {
class IServerDateTime;
}
namespace Orvex::Economy {
class IUserProductPurchases;
}
namespace VNT::Account {
class IUser;
}

namespace VNT::Shop {

struct ProductTrackViewModel : Orvex::Presentation::IBindable {
  // Read under "Mode" (then "mode"), by number or by name; missing, empty or unknown: UnlockAlways.
  enum class Mode : std::int32_t { UnlockAlways = 0, UnlockByTime = 1, UnlockByLogin = 2 };

  class ProductTrackProductViewModel : public Orvex::Presentation::IBindable {
   public:
    virtual ~ProductTrackProductViewModel() = default;
    // The current day, with the balance covering every open day up to it.
    bool CanPurchase() const;

    Orvex::Economy::ProductViewModelPtr product;
    Orvex::Economy::BalanceViewModelPtr balance;  // the track currency's; one object for every day
    std::string backgroundRemoteImageUrl;
    std::int64_t requiredBalanceAmountForPurchase = 0;
    bool isCurrent = false;
    bool isAvailable = false;
    bool isNextDay = false;
    bool isCurrentDay = false;
    bool isPurchased = false;
    bool isFree = false;
  };

  std::vector<std::shared_ptr<ProductTrackProductViewModel>> productTrackProducts;
  std::int32_t totalDays = 0;
  Mode mode = Mode::UnlockAlways;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  std::string backgroundRemoteImageUrl;
};
using ProductTrackViewModelPtr = std::shared_ptr<ProductTrackViewModel>;
using ProductTrackProductViewModelPtr = std::shared_ptr<ProductTrackViewModel::ProductTrackProductViewModel>;

class IProductTrackViewModelMapper {
 public:
  virtual ~IProductTrackViewModelMapper() = default;
  virtual ProductTrackViewModelPtr MapSingle(const std::shared_ptr<Orvex::Core::Dictionary>& config,
                                             const Orvex::Economy::BalanceList& balances,
                                             const Orvex::Economy::BalanceReplenishmentList& replenishments) = 0;
};

class ProductTrackViewModelMapper final : public IProductTrackViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUser, Orvex::Economy::IProductViewModelCollection,
                                         Orvex::Economy::IBalanceViewModelMapper, Orvex::Economy::IUserProductPurchases,
                                         Orvex::Core::IServerDateTime>;
  ProductTrackViewModelMapper(std::shared_ptr<Account::IUser> user,
                              std::shared_ptr<Orvex::Economy::IProductViewModelCollection> productViewModelCollection,
                              std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> balanceViewModelMapper,
                              std::shared_ptr<Orvex::Economy::IUserProductPurchases> userProductPurchases,
                              std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);

  ProductTrackViewModelPtr MapSingle(const std::shared_ptr<Orvex::Core::Dictionary>& config,
                                     const Orvex::Economy::BalanceList& balances,
                                     const Orvex::Economy::BalanceReplenishmentList& replenishments) override;

 private:
  std::vector<ProductTrackProductViewModelPtr> MapMany(const Orvex::Core::Dictionary& products,
                                                       const Orvex::Economy::BalanceViewModelPtr& balance,
                                                       std::int64_t currencyId, const std::string& backgroundUrl, ProductTrackViewModel::Mode mode,
                                                       std::int64_t startTimestamp);

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _productViewModelCollection;
  std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> _balanceViewModelMapper;
  std::shared_ptr<Orvex::Economy::IUserProductPurchases> _userProductPurchases;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

}  // namespace VNT::Shop
