#pragma once
// The game's screen-transition animators. Each builds one timeline (`_sequence`, tied to the new
// screen) from the screens' own appear and disappear timelines, the full-screen transition overlay,
// the main tab screen's, the coach character's and the player card's, and runs the navigation's
// completion once when it ends (one case hands it back early, below).
//
// Base Transition: a new timeline whose end runs the completion; Appear(from, to) or
//   Disappear(from, to); not animated, the timeline is completed at once (callbacks run).
// Appear: `to` (a transition screen) transparent at once; from the main tab screen: its
//   over-context disappear, or (to full screen) overlay in with its full-screen disappear joined at
//   the start; a callback one maximum frame step after that: `to` opaque, and `from` transparent
//   unless `to` is over the context; then TargetAppear.
// Disappear: `from` (a transition screen) opaque; TargetDisappear; a callback: `to` opaque, `from`
//   transparent; back to the main tab screen from a full-screen screen: overlay out with the tab's
//   full-screen appear joined at the start.
// ViewControllerTransitionAnimator: removing a full-screen screen over an over-context one runs
//   unanimated; a full-screen push from an over-context screen takes the completion off its timeline
//   and runs it at once (the timeline plays on). Target appear: [overlay out, target in] /
//   [target in]; target disappear: [overlay in, target out] / [target out], then the other screen
//   revealed: opaque at once, and its appear (with overlay out) when its animator asks to reappear,
//   else overlay out alone (over the context: an empty step).
// Character: as its parent with the coach character's timelines beside the target's.
// PlayerCard: the card moves with its screen unless the other screen has a card too; both lists use
//   overlay out; no reveal. MarketBuyPlayer: into a player status dialog, the dialog is marked as
//   coming from the market and the card snaps into it.
// MainTab: the tab screen's own transition, then the current page's animator (appear), or the
//   page's first (disappear); the completion once. No page animator, or another pair of screens:
//   the completion still runs exactly once.
// LineupPosition: its own timeline, the line-up view's and the position view's steps at 0 s and
//   0.2 s.
// "Full-screen list / over-context list" pick by the target's presentation mode (AnimateTarget).
// Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Sequence.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"
#include "framework/presentation/navigation/UIViewControllerTransitionType.h"

namespace VNT::Shell::Transitions {

using Screen = std::shared_ptr<Orvex::Presentation::UIViewController>;
using Completion = std::function<void()>;
using TransitionType = Orvex::Presentation::UIViewControllerTransitionType;
using PresentationMode = Orvex::Presentation::UIViewControllerPresentationMode;

// The screen's root canvas group (or the canvas group on its object) at 0 or 1, without a fade.
void SetOpacityAtOnce(const Screen& screen, float alpha);

class BaseViewControllerTransitionAnimator : public Orvex::Presentation::UIViewControllerTransitionAnimator {
 public:
  using Tweens = std::vector<Engine::Sequence>;
  using Producer = std::function<std::optional<Tweens>()>;

  void Transition(TransitionType transitionType, Screen fromViewController, Screen toViewController, bool animated,
                  Completion completion) override;

  Engine::Sequence _sequence;

 protected:
  virtual void TargetAppear(const Screen& target, const Screen& other) = 0;
  virtual void TargetDisappear(const Screen& target, const Screen& other) = 0;

  void Appear(const Screen& from, const Screen& to);
  void Disappear(const Screen& from, const Screen& to);
  void Append(const Engine::Sequence& sequence);
  void Append(const Tweens& sequences);
  void AnimateTarget(PresentationMode presentationMode, const Producer& fullScreenTweens,
                     const Producer& overCurrentContextTweens);

  // The completion of the transition under way, runs once however often it is called.
  Completion _completion;
};

class ViewControllerTransitionAnimator : public BaseViewControllerTransitionAnimator {
 public:
  bool shouldReappear = false;

  void Transition(TransitionType transitionType, Screen fromViewController, Screen toViewController, bool animated,
                  Completion completion) override;

 protected:
  void TargetAppear(const Screen& target, const Screen& other) override;
  void TargetDisappear(const Screen& target, const Screen& other) override;
  // Steps 2 to 4 of the target disappear: the other screen revealed.
  void RevealOther(const Screen& target, const Screen& other);
};

class CharacterViewControllerTransitionAnimator : public ViewControllerTransitionAnimator {
 protected:
  void TargetAppear(const Screen& target, const Screen& other) override;
  void TargetDisappear(const Screen& target, const Screen& other) override;
};

class MainTabViewControllerTransitionAnimator : public ViewControllerTransitionAnimator {
 public:
  void Transition(TransitionType transitionType, Screen fromViewController, Screen toViewController, bool animated,
                  Completion completion) override;
};

class PlayerCardViewControllerTransitionAnimator : public BaseViewControllerTransitionAnimator {
 protected:
  void TargetAppear(const Screen& target, const Screen& other) override;
  void TargetDisappear(const Screen& target, const Screen& other) override;
};

class MarketBuyPlayerTransitionAnimator : public PlayerCardViewControllerTransitionAnimator {
 protected:
  void TargetDisappear(const Screen& target, const Screen& other) override;
};

class LineupPositionTransitionAnimator : public Orvex::Presentation::UIViewControllerTransitionAnimator {
 public:
  void Transition(TransitionType transitionType, Screen fromViewController, Screen toViewController, bool animated,
                  Completion completion) override;
};

}  // namespace VNT::Shell::Transitions
