/*
 * Registers the UI kit's asset classes with the ConfigAssetRegistry.
 */
#include "game/ui/UIKitAssetTypes.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/ui/UILoadingScreenLayoutDefinition.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "game/ui/rating/RatingSpriteCollection.h"
#include "game/ui/kit/KitUtilities.h"
#include "game/ui/rarity/CardVisuals.h"

namespace VNT::UI {

void RegisterUIKitAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<RatingSpriteCollection>();
  ConfigAssetRegistry::RegisterType<BasePlayerCardRarityDefinition>();
  ConfigAssetRegistry::RegisterType<PlayerRarityDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<TierMinimumAllowedContentRestrictionDefinition>();
  ConfigAssetRegistry::RegisterType<BasePlayerAgeDefinition>();
  // ReadLoadingScreenStyles loads its styles through this registry and casts them to this class,
  // so the registration has to come before that call.
  ConfigAssetRegistry::RegisterType<UILoadingScreenLayoutDefinition>();
}

}  // namespace VNT::UI
