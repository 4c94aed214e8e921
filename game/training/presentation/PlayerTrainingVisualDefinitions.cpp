/*
 * Fills the training pictures, texts and colours from configuration assets and picks one for a
 * duration, a result quality, a focus, a fitness or a focus step. An asset's Deserialize has to
 * run before its lookups, which then scan the loaded list in its order, so where two entries match
 * the earlier one wins. The collections read their items through the base class and their fallback
 * by key through the asset registry. Data files can name these types once
 * RegisterTrainingAssetTypes has run.
 */
#include "game/training/presentation/PlayerTrainingVisualDefinitions.h"

#include <string>

#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/presentation/PlayerTrainingSortDescriptors.h"

namespace VNT::Training {

namespace {

using Orvex::Content::ReadColor;
using Orvex::Content::ReadLocalizedString;
using Orvex::Content::ReadSprite;

// The asset a key field names; none without the field.
template <class T>
std::shared_ptr<T> LoadByKey(const Engine::AssetReader& fields, const std::string& field) {
  const std::string key = fields.GetString(field);
  // An empty key means that no asset was named: the result is null and the registry is not asked.
  if (key.empty()) return nullptr;
  auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  // The cast gives null for an asset of another type, so a wrong key stops the load here, naming
  // the asset and the key, instead of passing for a missing fallback.
  if (!asset) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no " + Engine::ShortTypeName<T>() + ".");
  return asset;
}

}  // namespace

void PlayerTrainingVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  durationInSeconds = fields.GetInt("durationInSeconds");
  nameLocalizedString = ReadLocalizedString(fields, "nameLocalizedString");
  descriptionLocalizedString = ReadLocalizedString(fields, "descriptionLocalizedString");
  iconSprite = ReadSprite(fields, "iconSprite");
  selectBackgroundSprite = ReadSprite(fields, "selectBackgroundSprite");
  selectHeaderSprite = ReadSprite(fields, "selectHeaderSprite");
}

void PlayerTrainingDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  visualDefinition = PlayerTrainingVisualDefinitionAssetReference(fields.GetString("visualDefinition"));
}

// Unlike the result and cone lookups, a miss gives null and not `_fallback`, so a caller that must
// show something has to ask GetFallback itself. A fallback that is also listed takes part like
// every other entry.
PlayerTrainingVisualDefinitionPtr PlayerTrainingVisualDefinitionCollection::GetByTrainingDuration(std::int32_t durationInSeconds) {
  for (const auto& item : GetAll())
    if (item && item->durationInSeconds == durationInSeconds) return item;
  return nullptr;
}

void PlayerTrainingVisualDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  CollectionConfigAssetBase::Deserialize(fields);
  _fallback = LoadByKey<PlayerTrainingVisualDefinition>(fields, "fallback");
}

void PlayerTrainingResultVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  // Unknown qualities are kept as they come: they match no entry but their own.
  quality = static_cast<PlayerTrainingResult::Quality>(fields.GetInt("quality"));
  nameBackground = ReadSprite(fields, "nameBackground");
  arrowEffect = ReadSprite(fields, "arrowEffect");
  glowColor = fields.Has("glowColor") ? ReadColor(fields, "glowColor") : Engine::Color::white();
  nameLocalizedString = ReadLocalizedString(fields, "nameLocalizedString");
}

// The fallback may also stand in the list under some quality. It is passed over by pointer, so
// another entry of that quality wins even when listed later, and the fallback is returned when
// there is none.
PlayerTrainingResultVisualDefinitionPtr PlayerTrainingResultVisualDefinitionCollection::GetByQuality(PlayerTrainingResult::Quality quality) {
  for (const auto& item : GetAll())
    if (item && item != _fallback && item->quality == quality) return item;
  return _fallback;
}

void PlayerTrainingResultVisualDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  CollectionConfigAssetBase::Deserialize(fields);
  _fallback = LoadByKey<PlayerTrainingResultVisualDefinition>(fields, "fallback");
}

void PlayerTrainingConeVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  const auto range = fields.GetObject("displayRange");
  displayRange = {range.GetFloat("x"), range.GetFloat("y")};
  outlineImage = ReadSprite(fields, "outlineImage");
  fillImage = ReadSprite(fields, "fillImage");
  trailTweenSprite = ReadSprite(fields, "trailTweenSprite");
  highlightColor = fields.Has("highlightColor") ? ReadColor(fields, "highlightColor") : Engine::Color::white();
}

// The upper bound is exclusive so that neighbouring ranges can share a value: with 0 to 2 and 2 to
// 5, a focus of 2 fails the first test and gets the second entry. An entry whose x is not below
// its y matches nothing.
PlayerTrainingConeVisualDefinitionPtr PlayerTrainingConeVisualDefinitionCollection::GetByFocus(float focus) {
  for (const auto& item : GetAll())
    if (item && item != _fallback && item->displayRange.x <= focus && focus < item->displayRange.y) return item;
  return _fallback;
}

void PlayerTrainingConeVisualDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  CollectionConfigAssetBase::Deserialize(fields);
  _fallback = LoadByKey<PlayerTrainingConeVisualDefinition>(fields, "fallback");
}

SpritePtr PlayerFitnessVisualDefinition::GetByFitness(std::int32_t fitness) const {
  // Designers keep the list non-empty; an empty one has no picture rather than an index of -1.
  if (visuals.empty()) return nullptr;
  for (const auto& visual : visuals)
    if (visual.minimumThreshold <= fitness && fitness <= visual.maximumThreshold) {
      // A matching band without a picture ends the search: later bands are not tried, even if they
      // match too, and the last band's sprite is used.
      if (visual.sprite) return visual.sprite;
      break;
    }
  // Also reached by a fitness outside the bands: with 0 to 49 and 50 to 100, both -1 and 101 get
  // the second band's sprite. It may be null.
  return visuals.back().sprite;
}

void PlayerFitnessVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  // Emptied first, so reading again replaces the bands instead of adding to them.
  visuals.clear();
  for (const auto& entry : fields.GetObjectList("visuals"))
    visuals.push_back({ReadSprite(entry, "sprite"), entry.GetInt("maximumThreshold"), entry.GetInt("minimumThreshold")});
}

SpritePtr PlayerTrainingTypeEfficiencyVisualDefinition::GetByScaledFocus(std::int32_t scaledFocus) const {
  if (sprites.empty()) return nullptr;
  // A player older than the training age range gains a negative step: the first picture.
  if (scaledFocus < 0) return sprites.front();
  // Negative steps have already returned; cast to an unsigned index, -1 would become a huge number
  // and pick the last picture instead of the first.
  const auto index = static_cast<std::size_t>(scaledFocus);
  return index < sprites.size() ? sprites[index] : sprites.back();
}

void PlayerTrainingTypeEfficiencyVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  sprites.clear();
  // An empty name keeps its place as a null sprite, because the position is the index: leaving it
  // out would shift the later pictures by one step.
  for (const auto& name : fields.GetStringList("sprites"))
    sprites.push_back(name.empty() ? nullptr : Engine::Sprite::Create({.name = name}));
}

// Covers the collections as well as the definitions they hold, and the sort descriptors through
// their own function. A new asset type of the training needs its line here before data can name
// it.
void RegisterTrainingAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<PlayerFitnessCalculator>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingEfficiencyCalculator>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingVisualDefinition>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingDefinition>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingVisualDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingResultVisualDefinition>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingResultVisualDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingConeVisualDefinition>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingConeVisualDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<PlayerFitnessVisualDefinition>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingTypeEfficiencyVisualDefinition>();
  RegisterTrainingSortDescriptorTypes();
}

}  // namespace VNT::Training
