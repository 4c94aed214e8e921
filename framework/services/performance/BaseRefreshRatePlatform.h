#pragma once
// BaseRefreshRatePlatform: the refresh-rate platform that writes the engine's target frame rate and
// render frame interval. Waking (after injection): the display's maximum rate, then the configured
// mode. Each setter stores a changed value and marks the change; ApplyChanges runs UpdateRefreshRate
// once for all changes since the last call.
//
// UpdateRefreshRate: target = the maximum rate while high refresh is on, else the configured
// default rate; divisor = ScreenHelper::GetIdleRefreshRateDivisor(target, minRefreshRate); then
//   mode                      active         idle
//   None                      target, 1      target, 1
//   Rendering                 target, 1      target, divisor (one frame drawn in `divisor`)
//   RenderingAndProcessing    target, 1      target / divisor, 1
//   any other value           nothing        nothing
// A display that reports no rate (0) never makes the target: the default rate stands in for it.
// Main thread only.
#include <cstdint>

#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/services/performance/IRefreshRatePlatform.h"

namespace Orvex::Performance {

class BaseRefreshRatePlatform : public Core::BaseInjectedComponent, public IRefreshRatePlatform {
 public:
  void SetRefreshRateMode(RefreshRateMode mode) override;
  void SetIdle(bool idle) override;
  void SetHighRefreshRateEnabled(bool enabled) override;
  void SetMaxRefreshRate(std::int32_t max) override;
  void ApplyChanges() override;

  RefreshRateMode refreshRateMode() const noexcept { return _refreshRateMode; }
  bool isIdle() const noexcept { return _isIdle; }
  bool highRefreshRateEnabled() const noexcept { return _highRefreshRateEnabled; }
  std::int32_t maxRefreshRate() const noexcept { return _maxRefreshRate; }

 protected:
  void Awake() override;
  virtual void UpdateRefreshRate();

  RefreshRateMode _refreshRateMode = RefreshRateMode::None;
  bool _isIdle = false;
  bool _highRefreshRateEnabled = false;
  std::int32_t _maxRefreshRate = 0;
  bool _shouldApplyChanges = false;
};

}  // namespace Orvex::Performance
