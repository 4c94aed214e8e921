/*
 * Extends the framework row's selection handling with a marker sprite; a row without a marker
 * image gets the framework behaviour alone.
 */
#include "game/ui/dropdowns/VNT_UIDropdownCell.h"

namespace VNT::UI {

void VNT_UIDropdownCell::SetSelected(bool isSelected) {
  UIDropdownCell::SetSelected(isSelected);
  if (Orvex::UI::UIImageView* marker = _selectedUIImageView.get())
    marker->SetSprite(isSelected ? _selectedDropdownSprite : _unselectedDropdownSprite);
}

}  // namespace VNT::UI
