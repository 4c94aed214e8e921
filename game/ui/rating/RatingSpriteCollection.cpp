/*
 * Keeps the sprite entries in file order and picks a style by scanning them all, so the data need
 * not be sorted by limit.
 */
#include "game/ui/rating/RatingSpriteCollection.h"

#include <algorithm>

#include "engine/content/AssetReader.h"
#include "game/ui/rating/SpriteStyleFields.h"

namespace VNT::UI {

// With limits 80, 0, 70 and value 75, the 80 is not reached, 0 becomes the best and 70 replaces
// it. The value is not rounded: 69.99 stays below 70.
std::shared_ptr<Orvex::UI::SpriteStyleDefinition> RatingSpriteCollection::GetStyle(double value,
                                                                                   RatingSpriteDefinition::Size size) const {
  const RatingSpriteDefinition* best = nullptr;
  // The highest limit reached; on equal limits the earlier entry (a stable highest-first order).
  for (const auto& entry : _sprites)
    if (value >= entry.limit && (!best || entry.limit > best->limit)) best = &entry;
  if (!best) return nullptr;
  // May also be null, when the chosen entry has no definition for that size.
  return size == RatingSpriteDefinition::Size::Large ? best->largeDefinition : best->smallDefinition;
}

void RatingSpriteCollection::Deserialize(const Engine::AssetReader& fields) {
  _sprites.clear();
  for (const auto& entry : fields.GetObjectList("_sprites")) {
    RatingSpriteDefinition definition;
    definition.limit = entry.GetInt("limit");
    definition.smallDefinition = ReadSpriteStyle(entry, "smallDefinition");
    definition.largeDefinition = ReadSpriteStyle(entry, "largeDefinition");
    _sprites.push_back(std::move(definition));
  }
}

}  // namespace VNT::UI
