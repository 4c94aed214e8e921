/*
 * Ties the reveal's end to whoever handles it: a press of the continue button completes the view,
 * whose event then runs the route's callback or the presenter's completion. ViewDidLoad subscribes
 * to that event, AddListeners to the button, and RemoveListeners drops both subscriptions.
 */
#include "game/players/presentation/RosterRevealViewController.h"

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Players {

void RosterRevealView::ShowNext() {
  if (_state == State::Completed) return;
  // Set before the event is raised, so a listener that calls ShowNext again returns at the guard
  // above.
  _state = State::Completed;
  onComplete.Raise();
}

void RosterRevealViewController::ViewDidLoad() {
  BaseOverlayViewController::ViewDidLoad();
  const auto& route = context();
  isOverlay = Orvex::Core::ValueOr<bool>(route, RosterRevealKeys::kIsOverlay, false);
  if (!view) return;
  view->ShowPlayerInspectSpeechBubble(Orvex::Core::ValueOr<bool>(route, RosterRevealKeys::kShowPlayerInspectSpeechBubble, false));
  auto own = Orvex::Core::ValueOr<std::shared_ptr<RosterRevealCompletion>>(route, RosterRevealKeys::kOnComplete, nullptr);
  // The pointer may be null or hold an empty function, and calling an empty std::function throws.
  if (own && *own) {
    _completeToken = view->onComplete.Add([own] { (*own)(); });
  } else {
    _completeToken = view->onComplete.Add([this] { HandleOnComplete(); });
  }
}

void RosterRevealViewController::AddListeners() {
  BaseOverlayViewController::AddListeners();
  if (!view || !view->continueButton) return;
  _continueButton = view->continueButton->SharedAs<Orvex::UI::UIButton>();
  // Held weakly so that the button's subscription does not keep the view alive.
  std::weak_ptr<RosterRevealView> weakView = view;
  _continueToken = _continueButton->onClick.Add([weakView] {
    if (auto shown = weakView.lock(); shown && !shown->IsDestroyed()) shown->ShowNext();
  });
}

void RosterRevealViewController::RemoveListeners() {
  BaseOverlayViewController::RemoveListeners();
  // The button kept by AddListeners can be unsubscribed even when the view is gone.
  if (_continueButton) _continueButton->onClick.Remove(_continueToken);
  _continueButton.reset();
  _continueToken = 0;
  if (view && _completeToken != 0) view->onComplete.Remove(_completeToken);
  _completeToken = 0;
}

void RosterRevealViewController::HandleOnComplete() {
  if (_presenter) _presenter->DidComplete(isOverlay);
}

void RegisterRosterRevealViewTypes() { Orvex::Presentation::ViewTypeRegistry::Register<RosterRevealView, IRosterRevealView>(); }

}  // namespace VNT::Players
