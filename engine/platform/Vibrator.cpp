/*
 * Builds vibration effects as plain values and keeps the one slot through which the vibrator
 * service is reached.
 */
#include "engine/platform/Vibrator.h"

namespace Engine {

VibrationEffect VibrationEffect::createOneShot(std::int64_t milliseconds, std::int32_t amplitude) {
  return {Kind::OneShot, {milliseconds}, {amplitude}, -1};
}

VibrationEffect VibrationEffect::createWaveform(std::vector<std::int64_t> timings, std::int32_t repeat) {
  // Amplitudes stay empty, so the device's fixed strength applies; repeat is passed on unchanged,
  // -1 meaning the waveform plays once.
  return {Kind::Waveform, std::move(timings), {}, repeat};
}

VibrationEffect VibrationEffect::createWaveform(std::vector<std::int64_t> timings, std::vector<std::int32_t> amplitudes,
                                                std::int32_t repeat) {
  return {Kind::Waveform, std::move(timings), std::move(amplitudes), repeat};
}

PlatformServiceSlot<IVibrator>& VibratorService() {
  static PlatformServiceSlot<IVibrator> slot;
  return slot;
}

}  // namespace Engine
