#pragma once
// The game's product track as the remote configuration describes it ("ProductTrack" entries),
// mapped with the player's balances and refill cycles, and the contract of its mapper. Least
// form; the shop's issues complete it and implement the mapper. The fields here are those the
// overlays and the track bindings (ProductTrackBindings.h) read.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Shop {

struct ProductTrackViewModel : Orvex::Presentation::IBindable {
  // The one remote-config enumeration the overlays read ("Mode": by number or by name).
  enum class Mode : std::int32_t { UnlockAlways = 0, UnlockByTime = 1, UnlockByLogin = 2 };

  class ProductTrackProductViewModel : public Orvex::Presentation::IBindable {
   public:
    virtual ~ProductTrackProductViewModel() = default;
    virtual bool CanPurchase() const = 0;

    Orvex::Economy::ProductViewModelPtr product;
    Orvex::Economy::BalanceViewModelPtr balance;  // the player's balance of the price's currency
    std::string backgroundRemoteImageUrl;
    bool isCurrent = false;
    bool isAvailable = false;
    bool isCurrentDay = false;
  };

  std::vector<std::shared_ptr<ProductTrackProductViewModel>> productTrackProducts;
  Mode mode = Mode::UnlockAlways;
  std::string backgroundRemoteImageUrl;
};
using ProductTrackViewModelPtr = std::shared_ptr<ProductTrackViewModel>;

class IProductTrackViewModelMapper {
 public:
  virtual ~IProductTrackViewModelMapper() = default;
  virtual ProductTrackViewModelPtr MapSingle(const std::shared_ptr<Orvex::Core::Dictionary>& config,
                                             const Orvex::Economy::BalanceList& balances,
                                             const Orvex::Economy::BalanceReplenishmentList& replenishments) = 0;
};

}  // namespace VNT::Shop
