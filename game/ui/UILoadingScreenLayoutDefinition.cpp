/*
 * Fills a loading screen style from the fields of its data file. The current member value is
 * passed as the fallback for plain fields, so an absent field leaves the member as it was, and the
 * same holds for colours through ReadColorOr.
 */
#include "game/ui/UILoadingScreenLayoutDefinition.h"

#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"

namespace VNT::UI {

namespace {
Engine::Color ReadColorOr(const Engine::AssetReader& fields, const std::string& field, Engine::Color fallback) {
  return fields.Has(field) ? Orvex::Content::ReadColor(fields, field) : fallback;
}
}  // namespace

void UILoadingScreenLayoutDefinition::Deserialize(const Engine::AssetReader& fields) {
  _stringTable = fields.GetString("_stringTable", _stringTable);
  styleIdentifier = fields.GetString("styleIdentifier", styleIdentifier);
  if (fields.Has("backgroundAssetReference"))
    backgroundAssetReference = Orvex::UI::AssetReferenceSprite(fields.GetString("backgroundAssetReference"));
  // The list is replaced as a whole: an empty list in the data removes the old references, while
  // an absent field keeps them. Clearing first stops a second Deserialize from appending the same
  // keys again.
  if (fields.Has("playerAssetReferences")) {
    playerAssetReferences.clear();
    for (auto& key : fields.GetStringList("playerAssetReferences")) playerAssetReferences.emplace_back(std::move(key));
  }
  if (fields.Has("gameLogo")) gameLogo = Orvex::Content::ReadSprite(fields, "gameLogo");
  hasMinDuration = fields.GetBool("hasMinDuration", hasMinDuration);
  progressFormat = fields.GetString("progressFormat", progressFormat);
  minDuration = fields.GetInt("minDuration", minDuration);
  hasMaxDuration = fields.GetBool("hasMaxDuration", hasMaxDuration);
  maxDuration = fields.GetInt("maxDuration", maxDuration);
  hasTips = fields.GetBool("hasTips", hasTips);
  progressBarFillColor = ReadColorOr(fields, "progressBarFillColor", progressBarFillColor);
  effectsColor = ReadColorOr(fields, "effectsColor", effectsColor);
  _currentTipIndex = fields.GetInt("_currentTipIndex", _currentTipIndex);
}

}  // namespace VNT::UI
