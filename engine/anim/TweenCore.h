#pragma once
// Internal: the records behind tween and sequence handles, the pool of slots that holds them, and
// the one place that moves a tween in time. Not for client code: use Tween, Tweener<T>, Sequence
// and Tweening.
//
// Every tween is a plain record in a slot of the pool; a handle names a slot and its generation.
// A slot goes back to the pool (its generation moves on) only when the engine is done with its
// tween and no handle names it any more, so a handle to a killed tween keeps answering from the
// tween's last state; a slot is then reused without allocating. Records live in fixed chunks, so
// a record stays where it is while callbacks make new tweens.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenTypes.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Object.h"

namespace Engine::TweenInternal {

// Times within a microsecond count as equal: durations arrive as floats and frame steps add up
// in floats, so an end or a placement time is reached although the sums differ in the last bits.
inline constexpr double kTimeEpsilon = 1e-6;
inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

struct TweenCore;

// What depends on the tweened value's type, reached through one pointer instead of a virtual call.
struct ValueOps {
  bool (*startup)(TweenCore&);  // reads the start value; false when the target is gone
  void (*render)(TweenCore&);   // sets the value for loopIndex/position
  void (*release)(TweenCore&);  // destroys the getter and setter
};

// A value of any tweened type (a colour at most), kept as bytes so that the record stays plain.
struct alignas(8) ValueBytes {
  unsigned char bytes[16];
};
template <class T>
T Load(const ValueBytes& v) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(ValueBytes));
  T t;
  std::memcpy(&t, v.bytes, sizeof(T));
  return t;
}
template <class T>
void Store(ValueBytes& v, T t) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(ValueBytes));
  std::memcpy(v.bytes, &t, sizeof(T));
}

// Room for one std::function of any signature (all have the same size), built in place.
struct alignas(std::function<void()>) FunctionBytes {
  unsigned char bytes[sizeof(std::function<void()>)];
};
template <class F>
F& FunctionAt(FunctionBytes& b) {
  static_assert(sizeof(F) == sizeof(FunctionBytes) && alignof(F) <= alignof(FunctionBytes));
  return *std::launder(reinterpret_cast<F*>(b.bytes));
}

// One slot's record: what the frame's pass reads for every tween, in two cache lines (the value
// and setter included); what a step rarely needs is in the slot's TweenExtras, in another array.
struct alignas(64) TweenCore {
  // The flags the frame's pass tests for every tween share the first two bytes.
  bool active : 1 = false;  // false once killed
  bool playing : 1 = true;  // false while paused
  bool backwards : 1 = false;
  bool complete : 1 = false;
  bool delayComplete : 1 = false;
  bool startupDone : 1 = false;
  bool startCalled : 1 = false;
  bool hasOnUpdate : 1 = false;
  bool independentUpdate : 1 = false;
  bool isSequence : 1 = false;
  bool watched : 1 = false;  // linked to an object or targeting an engine object
  bool hasTargetObject : 1 = false;
  bool hasCurve : 1 = false;  // eased by the extras' curve
  bool snapping : 1 = false;
  bool autoKill : 1 = true;
  bool hasOnStepComplete : 1 = false;  // spares a step the extras' load
  // Not bit-fields: the pass then reads the sixteen above in one two-byte load.
  UpdateType updateType = UpdateType::Normal;
  LoopType loopType = LoopType::Restart;
  AxisConstraint axis = AxisConstraint::None;
  RotateMode rotateMode = RotateMode::Fast;
  bool isRelative = false;
  bool hasFrom = false;
  bool isRotation = false;
  bool live = false;  // the engine (its list or a sequence) still holds it
  std::uint8_t easeCode = static_cast<std::uint8_t>(Ease::OutQuad);
  int loops = 1;      // −1: for ever
  int loopIndex = 0;  // the loop `position` belongs to
  std::uint32_t parent = kNoSlot;  // the slot of the sequence driving it
  std::uint32_t slot = kNoSlot;
  float overshoot = EaseManager::kDefaultOvershoot;  // set from floats only
  float period = 0;
  float delay = 0;  // set from floats only
  double duration = 0;  // one loop, seconds
  double position = 0;  // 0..duration within that loop
  const ValueOps* ops = nullptr;  // null for sequences
  FunctionBytes setter;           // std::function<void(T)>, built while the tweener is live
  ValueBytes startValue{}, endValue{};

