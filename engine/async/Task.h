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
// Threading: completion and awaiting are thread-safe. A coroutine that waited on the main thread is
// resumed on the main thread: inline when the Task completes there, else in the main queue's next
// pump (MainThread.h), never on the completing thread. Other waiters are resumed inline on the
// completing thread, so code resumed after a worker hop runs on the worker until it switches back
// (co_await SwitchToMain()).
//
// Cost: frames and shared outcomes come from a per-thread block cache (BlockCache.h); the waiter
// list is guarded by a spin lock (one atomic exchange when uncontended); a finishing coroutine
// hands over to its last waiter by symmetric transfer, so long await chains do not grow the stack
// (g++ makes that a tail call in optimised builds only).
//
// A Task of nothing or of a small trivially copyable value (bool, int, a pointer; kInlineOutcome)
// whose coroutine succeeds without ever suspending takes no shared outcome at all: until its first
// real wait the coroutine writes into the very Task its call returns, and the shared outcome is
// made only when it suspends or fails. Such a Task holds its value itself: copying it copies the
// value, and it equals only itself.
//
// g++ 12: write co_await at statement level (not inside ?:, aggregate initialisers or the
// arguments of another await), take coroutine parameters by value, and never capture by reference
// in a coroutine lambda.
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/BlockCache.h"
#include "engine/base/Exceptions.h"

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

// Outcomes a Task completed inside its call holds itself, without a shared state.
template <class T>
inline constexpr bool kInlineOutcome =
    std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T> && sizeof(T) <= 16;
template <>
inline constexpr bool kInlineOutcome<void> = true;

namespace internal {

bool IsCancellation(const std::exception_ptr& failure);
void ReportUnobserved(const std::exception_ptr& failure);
// True on the thread that runs the frame loop (MainThread::IsCurrent, without its header).
bool OnMainThread() noexcept;

// A lock of one atomic flag: a task's waiter list is held for a few instructions, almost always by
// one thread, so an uncontended acquire is one atomic exchange.
class SpinLock {
 public:
  void lock() noexcept {
    while (locked_.exchange(true, std::memory_order_acquire)) Wait();
  }
  void unlock() noexcept { locked_.store(false, std::memory_order_release); }

 private:
  void Wait() noexcept;
  std::atomic<bool> locked_{false};
};

class TaskStateBase;

// One waiter of a pending outcome: a suspended coroutine (the node lives in its awaiter, inside the
// coroutine's frame) or a callback (a node of its own). Linked into the state's list under its lock.
struct WaitNode {
  WaitNode* prev = nullptr;
  WaitNode* next = nullptr;
  std::coroutine_handle<> handle;
  // The awaiter's reference to the state, so that a main-queue hop can keep the state alive.
  const std::shared_ptr<TaskStateBase>* owner = nullptr;
  bool linked = false;
  bool onMain = false;    // suspended on the main thread: resumed there, never on another thread
  bool callback = false;  // a CallbackNode
};

struct CallbackNode : WaitNode {
  std::function<void()> run;
};

// The shared outcome behind Task handles. Not for direct use.
//
// Publication order: the outcome (value or failure) is written, then the status is released; a
// reader that acquires a status other than Pending may read the outcome without the lock.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase();

  TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
  bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
  std::exception_ptr Failure() const {
    return Status() == TaskStatus::Pending ? nullptr : failure_;
  }

  // Registers a suspended coroutine. Returns false (and registers nothing) when the outcome is
  // already there, in which case the caller continues at once. Once it returned true the node
  // belongs to the state until it is resumed or removed: the caller must touch neither the node
  // nor anything a resumption may free.
  bool AddWaiter(WaitNode& node);
  // Unlinks a node whose coroutine is destroyed while it waits; nothing when it is gone already.
  void RemoveWaiter(WaitNode& node);
  // Runs `callback` on completion, or at once when already completed. Dropped when abandoned.
  void OnCompleted(std::function<void()> callback);

  bool TrySetException(std::exception_ptr failure, std::coroutine_handle<>* transfer = nullptr);
  // Called when the last producer is gone while the outcome is still pending.
  void Abandon();

  // The main-queue half of a completion on another thread (MainThread.cpp).
  void ResumeMainWaiters();
  void DestroyMainWaiters();

