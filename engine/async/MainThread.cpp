#include "engine/async/MainThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Job {
  std::coroutine_handle<> handle;
  std::function<void()> work;

  void Run() {
    if (handle) std::exchange(handle, {}).resume();
    else if (work) work();
  }
  void Drop() {
    if (handle) std::exchange(handle, {}).destroy();
  }
};

struct MainQueue {
  std::mutex mutex;
  std::deque<Job> jobs;
  std::thread::id owner = std::this_thread::get_id();
};

MainQueue& Queue() {
  static auto* queue = new MainQueue();
  return *queue;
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
      job.Run();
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

void Adopt() {
  std::lock_guard lock(Queue().mutex);
  Queue().owner = std::this_thread::get_id();
}

bool IsCurrent() {
  std::lock_guard lock(Queue().mutex);
  return Queue().owner == std::this_thread::get_id();
}

void Post(std::function<void()> work) {
  std::lock_guard lock(Queue().mutex);
  Queue().jobs.push_back({{}, std::move(work)});
}

void PostResume(std::coroutine_handle<> handle) {
  std::lock_guard lock(Queue().mutex);
  Queue().jobs.push_back({handle, {}});
}

size_t Pump() {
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
  SharedPool().Post({handle, {}});
}

namespace WorkerPool {
void Post(std::function<void()> work) { SharedPool().Post({{}, std::move(work)}); }
size_t ThreadCount() { return SharedPool().Count(); }
}  // namespace WorkerPool

}  // namespace Engine
