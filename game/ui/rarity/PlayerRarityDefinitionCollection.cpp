/*
 * Reads card look definitions from asset fields and finds the one that fits a card. Deserialize
 * fills a single definition, replacing each field, so reading the same object again leaves nothing
 * from the earlier data. The lookups share First, which walks _items in list order, so the order
 * in the data file decides between several matches. What they return is the stored definition
 * itself, not a copy: a change made through the pointer is seen by each later lookup.
 */
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"

#include <optional>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/foundation/EnumNames.h"

namespace VNT::UI {

using Orvex::Content::Quality;
using Orvex::Content::Rarity;

namespace {

// A member name, case-sensitive; a missing field keeps Unknown, any other name is malformed data.
template <class E>
E ReadMember(const Engine::AssetReader& fields, const std::string& field) {
  if (!fields.Has(field)) return E{};
  const std::string name = fields.GetString(field);
  const std::optional<E> member = Orvex::Core::TryParseName<E>(name, false);
  // The message carries the asset's origin, the offending text and the enum's short name, so the
  // bad entry can be found in the data without a debugger.
  if (!member)
    throw Engine::FormatException("Asset " + fields.Origin() + ": '" + name + "' names no " +
                                  std::string(Orvex::Core::EnumTypeShortName<E>()) + ".");
  return *member;
}

Engine::Color ReadColorOr(const Engine::AssetReader& fields, const std::string& field, Engine::Color fallback) {
  return fields.Has(field) ? Orvex::Content::ReadColor(fields, field) : fallback;
}

// Empty pointers in the list are skipped, so a predicate can dereference its item without a check.
// Predicates run before this returns, which is why the lookups may capture their arguments by
// reference.
template <class Match>
BasePlayerCardRarityDefinitionPtr First(const std::vector<BasePlayerCardRarityDefinitionPtr>& items, Match match) {
  for (const auto& item : items)
    if (item && match(*item)) return item;
  return nullptr;
}

}  // namespace

// A misspelled rarity or quality throws out of this method, while an absent colour falls back to
// white.
void BasePlayerCardRarityDefinition::Deserialize(const Engine::AssetReader& fields) {
  using Orvex::Content::ReadLocalizedString;
  using Orvex::Content::ReadSprite;
  identifier = fields.GetString("identifier");
  rarity = ReadMember<Rarity>(fields, "rarity");
  quality = ReadMember<Quality>(fields, "quality");
  minRating = fields.GetInt("minRating");
  maxRating = fields.GetInt("maxRating");
  const Engine::Color white{1, 1, 1, 1};
  mainStatsTextColor = ReadColorOr(fields, "mainStatsTextColor", white);
  subStatsTextColor = ReadColorOr(fields, "subStatsTextColor", white);
  namesTextColor = ReadColorOr(fields, "namesTextColor", white);
  shouldPlayTween = fields.GetBool("shouldPlayTween");
  shouldPlayShine = fields.GetBool("shouldPlayShine");
  packOpenTextColor = ReadColorOr(fields, "packOpenTextColor", white);
  enabledEffectsOverlay = fields.GetBool("enabledEffectsOverlay");
  enabledConfetti = fields.GetBool("enabledConfetti");
  background = ReadSprite(fields, "background");
  const std::string packOpenKey = fields.GetString("packOpenBackgroundSpriteAssetReference");
  // Reset first, so that an empty key leaves no reference from an earlier read.
  packOpenBackgroundSpriteAssetReference.reset();
  if (!packOpenKey.empty()) packOpenBackgroundSpriteAssetReference.emplace(packOpenKey);
  sideBackground = ReadSprite(fields, "sideBackground");
  foreground = ReadSprite(fields, "foreground");
  primaryRatingIndicator = ReadSprite(fields, "primaryRatingIndicator");
  profilePlaceholder = ReadSprite(fields, "profilePlaceholder");
  smallPreviewCard = ReadSprite(fields, "smallPreviewCard");
  qualityLocalization = ReadLocalizedString(fields, "qualityLocalization");
  rarityLocalization = ReadLocalizedString(fields, "rarityLocalization");
  hasOverrideBackgroundMaterial = fields.GetBool("hasOverrideBackgroundMaterial");
  const std::string material = fields.GetString("overrideBackgroundMaterial");
  // The material created below gets nothing but its name here. The flag above is read on its own
  // and not derived from the name, so neither one implies the other.
  overrideBackgroundMaterial = nullptr;
  if (!material.empty()) {
    overrideBackgroundMaterial = std::make_shared<Engine::Material>();
    overrideBackgroundMaterial->SetName(material);
  }
}

// Both bounds are compared for equality: a definition for 80 to 89 is found with (80, 89) but not
// with (80, 85) or (85, 85).
BasePlayerCardRarityDefinitionPtr PlayerRarityDefinitionCollection::GetByRating(Rarity rarity, std::int32_t minRating,
                                                                               std::int32_t maxRating) {
  return First(_items, [&](const BasePlayerCardRarityDefinition& item) {
    return item.rarity == rarity && item.minRating == minRating && item.maxRating == maxRating;
  });
}

BasePlayerCardRarityDefinitionPtr PlayerRarityDefinitionCollection::GetByQuality(Quality quality) {
  return First(_items, [&](const BasePlayerCardRarityDefinition& item) { return item.quality == quality; });
}

BasePlayerCardRarityDefinitionPtr PlayerRarityDefinitionCollection::GetByRarity(Rarity rarity) {
  return First(_items, [&](const BasePlayerCardRarityDefinition& item) { return item.rarity == rarity; });
}

// Compares names instead of parsing the tag, so a tag that names no rarity gives null, where
// ReadMember would throw.
BasePlayerCardRarityDefinitionPtr PlayerRarityDefinitionCollection::GetByRarityTag(const std::string& tag) {
  return First(_items, [&](const BasePlayerCardRarityDefinition& item) { return Orvex::Core::EnumName(item.rarity) == tag; });
}

BasePlayerCardRarityDefinitionPtr PlayerRarityDefinitionCollection::GetByQualityAndRarity(Quality quality, Rarity rarity) {
  if (auto both = First(_items, [&](const BasePlayerCardRarityDefinition& item) {
        return item.quality == quality && item.rarity == rarity;
      }))
    return both;
  // Rarity outranks quality. Asked for Gold and Halloween, with a Gold TeamOfTheWeek listed first
  // and a Halloween of another quality second, the pair matches nothing and the Halloween
  // definition is returned.
  if (auto ofRarity = GetByRarity(rarity)) return ofRarity;
  return GetByQuality(quality);
}

}  // namespace VNT::UI
