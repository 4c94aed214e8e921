/*
 * Turns the navigation controller's two appearance events into calls of SetInTransition. Each
 * handler asks the stack for its top anew and drops the event unless the screen is that top.
 * AddListeners keeps the controller and both tokens, which RemoveListeners needs to undo the
 * subscriptions.
 */
#include "framework/services/performance/presentation/RefreshRateNavigationControllerTransitionBooster.h"

#include "engine/async/WeakGuard.h"
#include "framework/services/performance/presentation/ContinuousBoostRule.h"

namespace Orvex::Performance {

void RefreshRateNavigationControllerTransitionBooster::AddListeners() {
  auto* navigation = _viewController.get();
  if (!navigation) return;
  // Remembered apart from _viewController, so the tokens go back to the controller that issued
  // them even if that field is reassigned.
  _listened = navigation;
  _willAppearToken = navigation->OnViewControllerWillAppear.Add(
      [guard = Engine::WeakGuard(this)](std::shared_ptr<Presentation::UIViewController> screen) {
        if (auto self = guard.Lock()) self->ViewControllerWillAppear(screen);
      });
  _didAppearToken = navigation->OnViewControllerDidAppear.Add(
      [guard = Engine::WeakGuard(this)](std::shared_ptr<Presentation::UIViewController> screen) {
        if (auto self = guard.Lock()) self->ViewControllerDidAppear(screen);
      });
}

void RefreshRateNavigationControllerTransitionBooster::RemoveListeners() {
  if (auto* navigation = _listened.get()) {
    if (_willAppearToken) navigation->OnViewControllerWillAppear.Remove(*_willAppearToken);
    if (_didAppearToken) navigation->OnViewControllerDidAppear.Remove(*_didAppearToken);
  }
  // With the tokens cleared, a second call removes nothing.
  _willAppearToken.reset();
  _didAppearToken.reset();
}

void RefreshRateNavigationControllerTransitionBooster::ViewControllerWillAppear(
    const std::shared_ptr<Presentation::UIViewController>& screen) {
  auto* navigation = _viewController.get();
  if (!navigation) return;
  const auto top = navigation->topViewController();
  if (top && top == screen) SetInTransition(true);
}

void RefreshRateNavigationControllerTransitionBooster::ViewControllerDidAppear(
    const std::shared_ptr<Presentation::UIViewController>& screen) {
  auto* navigation = _viewController.get();
  if (!navigation) return;
  const auto top = navigation->topViewController();
  // Also ends the hold begun on will-appear: a top that does not ask passes false here.
  if (top && top == screen) SetInTransition(ShouldContinuousBoost(top.get()));
}

}  // namespace Orvex::Performance
