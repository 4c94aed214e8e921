#pragma once
// The game's product track as the remote configuration describes it ("ProductTrack" entries),
// mapped with the player's balances and refill cycles, and the contract of its mapper. Least
// form; the shop's issues complete it and implement the mapper.
#include <memory>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Shop {

struct ProductTrackViewModel : Orvex::Presentation::IBindable {
  // The one remote-config enumeration the overlays read ("Mode": by number or by name).
  enum class Mode : std::int32_t { UnlockAlways = 0, UnlockByTime = 1, UnlockByLogin = 2 };

  class ProductTrackProductViewModel {
   public:
    virtual ~ProductTrackProductViewModel() = default;
    virtual bool CanPurchase() const = 0;
  };

  std::vector<std::shared_ptr<ProductTrackProductViewModel>> productTrackProducts;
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