  // Every named ease fits a byte; any other value eases as an unknown one does, so all of those
  // share one code.
  Ease ease() const noexcept { return static_cast<Ease>(easeCode); }
  void SetEase(Ease e) noexcept {
    const auto v = static_cast<int>(e);
    easeCode = v >= 0 && v < kUnknownEase ? static_cast<std::uint8_t>(v) : kUnknownEase;
  }
  static constexpr std::uint8_t kUnknownEase = 255;

  // ---- Time ----------------------------------------------------------------------------------
  bool Endless() const noexcept { return loops < 0 && duration > 0; }
  double FullDuration() const noexcept {
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
  }
  double FullPosition() const noexcept { return loopIndex * duration + position; }
  int CompletedLoops() const noexcept {
    if (duration <= 0) return complete ? (loops > 1 ? loops : 1) : 0;
    return loopIndex + (position >= duration ? 1 : 0);
  }
  // Whether the linked object or the engine-object target is gone.
  bool IsLinkOrTargetGone() const noexcept { return watched && IsWatchedGone(); }
  bool IsWatchedGone() const noexcept;
};
static_assert(sizeof(TweenCore) == 128);

// A sequence's timeline entry: a nested tween (a record the sequence holds) or a callback.
struct SequenceItem {
  double start = 0;  // placement time in the sequence (a nested tween's delay comes on top)
  TweenCore* child = nullptr;
  TweenCallback callback;
  int order = 0;
};

// The slot's rarely read part. Cleared, not freed, when the slot is released, so a reused slot
// keeps the capacity of its vectors and strings.
struct TweenExtras {
  std::uint32_t generation = 1;
  std::uint32_t handles = 0;  // handles and sequences naming this slot
  double elapsedDelay = 0;
  const void* target = nullptr;
  const Object* targetObjectRaw = nullptr;
  const Object* linkRaw = nullptr;
  std::weak_ptr<const Object> targetObject;  // when the target is an engine object
  std::weak_ptr<const Object> link;
  bool linkWeak = false;
  bool hasStringId = false, hasNumberId = false;
  std::string stringId;
  std::int64_t numberId = 0;
  TweenCallback onStart, onUpdate, onStepComplete, onKill, onRewind;
  std::vector<std::pair<std::uint64_t, TweenCallback>> onComplete;
  std::uint64_t lastCallbackToken = 0;
  int raisingComplete = 0;  // completion callbacks running: removals only mark their entries
  std::optional<AnimationCurve> curve;
  FunctionBytes getter;  // std::function<T()>, built while the tweener is live
  // Sequences only.
  std::vector<SequenceItem> items;
  double lastInsertTime = 0;
  int nextOrder = 0;
  double lastLocal = -1;  // −1: before the start of the loop (callbacks at 0 still to fire)
  // A forward move from lastLocal starts at item walkFrom: the items before it are passed
  // callbacks and children that have ended (or died), which such a move would leave as they are.
  // Every walk, rewind and change of a child's settings moves walkEdits on, so a walk that
  // another one interrupted (a callback's Goto) does not keep a cursor it no longer knows true.
  std::uint32_t walkFrom = 0;
  std::uint32_t walkEdits = 0;
};

class TweenPool {
 public:
  static constexpr std::uint32_t kChunkBits = 9;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

  TweenCore& Hot(std::uint32_t slot) noexcept { return chunks_[slot >> kChunkBits]->hot[slot & (kChunkSize - 1)]; }
  TweenExtras& Cold(std::uint32_t slot) noexcept {
    return chunks_[slot >> kChunkBits]->cold[slot & (kChunkSize - 1)];
  }
  // A record in its starting state, live, named by no handle yet.
  TweenCore& Acquire();
  // Returns a released slot no handle names to the free list.
  void FreeIfUnused(TweenCore& core);
  void Reserve(std::size_t slots);
  std::uint32_t Size() const noexcept { return static_cast<std::uint32_t>(chunks_.size()) * kChunkSize; }

