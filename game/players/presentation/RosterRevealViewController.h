#pragma once
// The roster reveal's screen: its view and the modal overlay screen over the presenter.
//
// RosterRevealView (parts set in the template): `continueButton`. Least form of the reveal's steps:
// the intro, then the completion (the platoon pages need the roster with its line-up, which this
// module cannot read yet). ShowNext from the intro completes: `onComplete` once, the state
// Completed; later calls do nothing.
//
// RosterRevealViewController: when its screen loads it reads its route context once:
// "showPlayerInspectSpeechBubble" (bool, default false) onto the view, "onComplete" (a
// RosterRevealCompletion, default none), "isOverlay" (bool, default false); the context's callback,
// else its own completion (the presenter's DidComplete(isOverlay)), answers the view's
// `onComplete`. The continue button calls the view's ShowNext. Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "game/players/presentation/RosterRevealPresenter.h"

namespace VNT::Players {

// A route's own completion of the reveal: it replaces the presenter's whole completion.
using RosterRevealCompletion = std::function<void()>;

namespace RosterRevealKeys {
inline constexpr const char* kShowPlayerInspectSpeechBubble = "showPlayerInspectSpeechBubble";
inline constexpr const char* kOnComplete = "onComplete";
inline constexpr const char* kIsOverlay = "isOverlay";
}  // namespace RosterRevealKeys

class RosterRevealView : public Orvex::Presentation::BaseViewControllerView, public virtual IRosterRevealView {
 public:
  enum class State { Intro = 0, Offense = 1, Defense = 2, Special = 3, Completed = 4 };

  Orvex::UI::UIButton* continueButton = nullptr;
  Engine::Event<> onComplete;

  void ShowNext() override;
  void ShowPlayerInspectSpeechBubble(bool show) override { _showPlayerInspectSpeechBubble = show; }
  bool showsPlayerInspectSpeechBubble() const noexcept { return _showPlayerInspectSpeechBubble; }
  State state() const noexcept { return _state; }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 private:
  State _state = State::Intro;
  bool _showPlayerInspectSpeechBubble = false;
};

class RosterRevealViewController
    : public Orvex::Presentation::BaseOverlayViewController<RosterRevealView, IRosterRevealView, IRosterRevealPresenter> {
 public:
  bool isOverlay = false;

  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void HandleOnComplete();

  Engine::Event<>::Token _completeToken = 0;
  std::shared_ptr<Orvex::UI::UIButton> _continueButton;
  Engine::Event<>::Token _continueToken = 0;
};

// Declares the reveal's view type for the deep links that name it. Idempotent.
void RegisterRosterRevealViewTypes();

}  // namespace VNT::Players
