/*
 * Subscribes to the scroll area on waking and turns each change into a boost; without a scroll
 * area nothing is subscribed.
 */
#include "framework/services/performance/RefreshRateScrollViewBooster.h"

#include "engine/async/WeakGuard.h"

namespace Orvex::Performance {

void RefreshRateScrollViewBooster::Awake() {
  BaseRefreshRateBooster::Awake();
  auto* scroll = _scrollRect.get();
  if (!scroll) return;
  // OnDestroy unsubscribes here, even if _scrollRect is reassigned meanwhile.
  _listened = scroll;
  _token = scroll->onValueChanged.Add([guard = Engine::WeakGuard(this)](Engine::Vector2) {
    if (auto self = guard.Lock()) self->Boost(OneFrameStep());
  });
}

void RefreshRateScrollViewBooster::OnDestroy() {
  if (auto* scroll = _listened.get(); scroll && _token) scroll->onValueChanged.Remove(*_token);
  _token.reset();
}

}  // namespace Orvex::Performance
