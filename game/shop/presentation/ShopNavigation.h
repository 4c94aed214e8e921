#pragma once
// How other screens reach the shop: its sections, the bus message that asks for the store scrolled
// to one of them, and what an open shop screen's view offers for it. Main thread.
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"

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

struct DeepLinkToStoreMessage : Orvex::Core::IMessage {
  ShopLocation location = ShopLocation::Unset;
};

class IShopView {
 public:
  virtual ~IShopView() = default;
  virtual void ScrollToLocation(ShopLocation location) = 0;
};

}  // namespace VNT::Shop
