#include "framework/content/presentation/core/ContentPresentationAssetTypes.h"

#include "engine/base/Exceptions.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/content/presentation/entities/EntityFilter.h"
#include "framework/content/presentation/game/FranchiseStyles.h"
#include "framework/content/presentation/game/ItemDefinitions.h"
#include "framework/content/presentation/game/Tiers.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Content {

void RegisterContentPresentationAssetTypes() {
  using Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<ConsumableDefinition>();
  ConfigAssetRegistry::RegisterType<ConsumableDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<CollectibleDefinition>();
  ConfigAssetRegistry::RegisterType<CollectibleDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<PackDefinition>();
  ConfigAssetRegistry::RegisterType<PackDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<RewardDefinition>();
  ConfigAssetRegistry::RegisterType<RewardDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<EntityFilterRestrictionCollection>();
  ConfigAssetRegistry::RegisterType<DefaultFormatter>();
  ConfigAssetRegistry::RegisterType<VNT::Content::FranchiseStyleDefinition>();
  ConfigAssetRegistry::RegisterType<VNT::Content::FranchiseStyleCollection>();
  ConfigAssetRegistry::RegisterType<VNT::Content::ItemDefinition>();
  ConfigAssetRegistry::RegisterType<VNT::Content::ItemDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<TierDefinition>();
  ConfigAssetRegistry::RegisterType<TierDefinitionCollection>();
  RegisterMetadataType("CollectibleFranchiseStyleMetadata", [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<VNT::Content::CollectibleFranchiseStyleMetadata>();
    const std::string key = fields.GetString("franchiseStyleDefinition");
    if (!key.empty()) {
      metadata->franchiseStyleDefinition =
          std::dynamic_pointer_cast<VNT::Content::FranchiseStyleDefinition>(ConfigAssetRegistry::Load(key));
      if (!metadata->franchiseStyleDefinition)
        throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no FranchiseStyleDefinition.");
    }
    return std::static_pointer_cast<Core::IOrvexMetadata>(metadata);
  });
}

}  // namespace Orvex::Content
