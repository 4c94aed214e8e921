/*
 * Registers asset types by class and adds a named reader for the metadata that links a collectible
 * to its franchise style. The reader is stored as a callback and resolves its style key through
 * the same registry, so FranchiseStyleDefinition has to be registered before such metadata is
 * read.
 */
#include "game/content/presentation/GameContentPresentationAssetTypes.h"

#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/content/presentation/core/ContentPresentationAssetTypes.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "game/content/presentation/ItemDefinitions.h"
#include "game/content/presentation/Tiers.h"

namespace VNT::Content {

void RegisterGameContentPresentationAssetTypes() {
  namespace Core = Orvex::Core;
  using Core::ConfigAssetRegistry;
  using Orvex::Content::RegisterMetadataType;
  using Orvex::Content::TierDefinition;
  using Orvex::Content::TierDefinitionCollection;
  // The catalogue's types first, then the game's.
  Orvex::Content::RegisterContentPresentationAssetTypes();
  ConfigAssetRegistry::RegisterType<FranchiseStyleDefinition>();
  ConfigAssetRegistry::RegisterType<FranchiseStyleCollection>();
  ConfigAssetRegistry::RegisterType<ItemDefinition>();
  ConfigAssetRegistry::RegisterType<ItemDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<TierDefinition>();
  ConfigAssetRegistry::RegisterType<TierDefinitionCollection>();
  RegisterMetadataType("CollectibleFranchiseStyleMetadata", [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<CollectibleFranchiseStyleMetadata>();
    const std::string key = fields.GetString("franchiseStyleDefinition");
    // An empty key is accepted and gives metadata with a null style, which users of the metadata
    // must check for. A key that resolves to another asset type throws, naming both the asset and
    // the key.
    if (!key.empty()) {
      metadata->franchiseStyleDefinition =
          std::dynamic_pointer_cast<FranchiseStyleDefinition>(ConfigAssetRegistry::Load(key));
      if (!metadata->franchiseStyleDefinition)
        throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no FranchiseStyleDefinition.");
    }
    // The cast makes the lambda return the base metadata pointer instead of the concrete type.
    return std::static_pointer_cast<Core::IOrvexMetadata>(metadata);
  });
}

}  // namespace VNT::Content
