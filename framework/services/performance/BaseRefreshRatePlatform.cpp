/*
 * Collects changes to the refresh-rate state and writes them to the engine in one go. The setters,
 * which waking also uses, touch only fields and the change mark; nothing reaches the engine until
 * ApplyChanges finds the mark set.
 */
#include "framework/services/performance/BaseRefreshRatePlatform.h"

#include "engine/core/Runtime.h"
#include "framework/services/performance/OrvexPerformanceConfiguration.h"
#include "framework/services/performance/ScreenHelper.h"

namespace Orvex::Performance {

void BaseRefreshRatePlatform::Awake() {
  BaseInjectedComponent::Awake();
  const auto& config = OrvexPerformanceConfiguration::Current();
  SetMaxRefreshRate(ScreenHelper::GetMaxRefreshRate(config.defaultRefreshRate));
  SetRefreshRateMode(config.defaultRefreshRateMode);
}

void BaseRefreshRatePlatform::SetRefreshRateMode(RefreshRateMode mode) {
  // A configured mode of None equals the starting value and leaves no mark of its own.
  if (mode == _refreshRateMode) return;
  _refreshRateMode = mode;
  _shouldApplyChanges = true;
}

void BaseRefreshRatePlatform::SetIdle(bool idle) {
  if (idle == _isIdle) return;
  _isIdle = idle;
  _shouldApplyChanges = true;
}

void BaseRefreshRatePlatform::SetHighRefreshRateEnabled(bool enabled) {
  if (enabled == _highRefreshRateEnabled) return;
  _highRefreshRateEnabled = enabled;
  _shouldApplyChanges = true;
}

void BaseRefreshRatePlatform::SetMaxRefreshRate(std::int32_t max) {
  if (max == _maxRefreshRate) return;
  _maxRefreshRate = max;
  _shouldApplyChanges = true;
}

void BaseRefreshRatePlatform::ApplyChanges() {
  if (!_shouldApplyChanges) return;
  // Cleared first, so a change made while UpdateRefreshRate runs keeps its mark for the next call.
  _shouldApplyChanges = false;
  UpdateRefreshRate();
}

void BaseRefreshRatePlatform::UpdateRefreshRate() {
  const auto& config = OrvexPerformanceConfiguration::Current();
  // A display that reports no rate would otherwise ask for 0 frames per second.
  const std::int32_t target =
      _highRefreshRateEnabled && _maxRefreshRate > 0 ? _maxRefreshRate : config.defaultRefreshRate;
  const std::int32_t divisor = ScreenHelper::GetIdleRefreshRateDivisor(static_cast<float>(target), config.minRefreshRate);
  // Each mode writes both settings, so nothing of the previous mode stays behind. With a target of
  // 60 and a divisor of 2, idle Rendering runs 60 frames and draws 30, while idle
  // RenderingAndProcessing runs and draws 30; the division drops any remainder.
  switch (_refreshRateMode) {
    case RefreshRateMode::None:
      Engine::Application::SetTargetFrameRate(target);
      Engine::Application::SetRenderFrameInterval(1);
      break;
    case RefreshRateMode::Rendering:
      Engine::Application::SetTargetFrameRate(target);
      Engine::Application::SetRenderFrameInterval(_isIdle ? divisor : 1);
      break;
    case RefreshRateMode::RenderingAndProcessing:
      Engine::Application::SetTargetFrameRate(_isIdle ? target / divisor : target);
      Engine::Application::SetRenderFrameInterval(1);
      break;
  }
}

}  // namespace Orvex::Performance
