#include "engine/async/MainThread.h"
#include "engine/async/MainThreadWait.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/ThreadCheck.h"
#include "engine/base/Console.h"

namespace Engine {

namespace {

// One queued item: a coroutine to resume, work to run, or the main-thread waiters of a task that
// completed on another thread. Dropping an item (shutdown) destroys the coroutines it would resume.
struct Job {
  std::coroutine_handle<> handle;
  std::function<void()> work;
  std::shared_ptr<internal::TaskStateBase> waiters;

  void Run() {
    if (handle) std::exchange(handle, {}).resume();
    else if (waiters) std::exchange(waiters, {})->ResumeMainWaiters();
    else if (work) work();
  }
  void Drop() {
    if (handle) std::exchange(handle, {}).destroy();
    if (waiters) std::exchange(waiters, {})->DestroyMainWaiters();
  }
};

struct MainQueue {
  std::mutex mutex;
  std::condition_variable posted;  // a frame loop waiting for work
  std::deque<Job> jobs;

  void Push(Job job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    posted.notify_one();
  }
};

MainQueue& Queue() {
  static auto* queue = new MainQueue();
  return *queue;
}

// The main thread's id, read on every suspension of a Task, so without a lock. The process's first
// thread is the main thread until one adopts the role.
std::atomic<std::thread::id>& MainId() {
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}
[[maybe_unused]] const bool g_mainIdTaken = (MainId(), true);

// A worker's job failed with nothing to hand the failure to: it goes to the error log, and the
// worker goes on.
void RunOnWorker(Job& job) {
  try {
    job.Run();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

class Pool {
 public:
  explicit Pool(size_t count) {
    for (size_t i = 0; i < count; ++i) threads_.emplace_back([this] { Loop(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    for (auto& job : jobs_) job.Drop();
  }
  void Post(Job job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }
  size_t Count() const { return threads_.size(); }

 private:
  void Loop() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      RunOnWorker(job);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Pool& SharedPool() {
  static Pool pool(3);
  return pool;
}

}  // namespace

namespace MainThread {

void Adopt() { MainId().store(std::this_thread::get_id(), std::memory_order_release); }

bool IsCurrent() noexcept { return MainId().load(std::memory_order_relaxed) == std::this_thread::get_id(); }

void Post(std::function<void()> work) { Queue().Push({{}, std::move(work), {}}); }

void PostResume(std::coroutine_handle<> handle) { Queue().Push({handle, {}, {}}); }

void PostWaiters(std::shared_ptr<internal::TaskStateBase> state) { Queue().Push({{}, {}, std::move(state)}); }

size_t Pump() {
  VNT_EXPECT_MAIN_THREAD("MainThread::Pump");
  {
    std::lock_guard lock(Queue().mutex);
    if (Queue().jobs.empty()) return 0;  // an idle frame allocates nothing (a deque allocates when made)
  }
  std::deque<Job> batch;
  {
    std::lock_guard lock(Queue().mutex);
    batch.swap(Queue().jobs);
  }
  size_t ran = 0;
  while (!batch.empty()) {
    Job job = std::move(batch.front());
    batch.pop_front();
    ++ran;
    try {
      job.Run();
    } catch (...) {
      // Keep the rest of the batch for the next pump so nothing queued is lost.
      std::lock_guard lock(Queue().mutex);
      for (auto it = batch.rbegin(); it != batch.rend(); ++it) Queue().jobs.push_front(std::move(*it));
      throw;
    }
  }
  return ran;
}

size_t PendingCount() {
  std::lock_guard lock(Queue().mutex);
  return Queue().jobs.size();
}

bool WaitForWork(std::chrono::steady_clock::time_point deadline) {
  VNT_EXPECT_MAIN_THREAD("MainThread::WaitForWork");
  std::unique_lock lock(Queue().mutex);
  return Queue().posted.wait_until(lock, deadline, [] { return !Queue().jobs.empty(); });
}

void Clear() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(Queue().mutex);
    dropped.swap(Queue().jobs);
  }
  for (auto& job : dropped) job.Drop();
}

}  // namespace MainThread

void SwitchToWorkerAwaitable::await_suspend(std::coroutine_handle<> handle) const {
  SharedPool().Post({handle, {}, {}});
}

namespace WorkerPool {
void Post(std::function<void()> work) { SharedPool().Post({{}, std::move(work), {}}); }
size_t ThreadCount() { return SharedPool().Count(); }
}  // namespace WorkerPool

}  // namespace Engine

namespace Engine::internal {
void FailOffMainThread(const char* entryPoint) noexcept {
  std::fprintf(stderr, "%s called off the main thread\n", entryPoint);
  std::fflush(stderr);
  std::abort();
}
}  // namespace Engine::internal
