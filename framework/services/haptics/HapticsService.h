#pragma once
// The haptics service over the platform layer, with the stored switch "com.orvex.haptics.enabled"
// (default on) and intensity multiplier "com.orvex.haptics.intensity" (default 1), read when made
// and stored at once when changed.
#include <memory>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/haptics/IHapticsService.h"

namespace Orvex::Services {

class HapticsService : public IHapticsService {
 public:
  static constexpr const char* kEnabledKey = "com.orvex.haptics.enabled";
  static constexpr const char* kIntensityKey = "com.orvex.haptics.intensity";

  using Dependencies = Core::Deps<Core::IPlayerPrefWrapper>;
  explicit HapticsService(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefs);

  void Play(HapticPreset preset) override;
  void Play(const std::vector<HapticPulse>& pulses) override;
  void SetHapticsEnabled(bool enabled);
  void SetIntensityMultiplier(float intensityMultiplier);

  bool enabled() const noexcept { return _enabled; }
  float intensityMultiplier() const noexcept { return _intensityMultiplier; }

 private:
  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefs;
  bool _enabled;
  float _intensityMultiplier;
};

}  // namespace Orvex::Services
