/*
 * Previews a franchise style on the object that carries this component: the object's name gives a
 * style id, the collection gives the style, and its sprites and colours go to whichever graphics
 * and texts are assigned.
 */
#include "game/profile/screens/logo/FranchiseEditorBootstrap.h"

#include <charconv>

#include "engine/core/GameObject.h"

namespace VNT::Profile {

std::optional<std::int32_t> FranchiseEditorBootstrap::StyleIdOf(std::string_view name) {
  // Searching from the end lets the name contain other underscores: "Logo_Blue_12" gives 12.
  const auto underscore = name.rfind('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const std::string_view digits = name.substr(underscore + 1);
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole tail must be a number that fits 32 bits: "Logo_12b" stops before the "b", and
  // "Logo_" has no digits, so both give none. "Logo_-3" parses as -3.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return id;
}

void FranchiseEditorBootstrap::OnValidate() {
  if (!_franchiseStyleCollection) return;
  const auto* object = GetGameObject();
  const auto id = object ? StyleIdOf(object->Name()) : std::nullopt;
  const auto style = id ? _franchiseStyleCollection->GetByFranchiseStyleId(*id) : _franchiseStyleCollection->_fallbackDefinition;
  // With no style to show, the graphics keep their present look.
  if (!style) return;
  if (auto* image = _smallLogoGraphic.get()) image->SetSprite(style->sprite);
  if (auto* image = _largeLogoGraphic.get()) image->SetSprite(style->largeSprite);
  if (auto* image = _backgroundGraphic.get()) image->SetColor(style->primaryColor);
  if (auto* text = _primaryTextView.get()) text->SetColor(style->primaryColor);
  if (auto* text = _secondaryTextView.get()) text->SetColor(style->secondaryColor);
  if (auto* text = _contrastTextView.get()) text->SetColor(style->contrastColor);
}

}  // namespace VNT::Profile
