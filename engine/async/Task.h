#pragma once
// Task<T>: the client's awaitable operation.
//
// A Task is a copyable handle to one asynchronous outcome: a value (or nothing, for Task<void>),
// a failure, or cancellation. Any number of callers may hold and await the same Task; each awaiter
// receives the same value (copied) or has the same failure object rethrown.
//
// Coroutines returning Task<T> are *eager*: calling one runs its body at once, on the caller's
// stack, up to its first real wait. A body that never waits has completed when the call returns,
// so a fully synchronous operation is finished inside the call. When an awaited outcome arrives,
// the waiting coroutines are resumed inline, on the thread that completed it, in the order they
// started waiting.
//
//   Task<int> Twice(Task<int> input) { co_return 2 * co_await input; }
//
// Failures: an exception leaving a coroutine body is stored, never thrown at the call; awaiting or
// Result() rethrows it unchanged. An OperationCanceledException marks the Task Canceled instead of
// Faulted. Forget() runs a Task without awaiting it and sends an unobserved failure (not a
// cancellation) to the engine's error log.
//
// Abandonment: when nothing can complete a pending Task any more (every TaskCompletionSource of it
// is gone, or the coroutine producing it was itself abandoned), the coroutines waiting on it are
// destroyed, running their destructors, instead of being leaked. A coroutine's frame is likewise
// destroyed by whoever holds it when it is suspended at a frame wait or in the main queue at
// shutdown.
//
// Threading: completion and awaiting are thread-safe. Code resumed after a worker hop runs on the
// worker until it switches back (co_await SwitchToMain()).
//
// g++ 12: write co_await at statement level (not inside ?:, aggregate initialisers or the
// arguments of another await), take coroutine parameters by value, and never capture by reference
// in a coroutine lambda.
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace internal {

bool IsCancellation(const std::exception_ptr& failure);
void ReportUnobserved(const std::exception_ptr& failure);

// The shared outcome behind Task handles. Not for direct use.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase() = default;

  TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
  bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
  std::exception_ptr Failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
  }

  // Registers a coroutine to resume on completion. Returns false (and registers nothing) when the
  // outcome is already there, in which case the caller continues at once.
  bool AddWaiter(const void* key, std::coroutine_handle<> handle);
  void RemoveWaiter(const void* key);
  // Runs `callback` on completion, or at once when already completed. Dropped when abandoned.
  void OnCompleted(std::function<void()> callback);

  bool TrySetException(std::exception_ptr failure);
  // Called when the last producer is gone while the outcome is still pending.
  void Abandon();

 protected:
  // Publishes the outcome: `store` runs under the lock when the state is still pending.
  template <class Store>
  bool TryComplete(TaskStatus status, Store&& store) {
    std::vector<Continuation> run;
    {
      std::lock_guard lock(mutex_);
      if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
      store();
      status_.store(status, std::memory_order_release);
      run.swap(continuations_);
    }
    Resume(run);
    return true;
  }

 private:
  struct Continuation {
    const void* key = nullptr;
    std::coroutine_handle<> handle;
    std::function<void()> callback;
  };
  static void Resume(std::vector<Continuation>& run);

  mutable std::mutex mutex_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  std::exception_ptr failure_;
  std::vector<Continuation> continuations_;

  friend class TaskStateAccess;
  void StoreFailure(std::exception_ptr failure) { failure_ = std::move(failure); }
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  template <class U>
  bool TrySetResult(U&& value) {
    return TryComplete(TaskStatus::Succeeded, [&] { value_.emplace(std::forward<U>(value)); });
  }
  // Valid once Status() is Succeeded.
  const T& Value() const { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool TrySetResult() {
    return TryComplete(TaskStatus::Succeeded, [] {});
  }
};

