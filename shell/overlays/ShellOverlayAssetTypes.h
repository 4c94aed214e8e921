#pragma once
// Makes the overlay definitions, the content restrictions and the overlay collection that lists
// them known to the configuration-asset loader, so data files can name them
// (data/config/OverlayCollection.main.json is the "main" queue): the shell's own restrictions here,
// the features' definitions and restrictions through the composed modules' RegisterAssetTypes.
// Call once before loading (idempotent).
namespace VNT::Startup {
class GameModules;
}

namespace VNT::Shell {

void RegisterShellOverlayAssetTypes(const Startup::GameModules& modules);

}  // namespace VNT::Shell
