#pragma once
// An animation-sequence controller: plays a designer-made sequence of tween steps. Screens hold
// their appear and disappear animations as controllers and ask them for a new sequence or play
// them directly.
//
//   Sequence appear = controller.GenerateSequence();   // new, paused; the caller plays or nests it
//   controller.Play([] { ... });                       // the controller's own playback
//   controller.Kill(true);                             // completes a running playback, then ends it
//
// The controller's own playback is one sequence at a time: Play kills a running one (without
// completion) and starts anew; PlayForward and PlayBackwards play it from where it stands. A
// finished playback stays at its end (or start) until killed, so it can be played back again.
// Main thread only; completions run in the frame's tween phase.
#include "engine/anim/Sequence.h"

namespace Engine {

class IAnimationSequenceController {
 public:
  virtual ~IAnimationSequenceController() = default;

  // A new sequence of the steps, paused at its start and not the controller's playback.
  virtual Sequence GenerateSequence() = 0;
  // Plays a new playback from the start; `onComplete` when it completes.
  virtual void Play(TweenCallback onComplete = {}) = 0;
  // Plays forwards, from the start when `resetFirst` (or when nothing was played yet).
  virtual void PlayForward(bool resetFirst = true, TweenCallback onComplete = {}) = 0;
  // Plays backwards to the start, from the end when `completeFirst`; `onComplete` at the start.
  virtual void PlayBackwards(bool completeFirst = true, TweenCallback onComplete = {}) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Jumps the playback to its end, running its callbacks.
  virtual void Complete() = 0;
  // Ends the playback, completing it first when asked; nothing without a playback.
  virtual void Kill(bool complete = false) = 0;
  virtual bool IsPlaying() const = 0;
  // 0..1 through the playback, loops included; 0 without one.
  virtual float GetProgress() const = 0;
  // Moves the playback (made when missing) to `progress` without playing it.
  virtual void SetProgress(float progress) = 0;
  // The playback, or a handle to none.
  virtual Sequence PlayingSequence() const = 0;
};

}  // namespace Engine