 private:
  struct Chunk {
    TweenCore hot[kChunkSize];
    TweenExtras cold[kChunkSize];
  };
  void Grow();
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<std::uint32_t> free_;
};

// The pool of the process: kept for its whole life, so handles may outlive any engine.
TweenPool& Pool();
inline TweenExtras& X(const TweenCore& core) { return Pool().Cold(core.slot); }

// Handles count themselves on their slot; a stale pair (slot, generation) finds nothing.
TweenCore* Find(std::uint32_t slot, std::uint32_t generation) noexcept;
void AddRef(std::uint32_t slot, std::uint32_t generation) noexcept;
void Unref(std::uint32_t slot, std::uint32_t generation) noexcept;

// Moves to `to` seconds from the start of the first loop (delay excluded), rendering the value
// and, with `fire`, calling the callbacks that the move passes. `rewind` makes a zero-length
// tween show its start instead of completing. False when the tween died meanwhile.
bool MoveTo(TweenCore& core, double to, bool fire, bool rewind = false);
// Ends the tween: OnKill, then it is dropped from the engine. Nested tweens die with their sequence.
void Kill(TweenCore& core);
// Goes to the end, completes (OnComplete once) and, when auto-killed or endless, ends it.
void CompleteNow(TweenCore& core);
void RaiseComplete(TweenCore& core);
void SafeCall(const TweenCallback& callback);
// Drops callbacks, accessors and children of a killed tween (never while one of them runs), then
// hands its slot back when no handle names it.
void Release(TweenCore& core);

// Drops the completion callbacks whose token matches. While they run, entries are only marked
// (token 0) and dropped after the last one ran: the ones running keep their place.
template <class Match>
void RemoveCompletion(TweenCore& core, Match match) {
  auto& x = X(core);
  if (x.raisingComplete > 0) {
    for (auto& entry : x.onComplete)
      if (entry.first != 0 && match(entry.first)) entry.first = 0;
    return;
  }
  std::erase_if(x.onComplete, [&](const auto& entry) { return match(entry.first); });
}

// Sequences (engine/anim/Sequence.cpp).
bool SequenceStartup(TweenCore& core);
void SequenceRender(TweenCore& core, int previousLoop, bool fire, bool rewind);
void SequenceKilled(TweenCore& core);
void SequenceRelease(TweenCore& core);
// A nested tween's settings changed: its sequence walks all its items again.
void ChildEdited(const TweenCore& child);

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

// The eased fraction for the record's loopIndex/position (a curve when one is set).
double CurveFraction(const TweenCore& core, double t);
inline double EasedFraction(const TweenCore& c) {
  double t = c.duration > 0 ? c.position / c.duration : (c.complete ? 1.0 : 0.0);
  if (c.loopType == LoopType::Yoyo && (c.loopIndex & 1) != 0) t = 1 - t;  // loopIndex ≥ 0
  if (c.hasCurve) return CurveFraction(c, t);
  return EaseManager::Evaluate01Common(c.ease(), t, c.overshoot, c.period);
}

// ---- One value between a start and an end ---------------------------------------------------
template <class T>
struct Typed {
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  static Setter& SetterOf(TweenCore& c) { return FunctionAt<Setter>(c.setter); }
  static Getter& GetterOf(TweenCore& c) { return FunctionAt<Getter>(X(c).getter); }
  static T StartOf(const TweenCore& c) { return Load<T>(c.startValue); }
  static T EndOf(const TweenCore& c) { return Load<T>(c.endValue); }

