#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/platform/Vibrator.h"

namespace Engine {

// A recording vibrator: every "vibrate" call in order, a plain duration or an effect, and how often
// "hasAmplitudeControl" was asked. Main thread.
class FakeVibrator final : public IVibrator {
 public:
  using Call = std::variant<std::int64_t, VibrationEffect>;

  explicit FakeVibrator(bool amplitudeControl = true) : amplitudeControl(amplitudeControl) {}
  bool hasAmplitudeControl() override {
    ++amplitudeQuestions;
    return amplitudeControl;
  }
  void vibrate(std::int64_t milliseconds) override { calls.emplace_back(milliseconds); }
  void vibrate(const VibrationEffect& effect) override { calls.emplace_back(effect); }

  bool amplitudeControl;
  int amplitudeQuestions = 0;
  std::vector<Call> calls;
};

}  // namespace Engine
