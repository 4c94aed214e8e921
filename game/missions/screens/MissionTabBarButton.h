#pragma once
// The missions tab's button: it changes its look while a reward waits in its tab. Every refresh
// applies the style (claimable: Highlighted; else selected: Selected; else Default) and one of the
// four backgrounds chosen by the claimable and selected flags.
//
//   SetClaimable(value)   stores the flag only; the look follows at the next refresh
//   Configure()           the base configuration, then a refresh
//   SetSelected(value)    stores the flag, then a refresh
//   WillSelect()          the base behaviour, then selected and a refresh
//   WillUnselect()        not selected and a refresh (the base's Default style would hide a claim)
//
// Sprites and styles are editor data. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/components/UIImageView.h"

namespace VNT::Missions {

class MissionTabBarButton : public Orvex::UI::BaseTabBarButton {
 public:
  void SetClaimable(bool value) { _isClaimable = value; }
  bool isClaimable() const noexcept { return _isClaimable; }
  bool isSelected() const noexcept { return _isSelected; }

  void Configure() override;
  void SetSelected(bool isSelected) override;
  void WillSelect() override;
  void WillUnselect() override;

  // ---- Editor data ----
  Engine::ComponentRef<Orvex::UI::UIImageView> _background;
  std::shared_ptr<Engine::Sprite> _defaultUnselectedBackground;
  std::shared_ptr<Engine::Sprite> _defaultSelectedBackground;
  std::shared_ptr<Engine::Sprite> _claimableUnselectedBackground;
  std::shared_ptr<Engine::Sprite> _claimableSelectedBackground;

 private:
  void Refresh();

  bool _isSelected = false;
  bool _isClaimable = false;
};

}  // namespace VNT::Missions
