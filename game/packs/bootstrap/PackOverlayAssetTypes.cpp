/*
 * Hands the three overlay definition types to the static asset registry, so no container or module
 * instance is needed to call it.
 */
#include "game/packs/bootstrap/PackOverlayAssetTypes.h"

#include "game/packs/presentation/InventoryOverlayDefinitions.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Packs {

void RegisterPackOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<DraftOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<RewardOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<UnopenedPackOverlayDefinition>();
}

}  // namespace VNT::Packs