 protected:
  // Publishes the outcome: `store` runs under the lock when the state is still pending. With
  // `transfer`, the last waiter that may run here is not resumed but handed back, for a final
  // awaiter to transfer to it without growing the stack.
  template <class Store>
  bool TryComplete(TaskStatus status, Store&& store, std::coroutine_handle<>* transfer) {
    lock_.lock();
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) {
      lock_.unlock();
      return false;
    }
    store();
    status_.store(status, std::memory_order_release);
    const bool none = head_ == nullptr;
    lock_.unlock();
    if (!none) ResumeWaiters(transfer);
    return true;
  }

 private:
  void Link(WaitNode& node) noexcept;
  void Unlink(WaitNode& node) noexcept;
  void ResumeWaiters(std::coroutine_handle<>* transfer);
  static void Run(WaitNode* node);

  SpinLock lock_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  WaitNode* head_ = nullptr;
  WaitNode* tail_ = nullptr;
  std::exception_ptr failure_;

  friend class TaskStateAccess;
  void StoreFailure(std::exception_ptr failure) { failure_ = std::move(failure); }
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  template <class U>
  bool TrySetResult(U&& value, std::coroutine_handle<>* transfer = nullptr) {
    return TryComplete(
        TaskStatus::Succeeded, [&] { value_.emplace(std::forward<U>(value)); }, transfer);
  }
  // Valid once Status() is Succeeded.
  const T& Value() const { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool TrySetResult(std::coroutine_handle<>* transfer = nullptr) {
    return TryComplete(TaskStatus::Succeeded, [] {}, transfer);
  }
};

// Task states come from the block cache with their reference counts in one block.
template <class T>
std::shared_ptr<TaskState<T>> MakeTaskState() {
  return std::allocate_shared<TaskState<T>>(BlockAllocator<TaskState<T>>());
}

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

// The value of a Task that completed inside its call, kept in the Task (and its awaiter) itself.
template <class T, bool = kInlineOutcome<T> && !std::is_void_v<T>>
struct InlineValue {};
template <class T>
struct InlineValue<T, true> {
  T value{};
};

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskStateBase> state, InlineValue<T> value = {})
      : state_(std::move(state)), inline_(value) {}
  TaskAwaiter(TaskAwaiter&& other) noexcept : state_(std::move(other.state_)), inline_(other.inline_) {}
  TaskAwaiter(const TaskAwaiter&) = delete;
  ~TaskAwaiter() {
    // A coroutine destroyed while it waits must not be resumed later.
    if (suspended_) state_->RemoveWaiter(node_);
  }

  bool await_ready() const noexcept {
    if constexpr (kInlineOutcome<T>)
      if (!state_) return true;
    return state_->IsCompleted();
  }
  bool await_suspend(std::coroutine_handle<> handle) {
    // Everything of this awaiter is written before AddWaiter publishes it: from then on another
    // thread may resume the coroutine, and this frame (with the awaiter) may be gone.
    node_.handle = handle;
    node_.owner = &state_;
    node_.onMain = OnMainThread();
    suspended_ = true;
    if (state_->AddWaiter(node_)) return true;
    suspended_ = false;
    return false;
  }
  T await_resume() {
    suspended_ = false;
    if constexpr (kInlineOutcome<T>) {
      if (!state_) {
        if constexpr (std::is_void_v<T>) return;
        else return inline_.value;
      }
    }
    return ResultOf(static_cast<const TaskState<T>&>(*state_));
  }

 private:
  std::shared_ptr<TaskStateBase> state_;
  [[no_unique_address]] InlineValue<T> inline_;
  WaitNode node_;
  bool suspended_ = false;
};

// A wait of a coroutine whose Task may still be its call's own (kInlineOutcome): the shared outcome
// is made just before the coroutine really suspends, while its call has not returned yet.
template <class Inner, class Promise>
struct PublishingAwaiter {
  Inner inner;  // the awaiter, or a reference to an awaitable that is its own awaiter
  Promise& promise;
  bool await_ready() { return inner.await_ready(); }
  template <class Handle>
  decltype(auto) await_suspend(Handle handle) {
    promise.Publish();
    return inner.await_suspend(handle);
  }
  decltype(auto) await_resume() { return inner.await_resume(); }
};

template <class A>
decltype(auto) AwaiterOf(A&& awaitable) {
  if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
    return std::forward<A>(awaitable).operator co_await();
  else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); })
    return operator co_await(std::forward<A>(awaitable));
  else return std::forward<A>(awaitable);
}

