#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ValidationException.h"

using namespace Orvex::Actions;
using Engine::Task;
using Engine::TaskCompletionSource;

namespace {

using Log = std::vector<std::string>;

// A validator scripted per test: answers true, false, fails, or waits on a source.
class ScriptedValidator : public IScriptableActionValidator<int> {
 public:
  enum class Mode { True, False, Fail, ThrowAtCall, Wait };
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
      case Mode::ThrowAtCall: break;
    }
    co_return true;
  }
  std::string name_;
  Mode mode_;
  Log* log_;
};

struct Result {
  int value = 0;
};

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

class IDoubleAction : public virtual IScriptableActionInputOutput<int, std::shared_ptr<Result>> {};

class DoubleAction : public ScriptableActionInputOutput<int, std::shared_ptr<Result>>, public IDoubleAction {
 public:
  explicit DoubleAction(Log* log) : log_(log) {}
  std::exception_ptr failure;
  TaskCompletionSource<void>* gate = nullptr;
  bool returnNull = false;

 protected:
  Task<std::shared_ptr<Result>> GenerateOutputAsync(int input) override {
    log_->push_back("work(" + std::to_string(input) + ")");
    if (failure) std::rethrow_exception(failure);
    if (gate) co_await gate->Task();
    if (returnNull) co_return nullptr;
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
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_EQ(log, (Log{"v1(1)", "v2(1)"}));

  NumberAction number;
  number.validators = {Validator("n", Mode::False)};
  EXPECT_EQ(number.ProcessAsync(5).Result(), 0);

  CountAction count(&log);
  count.validators = {Validator("c", Mode::False)};
  log.clear();
  EXPECT_TRUE(count.ProcessAsync(3).IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"c(3)"}));
}

TEST_F(ActionTest, FailuresEndTheRunAndReachTheCallerAsTheSameObject) {
  // Each case: what fails, and which steps ran before the failure.
  for (int which = 0; which < 4; ++which) {
    log.clear();
    DoubleAction action(&log);
    auto validator = Validator("v", which == 0 ? Mode::Fail : which == 1 ? Mode::ThrowAtCall : Mode::True);
    action.validators = {validator};
    auto h1 = std::make_shared<RecordingHandler>("h1", &log);
    auto h2 = std::make_shared<RecordingHandler>("h2", &log, /*fail=*/which == 3);
    auto h3 = std::make_shared<RecordingHandler>("h3", &log);
    action.handlers = {h1, h2, h3};
    std::exception_ptr expected;
    if (which == 2) expected = action.failure = std::make_exception_ptr(Engine::InvalidOperationException("work"));
    if (which == 0) expected = validator->failure;

    Task<std::shared_ptr<Result>> task;
    EXPECT_NO_THROW(task = action.ProcessAsync(4)) << which;
    ASSERT_TRUE(task.IsFaulted()) << which;
    if (expected) {
      EXPECT_EQ(task.Exception(), expected) << which;
    }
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
  EXPECT_TRUE(action.ValidateAsync(9).Result());
  EXPECT_EQ(log, (Log{"v(9)"}));
}

TEST_F(ActionTest, CancellationOfAStepCancelsTheRun) {
  DoubleAction action(&log);
  action.failure = std::make_exception_ptr(Engine::OperationCanceledException());
  EXPECT_TRUE(action.ProcessAsync(1).IsCanceled());
}

TEST_F(ActionTest, HandlerWithBothContractsServesActionsOfBothKinds) {
  auto handler = std::make_shared<RecordingHandler>("h", &log);
  CountAction count(&log);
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
  action->validators = {waiting, Validator("after", Mode::True)};
  auto validation = action->ValidateAsync(4);
  action.reset();
  ASSERT_FALSE(validation.IsCompleted());
  waiting->source.TrySetResult(true);
  ASSERT_TRUE(validation.IsCompletedSuccessfully());
  EXPECT_TRUE(validation.Result());
  EXPECT_EQ(log, (Log{"wait(4)", "after(4)"}));
}
