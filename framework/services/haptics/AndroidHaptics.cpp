/*
 * Turns presets and pulse series into calls on the Android vibrator. Each play call goes through
 * Fetch, which fills one process-wide Device on first use, and then picks the vibrate form that
 * suits the device's amplitude control. Durations and base amplitudes come from fixed tables, and
 * Scale applies the intensity to the amplitude only, so intensity never changes how long something
 * vibrates. The shared state has no lock, so calls belong on one thread.
 */
#include "framework/services/haptics/AndroidHaptics.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Exceptions.h"
#include "engine/platform/AndroidActivity.h"
#include "engine/platform/Vibrator.h"

namespace Orvex::Services {
namespace {

struct Device {
  // Kept apart from the pointer because a null vibrator is a valid result: with fetched set, a
  // device without the service isn't asked again.
  bool fetched = false;
  std::shared_ptr<Engine::IVibrator> vibrator;
  bool hasAmplitudeControl = false;
};

Device& State() {
  static Device device;
  return device;
}

// The set-up of the first use; a failing step reaches the caller and is tried again next time.
Device& Fetch() {
  Device& device = State();
  if (device.fetched) return device;
  if (!Engine::AndroidActivity::Current()) throw Engine::InvalidOperationException("No current activity for the vibrator.");
  auto vibrator = Engine::VibratorService().Installed();
  // Read before the move below, which leaves the local pointer empty.
  device.hasAmplitudeControl = vibrator && vibrator->hasAmplitudeControl();
  device.vibrator = std::move(vibrator);
  // Set last, so an exception from any step above leaves the fetch to be repeated.
  device.fetched = true;
  return device;
}

std::int32_t Scale(int base, float intensityMultiplier) {
  // In single precision, as the designer's multiplier is; half to even.
  float scaled = std::nearbyint(static_cast<float>(base) * intensityMultiplier);
  // Limited while still a float, since casting a value outside the 32-bit range would be
  // undefined.
  return static_cast<std::int32_t>(std::clamp(scaled, 1.0f, 255.0f));
}

}  // namespace

void AndroidHaptics::Reset() { State() = Device{}; }

std::int64_t AndroidHaptics::GetPresetDurationMs(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Light: return 20;
    case HapticPreset::Heavy: return 45;
    default: return 30;
  }
}

std::int32_t AndroidHaptics::GetPresetAmplitude(HapticPreset preset, float intensityMultiplier) {
  // Success, Warning and Error have no case of their own and keep this base.
  int base = 130;
  switch (preset) {
    case HapticPreset::Light: base = 80; break;
    case HapticPreset::Medium: base = 150; break;
    case HapticPreset::Heavy: base = 255; break;
    default: break;
  }
  return Scale(base, intensityMultiplier);
}

std::int32_t AndroidHaptics::StrengthToAmplitude(HapticStrength strength, float intensityMultiplier) {
  // Stays in force for a value outside the enum, such as a number cast to it.
  int base = 140;
  switch (strength) {
    case HapticStrength::VeryLight: base = 50; break;
    case HapticStrength::Light: base = 90; break;
    case HapticStrength::Medium: base = 140; break;
    case HapticStrength::Heavy: base = 200; break;
    case HapticStrength::VeryHeavy: base = 255; break;
  }
  return Scale(base, intensityMultiplier);
}

void AndroidHaptics::PlayPreset(HapticPreset preset, float intensityMultiplier) {
  if (!Fetch().vibrator) return;
  VibrateOneShot(GetPresetDurationMs(preset), GetPresetAmplitude(preset, intensityMultiplier));
}

void AndroidHaptics::VibrateOneShot(std::int64_t durationMs, std::int32_t amplitude) {
  Device& device = Fetch();
  if (!device.vibrator) return;
  if (device.hasAmplitudeControl) {
    device.vibrator->vibrate(Engine::VibrationEffect::createOneShot(durationMs, amplitude));
  } else {
    device.vibrator->vibrate(durationMs);
  }
}

void AndroidHaptics::PlayPulses(const std::vector<HapticPulse>& pulses, float intensityMultiplier) {
  if (pulses.empty()) return;
  Device& device = Fetch();
  if (!device.vibrator) return;
  // Two entries per pulse, off then on. The off entries stay 0, so pulses follow each other
  // without a gap: 0.2 s and 0.0299 s become 0, 200, 0, 29.
  std::vector<std::int64_t> timings(pulses.size() * 2, 0);
  std::vector<std::int32_t> amplitudes(pulses.size() * 2, 0);
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    // Seconds to whole milliseconds, cut toward zero (in float, as the designer's value is).
    timings[2 * i + 1] = static_cast<std::int64_t>(pulses[i].durationSeconds * 1000.0f);
    amplitudes[2 * i + 1] = StrengthToAmplitude(pulses[i].strength, intensityMultiplier);
  }
  if (device.hasAmplitudeControl) {
    // The -1 means the waveform plays once and does not repeat.
    device.vibrator->vibrate(Engine::VibrationEffect::createWaveform(std::move(timings), std::move(amplitudes), -1));
  } else {
    // Without amplitudes Android reads the timings as alternating off and on, starting with off,
    // so the same list fits.
    device.vibrator->vibrate(Engine::VibrationEffect::createWaveform(std::move(timings), -1));
  }
}

}  // namespace Orvex::Services