template <class T>
class TaskPromise;

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() {
    if constexpr (!kInlineOutcome<T>) state_ = MakeTaskState<T>();
  }
  ~TaskPromiseBase() {
    if (finishing_) return;
    if constexpr (kInlineOutcome<T>)
      if (slot_) slot_->bound_ = nullptr;
    if (state_) state_->Abandon();
  }

  // Frames come from the block cache (see BlockCache.h).
  static void* operator new(std::size_t size) { return AllocateBlock(size); }
  static void operator delete(void* pointer, std::size_t size) noexcept { FreeBlock(pointer, size); }

  std::suspend_never initial_suspend() noexcept { return {}; }

  template <class A>
  decltype(auto) await_transform(A&& awaitable) {
    if constexpr (kInlineOutcome<T>)
      return PublishingAwaiter<decltype(AwaiterOf(std::forward<A>(awaitable))), TaskPromiseBase>{
          AwaiterOf(std::forward<A>(awaitable)), *this};
    else return std::forward<A>(awaitable);
  }

  // Gives the call's Task a shared outcome before the coroutine first suspends.
  void Publish() {
    if constexpr (kInlineOutcome<T>) {
      if (state_) return;
      state_ = MakeTaskState<T>();
      if (slot_) {
        slot_->state_ = state_;
        slot_->bound_ = nullptr;
        slot_ = nullptr;
      }
    }
  }

  struct FinalAwaiter {
    TaskPromiseBase* self;
    // A kInlineOutcome coroutine that succeeded inside its call writes its value into the call's
    // Task and ends without suspending: the frame is freed as the body ends, and nobody waits.
    bool await_ready() noexcept {
      if constexpr (kInlineOutcome<T>) {
        if (Task<T>* slot = self->slot_; slot && !self->failure_) {
          if constexpr (!std::is_void_v<T>)
            slot->inline_.value = *static_cast<TaskPromise<T>*>(self)->value_;
          slot->bound_ = nullptr;
          self->slot_ = nullptr;
          self->finishing_ = true;
          return true;
        }
      }
      return false;
    }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      // Destroy the frame first: waiters resumed below may run for long and must not find this
      // coroutine's locals still alive. The last waiter is resumed by symmetric transfer, so a
      // long chain of awaits unwinds without growing the stack.
      Promise& promise = handle.promise();
      promise.finishing_ = true;
      if constexpr (kInlineOutcome<T>) {
        if (Task<T>* slot = promise.slot_) {
          // Failed inside its call: the failure needs a shared outcome; nobody awaits it yet.
          slot->bound_ = nullptr;
          promise.slot_ = nullptr;
          slot->state_ = MakeTaskState<T>();
          promise.state_ = slot->state_;
        } else if (!promise.state_) {
          handle.destroy();  // its Task was let go before the coroutine ever suspended
          return std::noop_coroutine();
        }
      }
      std::shared_ptr<TaskState<T>> state = std::move(promise.state_);
      std::exception_ptr failure = std::move(promise.failure_);
      std::coroutine_handle<> next;
      if constexpr (std::is_void_v<T>) {
        handle.destroy();
        if (failure) state->TrySetException(std::move(failure), &next);
        else state->TrySetResult(&next);
      } else if (failure) {
        handle.destroy();
        state->TrySetException(std::move(failure), &next);
      } else {
        // Without a failure the body returned, so the value is there; taken as a plain value, not
        // a copy of the optional, which gcc 12 at -O2 takes for a possibly uninitialised read.
        T value = std::move(*promise.value_);
        handle.destroy();
        state->TrySetResult(std::move(value), &next);
      }
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {this}; }
  void unhandled_exception() noexcept { failure_ = std::current_exception(); }

 protected:
  friend class Task<T>;
  std::shared_ptr<TaskState<T>> state_;  // for a kInlineOutcome, made at the first suspension
  Task<T>* slot_ = nullptr;              // the call's own Task, until the coroutine first suspends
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

struct BindTag {};

}  // namespace internal

template <class T>
class Task {
 public:
  using promise_type = internal::TaskPromise<T>;
  using ValueType = T;

  // A default Task has already succeeded (with a default value).
  Task() {
    if constexpr (!kInlineOutcome<T>) {
      state_ = internal::MakeTaskState<T>();
      if constexpr (std::is_void_v<T>) state_->TrySetResult();
      else state_->TrySetResult(T{});
    }
  }
  explicit Task(std::shared_ptr<internal::TaskState<T>> state) : state_(std::move(state)) {}

