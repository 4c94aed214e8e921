/*
 * Ties the layer of a navigation-bar item to the count-up animation of the balance inside it,
 * through two event handlers that live as long as the view.
 */
#include "shell/navigation/BalanceNavigationBarView.h"

#include "engine/core/Runtime.h"

namespace VNT::Shell {

void BalanceNavigationBarView::Awake() {
  Orvex::UI::BaseView::Awake();
  // Returning here leaves both tokens at 0, which OnDestroy reads as nothing to remove.
  if (!Engine::Application::isPlaying() || !_balanceView) return;
  // The handlers capture the item weakly, not the view, so the balance view's events don't keep
  // the item alive.
  std::weak_ptr<Orvex::Presentation::UINavigationBarItem> item = _navigationBarItem;
  _startedToken = _balanceView->onAnimationStarted.Add([item] {
    if (auto target = item.lock()) target->SendToFront(true);
  });
  _finishedToken = _balanceView->onAnimationFinished.Add([item] {
    if (auto target = item.lock()) target->SendToBack();
  });
}

void BalanceNavigationBarView::OnDestroy() {
  Orvex::UI::BaseView::OnDestroy();
  if (!_balanceView) return;
  if (_startedToken) _balanceView->onAnimationStarted.Remove(_startedToken);
  if (_finishedToken) _balanceView->onAnimationFinished.Remove(_finishedToken);
  _startedToken = _finishedToken = 0;
}

}  // namespace VNT::Shell
