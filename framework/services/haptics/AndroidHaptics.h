#pragma once
// Presets and pulses as calls of the Android vibrator. The vibrator and whether it controls
// amplitude are fetched once, on first use, and kept for the run; a device without the service
// plays nothing, one without amplitude control plays the same durations at its fixed strength.
//
// Amplitudes are the table's base times the intensity multiplier, rounded half to even, limited
// to 1..255 (so a multiplier of 0 still vibrates, at 1).
#include <cstdint>
#include <vector>

#include "framework/services/haptics/HapticTypes.h"

namespace Orvex::Services {

class AndroidHaptics {
 public:
  static void PlayPreset(HapticPreset preset, float intensityMultiplier);
  static void PlayPulses(const std::vector<HapticPulse>& pulses, float intensityMultiplier);
  static void VibrateOneShot(std::int64_t durationMs, std::int32_t amplitude);
  static std::int64_t GetPresetDurationMs(HapticPreset preset);
  static std::int32_t GetPresetAmplitude(HapticPreset preset, float intensityMultiplier);
  static std::int32_t StrengthToAmplitude(HapticStrength strength, float intensityMultiplier);

  // Forgets the fetched vibrator, as a new run would (tests install another device).
  static void Reset();
};

// The platform layer: forwards to the Android implementation, the only one present.
class PlatformHaptics {
 public:
  static void PlayPreset(HapticPreset preset, float intensityMultiplier) {
    AndroidHaptics::PlayPreset(preset, intensityMultiplier);
  }
  static void PlayPulses(const std::vector<HapticPulse>& pulses, float intensityMultiplier) {
    AndroidHaptics::PlayPulses(pulses, intensityMultiplier);
  }
};

}  // namespace Orvex::Services
