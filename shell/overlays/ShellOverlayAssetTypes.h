#pragma once
// Makes the shell's overlay definitions, its content restrictions and the overlay collection that
// lists them known to the configuration-asset loader, so data files can name them
// (data/config/OverlayCollection.main.json is the "main" queue). Call once before loading
// (idempotent).
namespace VNT::Shell {

void RegisterShellOverlayAssetTypes();

}  // namespace VNT::Shell
