/*
 * Gives the touch and mouse boosters their input handlers and boost length on waking; until a
 * handler exists, ShouldBoost answers false and no boost is requested.
 */
#include "framework/services/performance/RefreshRateInputPlatform.h"

namespace Orvex::Performance {

void RefreshRateInputPlatformTouch::Awake() {
  BaseRefreshRateDurationBooster::Awake();
  _handler = std::make_shared<LegacyInputManagerTouchHandler>();
  _boostDuration = OneFrameStep();
}

void RefreshRateInputPlatformTouch::OnDestroy() {
  if (_handler) _handler->Cleanup();
}

void RefreshRateInputPlatformMouse::Awake() {
  BaseRefreshRateDurationBooster::Awake();
  _handler = std::make_shared<LegacyInputManagerMouseHandler>();
  _boostDuration = OneFrameStep();
}

}  // namespace Orvex::Performance
