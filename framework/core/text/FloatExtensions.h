#pragma once
// Normalising and remapping in single precision, and tolerant comparison of doubles.
//
//   FloatExtensions::NormalizeClamped(15.0f, 0.0f, 10.0f)          // 1
//   FloatExtensions::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f)      // 150
//   DoubleExtensions::Approximately(1.0, 1.0000005)                // true
//
// Nothing guards against an empty range: a zero divisor gives the floating-point infinity or NaN, as
// the callers expect. Pure functions; safe on any thread.
#include <cmath>

namespace Orvex::Core::Extensions {

namespace FloatExtensions {

// value / max.
float Normalize(float value, float max);
// (value - min) / (max - min).
float Normalize(float value, float min, float max);
// (value - min) / (max - min), then above 1 is 1 and below 0 is 0; NaN stays NaN.
float NormalizeClamped(float value, float min, float max);
// (value - from1) / (to1 - from1) * (to2 - from2) + from2, in that order.
float Remap(float value, float from1, float to1, float from2, float to2);

}  // namespace FloatExtensions

namespace DoubleExtensions {

// |value - other| <= |tolerance|; false when either is NaN.
inline bool Approximately(double value, double other, double tolerance = 1e-06) {
  return std::fabs(value - other) <= std::fabs(tolerance);
}

}  // namespace DoubleExtensions

}  // namespace Orvex::Core::Extensions
