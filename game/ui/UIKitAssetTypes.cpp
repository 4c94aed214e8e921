#include "game/ui/UIKitAssetTypes.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "game/ui/rating/RatingSpriteCollection.h"

namespace VNT::UI {

void RegisterUIKitAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<RatingSpriteCollection>();
  ConfigAssetRegistry::RegisterType<BasePlayerCardRarityDefinition>();
  ConfigAssetRegistry::RegisterType<PlayerRarityDefinitionCollection>();
}

}  // namespace VNT::UI
