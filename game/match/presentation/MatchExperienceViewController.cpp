/*
 * Ties the replay view and its presenter to the life of the screen. The first appearance starts a
 * coroutine that waits and then hands the presenter the match from the screen's context; from then
 * on, control runs from the view's events to the presenter. Each subscription leaves a token here,
 * and RemoveListeners needs those tokens to end them.
 */
#include "game/match/presentation/MatchExperienceViewController.h"

#include "engine/base/Exceptions.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Match {

void MatchExperienceViewController::ViewDidAppear(bool animated) {
  // Read before the base call, so nothing the base records about this appearance can change the
  // answer.
  const bool first = !hasAppearedBefore();
  BaseOverlayViewController::ViewDidAppear(animated);
  if (!first) return;
  if (auto stack = navigationController.lock()) {
    // Ends an earlier subscription before its token is overwritten; otherwise that handler could
    // no longer be removed.
    UnsubscribeWillDisappear();
    _observedStack = stack;
    _willDisappearToken = stack->OnViewControllerWillDisappear.Add(
        [this](std::shared_ptr<Orvex::Presentation::UIViewController> screen) { HandleOnViewControllerWillDisappear(screen); });
  }
  StartCoroutine(LoadDataDelayed());
}

Engine::Routine MatchExperienceViewController::LoadDataDelayed() {
  const bool skipMatchExperience = Orvex::Core::ValueOr<bool>(context(), "skipMatchExperience", false);
  const double delay = skipMatchExperience ? _skipMatchExperienceDelay : _defaultDelay;
  co_await Engine::Delay(delay);
  // The match and the replay flag come from the context as it is after the wait; the skip flag is
  // read earlier because it chooses the delay.
  auto match = Orvex::Core::ValueOr<MatchViewModelPtr>(context(), "match", nullptr);
  const bool isReplay = Orvex::Core::ValueOr<bool>(context(), "replay", false);
  if (_presenter) _presenter->LoadDataAsync(std::move(match), isReplay, skipMatchExperience).Forget();
}

void MatchExperienceViewController::AddListeners() {
  BaseOverlayViewController::AddListeners();
  if (!view) return;
  _advanceToken = view->onAdvance.Add([this](MatchExperienceMatchMode mode) { HandleOnAdvance(mode); });
  _skipToken = view->onSkip.Add([this] { HandleOnSkip(); });
}

void MatchExperienceViewController::RemoveListeners() {
  BaseOverlayViewController::RemoveListeners();
  if (view) {
    view->onAdvance.Remove(_advanceToken);
    view->onSkip.Remove(_skipToken);
  }
  _advanceToken = 0;
  _skipToken = 0;
  UnsubscribeWillDisappear();
}

void MatchExperienceViewController::UnsubscribeWillDisappear() {
  // The stack is held weakly and may be gone by now. Token 0 means nothing is subscribed, so a
  // repeated call does nothing.
  if (auto stack = _observedStack.lock(); stack && _willDisappearToken != 0) stack->OnViewControllerWillDisappear.Remove(_willDisappearToken);
  _observedStack.reset();
  _willDisappearToken = 0;
}

void MatchExperienceViewController::OnApplicationPause(bool paused) {
  BaseOverlayViewController::OnApplicationPause(paused);
  if (!view || view->IsDestroyed()) return;
  if (paused) view->Pause();
  else view->Play();
}

void MatchExperienceViewController::HandleOnAdvance(MatchExperienceMatchMode matchMode) {
  if (_presenter) _presenter->Advance(matchMode);
}

void MatchExperienceViewController::HandleOnSkip() {
  if (_presenter) _presenter->Skip();
}

void MatchExperienceViewController::HandleOnViewControllerWillDisappear(
    const std::shared_ptr<Orvex::Presentation::UIViewController>& viewController) {
  if (!viewController || !_presenter) return;
  auto reportView = viewController->baseView();
  // Other screens raise the same event; the cast lets through only those whose view is a match
  // report.
  if (!reportView || !dynamic_cast<IMatchReportView*>(reportView.get())) return;
  _presenter->CloseMatchExperience(false);
}

void RegisterMatchExperienceViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<MatchExperienceView, IMatchExperienceView>();
}

}  // namespace VNT::Match
