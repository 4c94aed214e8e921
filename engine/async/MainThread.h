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
//
// A Task awaited on the main thread and completed on another thread resumes its awaiter here, in
// the next Pump(), never on the completing thread (see Task.h).
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/TaskCompletionSource.h"

namespace Engine {

namespace internal {
class TaskStateBase;
}

namespace MainThread {
// Makes the calling thread the main thread (the engine does this when it starts).
void Adopt();
bool IsCurrent() noexcept;
// Thread-safe. `work` runs in the next Pump().
void Post(std::function<void()> work);
void PostResume(std::coroutine_handle<> handle);
// Queues the resumption of `state`'s main-thread waiters (a Task completed on another thread).
void PostWaiters(std::shared_ptr<internal::TaskStateBase> state);
// Runs what was queued when the call began; returns how many items ran. Main thread only.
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
// Thread-safe. Runs `work` on one of a few shared worker threads. A failure of `work` goes to the
// error log (as an unobserved Task's does); the worker goes on.
void Post(std::function<void()> work);
size_t ThreadCount();

// Runs `work` on a worker; the Task has its value or its failure, like any other Task. It
// completes on the worker: main-thread awaiters resume in the main queue's next pump.
template <class F>
auto Run(F work) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  TaskCompletionSource<R> source;
  auto task = source.Task();
  Post([source, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        work();
        source.TrySetResult();
      } else {
        source.TrySetResult(work());
      }
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
  return task;
}
}  // namespace WorkerPool

}  // namespace Engine
