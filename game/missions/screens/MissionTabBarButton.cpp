#include "game/missions/screens/MissionTabBarButton.h"

#include "framework/ui/styling/StyleBootstrap.h"

namespace VNT::Missions {

void MissionTabBarButton::Configure() {
  BaseTabBarButton::Configure();
  Apply();
}

void MissionTabBarButton::SetSelected(bool isSelected) {
  _isSelected = isSelected;
  Apply();
}

void MissionTabBarButton::Apply() {
  if (auto* background = _backgroundImageView.get()) background->SetSprite(_isClaimable ? _claimableBackground : _defaultBackground);
  using State = Orvex::UI::StyleBootstrap::State;
  if (auto* style = _styleBootstrap.get())
    style->ApplyStyles(_isSelected ? State::Selected : (_isClaimable ? State::Highlighted : State::Default));
}

}  // namespace VNT::Missions
