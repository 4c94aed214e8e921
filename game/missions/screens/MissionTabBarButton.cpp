/*
 * Draws the missions tab's button from two stored flags, selected and claimable. The selection
 * hooks record their change and end in one shared refresh, which rebuilds the whole look, so no
 * hook has to undo an earlier one.
 */
#include "game/missions/screens/MissionTabBarButton.h"

#include "framework/ui/styling/StyleBootstrap.h"

namespace VNT::Missions {

void MissionTabBarButton::Configure() {
  BaseTabBarButton::Configure();
  Refresh();
}

void MissionTabBarButton::SetSelected(bool isSelected) {
  _isSelected = isSelected;
  Refresh();
}

void MissionTabBarButton::WillSelect() {
  BaseTabBarButton::WillSelect();
  _isSelected = true;
  Refresh();
}

void MissionTabBarButton::WillUnselect() {
  _isSelected = false;
  Refresh();
}

void MissionTabBarButton::Refresh() {
  using State = Orvex::UI::StyleBootstrap::State;
  // Claimable wins over selected here: a tab that is both takes Highlighted, and only its
  // background below still tells it is selected.
  if (auto* style = _styleBootstrap.get())
    style->ApplyStyles(_isClaimable ? State::Highlighted : (_isSelected ? State::Selected : State::Default));
  if (auto* background = _background.get()) {
    if (_isClaimable)
      background->SetSprite(_isSelected ? _claimableSelectedBackground : _claimableUnselectedBackground);
    else
      background->SetSprite(_isSelected ? _defaultSelectedBackground : _defaultUnselectedBackground);
  }
}

}  // namespace VNT::Missions
