/*
 * Builds age-range labels and picks a text style by threshold for rating values, which the text
 * view applies together with the formatted number.
 */
#include "game/ui/rarity/CardVisuals.h"

#include <cmath>

#include "engine/content/AssetReader.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

namespace VNT::UI {

std::string BasePlayerAgeDefinition::GetFormattedRange() const {
  // Widened to 64 bits so that adding 1 to the largest 32-bit age can't overflow.
  if (minAge == -1) return "< " + std::to_string(static_cast<std::int64_t>(maxAge) + 1);
  if (maxAge == -1) return std::to_string(static_cast<std::int64_t>(minAge) - 1) + " >";
  return std::to_string(minAge) + " - " + std::to_string(maxAge);
}

void BasePlayerAgeDefinition::Deserialize(const Engine::AssetReader& fields) {
  BaseConfigAsset::Deserialize(fields);
  minAge = fields.GetInt("minAge", -1);
  maxAge = fields.GetInt("maxAge", -1);
}

std::shared_ptr<Orvex::UI::TextColorStyleDefinition> RarityTextStyleCollection::GetStyle(double value) const {
  const Data* best = nullptr;
  // The entries may be in any order: with minimums 80, 0 and 60, a value of 75 skips 80, takes 0
  // and then replaces it with 60.
  for (const Data& entry : collection) {
    // Highest minValue not above the value; the first listed wins a tie, as a stable descending order would.
    if (!(static_cast<double>(entry.minValue) <= value)) continue;
    if (!best || entry.minValue > best->minValue) best = &entry;
  }
  return best ? best->definition : nullptr;
}

void RarityValueTextView::SetValue(double value) {
  SetRichText(false);
  const auto style = _textStyleCollection ? _textStyleCollection->GetStyle(value) : nullptr;
  if (style) SetColorGradientPreset(style->gradient);
  // Only an exact zero becomes a dash; 0.04 is still formatted as a number and rounds to zero with
  // one decimal.
  SetText(value == 0 ? std::string("-") : Engine::FormatNumber(value, "N1", Engine::Culture::Current()));
}

}  // namespace VNT::UI
