#pragma once
// Internal: the state behind tween and sequence handles and the one place that moves a tween in
// time. Not for client code: use Tween, Tweener<T>, Sequence and Tweening.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenTypes.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Object.h"

namespace Engine::TweenInternal {

class SequenceCore;

// Times within a microsecond count as equal: durations arrive as floats and frame steps add up
// in floats, so an end or a placement time is reached although the sums differ in the last bits.
inline constexpr double kTimeEpsilon = 1e-6;

class TweenCore {
 public:
  explicit TweenCore(bool sequence);
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // The fields every step reads come first, right after the object's header and beside the typed
  // tweener's value fields; what a step rarely needs lives in Extras, made on first use. A step
  // then touches few cache lines, which is what bounds ten thousand tweens a frame.
  const bool isSequence;
  bool active = true;   // false once killed
  bool playing = true;  // false while paused
  bool backwards = false;
  bool startupDone = false;
  bool startCalled = false;
  bool delayComplete = false;
  bool complete = false;
  bool independentUpdate = false;
  bool hasOnUpdate = false;
  bool autoKill = true;
  bool isRelative = false;
  UpdateType updateType = UpdateType::Normal;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  int loops = 1;      // −1: for ever
  int loopIndex = 0;  // the loop `position` belongs to
  const Object* targetObjectRaw = nullptr;
  const Object* linkRaw = nullptr;
  SequenceCore* parent = nullptr;
  const AnimationCurve* curve = nullptr;  // owned by extras
  double duration = 0;  // one loop, seconds
  double position = 0;  // 0..duration within that loop
  double overshoot = EaseManager::kDefaultOvershoot;
  double period = 0;
  double delay = 0;
  double elapsedDelay = 0;
  const void* target = nullptr;

  struct Extras {
    std::weak_ptr<const Object> targetObject;  // when the target is an engine object
    std::weak_ptr<const Object> link;
    bool linkWeak = false;
    bool hasStringId = false, hasNumberId = false;
    std::string stringId;
    std::int64_t numberId = 0;
    TweenCallback onStart, onUpdate, onStepComplete, onKill, onRewind;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<TweenCallback>>> onComplete;
    std::uint64_t lastCallbackToken = 0;
    std::shared_ptr<const AnimationCurve> curve;
  };
  Extras& X() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
  }
  const Extras* x() const noexcept { return extras_.get(); }

  // ---- Time ----------------------------------------------------------------------------------
  bool Endless() const noexcept { return loops < 0 && duration > 0; }
  double FullDuration() const noexcept;
  double FullPosition() const noexcept { return loopIndex * duration + position; }
  int CompletedLoops() const noexcept;
  // Whether the linked object or the engine-object target is gone.
  bool IsLinkOrTargetGone() const noexcept;

  // Moves to `to` seconds from the start of the first loop (delay excluded), rendering the value
  // and, with `fire`, calling the callbacks that the move passes. `rewind` makes a zero-length
  // tween show its start instead of completing. False when the tween died meanwhile.
  bool MoveTo(double to, bool fire, bool rewind = false);

  // Ends the tween: OnKill, then it is dropped from the engine. Nested tweens die with their sequence.
  void Kill();
  // Goes to the end, completes (OnComplete once) and, when auto-killed or endless, ends it.
  void CompleteNow();
  void RaiseComplete();
  static void SafeCall(const TweenCallback& callback);
  // Drops callbacks, accessors and children of a killed tween (never while one of them runs).
  virtual void ReleaseResources() {
    extras_.reset();
    curve = nullptr;
  }

 protected:
  // Reads start values (tweeners) or freezes the layout (sequences); false when the target is gone.
  virtual bool Startup() = 0;
  // Shows the state in loopIndex/position; the previous state is given for sequences.
  virtual void Render(int previousLoop, double previousPosition, bool fire, bool rewind) = 0;
  virtual void OnKilled() {}

 private:
  std::unique_ptr<Extras> extras_;
};

