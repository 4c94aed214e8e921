#include "framework/core/text/FloatExtensions.h"

namespace Orvex::Core::Extensions::FloatExtensions {

// Each step rounds to float as written: the build is ISO C++ (-std=c++20), under which GCC fuses no
// multiply-add, so results are those of single-precision arithmetic step by step.
float Normalize(float value, float max) { return value / max; }

float Normalize(float value, float min, float max) {
  const float offset = value - min;
  const float range = max - min;
  return offset / range;
}

float NormalizeClamped(float value, float min, float max) {
  const float normalized = Normalize(value, min, max);
  if (normalized < 0.0f) return 0.0f;
  if (normalized > 1.0f) return 1.0f;
  return normalized;
}

float Remap(float value, float from1, float to1, float from2, float to2) {
  const float ratio = (value - from1) / (to1 - from1);
  const float scaled = ratio * (to2 - from2);
  return scaled + from2;
}

}  // namespace Orvex::Core::Extensions::FloatExtensions
