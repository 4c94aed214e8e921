#pragma once
// The Android vibrator service (the activity's system service "vibrator") and its effects
// (android.os.VibrationEffect): one-shot pulses of a duration and amplitude (1..255), and
// waveforms of alternating off/on timings with or without per-entry amplitudes, repeat −1 for
// none. Devices without amplitude control take "vibrate" with a plain duration instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AndroidActivity.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

struct VibrationEffect {
  enum class Kind { OneShot, Waveform };
  Kind kind = Kind::OneShot;
  std::vector<std::int64_t> timings;  // one-shot: {duration}
  std::vector<std::int32_t> amplitudes;  // empty: the device's fixed strength
  std::int32_t repeat = -1;

  static VibrationEffect createOneShot(std::int64_t milliseconds, std::int32_t amplitude);
  static VibrationEffect createWaveform(std::vector<std::int64_t> timings, std::int32_t repeat);
  static VibrationEffect createWaveform(std::vector<std::int64_t> timings, std::vector<std::int32_t> amplitudes,
                                        std::int32_t repeat);
  friend bool operator==(const VibrationEffect&, const VibrationEffect&) = default;
};

class IVibrator {
 public:
  virtual ~IVibrator() = default;
  virtual bool hasAmplitudeControl() = 0;
  virtual void vibrate(std::int64_t milliseconds) = 0;
  virtual void vibrate(const VibrationEffect& effect) = 0;
};

// The activity's "vibrator" service: the installed one, or null on a device without it.
PlatformServiceSlot<IVibrator>& VibratorService();

}  // namespace Engine
