#pragma once
// Makes the inventory overlay definitions (owned unopened packs, unclaimed rewards) known to the
// configuration-asset loader, so data files can name them. Part of the shell's overlay
// registration (RegisterShellOverlayAssetTypes); idempotent.
namespace VNT::Packs {

void RegisterPackOverlayAssetTypes();

}  // namespace VNT::Packs
