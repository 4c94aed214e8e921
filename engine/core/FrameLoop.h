#pragma once
// The engine's frames in real time, for a process that runs them itself (the `vnt` executable).
//
//   Engine::FrameLoop loop(runtime);
//   while (running) {
//     loop.RunFrame();          // one whole frame, as long as the real time since the last one
//     loop.WaitForNextFrame();  // at once when frames are owed, else a post or the next tick
//   }
//
// A frame is owed when work waits for it (FramesOwed: the main queue holds work, a scene load is
// due its step, a routine or task waits for the end of a frame); then the next frame runs without waiting, so an answer handed back by the
// transport or a worker never waits out an idle frame. Otherwise the loop sleeps until something
// is posted to the main queue (from any thread) or the next tick of the target frame rate (60 per
// second when none is set) since the last frame began, whichever comes first. Frames stay whole and
// in their order (Runtime.h); each pump runs what was queued when it began, so work that posts its
// next step (an asset operation) still takes one step per frame. Time and its waits follow the real
// clock, however many frames run. Main thread only.
#include <chrono>

namespace Engine {

class Runtime;

class FrameLoop {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Wake { Owed, Posted, Tick };

  explicit FrameLoop(Runtime& runtime);

  // The next frame of the running engine has work waiting: the main queue holds some, a scene
  // load is due its step (one parked by its activation is not), or something waits for the end of
  // a frame (a cell pool filling a cell per frame). Waits for later frames, a time or a condition
  // are not owed: a routine may poll every frame for as long as it likes.
  static bool FramesOwed();

  // Runs one frame whose length is the real time since the last one began (the first: since the
  // loop was made).
  void RunFrame();
  // Waits for the next frame and says why it may run. Returns at once when frames are owed.
  Wake WaitForNextFrame();
  // The tick the loop waits for when nothing is owed or posted.
  Clock::time_point NextTick() const;
  Clock::duration Tick() const;

 private:
  Runtime& runtime_;
  Clock::time_point lastFrame_;
};

}  // namespace Engine
