/*
 * Turns real time into engine frames: RunFrame steps the runtime by the time since the last frame
 * began, and WaitForNextFrame holds the thread until work or the next tick, whose deadline is
 * counted from that same lastFrame_.
 */
#include "engine/core/FrameLoop.h"

#include "engine/async/MainThread.h"
#include "engine/async/MainThreadWait.h"
#include "engine/async/ThreadCheck.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

FrameLoop::FrameLoop(Runtime& runtime) : runtime_(runtime), lastFrame_(Clock::now()) {}

bool FrameLoop::FramesOwed() {
  auto& impl = Runtime::Current().impl();
  return MainThread::PendingCount() > 0 || impl.scenes.StepDue() || impl.EndOfFrameAwaited();
}

FrameLoop::Clock::duration FrameLoop::Tick() const {
  const int rate = Application::targetFrameRate();
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (rate > 0 ? rate : 60)));
}

FrameLoop::Clock::time_point FrameLoop::NextTick() const { return lastFrame_ + Tick(); }

void FrameLoop::RunFrame() {
  VNT_EXPECT_MAIN_THREAD("FrameLoop::RunFrame");
  const auto now = Clock::now();
  const double delta = std::chrono::duration<double>(now - lastFrame_).count();
  // Set before Step, so a step's own time counts into the next delta: 5 ms of work leaves about
  // 11.7 ms of a 60 Hz tick.
  lastFrame_ = now;
  runtime_.Step(delta);
}

FrameLoop::Wake FrameLoop::WaitForNextFrame() {
  VNT_EXPECT_MAIN_THREAD("FrameLoop::WaitForNextFrame");
  if (FramesOwed()) return Wake::Owed;
  return MainThread::WaitForWork(NextTick()) ? Wake::Posted : Wake::Tick;
}

}  // namespace Engine
