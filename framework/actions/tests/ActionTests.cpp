/*
 * Checks how a scriptable action takes a run through its validators, its own work and its
 * handlers. Scripted steps write a line to one shared log, so comparing the log with an expected
 * list proves both which steps ran and in what order. Steps that must wait hang on a
 * TaskCompletionSource that the test completes later; completing it resumes the run inside that
 * very call, which is why the checks can follow on the next line. The log and the gates must
 * outlive the runs, because steps reach them through plain pointers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ValidationException.h"

using namespace Orvex::Actions;
using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TaskStatus;

namespace {

using Log = std::vector<std::string>;

// A validator scripted per test: answers true, false, fails, or waits on a source.
class ScriptedValidator : public IScriptableActionValidator<int> {
 public:
  // Fail and ThrowAtCall differ in where the exception surfaces: Fail rethrows inside the
  // coroutine, so it arrives in the returned task, while ThrowAtCall leaves ValidateAsync before
  // there is a task at all.
  enum class Mode { True, False, Fail, ThrowAtCall, Wait, WaitOnSecondAwait };
  ScriptedValidator(std::string name, Mode mode, Log* log) : name_(std::move(name)), mode_(mode), log_(log) {}
  TaskCompletionSource<bool> source;
  std::exception_ptr failure = std::make_exception_ptr(ValidationException("name too long"));

  Task<bool> ValidateAsync(int input) override {
    if (mode_ == Mode::ThrowAtCall) throw ValidationException("thrown at the call");
    return Run(input);
  }

 private:
  Task<bool> Run(int input) {
    log_->push_back(name_ + "(" + std::to_string(input) + ")");
    switch (mode_) {
      case Mode::True: co_return true;
      case Mode::False: co_return false;
      case Mode::Fail: std::rethrow_exception(failure);
      case Mode::Wait: co_return co_await source.Task();
      case Mode::WaitOnSecondAwait: {
        bool first = co_await Answer(true);  // done at once: the wait comes only after it
        bool second = co_await source.Task();
        co_return first && second;
      }
      case Mode::ThrowAtCall: break;
    }
    co_return true;
  }
  static Task<bool> Answer(bool value) { co_return value; }
  std::string name_;
  Mode mode_;
  Log* log_;
};

struct Result {
  int value = 0;
};

// Implements both handler contracts, with and without an output. The fail flag and the gate act
// only in the overload that takes an output; HandleAsync() just logs and finishes.
class RecordingHandler : public IScriptableActionHandler<std::shared_ptr<Result>>, public IScriptableActionHandler<> {
 public:
  RecordingHandler(std::string name, Log* log, bool fail = false) : name_(std::move(name)), log_(log), fail_(fail) {}
  std::vector<std::shared_ptr<Result>> received;
  TaskCompletionSource<void>* gate = nullptr;

  Task<void> HandleAsync(std::shared_ptr<Result> output) override {
    received.push_back(output);
    log_->push_back(name_ + (output ? "(" + std::to_string(output->value) + ")" : "(null)"));
    if (fail_) throw Engine::InvalidOperationException(name_ + " failed");
    if (gate) co_await gate->Task();
  }
  Task<void> HandleAsync() override {
    log_->push_back(name_ + "()");
    co_return;
  }

 private:
  std::string name_;
  Log* log_;
  bool fail_;
};

// The virtual base lets DoubleAction share one action subobject between its two bases, so the
// ProcessAsync it inherits also answers calls made through this interface.
class IDoubleAction : public virtual IScriptableActionInputOutput<int, std::shared_ptr<Result>> {};

class DoubleAction : public ScriptableActionInputOutput<int, std::shared_ptr<Result>>, public IDoubleAction {
 public:
  explicit DoubleAction(Log* log) : log_(log) {}
  std::exception_ptr failure;
  TaskCompletionSource<void>* gate = nullptr;
  bool returnNull = false;

 protected:
  // Reads its switches in a fixed order: failure, then gate, then returnNull. A set failure
  // therefore ends the work even when a gate is set, and the log line is written in any case.
  Task<std::shared_ptr<Result>> GenerateOutputAsync(int input) override {
    log_->push_back("work(" + std::to_string(input) + ")");
    if (failure) std::rethrow_exception(failure);
    if (gate) co_await gate->Task();
    if (returnNull) co_return nullptr;
    // A new object for each run, which makes pointer equality in the tests mean the same run's
    // output: input 21 gives a Result holding 42.
    co_return std::make_shared<Result>(Result{input * 2});
  }

 private:
  Log* log_;
};

class CountAction : public ScriptableActionInputVoid<int> {
 public:
  explicit CountAction(Log* log) : log_(log) {}

 protected:
  Task<void> GenerateOutputAsync(int input) override {
    log_->push_back("count(" + std::to_string(input) + ")");
    co_return;
  }

 private:
  Log* log_;
};

// Adds one so that a completed run can be told from a stopped one: input 5 gives 6, while a
// refused run gives int's default, 0.
class NumberAction : public ScriptableActionInputOutput<int, int> {
 protected:
  Task<int> GenerateOutputAsync(int input) override { co_return input + 1; }
};

class ActionTest : public ::testing::Test {
 protected:
  Log log;
  std::shared_ptr<ScriptedValidator> Validator(const std::string& name, ScriptedValidator::Mode mode) {
    return std::make_shared<ScriptedValidator>(name, mode, &log);
  }
};

using Mode = ScriptedValidator::Mode;

}  // namespace

TEST_F(ActionTest, SynchronousRunHasCompletedWhenProcessAsyncReturnsWithEveryHandlerRun) {
  DoubleAction action(&log);
  action.validators = {Validator("v1", Mode::True), Validator("v2", Mode::True)};
  auto h1 = std::make_shared<RecordingHandler>("h1", &log);
  auto h2 = std::make_shared<RecordingHandler>("h2", &log);
  action.handlers = {h1, h2};
  IDoubleAction& asInterface = action;
  auto task = asInterface.ProcessAsync(21);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"v1(21)", "v2(21)", "work(21)", "h1(42)", "h2(42)"}));
  // Every handler received the very object the caller gets.
  EXPECT_EQ(h1->received[0], task.Result());
  EXPECT_EQ(h2->received[0], task.Result());
}

TEST_F(ActionTest, FirstFalseValidatorEndsTheRunQuietlyWithTheDefaultOutput) {
  DoubleAction action(&log);
  action.validators = {Validator("v1", Mode::True), Validator("v2", Mode::False), Validator("v3", Mode::True)};
  action.handlers = {std::make_shared<RecordingHandler>("h", &log)};
  auto task = action.ProcessAsync(1);
  // A refusal is no error: the task succeeds, and its result is the value-initialised output, null
  // here and 0 for the int action below.
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_EQ(log, (Log{"v1(1)", "v2(1)"}));

  NumberAction number;
  number.validators = {Validator("n", Mode::False)};
  EXPECT_EQ(number.ProcessAsync(5).Result(), 0);

  CountAction count(&log);
  count.validators = {Validator("c", Mode::False)};
  // Drops the lines of v1, v2 and n from the earlier runs, since the validators share the one log.
  log.clear();
  EXPECT_TRUE(count.ProcessAsync(3).IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"c(3)"}));
}

TEST_F(ActionTest, FailuresEndTheRunAndReachTheCallerAsTheSameObject) {
  // Each case: what fails, and which steps ran before the failure.
  for (int which = 0; which < 4; ++which) {
    log.clear();
    DoubleAction action(&log);
    // Case 0 fails inside the validator's task, case 1 throws at the validator call, case 2 fails
    // in the work, and case 3 in the second of three handlers.
    auto validator = Validator("v", which == 0 ? Mode::Fail : which == 1 ? Mode::ThrowAtCall : Mode::True);
    action.validators = {validator};
    auto h1 = std::make_shared<RecordingHandler>("h1", &log);
    auto h2 = std::make_shared<RecordingHandler>("h2", &log, /*fail=*/which == 3);
    auto h3 = std::make_shared<RecordingHandler>("h3", &log);
    action.handlers = {h1, h2, h3};
    std::exception_ptr expected;
    // The action and the check hold the same exception_ptr. Cases 1 and 3 throw a new exception on
    // the spot, so there is no pointer to compare and expected stays null.
    if (which == 2) expected = action.failure = std::make_exception_ptr(Engine::InvalidOperationException("work"));
    if (which == 0) expected = validator->failure;

    // Declared outside the macro so it is still in scope afterwards. Even the throw at the
    // validator call must come back inside the task and not out of ProcessAsync.
    Task<std::shared_ptr<Result>> task;
    EXPECT_NO_THROW(task = action.ProcessAsync(4)) << which;
    ASSERT_TRUE(task.IsFaulted()) << which;
    if (expected) {
      EXPECT_EQ(task.Exception(), expected) << which;
    }
    // Indexed by case. Case 1 is empty because that throw comes before the validator logs; in case
    // 3 h2 logs 8, which is 4 doubled, and then fails, so h3 is absent.
    const Log steps[] = {{"v(4)"}, {}, {"v(4)", "work(4)"}, {"v(4)", "work(4)", "h1(8)", "h2(8)"}};
    EXPECT_EQ(log, steps[which]) << which;
  }
}

