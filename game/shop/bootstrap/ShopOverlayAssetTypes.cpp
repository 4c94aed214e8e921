#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"

#include "game/shop/presentation/ProductTrackOverlayDefinition.h"
#include "game/shop/presentation/TriggeredOffer.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Shop {

void RegisterShopOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<ProductTrackOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<TriggeredOffersVisualDefinition>();
  ConfigAssetRegistry::RegisterType<TriggeredOffersVisualDefinitionCollection>();
}

}  // namespace VNT::Shop