  static bool Startup(TweenCore& c) {
    if (c.IsLinkOrTargetGone()) return false;
    T start = StartOf(c), end = EndOf(c);
    if (!c.hasFrom) {
      start = GetterOf(c)();
      if (c.isRelative) end = AddValues(start, end);
    }
    if constexpr (std::is_same_v<T, Vector3>) {
      if (c.isRotation && !c.isRelative && c.rotateMode == RotateMode::Fast)
        end = {Shortest(start.x, end.x), Shortest(start.y, end.y), Shortest(start.z, end.z)};
    }
    Store(c.startValue, start);
    Store(c.endValue, end);
    return true;
  }

  static void Render(TweenCore& c) {
    if (c.hasTargetObject && (X(c).targetObject.expired() || X(c).targetObjectRaw->IsDestroyed())) return;
    RenderValue(c);
  }

  // Render once the target is known to be there (the frame's pass has just asked).
  [[gnu::always_inline]] static void RenderValue(TweenCore& c) {
    const double e = EasedFraction(c);
    T a = StartOf(c), b = EndOf(c);
    if (c.loopType == LoopType::Incremental && c.loopIndex > 0) {
      const T start = a, end = b;
      a = Offset(start, start, end, c.loopIndex);
      b = Offset(end, start, end, c.loopIndex);
    }
    T value = Lerp(a, b, e);
    if constexpr (Snappable<T>) {
      if (c.snapping) value = Snap(value);
    }
    if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
      if (c.axis != AxisConstraint::None) {
        T current = GetterOf(c)();
        if (c.axis == AxisConstraint::X) current.x = value.x;
        if (c.axis == AxisConstraint::Y) current.y = value.y;
        if constexpr (std::is_same_v<T, Vector3>) {
          if (c.axis == AxisConstraint::Z) current.z = value.z;
        }
        value = current;
      }
    }
    SetterOf(c)(value);
  }

  static void ReleaseAccessors(TweenCore& c) {
    SetterOf(c).~Setter();
    GetterOf(c).~Getter();
  }

  static constexpr ValueOps kOps{&Startup, &Render, &ReleaseAccessors};

 private:
  static float Shortest(float from, float to) {
    double d = std::fmod(static_cast<double>(to) - from, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return static_cast<float>(from + d);
  }
};

// MoveTo's common step, with the same effects for it: a started tweener that is not complete
// moving to `to` within the loop it is in sets its value and, with `fire`, calls OnUpdate. False
// (and nothing done) when the move is not that step. Inline: a sequence takes it for each child
// it moves, every frame.
inline bool MoveWithinLoop(TweenCore& c, double to, bool fire) {
  if (c.isSequence || !c.active || !c.startupDone || c.complete || (fire && !c.startCalled) || !(c.duration > 0) ||
      !(c.position < c.duration))
    return false;
  const double loopStart = c.loopIndex * c.duration;
  if (!(to >= loopStart + kTimeEpsilon && to < loopStart + c.duration - kTimeEpsilon && to < c.FullDuration() - kTimeEpsilon))
    return false;
  c.position = to - loopStart;
  if (c.ops == &Typed<float>::kOps) Typed<float>::Render(c);
  else c.ops->render(c);
  if (fire && c.active && c.hasOnUpdate) SafeCall(X(c).onUpdate);
  return true;
}

// Registration with the engine's tween list (engine/anim/Tweening.cpp): a new record with the
// engine's defaults, placed last in the update order.
TweenCore& NewTween(bool sequence);
void MarkKilled(TweenCore& core);
void BindTarget(TweenCore& core, const void* target, const Object* object);

// Keeps the engine's list from being compacted while a control runs callbacks: a record that a
// control still works on never goes back to the pool under it.
class BusyScope {
 public:
  BusyScope() noexcept;
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

template <class T>
TweenCore& NewTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
  TweenCore& core = NewTween(false);
  ::new (static_cast<void*>(core.setter.bytes)) typename Typed<T>::Setter(std::move(setter));
  ::new (static_cast<void*>(X(core).getter.bytes)) typename Typed<T>::Getter(std::move(getter));
  core.ops = &Typed<T>::kOps;
  Store(core.startValue, T{});
  Store(core.endValue, endValue);
  core.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  return core;
}

}  // namespace Engine::TweenInternal