TEST_F(ActionTest, ValidatorsAndHandlersWaitForEachOtherInOrder) {
  DoubleAction action(&log);
  auto slow = Validator("slow", Mode::Wait);
  action.validators = {slow, Validator("next", Mode::True)};
  TaskCompletionSource<void> gate;
  auto h1 = std::make_shared<RecordingHandler>("h1", &log);
  h1->gate = &gate;
  action.handlers = {h1, std::make_shared<RecordingHandler>("h2", &log)};
  auto task = action.ProcessAsync(1);
  EXPECT_EQ(log, (Log{"slow(1)"}));
  slow->source.TrySetResult(true);
  EXPECT_EQ(log, (Log{"slow(1)", "next(1)", "work(1)", "h1(2)"}));
  EXPECT_FALSE(task.IsCompleted());
  gate.TrySetResult();
  EXPECT_EQ(log.back(), "h2(2)");
  EXPECT_EQ(task.Result()->value, 2);
}

TEST_F(ActionTest, OverlappingRunsKeepTheirOwnInputAndOutput) {
  DoubleAction action(&log);
  TaskCompletionSource<void> gate;
  // Both runs stop at this gate inside the work, so both are in flight on one action object at
  // once. If the input or output were kept in the action, the second run would overwrite the
  // first; instead 1 gives 2 and 2 gives 4.
  action.gate = &gate;
  auto handler = std::make_shared<RecordingHandler>("h", &log);
  action.handlers = {handler};
  auto first = action.ProcessAsync(1);
  auto second = action.ProcessAsync(2);
  gate.TrySetResult();
  EXPECT_EQ(first.Result()->value, 2);
  EXPECT_EQ(second.Result()->value, 4);
  ASSERT_EQ(handler->received.size(), 2u);
}

