#pragma once
// The input boosters: while a finger moves on the screen (the touch form) or the left mouse button
// is down (the mouse form), a boost of one maximum frame step every frame. When it wakes a booster
// creates its legacy handler and sets its boost to that step; the touch form cleans its handler up
// when destroyed. The factory attaches the touch form; nothing makes the mouse form.
// Main thread only.
#include <memory>

#include "framework/services/performance/BaseRefreshRateBooster.h"
#include "framework/services/performance/InputHandlers.h"

namespace Orvex::Performance {

class RefreshRateInputPlatformTouch : public BaseRefreshRateDurationBooster {
 protected:
  void Awake() override;
  void OnDestroy() override;
  bool ShouldBoost() override { return _handler && _handler->HasActiveTouch(); }

 private:
  std::shared_ptr<LegacyInputManagerTouchHandler> _handler;
};

class RefreshRateInputPlatformMouse : public BaseRefreshRateDurationBooster {
 protected:
  void Awake() override;
  bool ShouldBoost() override { return _handler && _handler->IsLeftMouseClicked(); }

 private:
  std::shared_ptr<LegacyInputManagerMouseHandler> _handler;
};

}  // namespace Orvex::Performance
