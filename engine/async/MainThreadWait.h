#pragma once
// Waiting for the main queue: every Post, PostResume and PostWaiters (engine/async/MainThread.h)
// wakes a frame loop waiting here, so work handed back from another thread never waits out an idle
// frame (engine/core/FrameLoop.h).
#include <chrono>

namespace Engine::MainThread {

// Blocks until something is queued or `deadline` passes; true when something is queued (at once
// when it already is). Main thread only.
bool WaitForWork(std::chrono::steady_clock::time_point deadline);

}  // namespace Engine::MainThread