TEST_F(ActionTest, EmptyOutputStillReachesTheHandlersAndValidateAloneRunsNothingElse) {
  DoubleAction action(&log);
  action.returnNull = true;
  auto handler = std::make_shared<RecordingHandler>("h", &log);
  action.handlers = {handler, handler};  // attached twice: runs twice
  EXPECT_EQ(action.ProcessAsync(3).Result(), nullptr);
  EXPECT_EQ(log, (Log{"work(3)", "h(null)", "h(null)"}));

  log.clear();
  action.validators = {Validator("v", Mode::True)};
  // The handlers from above are still attached, yet only the validator logs: ValidateAsync neither
  // does the work nor calls handlers.
  EXPECT_TRUE(action.ValidateAsync(9).Result());
  EXPECT_EQ(log, (Log{"v(9)"}));
}

TEST_F(ActionTest, CancellationOfAStepCancelsTheRun) {
  DoubleAction action(&log);
  // An OperationCanceledException is told apart from other exceptions: the run ends as cancelled
  // and not as faulted.
  action.failure = std::make_exception_ptr(Engine::OperationCanceledException());
  EXPECT_TRUE(action.ProcessAsync(1).IsCanceled());
}

TEST_F(ActionTest, HandlerWithBothContractsServesActionsOfBothKinds) {
  auto handler = std::make_shared<RecordingHandler>("h", &log);
  CountAction count(&log);
  // The same object converts to either contract, and the action's kind picks the overload:
  // CountAction calls HandleAsync() and DoubleAction passes its Result.
  count.handlers = {handler};
  DoubleAction twice(&log);
  twice.handlers = {handler};
  count.ProcessAsync(1);
  twice.ProcessAsync(1);
  EXPECT_EQ(log, (Log{"count(1)", "h()", "work(1)", "h(2)"}));
}

