#pragma once
// Makes the product-track overlay definition known to the configuration-asset loader, so data
// files can name it. Part of the shell's overlay registration (RegisterShellOverlayAssetTypes);
// idempotent.
namespace VNT::Shop {

void RegisterShopOverlayAssetTypes();

}  // namespace VNT::Shop
