#pragma once
// The main screen's tab bar: a vertical bar that slides in and out and whose selector glides to
// the selected tab.
//
//   Awake                 the base bar's wake, then a one-time hook before the next canvas render
//                         moves the hide rectangle to minus its own width (x only), so the bar
//                         starts off screen whatever the layout did first
//   Show(a) / Hide(a)     kills the other sequence without completing it and plays its own; not
//                         animated, the sequence is completed at once (callbacks included), so a
//                         later Show or Hide plays from that end state
//   SetVisible(v, a)      Show(a) or Hide(a)
//   MoveSelectorToIndex   with two tabs or more: kills the running selector tween (not completed)
//                         and tweens the selector's anchored y to H − h × (i + 1), the i-th slot
//                         from the top (H the tabs container's height, h the selector's), over
//                         `_moveSelectorAnimationDuration` with `_moveSelectorCustomEase`, linked to
//                         the selector's object; fewer tabs move as the base bar moves them
// ConfigureTab does nothing. Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Tween.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/tabbar/BaseTabBarView.h"
#include "framework/ui/tabbar/UITabBarButton.h"

namespace VNT::Startup {

class MainTabBarView : public Orvex::UI::BaseTabBarView<Orvex::UI::UITabBarButton> {
 public:
  void SetVisible(bool visible, bool animated);
  void Show(bool animated);
  void Hide(bool animated);
  void MoveSelectorToIndex(int index) override;

  // ---- Editor data ----
  Engine::ComponentRef<Engine::RectTransform> _hideRectTransform;
  std::shared_ptr<Engine::IAnimationSequenceController> _showSequence;
  std::shared_ptr<Engine::IAnimationSequenceController> _hideSequence;
  float _moveSelectorAnimationDuration = 0.25f;
  Engine::AnimationCurve _moveSelectorCustomEase = Engine::AnimationCurve::Linear(0, 0, 1, 1);

 protected:
  void ConfigureTab(Orvex::UI::UITabBarButton&, int) override {}
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<Engine::Tween> _tween;
  std::optional<Engine::Event<>::Token> _renderHook;
};

// The shop's tab bar and the plain tab bar that game screens hold: nothing of their own.
class ShopTabBarView : public Orvex::UI::BaseTabBarView<Orvex::UI::UITabBarButton> {
 protected:
  void ConfigureTab(Orvex::UI::UITabBarButton&, int) override {}
};

class TabBarView : public Orvex::UI::BaseTabBarView<Orvex::UI::UITabBarButton> {
 protected:
  void ConfigureTab(Orvex::UI::UITabBarButton&, int) override {}
};

}  // namespace VNT::Startup
