#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"

#include "game/shop/presentation/ProductTrackOverlayDefinition.h"
#include "game/shop/presentation/TriggeredOffer.h"
#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"

namespace VNT::Shop {

void RegisterShopOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<ProductTrackOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<TriggeredOffersVisualDefinition>();
  ConfigAssetRegistry::RegisterType<TriggeredOffersVisualDefinitionCollection>();
  // A product definition's app-store entry, as designers set it: whether the app store sells it and
  // its price in US dollars (what the store itself says of it is filled in when the store answers).
  Orvex::Content::RegisterMetadataType("ProductDefinitionIAPMetadata", [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<ProductDefinitionIAPMetadata>();
    metadata->isIAP = fields.GetBool("isIAP");
    metadata->priceUSD = fields.GetDouble("priceUSD");
    return std::static_pointer_cast<Orvex::Core::IOrvexMetadata>(metadata);
  });
}

}  // namespace VNT::Shop
