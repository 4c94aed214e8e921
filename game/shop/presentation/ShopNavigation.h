#pragma once
// How other screens reach the shop: its sections, the bus message that asks for the store scrolled
// to one of them, and the shop screen's view as its presenter drives it. Main thread.
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Shop {

enum class ShopLocation : std::int32_t {
  Unset = -1,
  Free = 0,
  Rewards = 1,
  Packs = 2,
  PremiumPacks = 3,
  GoldBars = 4,
  Energy = 5,
  Promotions = 6,
  Multistep = 7,
  Consumables = 8,
  ExternalShop = 9,
};

// Asks for the shop shown at `location` (any module may send it).
struct DeepLinkToStoreMessage : Orvex::Core::IMessage {
  ShopLocation location = ShopLocation::Unset;
};

// A reward entry: the product that shows it and the ids of the owned packs it opens.
using ShopReward = std::pair<Orvex::Economy::ProductViewModelPtr, std::vector<std::int64_t>>;
// The reward cell a tap opens: its product and one owned pack id.
using ShopRewardPack = std::pair<Orvex::Economy::ProductViewModelPtr, std::int64_t>;

class IShopView : public virtual Orvex::Presentation::IView {
 public:
  virtual void ScrollToLocation(ShopLocation location) = 0;
  virtual void SetInitialTab(ShopLocation location) = 0;
  virtual void SetIsStoreConnected(bool isConnected) = 0;
  virtual void DidLoadData() = 0;
  // `priority` is the section's display order (smaller first).
  virtual void DidLoadProducts(ShopLocation location, std::vector<Orvex::Economy::ProductViewModelPtr> products,
                               std::int32_t priority) = 0;
  virtual void DidLoadRewards(std::vector<ShopReward> rewards) = 0;
  virtual void DidBuyProduct(Orvex::Economy::ProductViewModelPtr product) = 0;
  virtual void DidFailToBuyProduct(Orvex::Economy::ProductViewModelPtr product) = 0;
  virtual void DidOpenPack(ShopRewardPack pack) = 0;
  virtual void DidRemoveUnopenedPack(ShopRewardPack pack) = 0;
  virtual void PrepareForReuse() = 0;
  virtual void DidOpenExternalPurchase(Orvex::Economy::ProductViewModelPtr product) = 0;
  virtual void DidFailToOpenExternalPurchase() = 0;
  // Nothing on the shop screen shows "no data".
  void DidLoadNoData() override {}
};

}  // namespace VNT::Shop
