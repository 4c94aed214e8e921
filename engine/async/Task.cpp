#include "engine/async/Task.h"

#include <mutex>
#include <thread>
#include <utility>

#include "engine/async/UnobservedTaskErrors.h"
#include "engine/async/MainThread.h"
#include "engine/base/Console.h"

namespace Engine {

namespace {
// An outcome that is never freed, held without a reference count: copying a Task of it costs no
// atomic operation, which is most of the price of an answer given at once.
template <class T, class... Value>
std::shared_ptr<internal::TaskState<T>> Immortal(Value... value) {
  auto* state = new internal::TaskState<T>();
  state->TrySetResult(value...);
  return std::shared_ptr<internal::TaskState<T>>(std::shared_ptr<void>(), state);
}
}  // namespace

Task<void> CompletedTask() {
  static const Task<void> completed(Immortal<void>());
  return completed;
}

Task<bool> CompletedTask(bool value) {
  static const Task<bool> passed(Immortal<bool>(true)), failed(Immortal<bool>(false));
  return value ? passed : failed;
}

namespace {
std::mutex& UnobservedHandlerMutex() {
  static std::mutex mutex;
  return mutex;
}
TaskScheduler::UnobservedTaskExceptionHandler& UnobservedHandler() {
  static TaskScheduler::UnobservedTaskExceptionHandler handler;
  return handler;
}
}  // namespace

TaskScheduler::UnobservedTaskExceptionHandler TaskScheduler::SetUnobservedTaskExceptionHandler(
    UnobservedTaskExceptionHandler handler) {
  std::lock_guard lock(UnobservedHandlerMutex());
  return std::exchange(UnobservedHandler(), std::move(handler));
}

}  // namespace Engine

namespace Engine::internal {

namespace {
// Gives a thread's kept blocks back to the heap when the thread ends.
struct BlockCacheCleanup {
  ~BlockCacheCleanup() {
    BlockCache& cache = t_blockCache;
    for (std::size_t i = 0; i < BlockCache::kClasses; ++i) {
      while (BlockCache::FreeBlock* block = cache.lists[i]) {
        cache.lists[i] = block->next;
        ::operator delete(block);
      }
      cache.counts[i] = 0;
    }
  }
};
}  // namespace

void RegisterBlockCacheCleanup() noexcept {
  static thread_local BlockCacheCleanup cleanup;
  (void)cleanup;
  t_blockCache.cleanupRegistered = true;
}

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

void ReportUnobserved(const std::exception_ptr& failure) {
  TaskScheduler::UnobservedTaskExceptionHandler handler;
  {
    std::lock_guard lock(UnobservedHandlerMutex());
    handler = UnobservedHandler();
  }
  if (handler) handler(failure);
  else Console::LogException(failure);
}

bool OnMainThread() noexcept { return MainThread::IsCurrent(); }

void SpinLock::Wait() noexcept {
  // Held only for a few instructions; a waiter gives its time slice away instead of burning it.
  while (locked_.load(std::memory_order_relaxed)) std::this_thread::yield();
}

TaskStateBase::~TaskStateBase() {
  // Callbacks of an outcome that never came (the state died pending without an abandonment).
  for (WaitNode* node = head_; node;) {
    WaitNode* next = node->next;
    if (node->callback) delete static_cast<CallbackNode*>(node);
    node = next;
  }
}

void TaskStateBase::Link(WaitNode& node) noexcept {
  node.prev = tail_;
  node.next = nullptr;
  if (tail_) tail_->next = &node;
  else head_ = &node;
  tail_ = &node;
  node.linked = true;
}

void TaskStateBase::Unlink(WaitNode& node) noexcept {
  if (node.prev) node.prev->next = node.next;
  else head_ = node.next;
  if (node.next) node.next->prev = node.prev;
  else tail_ = node.prev;
  node.prev = node.next = nullptr;
  node.linked = false;
}

bool TaskStateBase::AddWaiter(WaitNode& node) {
  lock_.lock();
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) {
    lock_.unlock();
    return false;
  }
  Link(node);
  lock_.unlock();  // the last touch of the node and of this state: a resumption may free both
  return true;
}

void TaskStateBase::RemoveWaiter(WaitNode& node) {
  std::lock_guard lock(lock_);
  if (node.linked) Unlink(node);
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
  if (!IsCompleted()) {
    auto* node = new CallbackNode();
    node->callback = true;
    node->run = std::move(callback);
    lock_.lock();
    if (status_.load(std::memory_order_relaxed) == TaskStatus::Pending) {
      Link(*node);
      lock_.unlock();
      return;
    }
    lock_.unlock();
    callback = std::move(node->run);
    delete node;
  }
  callback();
}

bool TaskStateBase::TrySetException(std::exception_ptr failure, std::coroutine_handle<>* transfer) {
  const TaskStatus status = IsCancellation(failure) ? TaskStatus::Canceled : TaskStatus::Faulted;
  return TryComplete(status, [&] { StoreFailure(std::move(failure)); }, transfer);
}

void TaskStateBase::Run(WaitNode* node) {
  if (node->callback) {
    std::unique_ptr<CallbackNode> owned(static_cast<CallbackNode*>(node));
    owned->run();
  } else {
    node->handle.resume();
  }
}

void TaskStateBase::ResumeWaiters(std::coroutine_handle<>* transfer) {
  // One node at a time, under the lock: a waiter resumed earlier may destroy a later waiter's
  // coroutine, which then unlinks itself. Coroutines that waited on the main thread are not
  // resumed on another thread but in the main queue's next pump.
  const bool onMain = OnMainThread();
  bool mainLeft = false;
  std::shared_ptr<TaskStateBase> keep;
  for (;;) {
    lock_.lock();
    WaitNode* node = head_;
    while (node && node->onMain && !onMain) node = node->next;
    if (!node) {
      if (!onMain && head_) {
        mainLeft = true;
        keep = *head_->owner;  // the awaiter is alive while its node is linked
      }
      lock_.unlock();
      break;
    }
    Unlink(*node);
    bool last = !node->callback && transfer;
    if (last)
      for (WaitNode* rest = head_; rest; rest = rest->next)
        if (onMain || !rest->onMain) {
          last = false;
          break;
        }
    if (last && !onMain && head_) {
      mainLeft = true;
      keep = *head_->owner;
    }
    lock_.unlock();
    if (last) {
      *transfer = node->handle;
      break;
    }
    Run(node);
  }
  if (mainLeft) MainThread::PostWaiters(std::move(keep));
}

void TaskStateBase::ResumeMainWaiters() {
  for (;;) {
    lock_.lock();
    WaitNode* node = head_;
    while (node && !node->onMain) node = node->next;
    if (!node) {
      lock_.unlock();
      return;
    }
    Unlink(*node);
    lock_.unlock();
    Run(node);
  }
}

void TaskStateBase::DestroyMainWaiters() {
  for (;;) {
    lock_.lock();
    WaitNode* node = head_;
    while (node && !node->onMain) node = node->next;
    if (!node) {
      lock_.unlock();
      return;
    }
    Unlink(*node);
    lock_.unlock();
    node->handle.destroy();
  }
}

void TaskStateBase::Abandon() {
  // Destroying a waiting frame releases what it holds, which may abandon further Tasks, or destroy
  // another waiter of this one (which then unlinks itself): one node at a time.
  for (;;) {
    lock_.lock();
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending || !head_) {
      lock_.unlock();
      return;
    }
    WaitNode* node = head_;
    Unlink(*node);
    lock_.unlock();
    if (node->callback) delete static_cast<CallbackNode*>(node);
    else node->handle.destroy();
  }
}

}  // namespace Engine::internal
