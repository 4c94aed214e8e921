/*
 * Turns a state into calls on the style definitions. Each entry picks its definition for the state
 * with Choose and hands it the address of its own target list, so the per-target null checks and
 * the writes happen in the definitions, not here. An entry whose pick is null leaves its targets
 * untouched.
 */
#include "framework/ui/styling/StyleBootstrap.h"

namespace Orvex::UI {

void StyleBootstrap::ApplyStyles(State state) {
  if (!_styleData) return;
  for (const auto& entry : *_styleData)
    if (entry) entry->ApplyStyles(state);
  if (!_hasChildStyleBootstraps) return;
  // Children receive the state, not the definitions picked here, so each falls back to its own
  // defaults. Their entries run after this bootstrap's, so on a shared target the child's write
  // lands last.
  for (const auto& child : _childStyleBootstraps)
    if (StyleBootstrap* bootstrap = child.get()) bootstrap->ApplyStyles(state);
}

ColorStyleDefinition* StyleBootstrap::GraphicStyleData::GetStyleForState(State state) const {
  return Choose(state, defaultDefinition, highlightedDefinition, selectedDefinition, inactiveDefinition);
}

void StyleBootstrap::GraphicStyleData::ApplyStyles(State state) {
  if (ColorStyleDefinition* definition = GetStyleForState(state)) definition->ApplyStyle(&graphics);
}

SpriteStyleDefinition* StyleBootstrap::SpriteStyleData::GetStyleForState(State state) const {
  return Choose(state, defaultDefinition, highlightedDefinition, selectedDefinition, inactiveDefinition);
}

void StyleBootstrap::SpriteStyleData::ApplyStyles(State state) {
  if (SpriteStyleDefinition* definition = GetStyleForState(state)) definition->ApplyStyle(&imageViews);
}

std::pair<TextStyleDefinition*, TextColorStyleDefinition*> StyleBootstrap::TextStyleData::GetStyleForState(
    State state) const {
  // The two picks are independent: for Selected with only selectedColorDefinition set, the result
  // is the default style with the selected colour.
  return {Choose(state, defaultDefinition, highlightedDefinition, selectedDefinition, inactiveDefinition),
          Choose(state, defaultColorDefinition, highlightedColorDefinition, selectedColorDefinition,
                 inactiveColorDefinition)};
}

void StyleBootstrap::TextStyleData::ApplyStyles(State state) {
  const auto [style, color] = GetStyleForState(state);
  if (style) style->ApplyStyle(&textViews);
  if (color) color->ApplyColor(&textViews);
}

}  // namespace Orvex::UI
