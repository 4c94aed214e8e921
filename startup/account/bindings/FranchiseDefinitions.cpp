/*
 * Reads the franchise definitions from data files and finds them by id.
 */
#include "startup/account/bindings/FranchiseDefinitions.h"

#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Account {

void BaseFranchiseDefinition::Deserialize(const Engine::AssetReader& fields) {
  // The quoted names are the keys in the data files, so renaming one here requires changing the
  // data too.
  id = fields.GetInt("id");
  localizedName = Orvex::Content::ReadLocalizedString(fields, "localizedName");
  smallSprite = Orvex::Content::ReadSprite(fields, "smallSprite");
}

// Scans the whole list on each call; null entries are skipped, and with duplicate ids the earlier
// one wins.
BaseFranchiseDefinitionPtr FranchiseDefinitionCollection::GetById(std::int32_t baseFranchiseId) {
  for (const auto& definition : GetAll())
    if (definition && definition->id == baseFranchiseId) return definition;
  return nullptr;
}

void RegisterFranchiseDefinitionAssetTypes() {
  Orvex::Core::ConfigAssetRegistry::RegisterType<BaseFranchiseDefinition>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<FranchiseDefinitionCollection>();
}

}  // namespace VNT::Account
