#pragma once
// The mission overview's tab button: a tab of a collection that holds a mission to claim shows the
// claim background. Configure() runs the base, then applies the background and the style from the
// claimable and selected flags: selected: Selected; else claimable: Highlighted; else Default. The
// sprites and styles are editor data. Main thread.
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

  void Configure() override;
  void SetSelected(bool isSelected) override;
  void WillSelect() override { SetSelected(true); }
  void WillUnselect() override { SetSelected(false); }

  // ---- Editor data ----
  Engine::ComponentRef<Orvex::UI::UIImageView> _backgroundImageView;
  std::shared_ptr<Engine::Sprite> _defaultBackground;
  std::shared_ptr<Engine::Sprite> _claimableBackground;

 private:
  void Apply();

  bool _isClaimable = false;
  bool _isSelected = false;
};

}  // namespace VNT::Missions
