/*
 * Fills a dropdown row and colours its title by selection, skipping a view whose reference is
 * null.
 */
#include "framework/collection-view/controls/UIDropdownCell.h"

namespace Orvex::CollectionView {

void UIDropdownCell::SetSelected(bool isSelected) {
  if (UI::UITextView* title = _title.get()) title->SetColor(isSelected ? kSelectedTitleColor : Engine::Color{1, 1, 1, 1});
}

void UIDropdownCell::Configure(std::shared_ptr<Engine::Sprite> icon, const std::string& title) {
  if (UI::UIImageView* image = _icon.get()) {
    // The colour is chosen before the move below, which can leave icon empty and make a present
    // icon look missing.
    image->SetColor(icon ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0});
    image->SetSprite(std::move(icon));
  }
  if (UI::UITextView* text = _title.get()) text->SetText(title);
}

}  // namespace Orvex::CollectionView
