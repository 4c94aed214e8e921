#pragma once
// Plays presets and pulses on the device, scaled by the stored intensity and silenced by the stored
// switch. Main thread.
#include <vector>

#include "framework/services/haptics/HapticTypes.h"

namespace Orvex::Services {

class IHapticsService {
 public:
  virtual ~IHapticsService() = default;
  virtual void Play(HapticPreset preset) = 0;
  virtual void Play(const std::vector<HapticPulse>& pulses) = 0;
};

}  // namespace Orvex::Services