// A validation that waits holds its own copy of the validator list: the action may go (or its
// list change) while a validator waits, and the rest of the list still runs.
TEST_F(ActionTest, WaitingValidationOutlivesItsAction) {
  auto waiting = Validator("wait", Mode::Wait);
  auto action = std::make_unique<DoubleAction>(&log);
  // The list holds the sole reference to the second validator. Its log line therefore shows that
  // the waiting validation kept it alive once the action was gone.
  action->validators = {waiting, Validator("after", Mode::True)};
  auto validation = action->ValidateAsync(4);
  action.reset();
  ASSERT_FALSE(validation.IsCompleted());
  waiting->source.TrySetResult(true);
  ASSERT_TRUE(validation.IsCompletedSuccessfully());
  EXPECT_TRUE(validation.Result());
  EXPECT_EQ(log, (Log{"wait(4)", "after(4)"}));
}

namespace {
// A handler that answers at once, without a coroutine of its own, as the standard handlers do.
class NowHandler : public IScriptableActionHandler<std::shared_ptr<Result>>, public IScriptableActionHandler<> {
 public:
  // ThrowAtCall raises the exception out of HandleAsync itself, while FailedTask returns normally
  // with a task that has already failed. The tests expect a run to treat both alike.
  enum class Mode { Ok, ThrowAtCall, FailedTask, Cancel, Wait };
  NowHandler(std::string name, Mode mode, Log* log) : name_(std::move(name)), mode_(mode), log_(log) {}
  TaskCompletionSource<void> gate;
  std::exception_ptr failure = std::make_exception_ptr(Engine::InvalidOperationException("handler"));

  Task<void> HandleAsync(std::shared_ptr<Result> output) override {
    return Answer(output ? std::to_string(output->value) : "null");
  }
  Task<void> HandleAsync() override { return Answer(""); }

 private:
  Task<void> Answer(const std::string& what) {
    log_->push_back(name_ + "(" + what + ")");
    switch (mode_) {
      case Mode::Ok: return Engine::CompletedTask();
      case Mode::ThrowAtCall: std::rethrow_exception(failure);
      case Mode::FailedTask: return Task<void>::FromException(failure);
      case Mode::Cancel: return Task<void>::FromCanceled();
      case Mode::Wait: return gate.Task();
    }
    return Engine::CompletedTask();
  }
  std::string name_;
  Mode mode_;
  Log* log_;
};

class PlainVoidAction : public ScriptableActionVoid {
 public:
  explicit PlainVoidAction(Log* log) : log_(log) {}

 protected:
  Task<void> GenerateOutputAsync() override {
    log_->push_back("work()");
    return Engine::CompletedTask();
  }

 private:
  Log* log_;
};

class PlainOutputAction : public ScriptableActionOutput<std::shared_ptr<Result>> {
 public:
  explicit PlainOutputAction(Log* log) : log_(log) {}

