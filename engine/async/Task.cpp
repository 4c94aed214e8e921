#include "engine/async/Task.h"

#include "engine/base/Console.h"

namespace Engine {

Task<void> CompletedTask() {
  static const Task<void> completed;
  return completed;
}

}  // namespace Engine

namespace Engine::internal {

bool IsCancellation(const std::exception_ptr& failure) {
  if (!failure) return false;
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void ReportUnobserved(const std::exception_ptr& failure) { Console::LogException(failure); }

bool TaskStateBase::AddWaiter(const void* key, std::coroutine_handle<> handle) {
  std::lock_guard lock(mutex_);
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
  continuations_.push_back({key, handle, {}});
  return true;
}

void TaskStateBase::RemoveWaiter(const void* key) {
  std::lock_guard lock(mutex_);
  for (auto it = continuations_.begin(); it != continuations_.end(); ++it) {
    if (it->key == key) {
      continuations_.erase(it);
      return;
    }
  }
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
  {
    std::lock_guard lock(mutex_);
    if (status_.load(std::memory_order_relaxed) == TaskStatus::Pending) {
      continuations_.push_back({nullptr, {}, std::move(callback)});
      return;
    }
  }
  callback();
}

bool TaskStateBase::TrySetException(std::exception_ptr failure) {
  const TaskStatus status = IsCancellation(failure) ? TaskStatus::Canceled : TaskStatus::Faulted;
  return TryComplete(status, [&] { StoreFailure(std::move(failure)); });
}

void TaskStateBase::Abandon() {
  std::vector<Continuation> dropped;
  {
    std::lock_guard lock(mutex_);
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return;
    dropped.swap(continuations_);
  }
  // Destroying a waiting frame releases what it holds, which may abandon further Tasks.
  for (auto& c : dropped)
    if (c.handle) c.handle.destroy();
}

void TaskStateBase::Resume(std::vector<Continuation>& run) {
  for (auto& c : run) {
    if (c.handle) c.handle.resume();
    else if (c.callback) c.callback();
  }
}

}  // namespace Engine::internal
