#pragma once
// Routines: frame-spanning behaviour owned by a component (the engine's coroutines).
//
//   Routine Blink(Light* light) {
//     for (;;) { light->Toggle(); co_await Delay(0.5); }
//   }
//   component->StartCoroutine(Blink(light));
//
// A Routine does nothing until started; StartCoroutine runs it to its first wait inside the call.
// It dies with its component (destroyed) or when the component's object is deactivated: its frame
// is destroyed where it waits, running the destructors of its locals, and it never resumes. A
// failure inside a routine goes to the error log and ends it.
#include <coroutine>
#include <memory>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace Engine {

class Component;

// The handle of a started routine.
class Coroutine {
 public:
  bool IsRunning() const noexcept { return handle_ != nullptr; }
  // Completes when the routine ends by itself; abandoned when it is stopped.
  Task<void> Completion() const { return completion_.Task(); }

 private:
  friend class Component;
  friend class Routine;
  friend struct RoutineAccess;
  std::coroutine_handle<> handle_;
  Component* owner_ = nullptr;
  bool running_ = false;      // inside a step right now
  bool stopRequested_ = false;
  TaskCompletionSource<void> completion_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  struct promise_type {
    std::shared_ptr<Coroutine> record;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle handle) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    // Every wait of a routine goes through here so that a stop requested while the routine runs
    // takes effect at its next wait.
    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
      return StoppableAwaiter<decltype(GetAwaiter(std::forward<Awaitable>(awaitable)))>{
          GetAwaiter(std::forward<Awaitable>(awaitable)), record.get()};
    }

    template <class A>
    static decltype(auto) GetAwaiter(A&& a) {
      if constexpr (requires { std::forward<A>(a).operator co_await(); }) return std::forward<A>(a).operator co_await();
      else return std::forward<A>(a);
    }
  };

  template <class Inner>
  struct StoppableAwaiter {
    Inner inner;
    Coroutine* record;
    bool await_ready() { return inner.await_ready(); }
    bool await_suspend(std::coroutine_handle<> handle) {
      if (record && record->stopRequested_) {
        StopNow(record);
        return true;
      }
      record->running_ = false;
      using R = decltype(inner.await_suspend(handle));
      if constexpr (std::is_void_v<R>) {
        inner.await_suspend(handle);
        return true;
      } else if constexpr (std::is_same_v<R, bool>) {
        bool suspended = inner.await_suspend(handle);
        if (!suspended) record->running_ = true;
        return suspended;
      } else {
        static_assert(std::is_void_v<R> || std::is_same_v<R, bool>, "routines await void/bool awaiters");
      }
    }
    decltype(auto) await_resume() {
      record->running_ = true;
      return inner.await_resume();
    }
  };

 private:
  friend class Component;
  static void StopNow(Coroutine* record);
  Handle handle_;
};

}  // namespace Engine
