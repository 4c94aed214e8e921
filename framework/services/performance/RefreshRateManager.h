#pragma once
// RefreshRateManager: the scene component behind IRefreshRateManager (the container finds it in the
// loaded scene). It collects boost requests, keeps the remaining boost and the continuous flag, owns
// the high-refresh preference and drives its platform once per frame.
//
//   Awake   injection; the platform is created on this object; then, when the configuration's
//           defaultHighRefreshRateModeEnabled is set, the high-refresh choice: on a first run
//           (no stored preference) with a display whose maximum rate is above the default rate,
//           true is stored and applied; otherwise the stored value (false when absent) is applied.
//           With the flag unset nothing is applied: high refresh stays off until it is set.
//   Update  remaining = one maximum frame step while the continuous flag is set, else the
//           remaining boost less the last frame's duration, never below 0; then the platform hears
//           SetIdle(remaining <= 0) and ApplyChanges.
// So the manager goes idle at its first frame when nothing asked, and on the frame in which the
// boost runs out; an endless boost (+infinity) stays active. Main thread only.
#include <memory>

#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "framework/services/performance/IRefreshRatePlatformFactory.h"

namespace Orvex::Performance {

class RefreshRateManager : public Core::BaseInjectedComponent, public IRefreshRateManager {
 public:
  void Constructor(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefWrapper,
                   std::shared_ptr<IRefreshRatePlatformFactory> refreshRatePlatformFactory);

  void SetBoostDuration(float duration) override;
  void SetContinuousBoostEnabled(bool continuousBoost) override;
  bool GetHighRefreshRateEnabled() override;
  void SetHighRefreshRateEnabled(bool isEnabled) override;
  void RefreshMaxRefreshRate() override;

  float boostRefreshRateDuration() const noexcept { return _boostRefreshRateDuration; }
  bool isContinuousBoostRefreshRate() const noexcept { return _isContinuousBoostRefreshRate; }
  const std::shared_ptr<IRefreshRatePlatform>& platform() const noexcept { return _platform; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;
  void Awake() override;
  void Update() override;

 private:
  void ApplyHighRefreshRateChoice();

  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<IRefreshRatePlatformFactory> _refreshRatePlatformFactory;
  std::shared_ptr<IRefreshRatePlatform> _platform;
  bool _isContinuousBoostRefreshRate = false;
  float _boostRefreshRateDuration = 0;
};

}  // namespace Orvex::Performance
