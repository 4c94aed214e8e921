/*
 * Tests of coroutine tasks, run on one thread apart from a single worker hop. Many cases use a
 * TaskCompletionSource as a gate: they start a coroutine that waits on its Task, check that it is
 * pending, settle the source and check the outcome straight after, because waiters resume inside
 * the TrySet call. The cases on cancellation, WhenAll, forgotten failures and the main queue build
 * on the same small coroutines. The fixture makes the test's thread the main thread before each
 * case and clears the main queue afterwards, so leftover work does not reach the next case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/base/Console.h"

using namespace Engine;

namespace {

Task<int> Value(int v) { co_return v; }
// Both operands are already running when they arrive here, so awaiting them one after the other
// orders the reads, not the work.
Task<int> Add(Task<int> a, Task<int> b) {
  int x = co_await a;
  int y = co_await b;
  co_return x + y;
}
// Adds one await level, so a test can see whether a value, failure or cancellation passes through
// a waiting coroutine.
Task<int> Await(Task<int> t) { co_return co_await t; }
Task<void> Throw(std::string text) {
  throw InvalidOperationException(text);
  // Unreachable, but it makes the function a coroutine; without it the exception would leave the
  // call itself instead of being stored in the Task.
  co_return;
}

// Pumps the main queue until `done` or a generous real-time limit (worker hops take real time).
template <class Pred>
bool PumpUntil(Pred done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    // Turns a hang into a false return that the caller can assert on. The steady clock keeps the
    // limit unaffected by changes of the system time.
    if (std::chrono::steady_clock::now() > until) return false;
    MainThread::Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThread::Adopt(); }
  void TearDown() override { MainThread::Clear(); }
};

}  // namespace

TEST_F(TaskTest, ChainWithoutRealWaitCompletesInsideTheCall) {
  // Value(3) is finished before Await looks at it, and Await before Add does, so no level suspends
  // and 2 + 3 is ready without a pump.
  auto task = Add(Value(2), Await(Value(3)));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, WaitersResumeInOrderWhenTheSourceCompletesAndShareTheValue) {
  TaskCompletionSource<int> source;
  std::vector<std::string> order;
  // The task and the log pointer are parameters, not captures: parameters are copied into the
  // coroutine frame, while the closure is a temporary that is gone once this statement ends. A
  // capture read after the wait would dangle.
  auto first = [](Task<int> t, std::vector<std::string>* log) -> Task<int> {
    int v = co_await t;
    log->push_back("first");
    co_return v;
  }(source.Task(), &order);
  auto second = [](Task<int> t, std::vector<std::string>* log) -> Task<int> {
    int v = co_await t;
    log->push_back("second");
    co_return v + 1;
  }(source.Task(), &order);
  EXPECT_FALSE(first.IsCompleted());
  source.TrySetResult(41);
  // No pump is needed: source and waiters share the main thread, so both ran inside TrySetResult,
  // in the order they began waiting.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(first.Result(), 41);
  EXPECT_EQ(second.Result(), 42);
}

// A small value's coroutine writes into its call's own Task until it first suspends; the shared
// outcome is made only then (or for a failure). Each shape must look the same from outside.
TEST_F(TaskTest, ASmallValueIsTheSameWhetherTheCoroutineSuspendsFirstLaterOrNever) {
  enum class Shape { AtOnce, ThrowsAtOnce, CanceledAtOnce, SuspendsFirst, SuspendsOnSecondAwait, ThrowsAfterSuspending };
  struct Case {
    const char* name;
    Shape shape;
    bool doneAtCall;
    TaskStatus status;
  };
  const Case cases[] = {
      {"at once", Shape::AtOnce, true, TaskStatus::Succeeded},
      {"throws before suspending", Shape::ThrowsAtOnce, true, TaskStatus::Faulted},
      {"cancelled before suspending", Shape::CanceledAtOnce, true, TaskStatus::Canceled},
      {"suspends on its first await", Shape::SuspendsFirst, false, TaskStatus::Succeeded},
      {"suspends on its second await", Shape::SuspendsOnSecondAwait, false, TaskStatus::Succeeded},
      {"throws after suspending", Shape::ThrowsAfterSuspending, false, TaskStatus::Faulted},
  };
  for (const Case& c : cases) {
    // A fresh gate for each case. The shapes that finish at once never wait on it, so settling it
    // later must leave them unchanged.
    TaskCompletionSource<int> gate;
    auto step = [](Shape shape, Task<int> later) -> Task<int> {
      int first = co_await Value(1);  // completed: no suspension
      if (shape == Shape::ThrowsAtOnce) throw InvalidOperationException("early");
      if (shape == Shape::CanceledAtOnce) throw OperationCanceledException();
      if (shape == Shape::AtOnce) co_return first + 1;
      int second = co_await later;
      if (shape == Shape::ThrowsAfterSuspending) throw InvalidOperationException("late");
      co_return first + second;
    };
    std::vector<Task<int>> held;
    // The Task is moved into the vector while a suspended coroutine still has to deliver its
    // outcome, so the outcome must not depend on the address of the Task first returned.
    held.push_back(step(c.shape, gate.Task()));  // moved once more after the call
    Task<int> copy = held.front();
    auto waiter = Await(copy);
    EXPECT_EQ(held.front().IsCompleted(), c.doneAtCall) << c.name;
    EXPECT_EQ(waiter.IsCompleted(), c.doneAtCall) << c.name;
    // Gives the second operand: a suspended shape then returns 1 + 1 = 2, the same value AtOnce
    // gets from first + 1, so one expected result serves every successful shape.
    gate.TrySetResult(1);
    for (const Task<int>* task : {&held.front(), &copy, &waiter}) {
      EXPECT_EQ(task->Status(), c.status) << c.name;
      if (c.status == TaskStatus::Succeeded) {
        EXPECT_EQ(task->Result(), 2) << c.name;
      } else {
        EXPECT_NE(task->Exception(), nullptr) << c.name;
      }
    }
    if (c.status != TaskStatus::Succeeded) {
      // Compares exception pointers, so the waiter must carry the very same exception object and
      // not a copy of it.
      EXPECT_EQ(waiter.Exception(), held.front().Exception()) << c.name;
    }
    bool ran = false;
    // A callback registered on a finished task runs inside the call. WhenAll depends on this for
    // members that are done before it registers.
    held.front().OnCompleted([&ran] { ran = true; });
    EXPECT_TRUE(ran) << c.name;
  }
}

TEST_F(TaskTest, AVoidCoroutineThatSuspendsOnItsSecondAwaitIsPendingAndThenRunsOn) {
  TaskCompletionSource<void> gate;
  std::vector<std::string> log;
  auto run = [](Task<void> later, std::vector<std::string>* out) -> Task<void> {
    // Awaiting a completed task goes straight on, so the first real suspension is the wait on the
    // gate, after "before" is logged.
    co_await CompletedTask();
    out->push_back("before");
    co_await later;
    out->push_back("after");
  }(gate.Task(), &log);
  EXPECT_FALSE(run.IsCompleted());
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  gate.TrySetResult();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  auto done = []() -> Task<void> { co_return; }();
  EXPECT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_TRUE(done == done);
}

TEST_F(TaskTest, CompletionSourceKeepsOnlyTheFirstOutcome) {
  TaskCompletionSource<int> source;
  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_FALSE(source.TrySetResult(2));
  // Refused outcomes report false whatever their kind, so competing completers can all try and
  // learn from the answer which one won.
  EXPECT_FALSE(source.TrySetException(InvalidOperationException("late")));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_EQ(source.Task().Result(), 1);

  TaskCompletionSource<void> failed;
  EXPECT_TRUE(failed.TrySetException(InvalidOperationException("first")));
  EXPECT_FALSE(failed.TrySetResult());
  EXPECT_FALSE(failed.TrySetCanceled());
  EXPECT_TRUE(failed.Task().IsFaulted());
}

TEST_F(TaskTest, FailureIsStoredNotThrownAndRethrownAsTheSameObject) {
  auto task = Throw("boom");  // no throw at the call
  ASSERT_TRUE(task.IsFaulted());
  auto stored = task.Exception();
  auto rethrown = [](Task<void> t) -> Task<std::exception_ptr> {
    try {
      co_await t;
    } catch (...) {
      // The pointer is returned as a value, so the outer task succeeds and its Result can be
      // compared with the stored failure.
      co_return std::current_exception();
    }
    co_return nullptr;
  }(task);
  EXPECT_EQ(rethrown.Result(), stored);
  EXPECT_THROW(task.Result(), InvalidOperationException);
}

TEST_F(TaskTest, CancellationSurfacesAsOperationCanceledException) {
  CancellationTokenSource cts;
  TaskCompletionSource<int> source;
  // The source is captured by value; the copy completes the same Task as the original.
  auto reg = cts.Token().Register([source] { source.TrySetCanceled(); });
  auto waiting = Await(source.Task());
  int calls = 0;
  // The returned registration is discarded, yet the callback still runs on Cancel: letting go of a
  // registration does not withdraw it, Dispose does.
  cts.Token().Register([&calls] { ++calls; });
  cts.Cancel();
  // A second Cancel must not run the callbacks again, so the count stays at 1.
  cts.Cancel();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(waiting.IsCanceled());
  EXPECT_THROW(waiting.Result(), OperationCanceledException);
  // Registering after cancellation runs the callback at once.
  cts.Token().Register([&calls] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), OperationCanceledException);
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST_F(TaskTest, DisposedRegistrationIsNotCalled) {
  CancellationTokenSource cts;
  int calls = 0;
  auto reg = cts.Token().Register([&calls] { ++calls; });
  reg.Dispose();
  cts.Cancel();
  EXPECT_EQ(calls, 0);
}

TEST_F(TaskTest, WhenAllFailsWithTheFirstFailureWhileTheOthersRunOn) {
  TaskCompletionSource<int> a, b, c;
  bool cFinished = false;
  // Wraps c in a coroutine with a visible side effect, to prove that a member keeps running after
  // the combined task has failed.
  auto watchC = [](Task<int> t, bool* done) -> Task<int> {
    int v = co_await t;
    *done = true;
    co_return v;
  }(c.Task(), &cFinished);
  auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task(), watchC});
  a.TrySetResult(1);
  EXPECT_FALSE(all.IsCompleted());
  auto failure = std::make_exception_ptr(InvalidOperationException("b failed"));
  b.TrySetException(failure);
  ASSERT_TRUE(all.IsFaulted());
  EXPECT_EQ(all.Exception(), failure);
  EXPECT_FALSE(cFinished);
  // The late success cannot revive the result: a took the counter from 3 to 2, the failing b left
  // it alone, and c takes it to 1, so zero is not reached.
  c.TrySetResult(3);
  EXPECT_TRUE(cFinished);
  EXPECT_TRUE(all.IsFaulted());
}

TEST_F(TaskTest, WhenAllGivesValuesInMemberOrder) {
  TaskCompletionSource<int> a;
  TaskCompletionSource<std::string> b;
  // Value(7) is counted during registration, taking the counter from 3 to 2; b then takes it to 1
  // and a to 0. Completion order differs from member order on purpose.
  auto tuple = WhenAll(a.Task(), b.Task(), Value(7));
  b.TrySetResult("b");
  EXPECT_FALSE(tuple.IsCompleted());
  a.TrySetResult(1);
  EXPECT_EQ(tuple.Result(), std::make_tuple(1, std::string("b"), 7));

  auto vec = WhenAll(std::vector<Task<int>>{Value(3), Value(1), Value(2)});
  EXPECT_EQ(vec.Result(), (std::vector<int>{3, 1, 2}));
  // With no members no callback would ever fire, so an empty list has to give a completed task
  // directly.
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());

  TaskCompletionSource<void> v1, v2;
  auto voids = WhenAll(v1.Task(), v2.Task());
  v2.TrySetResult();
  v1.TrySetResult();
  EXPECT_TRUE(voids.IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllWithACancelledMemberIsCancelled) {
  TaskCompletionSource<void> a, b;
  auto all = WhenAll(a.Task(), b.Task());
  // One cancelled member is enough; b stays pending, and the result is Canceled rather than
  // Faulted.
  a.TrySetCanceled();
  EXPECT_TRUE(all.IsCanceled());
}

TEST_F(TaskTest, WorkerHopResumesOnTheMainThreadWhenTheQueueIsPumped) {
  std::atomic<bool> ranOnWorker{false};
  // The thread is asked through MainThread::IsCurrent, a call into the library: pthread_self is
  // declared const, so an optimiser may reuse one std::this_thread::get_id() of a coroutine for
  // the next, across the hop to another thread.
  auto task = [](std::atomic<bool>* onWorker) -> Task<bool> {
    co_await SwitchToWorker();
    *onWorker = !MainThread::IsCurrent();
    // Posts the rest of the coroutine to the main queue, where it stays until this thread pumps.
    co_await SwitchToMain();
    co_return MainThread::IsCurrent();
  }(&ranOnWorker);
  // Without a pump the task cannot come back.
  ASSERT_TRUE(PumpUntil([&] { return ranOnWorker.load() && MainThread::PendingCount() > 0; }) || task.IsCompleted());
  // Pumping here runs the queued remainder on the test's own thread, which is why the coroutine
  // then sees IsCurrent as true.
  ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(ranOnWorker);
  EXPECT_TRUE(task.Result());
}

TEST_F(TaskTest, SwitchToMainOnTheMainThreadDoesNotWait) {
  auto task = []() -> Task<int> {
    co_await SwitchToMain();
    co_return 1;
  }();
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, ForgetSendsUnobservedFailuresButNotCancellationToTheErrorLog) {
  ConsoleCapture capture;
  Throw("unobserved").Forget();
  // Cancellation counts as an expected end, so this adds no entry and the total below is two.
  Task<void>::FromCanceled().Forget();
  TaskCompletionSource<void> later;
  // Forgotten while still pending: the failure must be reported when it arrives, not just when
  // Forget finds one already stored.
  later.Task().Forget();
  later.TrySetException(InvalidOperationException("later"));
  auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].type, LogType::Exception);
  EXPECT_NE(entries[0].text.find("unobserved"), std::string::npos);
  EXPECT_NE(entries[1].text.find("later"), std::string::npos);
}

TEST_F(TaskTest, AbandonedSourceDestroysItsWaitersAndRunsTheirDestructors) {
  struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
  };
  bool destroyed = false;
  // Declared outside the block so that it outlives the source and can be checked after the waiter
  // is destroyed.
  Task<int> outer;
  {
    TaskCompletionSource<int> source;
    outer = [](Task<int> t, bool* flag) -> Task<int> {
      Flag guard{flag};
      co_return co_await t;
    }(source.Task(), &destroyed);
    EXPECT_FALSE(destroyed);
  }
  // Dropping the last source destroys the suspended frame, although that frame holds a Task of the
  // source. Its locals are cleaned up, but outer receives no outcome and stays pending.
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(outer.IsCompleted());
}

TEST_F(TaskTest, PumpRunsOnlyWhatWasQueuedBeforeItBegan) {
  std::vector<int> ran;
  MainThread::Post([&] {
    ran.push_back(1);
    MainThread::Post([&] { ran.push_back(2); });
  });
  // The inner job is posted while the pump runs and waits for the next one, so a job that posts
  // itself again cannot keep a single Pump going forever.
  EXPECT_EQ(MainThread::Pump(), 1u);
  EXPECT_EQ(ran, std::vector<int>{1});
  MainThread::Pump();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
