#pragma once
// RefreshRatePlatformAndroid: the base platform plus the device's optional services.
//   Awake   (after the base's) mode Rendering on a low-end device, else the configured mode; with a
//           variable-refresh-rate service, each of its rate-change notices re-reads the maximum
//           rate (the next ApplyChanges applies it). OnDestroy ends that subscription.
//   Start   with an active performance-scaling service that has an active provider: keeps the
//           provider's settings and updates at once.
//   UpdateRefreshRate  with those settings, loads the scaler profile of the state instead of
//           writing frame rates: the idle profile when idle, else the high-refresh profile when
//           high refresh is on, else the default profile, each only when its name differs from
//           the one loaded last. Without them, the base table.
// Low-end: fewer than 4 processor cores, less than 4000 MB of memory, a processor below 1500 MHz,
// or less than 1500 MB of graphics memory. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "framework/services/performance/BaseRefreshRatePlatform.h"

namespace Engine {
class IPerformanceScalingSettings;
class IVariableRefreshRate;
}  // namespace Engine

namespace Orvex::Performance {

class RefreshRatePlatformAndroid : public BaseRefreshRatePlatform {
 public:
  static bool IsLowEndDevice();
  const std::string& currentProfile() const noexcept { return _currentProfile; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void UpdateRefreshRate() override;

 private:
  std::shared_ptr<Engine::IPerformanceScalingSettings> _scalingSettings;
  std::string _currentProfile;
  std::shared_ptr<Engine::IVariableRefreshRate> _variableRefreshRate;
  std::optional<Engine::Event<>::Token> _refreshRateChangedToken;
};

}  // namespace Orvex::Performance
