// Tasks across threads: completion on a worker, the main-queue hop of main-thread awaiters,
// failures of worker jobs, deep await chains and the main-thread check.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/ThreadCheck.h"
#include "engine/base/Console.h"

using namespace Engine;

namespace {

template <class Pred>
bool PumpUntil(Pred done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    MainThread::Pump();
    std::this_thread::yield();
  }
  return true;
}

struct Resumed {
  int value = 0;
  std::thread::id thread;
};

Task<Resumed> AwaitOn(Task<int> task) {
  Resumed r;
  r.value = co_await task;
  r.thread = std::this_thread::get_id();
  co_return r;
}

class TaskThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThread::Adopt(); }
  void TearDown() override { MainThread::Clear(); }
};

}  // namespace

// A worker completes the source while the main thread is registering as its waiter; the awaiter's
// own fields must be written before the handle is published (ThreadSanitizer sees the race
// otherwise), and the main-thread awaiter comes back through the main queue, not on the worker.
TEST_F(TaskThreadTest, TaskCompletedOnAWorkerResumesItsMainThreadAwaiterInTheMainQueue) {
  const auto mainId = std::this_thread::get_id();
  for (int round = 0; round < 300; ++round) {
    TaskCompletionSource<int> source;
    std::atomic<bool> go{false};
    WorkerPool::Post([source, &go, round] {
      while (!go.load(std::memory_order_acquire)) {
      }
      source.TrySetResult(round);
    });
    go.store(true, std::memory_order_release);
    auto awaiting = AwaitOn(source.Task());
    while (!source.Task().IsCompleted()) std::this_thread::yield();
    if (!awaiting.IsCompleted()) {
      // Completed on the worker, so the awaiter waits for the pump.
      ASSERT_TRUE(PumpUntil([&] { return awaiting.IsCompleted(); }));
    }
    ASSERT_TRUE(awaiting.IsCompletedSuccessfully());
    EXPECT_EQ(awaiting.Result().value, round);
    EXPECT_EQ(awaiting.Result().thread, mainId);
  }
}

TEST_F(TaskThreadTest, MainThreadAwaiterOfAWorkerCompletionWaitsForThePump) {
  TaskCompletionSource<int> source;
  auto awaiting = AwaitOn(source.Task());
  std::thread([source] { source.TrySetResult(7); }).join();
  EXPECT_FALSE(awaiting.IsCompleted());
  EXPECT_EQ(MainThread::PendingCount(), 1u);
  MainThread::Pump();
  ASSERT_TRUE(awaiting.IsCompletedSuccessfully());
  EXPECT_EQ(awaiting.Result().value, 7);
  EXPECT_EQ(awaiting.Result().thread, std::this_thread::get_id());
}

TEST_F(TaskThreadTest, ClearingTheMainQueueDestroysAwaitersOfAWorkerCompletion) {
  struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
  };
  bool destroyed = false;
  TaskCompletionSource<int> source;
  auto awaiting = [](Task<int> t, bool* flag) -> Task<int> {
    Flag guard{flag};
    co_return co_await t;
  }(source.Task(), &destroyed);
  std::thread([source] { source.TrySetResult(1); }).join();
  EXPECT_FALSE(destroyed);
  MainThread::Clear();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(awaiting.IsCompleted());
}

TEST_F(TaskThreadTest, WorkerAwaiterResumesOnTheCompletingWorker) {
  TaskCompletionSource<int> source;
  std::atomic<bool> waiting{false};
  auto onWorker = [](Task<int> t, std::atomic<bool>* flag) -> Task<Resumed> {
    co_await SwitchToWorker();
    flag->store(true);
    Resumed r;
    r.value = co_await t;
    r.thread = std::this_thread::get_id();
    co_return r;
  }(source.Task(), &waiting);
  while (!waiting.load()) std::this_thread::yield();
  std::thread::id completer;
  std::thread([source, &completer] {
    completer = std::this_thread::get_id();
    source.TrySetResult(3);
  }).join();
  ASSERT_TRUE(PumpUntil([&] { return onWorker.IsCompleted(); }));
  EXPECT_EQ(onWorker.Result().value, 3);
  // Either the completing thread (the awaiter was parked) or the worker (it had not parked yet).
  EXPECT_NE(onWorker.Result().thread, std::this_thread::get_id());
}

TEST_F(TaskThreadTest, WorkFailingOnAWorkerFailsItsTaskWithTheSameException) {
  auto failing = WorkerPool::Run([]() -> int { throw InvalidOperationException("worker failed"); });
  auto succeeding = WorkerPool::Run([] { return 41 + 1; });
  ASSERT_TRUE(PumpUntil([&] { return failing.IsCompleted() && succeeding.IsCompleted(); }));
  ASSERT_TRUE(failing.IsFaulted());
  try {
    failing.Result();
    FAIL() << "no failure";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "worker failed");
  }
  EXPECT_EQ(succeeding.Result(), 42);
}

TEST_F(TaskThreadTest, PostedJobThatThrowsIsLoggedAndTheWorkersGoOn) {
  ConsoleCapture capture;
  for (size_t i = 0; i <= WorkerPool::ThreadCount(); ++i)
    WorkerPool::Post([] { throw InvalidOperationException("posted job failed"); });
  auto after = WorkerPool::Run([] { return 1; });
  ASSERT_TRUE(PumpUntil([&] { return after.IsCompleted() && capture.Entries().size() > WorkerPool::ThreadCount(); }));
  EXPECT_EQ(after.Result(), 1);
  for (const auto& entry : capture.Entries()) {
    EXPECT_EQ(entry.type, LogType::Exception);
    EXPECT_NE(entry.text.find("posted job failed"), std::string::npos);
  }
}

namespace {
Task<int> AddOne(Task<int> inner) {
  int value = co_await inner;
  co_return value + 1;
}
}  // namespace

// Each finished coroutine hands over to its awaiter by symmetric transfer, so completing the leaf
// of a deep chain does not nest one call per level. g++ makes that transfer a tail call only when
// it optimises, so unoptimised (Debug) builds leave the case out.
TEST_F(TaskThreadTest, DeepAwaitChainCompletesWithoutGrowingTheStack) {
#ifndef __OPTIMIZE__
  GTEST_SKIP() << "symmetric transfer is a tail call only in optimised builds";
#endif
  constexpr int kDepth = 200'000;
  TaskCompletionSource<int> leaf;
  Task<int> top = leaf.Task();
  for (int i = 0; i < kDepth; ++i) top = AddOne(top);  // each level waits on the one below
  leaf.TrySetResult(0);
  ASSERT_TRUE(top.IsCompletedSuccessfully());
  EXPECT_EQ(top.Result(), kDepth);
}

#ifndef NDEBUG
TEST(ThreadCheckDeathTest, MainThreadEntryPointCalledOnAnotherThreadAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        MainThread::Adopt();
        std::thread([] { MainThread::Pump(); }).join();
      },
      "MainThread::Pump called off the main thread");
}
#endif
