#pragma once
// Frame-spanning waits, as Tasks that the frame loop completes. Usable from any coroutine on the
// main thread, routines included:
//
//   co_await NextFrame();                 // the "routines due" step of the next frame
//   co_await Delay(1.5);                  // 1.5 s of scaled time (at least one frame)
//   co_await Delay(1.5, true);            // unscaled time
//   co_await DelayFrame(3);
//   co_await WaitUntil([&] { return ready; });
//   co_await WaitForEndOfFrame();         // the end-of-frame step of the current frame
//
// A cancelled token makes the wait Canceled at once. Waits still pending when the engine stops
// are abandoned.
#include <functional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace Engine {

Task<void> NextFrame(CancellationToken token = {});
Task<void> Delay(double seconds, bool ignoreTimeScale = false, CancellationToken token = {});
Task<void> DelayFrame(int frames, CancellationToken token = {});
Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<void> WaitForEndOfFrame(CancellationToken token = {});

}  // namespace Engine
