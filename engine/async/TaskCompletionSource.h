#pragma once
// TaskCompletionSource<T>: completes a Task from outside a coroutine (HTTP completions, platform
// callbacks, frame waits). The first outcome wins; every later TrySet* returns false and changes
// nothing. Copies share one source. When the last copy is destroyed while the Task is still
// pending, the Task is abandoned (see Task.h): its waiters are destroyed, not leaked.
#include <memory>

#include "engine/async/Task.h"

namespace Engine {

template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

  Engine::Task<T> Task() const { return Engine::Task<T>(producer_->state); }

  template <class U = T>
    requires(!std::is_void_v<T>)
  bool TrySetResult(U&& value) const {
    return producer_->state->TrySetResult(std::forward<U>(value));
  }
  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return producer_->state->TrySetResult();
  }
  bool TrySetException(std::exception_ptr failure) const { return producer_->state->TrySetException(std::move(failure)); }
  template <class E>
    requires std::is_base_of_v<std::exception, E>
  bool TrySetException(E failure) const {
    return TrySetException(std::make_exception_ptr(std::move(failure)));
  }
  bool TrySetCanceled() const { return TrySetException(OperationCanceledException()); }

 private:
  struct Producer {
    std::shared_ptr<internal::TaskState<T>> state = internal::MakeTaskState<T>();
    ~Producer() { state->Abandon(); }
  };
  std::shared_ptr<Producer> producer_;
};

}  // namespace Engine
