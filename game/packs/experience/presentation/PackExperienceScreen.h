#pragma once
// The pack experience's screen: a modal screen with presenter that hosts the reveal and the assign
// steps as child screens (they share its navigation context, so the embedded assign screen runs the
// opener's "onComplete" when this screen goes).
//
// PackExperienceView, on DidChangeState(state):
//   1. RevealStarted: the spinner hides at the end of the frame, a running appear sequence is killed
//      without completing, a new one is generated from `_animationSequencer`, played and kept. Any
//      other state: a running appear sequence is killed, completing it, and forgotten.
//   2. The reveal group is enabled past Loading, the assign group past RevealCompleted; otherwise
//      disabled (at once).
//   3. The skip button shows in RevealStarted and AssignWillAppear only.
// When it wakes the spinner shows and both groups are disabled, at once.
//
// PackExperienceViewController: when the screen loads it hands the context's "UserEntityReference"
// to the presenter; while its listeners are added the skip button's click calls SkipState.
// Main thread.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"

namespace VNT::Packs {

class PackExperienceView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackExperienceView {
 public:
  std::shared_ptr<Orvex::UI::UIActivityIndicator> _activityIndicator;
  std::shared_ptr<Engine::IAnimationSequenceController> _animationSequencer;
  std::shared_ptr<Orvex::UI::UIButton> skipButton;
  std::shared_ptr<Engine::CanvasGroup> _revealViewControllerCanvasGroup;
  std::shared_ptr<Engine::CanvasGroup> _assignViewControllerCanvasGroup;

  void DidChangeState(PackExperienceState state) override;
  // The appear sequence that runs, or a handle to none.
  const Engine::Sequence& sequence() const noexcept { return _sequence; }

 protected:
  void Awake() override;

 private:
  Engine::Sequence _sequence;
};

class PackExperienceViewController
    : public Orvex::Presentation::ModalViewController<PackExperienceView, IPackExperienceView, IPackExperiencePresenter> {
  using Base = Orvex::Presentation::ModalViewController<PackExperienceView, IPackExperienceView, IPackExperiencePresenter>;

 public:
  void ViewDidLoad() override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::weak_ptr<Orvex::UI::UIButton> _skipButton;
  Engine::Event<>::Token _skipToken = 0;
};

// Declares the experience's view type for the routes that name it. Idempotent.
void RegisterPackExperienceViewTypes();

}  // namespace VNT::Packs
