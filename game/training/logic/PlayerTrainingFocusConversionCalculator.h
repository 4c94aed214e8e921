#pragma once
// A player's training focus (0 to 100) on the five-step scale the screens show: focus × 0.05,
// clamped to 0..5, in single precision. Stateless; any thread.
#include <algorithm>

namespace VNT::Training {

struct PlayerTrainingFocusConversionCalculator {
  static constexpr float kScale = 0.05f;
  static constexpr float kMaximum = 5.0f;
  static float GetScaledFocus(float focus) { return std::clamp(focus * kScale, 0.0f, kMaximum); }
};

}  // namespace VNT::Training
