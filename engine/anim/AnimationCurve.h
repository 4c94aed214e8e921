#pragma once
// A key-framed curve: values at key times joined by cubic Hermite segments whose slopes are the
// keys' tangents (outTangent of the left key, inTangent of the right key). An infinite tangent
// holds the left key's value over the segment (a step).
//
// Outside the keys' time span the wrap modes apply: Default, Once and ClampForever hold the first
// or last value, Loop repeats the span, PingPong repeats it back and forth.
//
//   auto curve = AnimationCurve::EaseInOut(0, 0, 1, 1);   // 3t² − 2t³
//   float v = curve.Evaluate(0.25f);
//
// Used as a tween ease (Tween::SetEase(curve)): the elapsed fraction is spread over the keys' span
// and the curve's value is the interpolation fraction, unclamped.
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Two keys with flat tangents.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Two keys joined by a straight line.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 without keys; the only value with one key.
  float Evaluate(float time) const;

  // Inserts a key in time order and returns its index; −1 when a key already has that time.
  int AddKey(Keyframe key);
  void RemoveKey(int index);
  const std::vector<Keyframe>& keys() const noexcept { return keys_; }
  int length() const noexcept { return static_cast<int>(keys_.size()); }

  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
