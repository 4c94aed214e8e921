/*
 * Loads franchise styles from asset data and answers lookups on them, and also holds the two logo
 * bindings, the item definition reader and the reset of an older product asset. A collection's
 * Deserialize fills the list, the fallback and the default limit, then discards the id lookup,
 * which the next GetByFranchiseStyleId call rebuilds from the list. The logo bindings don't use
 * the collection; they reach a style through the collectible's metadata.
 */
#include <algorithm>
#include <map>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "game/content/presentation/ItemDefinitions.h"

namespace VNT::Content {

using Orvex::Content::ReadColor;
using Orvex::Content::ReadLocalizedString;
using Orvex::Content::ReadSprite;

void FranchiseStyleDefinition::Deserialize(const Engine::AssetReader& fields) {
  styleId = fields.GetInt("styleId");
  logoSection = static_cast<LogoSection>(fields.GetInt("logoSection"));
  sprite = ReadSprite(fields, "sprite");
  largeSprite = ReadSprite(fields, "largeSprite");
  // An empty key leaves the reference null; otherwise it wraps the key, separately from the
  // largeSprite read above.
  const std::string largeKey = fields.GetString("largeSpriteAssetReference");
  largeSpriteAssetReference = largeKey.empty() ? nullptr : std::make_shared<Orvex::UI::OrvexSpriteAssetReference>(largeKey);
  primaryColor = ReadColor(fields, "primaryColor");
  secondaryColor = ReadColor(fields, "secondaryColor");
  contrastColor = ReadColor(fields, "contrastColor");
  cutoutColor = ReadColor(fields, "cutoutColor");
}

FranchiseStyleDefinitionPtr FranchiseStyleCollection::GetByFranchiseStyleId(std::int32_t id) {
  if (!_lookupBuilt) {
    // A flag rather than a test for an empty map, so a collection without styles isn't scanned
    // again on each call. The lookup is a snapshot: a style added through styles() after the first
    // call is not found by id until Deserialize runs again.
    _lookupBuilt = true;
    // try_emplace: of two styles with one id the first stays, and nothing fails.
    for (const auto& style : _items)
      if (style) _lookup.try_emplace(style->styleId, style);
  }
  auto found = _lookup.find(id);
  // An unknown id gives null when the data names no fallback.
  return found != _lookup.end() ? found->second : _fallbackDefinition;
}

std::vector<FranchiseStyleDefinitionPtr> FranchiseStyleCollection::GetAllItems() {
  std::vector<FranchiseStyleDefinitionPtr> out;
  // Compares objects, not ids: an inline style that shares the fallback's styleId is still
  // returned.
  for (const auto& style : _items)
    if (style != _fallbackDefinition) out.push_back(style);
  return out;
}

std::vector<FranchiseStyleDefinitionPtr> FranchiseStyleCollection::GetAllDefaultItems() {
  std::vector<FranchiseStyleDefinitionPtr> out;
  // Both bounds are inclusive: with a limit of 85, ids 1 and 85 are in, 0 and 86 are out. The
  // fallback is not filtered here, so it appears if it is in the list with an id in range.
  for (const auto& style : _items)
    if (style && style->styleId >= 1 && style->styleId <= _maxDefaultStyleId) out.push_back(style);
  return out;
}

void FranchiseStyleCollection::Deserialize(const Engine::AssetReader& fields) {
  std::map<std::string, FranchiseStyleDefinitionPtr> loaded;
  // Loads each key at most once per call. Items and fallback share this map, which gives them the
  // same pointer that GetAllItems relies on to leave the fallback out.
  auto byKey = [&](const std::string& key) {
    auto& slot = loaded[key];
    if (!slot) {
      slot = std::dynamic_pointer_cast<FranchiseStyleDefinition>(Orvex::Core::ConfigAssetRegistry::Load(key));
      if (!slot) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no FranchiseStyleDefinition.");
    }
    return slot;
  };
  _items.clear();
  for (const auto& element : fields.GetElements("items")) {
    if (element.key) {
      _items.push_back(byKey(*element.key));
    } else {
      auto style = std::make_shared<FranchiseStyleDefinition>();
      style->Deserialize(*element.object);
      _items.push_back(std::move(style));
    }
  }
  const std::string fallbackKey = fields.GetString("fallbackDefinition");
  _fallbackDefinition = fallbackKey.empty() ? nullptr : byKey(fallbackKey);
  _maxDefaultStyleId = fields.GetInt("_maxDefaultStyleId", 85);
  // Without this reset, ids would keep resolving to styles of the previous load.
  _lookup.clear();
  _lookupBuilt = false;
}


void CollectibleUserLogoSmallSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                 std::shared_ptr<Orvex::Content::CollectibleViewModel> model) {
  std::shared_ptr<CollectibleFranchiseStyleMetadata> metadata;
  if (!model || !model->definition || !model->definition->metaData.TryGetMetaData(metadata)) return;
  image->SetSprite(metadata->franchiseStyleDefinition ? metadata->franchiseStyleDefinition->sprite : nullptr);
}

void CollectibleUserLogoSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                            std::shared_ptr<Orvex::Content::CollectibleViewModel> model) {
  std::shared_ptr<CollectibleFranchiseStyleMetadata> metadata;
  if (!model || !model->definition || !model->definition->metaData.TryGetMetaData(metadata)) return;
  image->SetSprite(metadata->franchiseStyleDefinition ? metadata->franchiseStyleDefinition->largeSprite : nullptr);
}

void ItemDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  itemNameLocalizedString = ReadLocalizedString(fields, "itemNameLocalizedString");
  sprite = ReadSprite(fields, "sprite");
  largeSprite = ReadSprite(fields, "largeSprite");
}

// Keeps visualData itself with its sprite and colour definition, and clears just the remote URL
// and cached sprite in place, so other holders of that object see the change.
void ProductDefinitionOld::ResetOnBuild() {
  iapData = nullptr;
  priceUSD = 0;
  if (visualData) {
    visualData->remoteTextureUrl.clear();
    visualData->cachedRemoteSprite = nullptr;
  }
}

}  // namespace VNT::Content