template <class T>
T ResultOf(const TaskState<T>& state) {
  switch (state.Status()) {
    case TaskStatus::Succeeded:
      if constexpr (std::is_void_v<T>) return;
      else return state.Value();
    case TaskStatus::Faulted:
    case TaskStatus::Canceled:
      std::rethrow_exception(state.Failure());
    case TaskStatus::Pending:
      break;
  }
  throw InvalidOperationException("The task has not completed yet.");
}

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
  TaskAwaiter(TaskAwaiter&& other) noexcept : state_(std::move(other.state_)), registered_(other.registered_) {
    other.registered_ = false;
  }
  TaskAwaiter(const TaskAwaiter&) = delete;
  ~TaskAwaiter() {
    // A coroutine destroyed while it waits must not be resumed later.
    if (registered_) state_->RemoveWaiter(this);
  }

  bool await_ready() const noexcept { return state_->IsCompleted(); }
  bool await_suspend(std::coroutine_handle<> handle) {
    registered_ = state_->AddWaiter(this, handle);
    return registered_;
  }
  T await_resume() {
    registered_ = false;
    return ResultOf(*state_);
  }

 private:
  std::shared_ptr<TaskState<T>> state_;
  bool registered_ = false;
};

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
  ~TaskPromiseBase() {
    if (!finishing_) state_->Abandon();
  }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      // Destroy the frame first: waiters resumed below may run for long and must not find this
      // coroutine's locals still alive.
      Promise& promise = handle.promise();
      promise.finishing_ = true;
      auto state = promise.state_;
      auto failure = std::move(promise.failure_);
      if constexpr (std::is_void_v<T>) {
        handle.destroy();
        if (failure) state->TrySetException(std::move(failure));
        else state->TrySetResult();
      } else {
        auto value = std::move(promise.value_);
        handle.destroy();
        if (failure) state->TrySetException(std::move(failure));
        else state->TrySetResult(std::move(*value));
      }
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { failure_ = std::current_exception(); }

 protected:
  std::shared_ptr<TaskState<T>> state_;
  std::exception_ptr failure_;
  bool finishing_ = false;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& value) {
    value_.emplace(std::forward<U>(value));
  }

 private:
  friend class TaskPromiseBase<T>;
  std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() noexcept {}
};

}  // namespace internal

template <class T>
class Task {
 public:
  using promise_type = internal::TaskPromise<T>;
  using ValueType = T;

  // A default Task has already succeeded (with a default value).
  Task() : state_(std::make_shared<internal::TaskState<T>>()) {
    if constexpr (std::is_void_v<T>) state_->TrySetResult();
    else state_->TrySetResult(T{});
  }
  explicit Task(std::shared_ptr<internal::TaskState<T>> state) : state_(std::move(state)) {}

  TaskStatus Status() const noexcept { return state_->Status(); }
  bool IsCompleted() const noexcept { return state_->IsCompleted(); }
  bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }
  // The stored failure (also for a cancelled Task), or null.
  std::exception_ptr Exception() const { return state_->Failure(); }

  // The value of a succeeded Task; rethrows the failure of a failed one; an
  // InvalidOperationException while pending.
  T Result() const { return internal::ResultOf(*state_); }

  // Runs `callback` once the outcome is there (at once when it already is), on the completing thread.
  void OnCompleted(std::function<void()> callback) const { state_->OnCompleted(std::move(callback)); }

  // Lets the Task run unobserved; a failure other than cancellation goes to the engine's error log.
  void Forget() const {
    auto state = state_;
    state_->OnCompleted([state] {
      if (state->Status() == TaskStatus::Faulted) internal::ReportUnobserved(state->Failure());
    });
  }

  internal::TaskAwaiter<T> operator co_await() const { return internal::TaskAwaiter<T>(state_); }

  template <class U>
  static Task FromResult(U&& value) {
    auto state = std::make_shared<internal::TaskState<T>>();
    state->TrySetResult(std::forward<U>(value));
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr failure) {
    auto state = std::make_shared<internal::TaskState<T>>();
    state->TrySetException(std::move(failure));
    return Task(std::move(state));
  }
  template <class E>
  static Task FromException(E failure) {
    return FromException(std::make_exception_ptr(std::move(failure)));
  }
  static Task FromCanceled() { return FromException(OperationCanceledException()); }

  // Identity: two handles of one outcome are equal.
  bool operator==(const Task& other) const noexcept { return state_ == other.state_; }

 private:
  std::shared_ptr<internal::TaskState<T>> state_;
};

// The one shared, already completed Task; returning it allocates nothing.
Task<void> CompletedTask();

namespace internal {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(this->state_);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this->state_); }
}  // namespace internal

}  // namespace Engine