  Task(const Task& other) : state_(other.state_), inline_(other.inline_) {
    if (other.bound_) {
      // Only the coroutine machinery could copy a Task its coroutine is still writing into.
      other.bound_->Publish();
      state_ = other.state_;
    }
  }
  Task(Task&& other) noexcept : state_(std::move(other.state_)), inline_(other.inline_) { Rebind(other); }
  Task& operator=(const Task& other) {
    if (this != &other) *this = Task(other);
    return *this;
  }
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Unbind();
      state_ = std::move(other.state_);
      inline_ = other.inline_;
      Rebind(other);
    }
    return *this;
  }
  ~Task() { Unbind(); }

  TaskStatus Status() const noexcept { return state_ ? state_->Status() : TaskStatus::Succeeded; }
  bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
  bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }
  // The stored failure (also for a cancelled Task), or null.
  std::exception_ptr Exception() const { return state_ ? state_->Failure() : nullptr; }

  // The value of a succeeded Task; rethrows the failure of a failed one; an
  // InvalidOperationException while pending.
  T Result() const {
    if constexpr (kInlineOutcome<T>) {
      if (!state_) {
        if constexpr (std::is_void_v<T>) return;
        else return inline_.value;
      }
    }
    return internal::ResultOf(*state_);
  }

  // Runs `callback` once the outcome is there (at once when it already is), on the completing thread.
  void OnCompleted(std::function<void()> callback) const {
    if (state_) state_->OnCompleted(std::move(callback));
    else callback();
  }

  // Lets the Task run unobserved; a failure other than cancellation goes to the engine's error log.
  void Forget() const {
    if (!state_) return;
    auto state = state_;
    state_->OnCompleted([state] {
      if (state->Status() == TaskStatus::Faulted) internal::ReportUnobserved(state->Failure());
    });
  }

  internal::TaskAwaiter<T> operator co_await() const& { return internal::TaskAwaiter<T>(state_, inline_); }
  // Awaiting a temporary (co_await Run()) hands its reference to the awaiter instead of taking one.
  internal::TaskAwaiter<T> operator co_await() && { return internal::TaskAwaiter<T>(std::move(state_), inline_); }

  template <class U>
  static Task FromResult(U&& value) {
    if constexpr (kInlineOutcome<T>) {
      Task task;
      task.inline_.value = std::forward<U>(value);
      return task;
    } else {
      auto state = internal::MakeTaskState<T>();
      state->TrySetResult(std::forward<U>(value));
      return Task(std::move(state));
    }
  }
  static Task FromException(std::exception_ptr failure) {
    auto state = internal::MakeTaskState<T>();
    state->TrySetException(std::move(failure));
    return Task(std::move(state));
  }
  template <class E>
  static Task FromException(E failure) {
    return FromException(std::make_exception_ptr(std::move(failure)));
  }
  static Task FromCanceled() { return FromException(OperationCanceledException()); }

  // Identity: two handles of one shared outcome are equal; a Task holding its value itself equals
  // only itself.
  bool operator==(const Task& other) const noexcept {
    return state_ ? state_ == other.state_ : this == &other;
  }

 private:
  friend class internal::TaskPromiseBase<T>;
  friend class internal::TaskPromise<T>;
  // The call's own Task of a coroutine that has not suspended yet; the promise writes into it.
  Task(internal::BindTag, internal::TaskPromiseBase<T>* promise) : bound_(promise) { promise->slot_ = this; }

  void Rebind(Task& other) noexcept {
    bound_ = other.bound_;
    other.bound_ = nullptr;
    if (bound_) bound_->slot_ = this;
  }
  void Unbind() noexcept {
    if (bound_) bound_->slot_ = nullptr;
    bound_ = nullptr;
  }

  std::shared_ptr<internal::TaskState<T>> state_;  // null: the outcome is inline_, a success
  [[no_unique_address]] internal::InlineValue<T> inline_;
  internal::TaskPromiseBase<T>* bound_ = nullptr;
};

// The one shared, already completed Task; returning it allocates nothing.
Task<void> CompletedTask();
// The two shared, already succeeded Task<bool>s: a check that answers at once allocates nothing.
Task<bool> CompletedTask(bool value);

namespace internal {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  if constexpr (kInlineOutcome<T>) return Task<T>(BindTag{}, this);
  else return Task<T>(this->state_);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(BindTag{}, this); }
}  // namespace internal

}  // namespace Engine
