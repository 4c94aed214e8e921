/*
 * Chooses a scaler profile from the idle and high-refresh state when a performance scaler is
 * active, and otherwise leaves the update to the base platform. Awake sets the mode and subscribes
 * to display rate changes, Start looks for the scaler, and OnDestroy ends the subscription.
 */
#include "framework/services/performance/RefreshRatePlatformAndroid.h"

#include "engine/async/WeakGuard.h"
#include "engine/core/DeviceFacts.h"
#include "engine/platform/PerformanceScaling.h"
#include "engine/platform/VariableRefreshRate.h"
#include "framework/services/performance/OrvexPerformanceConfiguration.h"
#include "framework/services/performance/ScreenHelper.h"

namespace Orvex::Performance {

// One weak figure is enough: 8 cores and 6000 of memory with a processor frequency of 1400 is
// still low-end. The limits themselves pass, so exactly 4 cores does not count as weak.
bool RefreshRatePlatformAndroid::IsLowEndDevice() {
  return Engine::DeviceFacts::ProcessorCount() < 4 || Engine::DeviceFacts::SystemMemorySize() < 4000 ||
         Engine::DeviceFacts::ProcessorFrequency() < 1500 || Engine::DeviceFacts::GraphicsMemorySize() < 1500;
}

void RefreshRatePlatformAndroid::Awake() {
  BaseRefreshRatePlatform::Awake();
  const auto& config = OrvexPerformanceConfiguration::Current();
  SetRefreshRateMode(IsLowEndDevice() ? RefreshRateMode::Rendering : config.defaultRefreshRateMode);
  _variableRefreshRate = Engine::VariableRefreshRate::Instance();
  if (_variableRefreshRate) {
    _refreshRateChangedToken = _variableRefreshRate->RefreshRateChanged().Add([guard = Engine::WeakGuard(this)] {
      // Only stored and marked here: the manager's next frame applies it.
      if (auto self = guard.Lock())
        self->SetMaxRefreshRate(
            ScreenHelper::GetMaxRefreshRate(OrvexPerformanceConfiguration::Current().defaultRefreshRate));
    });
  }
}

void RefreshRatePlatformAndroid::Start() {
  auto scaling = Engine::PerformanceScaling::Instance();
  if (!scaling || !scaling->IsActive()) return;
  auto settings = scaling->ActiveProviderSettings();
  if (!settings) return;
  // Must be set before the call below, since UpdateRefreshRate takes the base path while it is
  // null. The call loads the first profile now and does not wait for a state change.
  _scalingSettings = std::move(settings);
  UpdateRefreshRate();
}

void RefreshRatePlatformAndroid::OnDestroy() {
  // The token belongs to this instance's event, so it is removed before the reference is released.
  if (_variableRefreshRate && _refreshRateChangedToken)
    _variableRefreshRate->RefreshRateChanged().Remove(*_refreshRateChangedToken);
  _refreshRateChangedToken.reset();
  _variableRefreshRate.reset();
}

void RefreshRatePlatformAndroid::UpdateRefreshRate() {
  if (!_scalingSettings) {
    BaseRefreshRatePlatform::UpdateRefreshRate();
    return;
  }
  const auto& config = OrvexPerformanceConfiguration::Current();
  // Idle outranks high refresh: an idle device gets the idle profile even when the player has
  // chosen the high rate.
  const std::string& profile = _isIdle                    ? config.idleScalerProfileName
                               : _highRefreshRateEnabled ? config.highRefreshRateScalerProfileName
                                                         : config.defaultScalerProfileName;
  // Loads only when the name changes, so states that share a profile cause no reload.
  if (profile == _currentProfile) return;
  _currentProfile = profile;
  _scalingSettings->LoadScalerProfile(profile);
}

}  // namespace Orvex::Performance
