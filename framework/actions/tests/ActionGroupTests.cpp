/*
 * Checks how a group starts its members, waits for them, reports failure and runs its own
 * handlers, first for groups without input and then for groups that pass one on. Members and
 * handlers write to one log, so a single comparison covers both what ran and in which order.
 * Waiting members stop at a gate that the test opens, fails or cancels by hand. The checks right
 * after a gate call rely on the waiting code having resumed inside that call, so no test sleeps or
 * polls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "framework/actions/ScriptableActionGroup.h"

using namespace Orvex::Actions;
using Engine::Task;
using Engine::TaskCompletionSource;

namespace {

using Log = std::vector<std::string>;

// Wait is the one step that looks at the gate; a Complete or Fail member ignores it.
enum class Step { Complete, Wait, Fail };

// A member without input, scripted per test: logs its start and end, completes at once, waits on
// its gate (which the test completes or fails), or fails at once. Its own handler logs its output.
template <class TOutput>
class ScriptedMember : public ScriptableActionOutput<TOutput> {
 public:
  ScriptedMember(std::string name, Step step, TOutput output, Log* log)
      : name_(std::move(name)), step_(step), output_(std::move(output)), log_(log) {
    // Reads name_ because name has already been moved from. The exception is made once, up front,
    // so that a test can compare the group's failure with this very object.
    failure = std::make_exception_ptr(Engine::InvalidOperationException(name_ + " failed"));
  }
  // Belongs to the member and not to a run, so completing it once releases every run that waits on
  // it.
  TaskCompletionSource<void> gate;
  std::exception_ptr failure;

 protected:
  Task<TOutput> GenerateOutputAsync() override {
    // Logged before the step is acted on, so a member that fails at once still shows that it was
    // started.
    log_->push_back(name_ + " start");
    // Rethrowing the stored pointer, instead of throwing a new exception, is what lets the tests
    // compare failures by identity.
    if (step_ == Step::Fail) std::rethrow_exception(failure);
    if (step_ == Step::Wait) co_await gate.Task();
    log_->push_back(name_ + " end");
    co_return output_;
  }

 private:
  std::string name_;
  Step step_;
  TOutput output_;
  Log* log_;
};

class ILoadScoreAction : public virtual IScriptableActionOutput<int> {};
class ScoreMember : public ScriptedMember<int>, public ILoadScoreAction {
 public:
  using ScriptedMember::ScriptedMember;
};

class ILoadNameAction : public virtual IScriptableActionOutput<std::string> {};
class NameMember : public ScriptedMember<std::string>, public ILoadNameAction {
 public:
  using ScriptedMember::ScriptedMember;
};

// A member that breaks the contract and throws at the call instead of failing its Task.
class ThrowingMember : public IScriptableActionOutput<std::string> {
 public:
  // Has no co_return and so is a plain function: the exception leaves the call itself. In a
  // coroutine it would end up in the Task, and this case would go untested.
  Task<std::string> ProcessAsync() override { throw Engine::InvalidOperationException("thrown at the call"); }
};

template <class TOutput>
class OutputLogger : public IScriptableActionHandler<TOutput> {
 public:
  OutputLogger(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
  Task<void> HandleAsync(TOutput output) override {
    // The choice must be made at compile time, because adding an int to a std::string does not
    // compile. An output that is not int has to be something a string can append.
    if constexpr (std::is_same_v<TOutput, int>) log_->push_back(name_ + " handled " + std::to_string(output));
    else log_->push_back(name_ + " handled " + output);
    co_return;
  }

 private:
  std::string name_;
  Log* log_;
};

class GroupLogger : public IScriptableActionHandler<> {
 public:
  GroupLogger(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
  Task<void> HandleAsync() override {
    log_->push_back(name_);
    co_return;
  }

 private:
  std::string name_;
  Log* log_;
};

class ILoadGroup : public virtual IScriptableActionGroupVoid {};
class LoadGroup : public ScriptableActionGroupVoid, public ILoadGroup {};

class ActionGroupTest : public ::testing::Test {
 protected:
  // Declared before the group, so it is destroyed after it. The group's members and handlers hold
  // raw pointers to this log.
  Log log;
  std::shared_ptr<LoadGroup> group = std::make_shared<LoadGroup>();

  // Only a group that gets as far as its own handlers writes this entry, so a log without it shows
  // that the group stopped earlier.
  void SetUp() override { group->handlers = {std::make_shared<GroupLogger>("group handled", &log)}; }

  // Resolved as the container hands them out: through their feature interface.
  std::shared_ptr<ScoreMember> Score(const std::string& name, Step step, int output = 0) {
    auto member = std::make_shared<ScoreMember>(name, step, output, &log);
    // The handler logs under the member's name, so a full run of member a with output 1 reads "a
    // start", "a end", "a handled 1".
    member->handlers = {std::make_shared<OutputLogger<int>>(name, &log)};
    return member;
  }
  std::shared_ptr<NameMember> Name(const std::string& name, Step step, std::string output = "") {
    auto member = std::make_shared<NameMember>(name, step, std::move(output), &log);
    member->handlers = {std::make_shared<OutputLogger<std::string>>(name, &log)};
    return member;
  }
  Task<void> Run() {
    std::shared_ptr<ILoadGroup> asInterface = group;
    return asInterface->ProcessAsync();
  }
};

// Members of other shapes are refused when appended.
static_assert(std::is_convertible_v<std::shared_ptr<ILoadScoreAction>, ActionGroupMember>);
// Refused in turn are an action without output, a whole group, an action that takes input and the
// bare base interface.
static_assert(!std::is_constructible_v<ActionGroupMember, std::shared_ptr<IScriptableActionVoid>>);
static_assert(!std::is_constructible_v<ActionGroupMember, std::shared_ptr<LoadGroup>>);
static_assert(!std::is_constructible_v<ActionGroupMember, std::shared_ptr<IScriptableActionInputOutput<int, int>>>);
static_assert(!std::is_constructible_v<ActionGroupMember, std::shared_ptr<IScriptableAction>>);
// The output fits here but the input does not: a group with int input cannot feed a member that
// expects a string.
static_assert(
    !std::is_constructible_v<ActionGroupInputMember<int>, std::shared_ptr<IScriptableActionInputOutput<std::string, int>>>);
// The input matches, but a member must have an output as well.
static_assert(!std::is_constructible_v<ActionGroupInputMember<int>, std::shared_ptr<IScriptableActionInputVoid<int>>>);

}  // namespace

TEST_F(ActionGroupTest, EmptyGroupCompletesAtOnceWithItsHandlersRun) {
  group->handlers.push_back(std::make_shared<GroupLogger>("second handler", &log));
  // The Task is already complete when the call returns, so there is nothing to open or wait for.
  auto run = Run();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"group handled", "second handler"}));
}

TEST_F(ActionGroupTest, MembersAreCalledInListOrderEachToItsFirstWaitAndTheGroupWaitsForTheLast) {
  auto a = Score("a", Step::Complete, 1);
  auto b = Name("b", Step::Wait, "bee");
  auto c = Score("c", Step::Wait, 3);
  // One list holds members with int and with string outputs, each given through its feature
  // interface.
  group->innerActions = {std::shared_ptr<ILoadScoreAction>(a), std::shared_ptr<ILoadNameAction>(b),
                         std::shared_ptr<ILoadScoreAction>(c)};

  auto run = Run();
  // c was called as soon as b first waited, before b completed.
  EXPECT_EQ(log, (Log{"a start", "a end", "a handled 1", "b start", "c start"}));
  EXPECT_FALSE(run.IsCompleted());

  // The members finish out of list order. The handler of c runs straight away instead of waiting
  // for b, yet the group stays open because b is still waiting.
  c->gate.TrySetResult();
  EXPECT_EQ(log.back(), "c handled 3");
  EXPECT_FALSE(run.IsCompleted());

  b->gate.TrySetResult();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"a start", "a end", "a handled 1", "b start", "c start", "c end", "c handled 3", "b end",
                      "b handled bee", "group handled"}));
}

TEST_F(ActionGroupTest, FirstFailureFailsTheGroupAtOnceWhileTheOthersRunOnWithTheirHandlers) {
  auto a = Score("a", Step::Complete, 1);
  auto b = Score("b", Step::Wait, 2);
  auto c = Score("c", Step::Wait, 3);
  group->innerActions = {a, b, c};
  auto run = Run();

  auto failure = std::make_exception_ptr(Engine::InvalidOperationException("server down"));
  // Fails b while c is still waiting, so the group has to report the failure before all its
  // members are done.
  b->gate.TrySetException(failure);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(run.Exception(), failure);  // the member's own object, not wrapped

  c->gate.TrySetResult();
  // After the failure c still ends and runs its handler. There is no "b end" and no "group
  // handled", since neither b nor the group succeeded.
  EXPECT_EQ(log, (Log{"a start", "a end", "a handled 1", "b start", "c start", "c end", "c handled 3"}));
  EXPECT_EQ(run.Exception(), failure);
}

TEST_F(ActionGroupTest, OnlyTheFirstObservedFailureIsReported) {
  struct Case {
    const char* name;
    // The steps of the two members, x at index 0 and y at index 1. The indexes in failLater and
    // reported refer to the same order.
    Step x, y;
    std::vector<int> failLater;  // gates failed after the call, in this order
    int reported;
  };
  // List order decides only when both have failed by the time the group waits; otherwise time
  // does. In the second row both wait and the gates fail in the order 1, 0, so y is reported. In
  // the last row y fails during the call while x still waits, so y is reported although x is
  // listed first.
  const Case cases[] = {
      {"both failed before the wait: earlier in the list", Step::Fail, Step::Fail, {}, 0},
      {"later member fails first", Step::Wait, Step::Wait, {1, 0}, 1},
      {"earlier member fails first", Step::Wait, Step::Wait, {0, 1}, 0},
      {"one failed at once, the other later", Step::Wait, Step::Fail, {0}, 1},
  };
  for (const auto& test : cases) {
    // All rows share one fixture, so the log and the member list of the previous row must go
    // first.
    log.clear();
    group->innerActions.clear();
    std::shared_ptr<ScoreMember> members[] = {Score("x", test.x), Score("y", test.y)};
    for (auto& member : members) group->innerActions.push_back(member);
    auto run = Run();
    // Each gate fails with its member's own exception, so the reported pointer tells x from y
    // whichever way the member failed.
    for (int index : test.failLater) members[index]->gate.TrySetException(members[index]->failure);
    ASSERT_TRUE(run.IsFaulted()) << test.name;
    EXPECT_EQ(run.Exception(), members[test.reported]->failure) << test.name;
    EXPECT_EQ(log, (Log{"x start", "y start"})) << test.name;  // both were started
  }
}

TEST_F(ActionGroupTest, MemberThatThrowsAtTheCallOrIsEmptyFailsTheGroupButLaterMembersStillStart) {
  // The throwing member is listed first, so the log entries of the second one prove that the walk
  // went on past the exception.
  group->innerActions = {std::make_shared<ThrowingMember>(), Score("after", Step::Complete)};
  auto run = Run();
  ASSERT_TRUE(run.IsFaulted());
  try {
    run.Result();
  } catch (const Engine::InvalidOperationException& e) {
    // The message shows that the group kept the exception from the call and did not replace it
    // with one of its own.
    EXPECT_EQ(e.Message(), "thrown at the call");
  }
  EXPECT_EQ(log, (Log{"after start", "after end", "after handled 0"}));

  log.clear();
  // An empty pointer is accepted into the list. It counts only when the group runs, where it fails
  // the Task as InvalidOperationException.
  group->innerActions = {std::shared_ptr<ILoadScoreAction>(), Score("after", Step::Complete)};
  run = Run();
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_THROW(run.Result(), Engine::InvalidOperationException);
  EXPECT_EQ(log, (Log{"after start", "after end", "after handled 0"}));
}

TEST_F(ActionGroupTest, CancelledMemberCancelsTheGroup) {
  auto a = Score("a", Step::Wait);
  auto b = Score("b", Step::Wait);
  group->innerActions = {a, b};
  auto run = Run();
  // The group is cancelled at once although a is still waiting. Opening the gate of a afterwards
  // shows that a was not stopped and still runs its handler.
  b->gate.TrySetCanceled();
  EXPECT_TRUE(run.IsCanceled());
  a->gate.TrySetResult();
  EXPECT_EQ(log.back(), "a handled 0");
}

TEST_F(ActionGroupTest, EveryRunStartsEveryListingOfEveryMemberAnew) {
  auto a = Score("a", Step::Wait);
  group->innerActions = {a, a};  // listed twice: runs twice
  auto first = Run();
  auto second = Run();
  // Two listings in each of two runs give four starts, all made before the gate opens.
  EXPECT_EQ(log, (Log{"a start", "a start", "a start", "a start"}));
  // The four runs of a wait on the same gate, so this one call finishes them and with them both
  // groups.
  a->gate.TrySetResult();
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(std::count(log.begin(), log.end(), "a handled 0"), 4);
  // Group handlers run once for each run of the group, not once for each listing.
  EXPECT_EQ(std::count(log.begin(), log.end(), "group handled"), 2);
}

namespace {
// Appends a member to its own group while the group walks its list.
class AppendingMember : public ScriptableActionOutput<int> {
 public:
  // A raw pointer, because the group owns this member through its list and a shared_ptr back would
  // form a cycle that is never freed.
  LoadGroup* group = nullptr;
  std::shared_ptr<ScoreMember> toAppend;

 protected:
  Task<int> GenerateOutputAsync() override {
    // Takes the list from 2 entries to 10 during the walk, enough to make a vector move its
    // storage, so a loop over the live list could be left with dangling iterators.
    for (int i = 0; i < 8; ++i) group->innerActions.push_back(toAppend);
    co_return 0;
  }
};
}  // namespace

TEST_F(ActionGroupTest, RunWalksTheListAsItStoodWhenTheRunReachedIt) {
  auto appender = std::make_shared<AppendingMember>();
  appender->group = group.get();
  appender->toAppend = Score("late", Step::Complete);
  group->innerActions = {appender, Score("b", Step::Complete)};
  EXPECT_TRUE(Run().IsCompletedSuccessfully());
  // No "late" entry appears: the eight appended listings are not part of the run that added them.
  // The appender itself logs nothing.
  EXPECT_EQ(log, (Log{"b start", "b end", "b handled 0", "group handled"}));
}

// ---- Groups with input ---------------------------------------------------------------------------

namespace {

struct Franchise {
  int id = 0;
};
using FranchiseRef = std::shared_ptr<Franchise>;

class RefuseValidator : public IScriptableActionValidator<FranchiseRef> {
 public:
  // Refuses by answering false and not by throwing, so the run counts as ended without failure.
  Task<bool> ValidateAsync(FranchiseRef) override { co_return false; }
};

// A member with the group's input: records what it received, waits on its gate when asked to.
template <class TOutput>
class InputMember : public ScriptableActionInputOutput<FranchiseRef, TOutput> {
 public:
  InputMember(std::string name, Log* log, bool wait = false) : name_(std::move(name)), log_(log), wait_(wait) {}
  // Keeps the pointers themselves, so a test can tell the same object from a copy with equal
  // contents.
  std::vector<FranchiseRef> received;
  TaskCompletionSource<void> gate;

 protected:
  Task<TOutput> GenerateOutputAsync(FranchiseRef input) override {
    received.push_back(input);
    log_->push_back(name_ + " start " + std::to_string(input->id));
    if (wait_) co_await gate.Task();
    log_->push_back(name_ + " end");
    // The value does not matter, because the group tests look only at the log and at the received
    // inputs.
    co_return TOutput{};
  }

 private:
  std::string name_;
  Log* log_;
  bool wait_;
};

class IFranchiseFetchAction : public virtual IScriptableActionInputOutput<FranchiseRef, int> {};
class FranchiseFetchAction : public InputMember<int>, public IFranchiseFetchAction {
 public:
  using InputMember::InputMember;
};

class IFranchiseGroup : public virtual IScriptableActionGroupInputVoid<FranchiseRef> {};
class FranchiseGroup : public ScriptableActionGroupInputVoid<FranchiseRef>, public IFranchiseGroup {};

// Derives from the group base but does work of its own.
class RenameAction : public ScriptableActionGroupInputVoid<FranchiseRef> {
 public:
  explicit RenameAction(Log* log) : log_(log) {}

 protected:
  // Replaces the step in which the group would walk its members. Validation and handlers lie
  // outside this method and are not affected.
  Task<void> GenerateOutputAsync(FranchiseRef input) override {
    log_->push_back("own work " + std::to_string(input->id));
    co_return;
  }

 private:
  Log* log_;
};

class InputGroupTest : public ::testing::Test {
 protected:
  Log log;
  std::shared_ptr<FranchiseGroup> group = std::make_shared<FranchiseGroup>();
  // The 7 turns up in the start entries, as in "fetch start 7", which shows that the input reached
  // the member.
  FranchiseRef franchise = std::make_shared<Franchise>(Franchise{7});

  void SetUp() override { group->handlers = {std::make_shared<GroupLogger>("group handled", &log)}; }
  Task<void> Run() {
    std::shared_ptr<IFranchiseGroup> asInterface = group;
    return asInterface->ProcessAsync(franchise);
  }
};

}  // namespace

TEST_F(InputGroupTest, EveryMemberReceivesTheIdenticalInput) {
  // Held open so that the log can show the second member getting its input while the first is
  // still busy.
  auto fetch = std::make_shared<FranchiseFetchAction>("fetch", &log, /*wait=*/true);
  auto names = std::make_shared<InputMember<std::string>>("names", &log);
  group->innerActions = {std::shared_ptr<IFranchiseFetchAction>(fetch), names};

  auto run = Run();
  EXPECT_EQ(log, (Log{"fetch start 7", "names start 7", "names end"}));
  EXPECT_FALSE(run.IsCompleted());
  fetch->gate.TrySetResult();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log.back(), "group handled");
  // Comparing shared_ptr values compares addresses, so a copied franchise would not match. The
  // single entry also shows that the member ran once.
  EXPECT_EQ(fetch->received, std::vector<FranchiseRef>{franchise});
  EXPECT_EQ(names->received, std::vector<FranchiseRef>{franchise});
}

