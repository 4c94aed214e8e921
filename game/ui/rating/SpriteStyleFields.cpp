/*
 * Turns one nested object of an asset into a newly allocated sprite style, or null when the field
 * is absent; a missing colour leaves the style's default in place.
 */
#include "game/ui/rating/SpriteStyleFields.h"

#include "framework/content/presentation/core/DefinitionFields.h"

namespace VNT::UI {

std::shared_ptr<Orvex::UI::SpriteStyleDefinition> ReadSpriteStyle(const Engine::AssetReader& fields, const std::string& field) {
  if (!fields.Has(field)) return nullptr;
  const auto entry = fields.GetObject(field);
  auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
  style->sprite = Orvex::Content::ReadSprite(entry, "sprite");
  if (entry.Has("color")) style->color = Orvex::Content::ReadColor(entry, "color");
  return style;
}

}  // namespace VNT::UI
