#pragma once
// The shop section a product is shown in, kept in its definition's metadata bag.
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "game/shop/presentation/ShopNavigation.h"

namespace VNT::Shop {

class ProductDefinitionShopMetadata : public Orvex::Economy::IProductMetadata {
 public:
  ShopLocation shopLocation = ShopLocation::Unset;
};

}  // namespace VNT::Shop