 protected:
  Task<std::shared_ptr<Result>> GenerateOutputAsync() override {
    log_->push_back("work()");
    co_return std::make_shared<Result>(Result{7});
  }

 private:
  Log* log_;
};

// Answering validators, a work and the handlers `h1 mode h3`: one run of each action kind.
struct KindRun {
  const char* kind;
  // The action is left in `keep`: a run that waits needs its action, as every run does.
  std::function<Task<void>(Log&, std::vector<std::shared_ptr<NowHandler>>&, std::shared_ptr<void>& keep)> run;
};

// Reduces the differently typed actions to one shape: attach the handlers, start the run and
// report its outcome as a Task<void>, whatever output it produced. The table of kinds can then be
// checked by one loop.
template <class Action, class... Input>
Task<void> RunKind(std::shared_ptr<void>& keep, std::shared_ptr<Action> made,
                   const std::vector<std::shared_ptr<NowHandler>>& handlers, Input... input) {
  // The caller owns the action from here on; without this it would be destroyed on return, while a
  // waiting run may still use it.
  keep = made;
  Action& action = *made;
  for (auto& h : handlers) action.handlers.push_back(h);
  auto task = action.ProcessAsync(input...);
  if (!task.IsCompleted()) {
    // Still pending: the caller opens the gate; the run must then finish with the handlers after it.
    auto done = std::make_shared<TaskCompletionSource<void>>();
    // The callback captures task and done by value, since this function returns before the gate
    // opens and its locals are gone by then.
    task.OnCompleted([task, done] {
      if (task.IsCompletedSuccessfully()) done->TrySetResult();
      else done->TrySetException(task.Exception());
    });
    return done->Task();
  }
  if (task.IsCompletedSuccessfully()) return Engine::CompletedTask();
  // Cancelled runs pass through here too: the Cancel case expects the status to be still Canceled
  // after the exception has been wrapped in a new task.
  return Task<void>::FromException(task.Exception());
}

}  // namespace

// Steps that answer at once are taken in the call itself; a throw at the call, a failed or
// cancelled answer ends the run as the same object, later handlers untouched; a handler that waits
// hands the rest over, in order. Every action kind walks its handlers the same way.
TEST_F(ActionTest, HandlersAnsweringAtOnceKeepOrderAndFailuresInEveryActionKind) {
  using HMode = NowHandler::Mode;
  // Each entry hides its action type and input behind the same call. The last two pass 3, so
  // CountAction logs count(3) and DoubleAction logs work(3).
  const std::vector<KindRun> kinds = {
      {"void", [](Log& log, auto& hs, auto& keep) { return RunKind(keep, std::make_shared<PlainVoidAction>(&log), hs); }},
      {"output", [](Log& log, auto& hs, auto& keep) { return RunKind(keep, std::make_shared<PlainOutputAction>(&log), hs); }},
      {"input void", [](Log& log, auto& hs, auto& keep) { return RunKind(keep, std::make_shared<CountAction>(&log), hs, 3); }},
      {"input output", [](Log& log, auto& hs, auto& keep) { return RunKind(keep, std::make_shared<DoubleAction>(&log), hs, 3); }},
  };
  struct Case {
    HMode middle;
    TaskStatus status;  // after the gate (if any) opened
    bool thirdRuns;
  };
  const Case cases[] = {
      {HMode::Ok, TaskStatus::Succeeded, true},         {HMode::ThrowAtCall, TaskStatus::Faulted, false},
      {HMode::FailedTask, TaskStatus::Faulted, false}, {HMode::Cancel, TaskStatus::Canceled, false},
      {HMode::Wait, TaskStatus::Succeeded, true},
  };
  for (const auto& kind : kinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kind.kind) + " middle mode " + std::to_string(static_cast<int>(c.middle)));
      log.clear();
      std::vector<std::shared_ptr<NowHandler>> hs = {std::make_shared<NowHandler>("h1", HMode::Ok, &log),
                                                     std::make_shared<NowHandler>("h2", c.middle, &log),
                                                     std::make_shared<NowHandler>("h3", HMode::Ok, &log)};
      Task<void> run = Engine::CompletedTask();
      std::shared_ptr<void> action;
      EXPECT_NO_THROW(run = kind.run(log, hs, action));
      if (c.middle == HMode::Wait) {
        EXPECT_FALSE(run.IsCompleted());
        ASSERT_EQ(log.size(), 3u);  // work, h1, h2: h3 waits for h2
        hs[1]->gate.TrySetResult();
      }
      ASSERT_TRUE(run.IsCompleted());
      EXPECT_EQ(run.Status(), c.status);
      if (c.status == TaskStatus::Faulted) {
        EXPECT_EQ(run.Exception(), hs[1]->failure);
      }
      // One line each for the work, h1 and h2, plus h3 where it runs. A failing h2 still counts
      // because it logs before it fails, so a stopped run has 3 lines.
      ASSERT_EQ(log.size(), c.thirdRuns ? 4u : 3u);
      // Just the names are compared, because the logged values depend on the kind: h1() for the
      // void kinds, h1(7) for output and h1(6) for input output.
      EXPECT_EQ(log[1].substr(0, 2), "h1");
      EXPECT_EQ(log[2].substr(0, 2), "h2");
      if (c.thirdRuns) {
        EXPECT_EQ(log[3].substr(0, 2), "h3");
      }
    }
  }
}