// ---- Value arithmetic -----------------------------------------------------------------------
// Interpolation lands exactly on `b` at e = 1 and on `a` at e = 0, so a finished tween shows its
// end value bit for bit.
inline float LerpFloat(float a, float b, double e) {
  if (e == 1) return b;
  if (e == 0) return a;
  return static_cast<float>(a + (static_cast<double>(b) - a) * e);
}
inline float Lerp(float a, float b, double e) { return LerpFloat(a, b, e); }
inline double Lerp(double a, double b, double e) { return e == 1 ? b : e == 0 ? a : a + (b - a) * e; }
// Whole values round half to even and saturate (an overshooting ease may leave the range).
template <class I>
I SaturatedInt(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  if (v >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(v);
}
inline std::int32_t Lerp(std::int32_t a, std::int32_t b, double e) {
  if (e == 1) return b;
  return SaturatedInt<std::int32_t>(a + std::nearbyint((static_cast<double>(b) - a) * e));
}
inline std::int64_t Lerp(std::int64_t a, std::int64_t b, double e) {
  if (e == 1) return b;
  if (e == 0) return a;
  long double v = static_cast<long double>(a) +
                  std::nearbyint((static_cast<long double>(b) - static_cast<long double>(a)) * e);
  if (std::isnan(v)) return a;
  if (v <= static_cast<long double>(std::numeric_limits<std::int64_t>::min())) return std::numeric_limits<std::int64_t>::min();
  if (v >= static_cast<long double>(std::numeric_limits<std::int64_t>::max())) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(v);
}
inline Vector2 Lerp(Vector2 a, Vector2 b, double e) { return {LerpFloat(a.x, b.x, e), LerpFloat(a.y, b.y, e)}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, double e) {
  return {LerpFloat(a.x, b.x, e), LerpFloat(a.y, b.y, e), LerpFloat(a.z, b.z, e)};
}
inline Color Lerp(Color a, Color b, double e) {
  return {LerpFloat(a.r, b.r, e), LerpFloat(a.g, b.g, e), LerpFloat(a.b, b.b, e), LerpFloat(a.a, b.a, e)};
}

// a + b, saturating for whole numbers.
template <class T>
T AddValues(T a, T b) {
  if constexpr (std::is_integral_v<T>) {
    long double v = static_cast<long double>(a) + static_cast<long double>(b);
    if (v <= static_cast<long double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v >= static_cast<long double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
  } else {
    return a + b;
  }
}

// `value` moved by k times (end − start): where loop k of an incremental tween begins or ends.
template <class T>
T Offset(T value, T start, T end, int k) {
  if constexpr (std::is_integral_v<T>) {
    long double v = static_cast<long double>(value) +
                    (static_cast<long double>(end) - static_cast<long double>(start)) * k;
    if (v <= static_cast<long double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v >= static_cast<long double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return value + (end - start) * k;
  } else {
    return value + (end - start) * static_cast<float>(k);
  }
}

inline float Snap(float v) { return std::nearbyint(v); }
inline double Snap(double v) { return std::nearbyint(v); }
inline Vector2 Snap(Vector2 v) { return {Snap(v.x), Snap(v.y)}; }
inline Vector3 Snap(Vector3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }

template <class T>
concept Snappable = requires(T v) { Snap(v); };

// ---- One value between a start and an end ---------------------------------------------------
template <class T>
class TweenerCore final : public TweenCore {
 public:
  TweenerCore() : TweenCore(false) {}

  std::function<void(T)> setter;
  T startValue{}, endValue{};
  bool hasFrom = false;
  bool snapping = false;
  AxisConstraint axis = AxisConstraint::None;
  bool isRotation = false;
  RotateMode rotateMode = RotateMode::Fast;
  std::function<T()> getter;

 protected:
  bool Startup() override {
    if (IsLinkOrTargetGone()) return false;
    if (!hasFrom) {
      startValue = getter();
      if (isRelative) endValue = AddValues(startValue, endValue);
    }
    if constexpr (std::is_same_v<T, Vector3>) {
      if (isRotation && !isRelative && rotateMode == RotateMode::Fast) {
        endValue = {Shortest(startValue.x, endValue.x), Shortest(startValue.y, endValue.y),
                    Shortest(startValue.z, endValue.z)};
      }
    }
    return true;
  }

  void ReleaseResources() override {
    TweenCore::ReleaseResources();
    getter = nullptr;
    setter = nullptr;
  }

  void Render(int, double, bool, bool) override {
    if (targetObjectRaw && (x()->targetObject.expired() || targetObjectRaw->IsDestroyed())) return;
    double t = duration > 0 ? position / duration : (complete ? 1.0 : 0.0);
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    double e;
    if (curve) {
      const auto& keys = curve->keys();
      double from = keys.empty() ? 0 : keys.front().time, to = keys.empty() ? 1 : keys.back().time;
      e = curve->Evaluate(static_cast<float>(from + (to - from) * t));
    } else {
      e = EaseManager::Evaluate01(ease, t, overshoot, period);
    }
    T a = startValue, b = endValue;
    if (loopType == LoopType::Incremental && loopIndex > 0) {
      a = Offset(startValue, startValue, endValue, loopIndex);
      b = Offset(endValue, startValue, endValue, loopIndex);
    }
    T value = Lerp(a, b, e);
    if constexpr (Snappable<T>) {
      if (snapping) value = Snap(value);
    }
    if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
      if (axis != AxisConstraint::None) {
        T current = getter();
        if (axis == AxisConstraint::X) current.x = value.x;
        if (axis == AxisConstraint::Y) current.y = value.y;
        if constexpr (std::is_same_v<T, Vector3>) {
          if (axis == AxisConstraint::Z) current.z = value.z;
        }
        value = current;
      }
    }
    setter(value);
  }

 private:
  static float Shortest(float from, float to) {
    double d = std::fmod(static_cast<double>(to) - from, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return static_cast<float>(from + d);
  }
};

// Registration with the engine's tween list (engine/anim/Tweening.cpp).
void Register(const std::shared_ptr<TweenCore>& core);
void MarkKilled(TweenCore& core);
void ApplyDefaults(TweenCore& core);
void BindTarget(TweenCore& core, const void* target, const Object* object);

}  // namespace Engine::TweenInternal