TEST_F(InputGroupTest, MemberRefusedByItsOwnValidationCountsAsFinished) {
  auto refused = std::make_shared<InputMember<int>>("refused", &log);
  refused->validators = {std::make_shared<RefuseValidator>()};
  group->innerActions = {refused, std::make_shared<InputMember<int>>("other", &log)};
  EXPECT_TRUE(Run().IsCompletedSuccessfully());
  // The refused member leaves no entry at all, while the other member and the group's handler run
  // as usual.
  EXPECT_EQ(log, (Log{"other start 7", "other end", "group handled"}));
}

TEST_F(InputGroupTest, GroupsOwnValidationGuardsTheWholeRun) {
  group->innerActions = {std::make_shared<InputMember<int>>("member", &log)};
  EXPECT_TRUE(group->ValidateAsync(franchise).Result());  // no validators: true

  group->validators = {std::make_shared<RefuseValidator>()};
  EXPECT_FALSE(group->ValidateAsync(franchise).Result());
  // A refused group ends as a success, so the caller cannot tell it from a completed run by the
  // Task alone.
  EXPECT_TRUE(Run().IsCompletedSuccessfully());
  EXPECT_EQ(log, Log{});  // no member started, no group handler
}

TEST_F(InputGroupTest, FirstFailureFailsTheGroupWhileTheOthersRunOn) {
  auto failing = std::make_shared<InputMember<int>>("failing", &log, /*wait=*/true);
  auto slow = std::make_shared<InputMember<int>>("slow", &log, /*wait=*/true);
  group->innerActions = {failing, slow};
  auto run = Run();
  auto failure = std::make_exception_ptr(Engine::InvalidOperationException("no franchise"));
  // Here the failing member is the first in the list; the slow one after it still runs to its end
  // once its gate opens.
  failing->gate.TrySetException(failure);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(run.Exception(), failure);
  slow->gate.TrySetResult();
  EXPECT_EQ(log, (Log{"failing start 7", "slow start 7", "slow end"}));
}

TEST_F(InputGroupTest, SubclassWithItsOwnWorkIgnoresTheMemberList) {
  RenameAction action(&log);
  action.innerActions = {std::make_shared<InputMember<int>>("member", &log)};
  action.handlers = {std::make_shared<GroupLogger>("handled", &log)};
  EXPECT_TRUE(action.ProcessAsync(franchise).IsCompletedSuccessfully());
  // The listed member never starts, but the handler still follows the action's own work.
  EXPECT_EQ(log, (Log{"own work 7", "handled"}));
}