// A validation that waits hands the whole rest of the run over, for actions with and without
// output; a late false still ends it quietly.
TEST_F(ActionTest, WaitingValidationRunsTheRestOfTheRunAfterIt) {
  for (auto [passes, waits] : {std::pair{true, Mode::Wait}, std::pair{false, Mode::Wait},
                               std::pair{true, Mode::WaitOnSecondAwait}, std::pair{false, Mode::WaitOnSecondAwait}}) {
    SCOPED_TRACE(std::to_string(passes) + " mode " + std::to_string(static_cast<int>(waits)));
    log.clear();
    CountAction count(&log);
    auto slow = Validator("slow", waits);
    count.validators = {slow, Validator("next", Mode::True)};
    count.handlers = {std::make_shared<NowHandler>("h", NowHandler::Mode::Ok, &log)};
    auto run = count.ProcessAsync(5);
    EXPECT_FALSE(run.IsCompleted());
    slow->source.TrySetResult(passes);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(log, passes ? (Log{"slow(5)", "next(5)", "count(5)", "h()"}) : (Log{"slow(5)"}));

    NumberAction number;
    auto gate = Validator("gate", waits);
    number.validators = {gate};
    auto answer = number.ProcessAsync(5);
    gate->source.TrySetResult(passes);
    // The late answer must also reach an action with output: 5 + 1 when it passes, the default 0
    // when it does not.
    EXPECT_EQ(answer.Result(), passes ? 6 : 0);
  }
}

TEST(CompletedTaskTest, SharedAnswersAreCompletedAndAwaitable) {
  EXPECT_TRUE(Engine::CompletedTask(true).Result());
  EXPECT_FALSE(Engine::CompletedTask(false).Result());
  EXPECT_TRUE(Engine::CompletedTask(true) == Engine::CompletedTask(true));
  EXPECT_FALSE(Engine::CompletedTask(true) == Engine::CompletedTask(false));
  // Weights the answers 1 and 2 so that a mix-up would show: true then false gives 1 + 0 = 1,
  // whereas swapped answers would give 2.
  auto both = [](Task<bool> a, Task<bool> b) -> Task<int> {
    bool first = co_await a;
    bool second = co_await b;
    co_return (first ? 1 : 0) + (second ? 2 : 0);
  };
  EXPECT_EQ(both(Engine::CompletedTask(true), Engine::CompletedTask(false)).Result(), 1);
}
