#pragma once
// A sequence: tweens, callbacks and intervals placed on one timeline and played as one tween
// (it has the settings and controls of any Tween: loops, delay, ease, link, callbacks).
//
//   Sequence s = Tweening::Sequence();
//   s.Append(DOFade(group, 1, 0.2f));            // 0.0 .. 0.2
//   s.Join(DOScale(card, 1.1f, 0.2f));           // 0.0 .. 0.2, with the fade
//   s.InsertCallback(0.1f, [] { ... });          // at 0.1
//   s.AppendInterval(0.5f);                      // sequence lasts 0.7
//
// Placement: Append at the current end; Prepend and PrependInterval at the start, moving
// everything later; Join at the start time of the last tween appended, prepended or inserted;
// Insert at an absolute time. A nested tween's own delay shifts it within its place. Things placed
// at the same time happen in the order they were placed. A sequence is built before it starts
// (its first update): adding to a started sequence, or adding a tween that is killed, already
// started or in another sequence, is an InvalidOperationException. Nested tweens are driven only
// by their sequence (their own controls do nothing); an endless nested tween plays one loop.
// The sequence's own ease is Linear unless set. Callbacks fire when the playhead passes them in
// either direction (yoyo, Goto, playing backwards); Restart loops replay everything from the start.
#include <cstdint>

#include "engine/anim/Tween.h"

namespace Engine {

class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atPosition, const Tween& tween);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& PrependCallback(TweenCallback callback);
  Sequence& InsertCallback(float atPosition, TweenCallback callback);
  Sequence& AppendInterval(float interval);
  Sequence& PrependInterval(float interval);

  // Advances the sequence by `deltaSeconds` as the frame loop would (for sequences made with
  // UpdateType::Manual or paused ones driven by hand); Goto jumps instead.
  void ManualUpdate(float deltaSeconds);

 private:
  friend struct TweenAccess;
  Sequence(std::uint32_t slot, std::uint32_t generation) noexcept : Tween(slot, generation) {}
};

}  // namespace Engine
