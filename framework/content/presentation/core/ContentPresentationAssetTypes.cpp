/*
 * Names each concrete presentation asset class to the static configuration asset registry, one
 * template call per type. A new content kind therefore needs its own calls, here or in a layer
 * above, before its assets are loaded.
 */
#include "framework/content/presentation/core/ContentPresentationAssetTypes.h"

#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/EntityFilter.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Content {

void RegisterContentPresentationAssetTypes() {
  using Core::ConfigAssetRegistry;
  // Each of the four content kinds takes two calls, one for the single definition and one for the
  // collection of them.
  ConfigAssetRegistry::RegisterType<ConsumableDefinition>();
  ConfigAssetRegistry::RegisterType<ConsumableDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<CollectibleDefinition>();
  ConfigAssetRegistry::RegisterType<CollectibleDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<PackDefinition>();
  ConfigAssetRegistry::RegisterType<PackDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<RewardDefinition>();
  ConfigAssetRegistry::RegisterType<RewardDefinitionCollection>();
  // These two serve the entity filter and stand alone, without a definition and collection pair.
  ConfigAssetRegistry::RegisterType<EntityFilterRestrictionCollection>();
  ConfigAssetRegistry::RegisterType<DefaultFormatter>();
}

}  // namespace Orvex::Content
