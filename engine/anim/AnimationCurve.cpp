/*
 * Evaluates key-framed curves in stages: a time outside the keys is folded into their span by the
 * wrap mode, a binary search finds the neighbouring keys, and a Hermite blend joins them. The
 * search needs keys sorted by time, an order the constructor sets up and AddKey and RemoveKey
 * preserve.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

double Wrap(double t, double start, double end, WrapMode mode) {
  double span = end - start;
  // A zero span would make fmod return NaN.
  if (span <= 0) return start;
  switch (mode) {
    case WrapMode::Loop: {
      double r = std::fmod(t - start, span);
      if (r < 0) r += span;
      return start + r;
    }
    case WrapMode::PingPong: {
      double r = std::fmod(t - start, 2 * span);
      if (r < 0) r += 2 * span;
      // The second half of each double span runs backwards: over 0 to 2, t = 3 leaves r = 3 and
      // maps to 4 - 3 = 1.
      return start + (r <= span ? r : 2 * span - r);
    }
    default: return std::clamp(t, start, end);
  }
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The stable sort keeps keys of equal time in their given order, so inside the span the later
  // one supplies the value from that time on.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{.time = t0, .value = v0}, {.time = t1, .value = v1}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{.time = t0, .value = v0, .inTangent = slope, .outTangent = slope},
                         {.time = t1, .value = v1, .inTangent = slope, .outTangent = slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{.time = t0, .value = value}, {.time = t1, .value = value}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_[0].value;
  double start = keys_.front().time, end = keys_.back().time;
  double t = time;
  // The end itself is not wrapped: looping over 0 to 1, time 1 gives the last value but time 2
  // folds to 0 and gives the first.
  if (t < start) t = Wrap(t, start, end, preWrapMode);
  else if (t > end) t = Wrap(t, start, end, postWrapMode);
  if (t <= start) return keys_.front().value;
  if (t >= end) return keys_.back().value;
  auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                [](double v, const Keyframe& k) { return v < k.time; });
  const Keyframe& k1 = *right;
  const Keyframe& k0 = *(right - 1);
  double dt = static_cast<double>(k1.time) - k0.time;
  if (dt <= 0) return k1.value;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  double s = (t - k0.time) / dt;
  double s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time, so dt scales them to the segment. With flat tangents and
  // values 0 to 1, s = 0.25 gives h01 = 0.15625.
  double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return static_cast<float>(h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent);
}

int AnimationCurve::AddKey(Keyframe key) {
  // Finds the first key not earlier than the new one, so a duplicate time can only be at this
  // position.
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float v) { return k.time < v; });
  if (at != keys_.end() && at->time == key.time) return -1;
  auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("index");
  keys_.erase(keys_.begin() + index);
}

}  // namespace Engine
