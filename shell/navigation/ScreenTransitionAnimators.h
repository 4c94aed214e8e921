#pragma once
// The shell's generic screen-transition animators (configuration assets named by screen
// definitions). Each one that builds a sequence ties it to one screen, runs the navigation's
// completion when the sequence ends, and completes the sequence in the call when not animated.
// "From" values (positions, alphas, scales) are applied when the sequence is built.
//
// Orvex.View.Animations.BaseViewControllerTransitionAnimator: forwards to the main tab screen's own
//   animator (Disappear into it: its Appear; Appear over it: its Disappear), without completion.
//   Modal, scale-out-fade-in and vertical-slide run it first; the dialog animator does not.
// Dialog: alert screens only (another screen completes at once); D = H − (H·p − h·p) with H the
//   alert screen's height, p and h the view's vertical pivot and height. Appear: y at Y − D, at 0.3 s
//   background 0 → 1, y → Y, scale from _fromScaleView to relative _toScaleView; disappear from 0.
// Modal: appear from y − h back to y at 0.15 s (0.3 s, quart out); disappear to y − h (0.25 s, quad in).
// ScaleOutFadeIn / VerticalSlide: tied to the incoming screen in both directions.
// Grid: a grid screen's own appear or disappear sequence; an empty one for any other screen.
// Orvex.View.Animations.MainTabViewControllerTransitionAnimator: the current grid tab's animator,
//   not awaited; the completion at once (also for a missing or other screen, so no navigation waits).
// These share short names with the game's own family (shell/transitions): the two forwarders
// are registered as configuration assets under their full names. Main thread.
#include "engine/anim/Ease.h"
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"

namespace Orvex::View::Animations {

class BaseViewControllerTransitionAnimator : public Presentation::UIViewControllerTransitionAnimator {
 public:
  void Transition(Presentation::UIViewControllerTransitionType transitionType,
                  std::shared_ptr<Presentation::UIViewController> fromViewController,
                  std::shared_ptr<Presentation::UIViewController> toViewController, bool animated,
                  std::function<void()> completion) override;
};

class MainTabViewControllerTransitionAnimator : public Presentation::UIViewControllerTransitionAnimator {
 public:
  void Transition(Presentation::UIViewControllerTransitionType transitionType,
                  std::shared_ptr<Presentation::UIViewController> fromViewController,
                  std::shared_ptr<Presentation::UIViewController> toViewController, bool animated,
                  std::function<void()> completion) override;
};

}  // namespace Orvex::View::Animations

namespace VNT::Shell {

using ScreenPtr = std::shared_ptr<Orvex::Presentation::UIViewController>;

class DialogTransitionAnimator : public Orvex::View::Animations::BaseViewControllerTransitionAnimator {
 public:
  float _durationFadeBackground = 0.15f;
  Engine::Ease _easeAppearFadeBackground = Engine::Ease::OutSine;
  Engine::Ease _easeDisappearFadeBackground = Engine::Ease::InSine;
  float _durationMoveView = 0.3f;
  Engine::Ease _easeAppearMoveView = Engine::Ease::OutQuad;
  Engine::Ease _easeDisappearMoveview = Engine::Ease::InQuad;
  float _fromScaleView = 0.8f;
  float _toScaleView = 0.8f;
  float _durationScaleView = 0.3f;
  Engine::Ease _easeAppearScaleView = Engine::Ease::OutBack;
  Engine::Ease _easeDisappearScaleView = Engine::Ease::InSine;

  void Deserialize(const Engine::AssetReader& fields) override;
  void Transition(Orvex::Presentation::UIViewControllerTransitionType transitionType, ScreenPtr fromViewController,
                  ScreenPtr toViewController, bool animated, std::function<void()> completion) override;
};

class ModalTransitionAnimator : public Orvex::View::Animations::BaseViewControllerTransitionAnimator {
 public:
  void Transition(Orvex::Presentation::UIViewControllerTransitionType transitionType, ScreenPtr fromViewController,
                  ScreenPtr toViewController, bool animated, std::function<void()> completion) override;
};

class ScaleOutFadeInTransitionAnimator : public Orvex::View::Animations::BaseViewControllerTransitionAnimator {
 public:
  float _durationFadeBackground = 0.3f;
  float _atAppearFadeBackground = 0.3f;
  Engine::Ease _easeAppearFadeBackground = Engine::Ease::OutSine;
  float _atDisappearFadeBackground = 0;
  Engine::Ease _easeDisappearFadeBackground = Engine::Ease::InSine;
  float _durationScaleView = 0.3f;
  float _atAppearScaleView = 0.3f;
  float _fromAppearScaleView = 1.2f;
  float _toAppearScaleView = 1.0f;
  Engine::Ease _easeAppearScaleView = Engine::Ease::OutSine;
  float _atDisappearScaleView = 0.3f;
  float _fromDisappearScaleView = 1.2f;
  float _toDisappearScaleView = 1.0f;
  Engine::Ease _easeDisappearScaleView = Engine::Ease::InSine;

  void Deserialize(const Engine::AssetReader& fields) override;
  void Transition(Orvex::Presentation::UIViewControllerTransitionType transitionType, ScreenPtr fromViewController,
                  ScreenPtr toViewController, bool animated, std::function<void()> completion) override;
};

class VerticalSlideTransitionAnimator : public Orvex::View::Animations::BaseViewControllerTransitionAnimator {
 public:
  void Transition(Orvex::Presentation::UIViewControllerTransitionType transitionType, ScreenPtr fromViewController,
                  ScreenPtr toViewController, bool animated, std::function<void()> completion) override;
};

class GridTransitionAnimator : public Orvex::Presentation::UIViewControllerTransitionAnimator {
 public:
  void Transition(Orvex::Presentation::UIViewControllerTransitionType transitionType, ScreenPtr fromViewController,
                  ScreenPtr toViewController, bool animated, std::function<void()> completion) override;
};

// Makes the seven animators nameable from data files.
void RegisterScreenTransitionAnimatorTypes();

}  // namespace VNT::Shell
