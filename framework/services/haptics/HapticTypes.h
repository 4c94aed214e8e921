#pragma once
// What a vibration is made of: one of the system presets, or a series of pulses of a duration
// (seconds, at least 0.001) and a strength.
namespace Orvex::Services {

enum class HapticPreset { Light = 0, Medium = 1, Heavy = 2, Success = 3, Warning = 4, Error = 5 };
enum class HapticStrength { VeryLight = 0, Light = 1, Medium = 2, Heavy = 3, VeryHeavy = 4 };

struct HapticPulse {
  float durationSeconds = 0.001f;
  HapticStrength strength = HapticStrength::Medium;
};

}  // namespace Orvex::Services
