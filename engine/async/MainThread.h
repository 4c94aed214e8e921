#pragma once
// The main thread and its queue. One thread runs the engine's frame loop and all client code;
// other threads (workers, the HTTP transport) hand work back through Post(). The frame loop calls
// Pump() once per frame; work posted while a pump runs waits for the next pump.
//
//   co_await SwitchToWorker();   // continue on a worker thread
//   auto model = Decode(body);
//   co_await SwitchToMain();     // continue in the next pump of the main queue
//
// SwitchToMain() does not wait when the caller is already on the main thread.
#include <coroutine>
#include <functional>

namespace Engine {

namespace MainThread {
// Makes the calling thread the main thread (the engine does this when it starts).
void Adopt();
bool IsCurrent();
// Thread-safe. `work` runs in the next Pump().
void Post(std::function<void()> work);
void PostResume(std::coroutine_handle<> handle);
// Runs what was queued when the call began; returns how many items ran.
size_t Pump();
size_t PendingCount();
// Drops everything queued; waiting coroutines are destroyed (engine shutdown).
void Clear();
}  // namespace MainThread

struct SwitchToMainAwaitable {
  bool await_ready() const noexcept { return MainThread::IsCurrent(); }
  void await_suspend(std::coroutine_handle<> handle) const { MainThread::PostResume(handle); }
  void await_resume() const noexcept {}
};
inline SwitchToMainAwaitable SwitchToMain() { return {}; }

struct SwitchToWorkerAwaitable {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}
};
inline SwitchToWorkerAwaitable SwitchToWorker() { return {}; }

namespace WorkerPool {
// Thread-safe. Runs `work` on one of a few shared worker threads.
void Post(std::function<void()> work);
size_t ThreadCount();
}  // namespace WorkerPool

}  // namespace Engine
