#pragma once
// Makes the product-track overlay definition and the triggered offers' visuals known to the
// configuration-asset loader, and the product definitions' app-store metadata
// ("ProductDefinitionIAPMetadata": "isIAP", "priceUSD") readable in their "metadata" lists, so data
// files can name them. Part of the shell's overlay registration (RegisterShellOverlayAssetTypes);
// idempotent.
namespace VNT::Shop {

void RegisterShopOverlayAssetTypes();

}  // namespace VNT::Shop
