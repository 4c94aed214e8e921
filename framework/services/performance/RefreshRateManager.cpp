/*
 * Decides each frame whether the display may idle. Requests raise a countdown, Update runs it
 * down, and the outcome goes to the platform. The player's high-refresh choice takes a separate
 * path: it is stored as a preference and passed straight to the platform.
 */
#include "framework/services/performance/RefreshRateManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/services/performance/OrvexPerformanceConfiguration.h"
#include "framework/services/performance/OrvexPerformanceConstants.h"
#include "framework/services/performance/ScreenHelper.h"

namespace Orvex::Performance {

void RefreshRateManager::Constructor(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefWrapper,
                                     std::shared_ptr<IRefreshRatePlatformFactory> refreshRatePlatformFactory) {
  _playerPrefWrapper = std::move(playerPrefWrapper);
  _refreshRatePlatformFactory = std::move(refreshRatePlatformFactory);
}

void RefreshRateManager::CollectInjectionMethods(Core::InjectionMethods& methods) {
  BaseInjectedComponent::CollectInjectionMethods(methods);
  methods.Add(&RefreshRateManager::Constructor);
}

void RefreshRateManager::Awake() {
  BaseInjectedComponent::Awake();
  auto* owner = GetGameObject();
  // The platform has to exist before the next step, because ApplyHighRefreshRateChoice returns at
  // once without one.
  if (_refreshRatePlatformFactory && owner) _platform = _refreshRatePlatformFactory->CreatePlatform(*owner);
  if (OrvexPerformanceConfiguration::Current().defaultHighRefreshRateModeEnabled) ApplyHighRefreshRateChoice();
}

void RefreshRateManager::ApplyHighRefreshRateChoice() {
  if (!_platform || !_playerPrefWrapper) return;
  const std::int32_t defaultRate = OrvexPerformanceConfiguration::Current().defaultRefreshRate;
  const std::int32_t max = ScreenHelper::GetMaxRefreshRate(defaultRate);
  // A display that reads as 0 Hz is never made the high-refresh default.
  if (max != 0 && max > defaultRate && !_playerPrefWrapper->HasKey(OrvexPerformanceConstants::highRefreshRateEnabled)) {
    // Storing the value makes this a one-time default: the next run finds the key and applies
    // whatever the player has chosen since. With a default of 60, a 120 Hz display stores true; a
    // 60 Hz display stores nothing, so the question is asked again at the next wake.
    _playerPrefWrapper->SetBool(OrvexPerformanceConstants::highRefreshRateEnabled, true);
    _platform->SetHighRefreshRateEnabled(true);
    return;
  }
  _platform->SetHighRefreshRateEnabled(GetHighRefreshRateEnabled());
}

void RefreshRateManager::Update() {
  // With 0.10 s left, a frame of 0.03 s leaves 0.07 s and the platform stays active; with 0.02 s
  // left the difference is raised to 0 and it goes idle. The continuous flag overwrites the
  // countdown, so after it is cleared at most one step is left unless a new request arrives.
  const float remaining = _isContinuousBoostRefreshRate
                              ? Engine::Time::maximumDeltaTime()
                              : std::max(_boostRefreshRateDuration - Engine::Time::deltaTime(), 0.0f);
  _boostRefreshRateDuration = remaining;
  if (!_platform) return;
  // The idle state goes first so that the apply that follows works with this frame's value.
  _platform->SetIdle(remaining <= 0);
  _platform->ApplyChanges();
}

// Keeps the longer of the request and the time left, so overlapping requests do not add up: 0.1 s
// asked with 0.5 s left changes nothing.
void RefreshRateManager::SetBoostDuration(float duration) {
  // Written as a comparison so that a NaN request changes nothing.
  if (duration > _boostRefreshRateDuration) _boostRefreshRateDuration = duration;
}

void RefreshRateManager::SetContinuousBoostEnabled(bool continuousBoost) {
  _isContinuousBoostRefreshRate = continuousBoost;
}

bool RefreshRateManager::GetHighRefreshRateEnabled() {
  return _playerPrefWrapper && _playerPrefWrapper->GetBool(OrvexPerformanceConstants::highRefreshRateEnabled, false);
}

void RefreshRateManager::SetHighRefreshRateEnabled(bool isEnabled) {
  if (_playerPrefWrapper) _playerPrefWrapper->SetBool(OrvexPerformanceConstants::highRefreshRateEnabled, isEnabled);
  if (_platform) _platform->SetHighRefreshRateEnabled(isEnabled);
}

void RefreshRateManager::RefreshMaxRefreshRate() {
  if (_platform)
    _platform->SetMaxRefreshRate(ScreenHelper::GetMaxRefreshRate(OrvexPerformanceConfiguration::Current().defaultRefreshRate));
}

}  // namespace Orvex::Performance
