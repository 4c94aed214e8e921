#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"

#include "game/shop/presentation/ProductTrackOverlayDefinition.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Shop {

void RegisterShopOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<ProductTrackOverlayDefinition>();
}

}  // namespace VNT::Shop
