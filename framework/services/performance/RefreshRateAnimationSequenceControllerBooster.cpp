/*
 * Turns an animation controller's progress events into boost requests, from waking until
 * destruction.
 */
#include "framework/services/performance/RefreshRateAnimationSequenceControllerBooster.h"

#include "engine/async/WeakGuard.h"

namespace Orvex::Performance {

void RefreshRateAnimationSequenceControllerBooster::Awake() {
  BaseRefreshRateBooster::Awake();
  auto* controller = _animationSequenceController.get();
  if (!controller) return;
  // Remembered apart from the public field, so that OnDestroy removes the token from the
  // controller that issued it even if the field has changed since.
  _listened = controller;
  _token = controller->onProgress().Add([guard = Engine::WeakGuard(this)](float) {
    if (auto self = guard.Lock()) self->Boost(OneFrameStep());
  });
}

void RefreshRateAnimationSequenceControllerBooster::OnDestroy() {
  if (auto* controller = _listened.get(); controller && _token) controller->onProgress().Remove(*_token);
  _token.reset();
}

}  // namespace Orvex::Performance
