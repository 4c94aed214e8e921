#pragma once
// The tween engine: makes tweens and sequences, finds them by target or id, and holds the
// defaults. One per running engine: the engine's tween list is created with the first tween and
// advances in the frame's tween phase (FramePhase::Tweens); it is emptied, and the defaults are
// restored, when the engine stops. Main thread only.
//
// Order within one tween phase: tweens advance in the order they were made (a sequence advances
// its children in time order, callbacks among them); each tween's callbacks run as it advances
// (see engine/anim/Tween.h). Tweens made or killed by a callback take effect at once, but a tween
// made during the phase first advances in the next frame.
//
// Safe mode cannot be switched off: a tween whose linked object or engine-object target is
// destroyed is killed without completion, and a getter or setter that throws is logged and its
// tween killed. A throwing callback is logged and the tween goes on.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweener.h"

namespace Engine {

namespace Tweening {

inline Ease defaultEaseType = Ease::OutQuad;
inline float defaultEaseOvershootOrAmplitude = EaseManager::kDefaultOvershoot;
inline float defaultEasePeriod = 0;
inline bool defaultAutoKill = true;
inline LoopType defaultLoopType = LoopType::Restart;
inline bool useSafeMode = true;

// Attaches the tween list to the running engine (done by the first tween too).
void Init();
// Records the expected number of live tweens and sequences; the list grows beyond it as needed.
void SetTweensCapacity(int tweeners, int sequences);
int TweenersCapacity();
int SequencesCapacity();

template <class T>
Tweener<T> To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);
// A tween of a colour's alpha only.
Tweener<float> ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration);
::Engine::Sequence Sequence();

// Kill, complete, pause or play every top-level tween with this target (or id); the count touched.
int Kill(const void* target, bool complete = false);
int KillById(const std::string& id, bool complete = false);
int KillById(std::int64_t id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const void* target);
int Pause(const void* target);
int Play(const void* target);
bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
int TotalActiveTweens();
int TotalPlayingTweens();

// Advances the tweens made with UpdateType::Manual.
void ManualUpdate(float deltaTime, float unscaledDeltaTime);

}  // namespace Tweening

// Internal: builds handles from records.
struct TweenAccess {
  static Tween Make(const TweenInternal::TweenCore& core) { return Tween(core.slot, TweenInternal::X(core).generation); }
  static ::Engine::Sequence MakeSequence(const TweenInternal::TweenCore& core) {
    return ::Engine::Sequence(core.slot, TweenInternal::X(core).generation);
  }
  template <class T>
  static Tweener<T> MakeTweener(const TweenInternal::TweenCore& core) {
    return Tweener<T>(core.slot, TweenInternal::X(core).generation);
  }
  // The tween's record; null for a default handle.
  static TweenInternal::TweenCore* Core(const Tween& tween) { return tween.Core(); }
};

template <class T>
Tweener<T> Tweening::To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
  auto& core = TweenInternal::NewTweener<T>(std::move(getter), std::move(setter), endValue, duration);
  return TweenAccess::MakeTweener<T>(core);
}

}  // namespace Engine
