#pragma once
// Tweens: values that move from a start to an end over time, advanced by the engine in the
// frame's tween phase (engine/core/Runtime.h, step 6).
//
// A Tween is a handle (a slot of the engine's tween pool and its generation): copies refer to the
// same tween; a default handle refers to none. A killed tween stays valid to ask (IsActive() is
// false, the rest answers from its last state) and ignores every control. Settings take effect
// from the next step; relative and From tweens must be set up before the tween starts (its first
// update after creation), as their start values are read then. They are chained:
//
//   Tween fade = DOFade(group, 0, 0.2f).SetEase(Ease::InOutSine).SetDelay(0.1f).SetLink(object)
//                    .OnComplete([] { ... });
//
// Life of a tween, per frame while it plays (all on the main thread):
//   1. the delay runs out (scaled or, with SetUpdate(true), unscaled time);
//   2. at the first step after the delay it starts: start values are read (a From value or the
//      target's current value), then OnStart;
//   3. the value is set, then OnUpdate;
//   4. OnStepComplete for each loop that ended in this step;
//   5. OnComplete when the last loop ended; then, with auto-kill (the default), it is killed.
//   Kill: OnKill, never OnComplete (Kill(true) completes first). A tween linked to an object
//   (SetLink) or made on an engine-object target is killed without completion in the first tween
//   phase after the object is destroyed, before anything is set on it.
//
// Conventions: the default ease is OutQuad; a tween of duration 0 completes at its first update
// (the next tween phase, after its delay), never inside the call that makes it; tweens made
// before a frame's tween phase advance by that frame's whole step; tweens made during the tween
// phase (in a callback) first advance in the next frame. Goto moves and renders (callbacks
// included, OnComplete when it reaches the end) but never kills. Complete and Kill(true) end an
// endless tween too, at the end of the loop in progress.
#include <cstdint>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenTypes.h"

namespace Engine {

class Object;
namespace TweenInternal {
struct TweenCore;
}

class Tween {
 public:
  using CallbackToken = std::uint64_t;

  Tween() = default;
  Tween(const Tween& other) noexcept;
  Tween(Tween&& other) noexcept;
  Tween& operator=(const Tween& other) noexcept;
  Tween& operator=(Tween&& other) noexcept;
  ~Tween();
  explicit operator bool() const noexcept { return slot_ != kNone; }
  friend bool operator==(const Tween& a, const Tween& b) noexcept {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

  // ---- Settings --------------------------------------------------------------------------------
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshoot);
  Tween& SetEase(Ease ease, float amplitude, float period);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // loops −1: for ever.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  // The end value is an offset from the start value read when the tween starts; refused
  // (InvalidOperationException) once it has started.
  Tween& SetRelative(bool isRelative = true);
  Tween& SetAutoKill(bool autoKillOnCompletion = true);
  // true: advances by unscaled time (independent of the time scale).
  Tween& SetUpdate(bool isIndependentUpdate);
  Tween& SetUpdate(UpdateType updateType, bool isIndependentUpdate = false);
  // Killed without completion when `object` is destroyed (an object owned by a shared pointer, as
  // scene objects and components are).
  Tween& SetLink(const Object& object);
  Tween& SetTarget(const void* target);
  Tween& SetId(std::string id);
  Tween& SetId(std::int64_t id);

  // ---- Callbacks (each setter replaces that callback) ------------------------------------------
  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);
  // When playing backwards brings the tween back to its start.
  Tween& OnRewind(TweenCallback callback);
  // Completion callbacks run in the order added; OnComplete replaces them all.
  CallbackToken AddOnComplete(TweenCallback callback);
  void RemoveOnComplete(CallbackToken token);

  // ---- Control (no effect on a killed tween or one inside a sequence) -------------------------
  void Play();
  void Pause();
  void TogglePause();
  void PlayForward();
  // Plays towards the start; at the start it pauses (it is neither completed nor killed).
  void PlayBackwards();
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind(bool includeDelay = true);
  void Complete();
  void Kill(bool complete = false);
  // Moves to `to` seconds (loops included, delay excluded) and plays on only when `andPlay`.
  void Goto(float to, bool andPlay = false);

  // ---- State --------------------------------------------------------------------------------
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  // Infinity for an endless tween with loops included.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const;
  float Delay() const;
  const void* Target() const;

 protected:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  // Names the tween in `slot` (as it is in `generation`), counting itself on it.
  Tween(std::uint32_t slot, std::uint32_t generation) noexcept;
  // The tween's record; null for a default handle.
  TweenInternal::TweenCore* Core() const noexcept;

  std::uint32_t slot_ = kNone;
  std::uint32_t generation_ = 0;
  friend class Sequence;
  friend struct TweenAccess;
};

}  // namespace Engine
