/*
 * Drives ContentRestrictionHandler with scripted restrictions that write each injection and each
 * question to one shared log, so the tests can check the order of calls as well as the results. An
 * availability query asks the whole list before it waits, while the reason query goes through the
 * same list one by one and stops at the first refusal or failure. The fixture registers a message
 * bus before a restriction is used, since the injection that precedes the questions asks the
 * container for it. Tasks are completed by hand where a test needs to look at the state in
 * between.
 */
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"

namespace Orvex::Presentation {
namespace {

// Records its injections and questions; answers with a fixed value, a failure, or later.
class ScriptedRestriction : public ContentRestrictionBase {
 public:
  explicit ScriptedRestriction(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
    // Reads the member, not the parameter, which has been moved from by now. The name doubles as
    // the table entry, so a reason can be traced back to the restriction that gave it.
    unavailableLocalization = Engine::LocalizedString("Restrictions", name_);
  }
  bool answer = true;
  std::exception_ptr failure;
  // Once emplaced, this takes the place of answer. A completed source stays completed, so a new
  // pending round needs a new emplace.
  std::optional<Engine::TaskCompletionSource<bool>> later;
  std::shared_ptr<Core::Dictionary> seenContext;

  void Constructor(std::shared_ptr<Core::IMessageBus>) { log_->push_back("init " + name_); }
  // The question is logged before the outcome is chosen, so a failing or pending restriction still
  // shows as asked. A failure wins over later, and later wins over answer.
  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Core::Dictionary> context) override {
    log_->push_back("ask " + name_);
    seenContext = context;
    if (failure) return Engine::Task<bool>::FromException(failure);
    if (later) return later->Task();
    return Engine::Task<bool>::FromResult(answer);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    // Constructor is an ordinary method; listing it here is what gets it called with the bus from
    // the container.
    methods.Add(&ScriptedRestriction::Constructor);
  }

 private:
  std::string name_;
  // Not owned: the log must outlive the restriction.
  std::vector<std::string>* log_;
};

class ContentRestrictions : public ::testing::Test {
 protected:
  void SetUp() override {
    Core::DependencyContainer::Instance().RegisterSingleton<Core::IMessageBus>(std::make_shared<Core::MessageBus>());
  }
  // The container is one instance shared by the whole process, so the bus would otherwise carry
  // over into the next test.
  void TearDown() override { Core::DependencyContainer::Instance().ClearAll(); }

  std::shared_ptr<ScriptedRestriction> Make(std::string name, bool answer) {
    auto r = std::make_shared<ScriptedRestriction>(std::move(name), &log);
    r->answer = answer;
    return r;
  }
  // Gives "none" for a null reason, which means that nothing refused. A failed task throws from
  // Result() here.
  static std::string ReasonKey(const Engine::Task<std::shared_ptr<const Engine::LocalizedString>>& reason) {
    auto text = reason.Result();
    return text ? text->TableEntryReference() : "none";
  }

  // Declared first, so the engine is constructed before the log and the handler and destroyed
  // after them.
  Engine::Testing::EngineHarness engine;
  std::vector<std::string> log;
  ContentRestrictionHandler handler;
};

TEST_F(ContentRestrictions, AlwaysAvailableAndAbsentListsTouchNoRestriction) {
  // The restriction would refuse if asked, so a true result already shows that the flag overrides
  // the list.
  ContentRestrictionList refusing = {Make("A", false)};
  EXPECT_TRUE(handler.IsContentAvailableAsync(true, refusing, nullptr).Result());
  EXPECT_EQ(ReasonKey(handler.GetUnavailableReasonAsync(true, refusing, nullptr)), "none");
  EXPECT_TRUE(log.empty()) << "neither initialised nor asked";

  // A list that is absent and one that is empty give the same outcome: available, with no reason.
  EXPECT_TRUE(handler.IsContentAvailableAsync(false, std::nullopt, nullptr).Result());
  EXPECT_EQ(ReasonKey(handler.GetUnavailableReasonAsync(false, std::nullopt, nullptr)), "none");
  EXPECT_TRUE(handler.IsContentAvailableAsync(false, ContentRestrictionList{}, nullptr).Result());
  EXPECT_EQ(ReasonKey(handler.GetUnavailableReasonAsync(false, ContentRestrictionList{}, nullptr)), "none");
}

TEST_F(ContentRestrictions, AvailabilityAsksAllTogetherAndTheReasonWalkStopsAtTheFirstRefusal) {
  struct Row {
    std::vector<bool> answers;
    bool available;
    std::string reason;
    std::vector<std::string> availabilityLog, reasonLog;
  };
  // In the first row R1 is the first to refuse, so R2 is asked for availability but not for the
  // reason. In the last row nobody refuses, so the walk reaches the end and both logs are equal.
  const std::vector<Row> rows = {
      {.answers = {true, false, false}, .available = false, .reason = "R1",
       .availabilityLog = {"init R0", "init R1", "init R2", "ask R0", "ask R1", "ask R2"},
       .reasonLog = {"init R0", "init R1", "init R2", "ask R0", "ask R1"}},
      {.answers = {false, true}, .available = false, .reason = "R0",
       .availabilityLog = {"init R0", "init R1", "ask R0", "ask R1"},
       .reasonLog = {"init R0", "init R1", "ask R0"}},
      {.answers = {true, true}, .available = true, .reason = "none",
       .availabilityLog = {"init R0", "init R1", "ask R0", "ask R1"},
       .reasonLog = {"init R0", "init R1", "ask R0", "ask R1"}},
  };
  for (const auto& row : rows) {
    ContentRestrictionList list;
    for (size_t i = 0; i < row.answers.size(); ++i) list.push_back(Make("R" + std::to_string(i), row.answers[i]));
    log.clear();
    EXPECT_EQ(handler.IsContentAvailableAsync(false, list, nullptr).Result(), row.available);
    EXPECT_EQ(log, row.availabilityLog);
    // The same list is injected again on the second call, which is why the init entries stand in
    // both expected logs.
    log.clear();
    auto reason = handler.GetUnavailableReasonAsync(false, list, nullptr);
    EXPECT_EQ(ReasonKey(reason), row.reason);
    EXPECT_EQ(log, row.reasonLog);
    // Compares addresses: the reason points at the refusing restriction's own field, not at an
    // equal copy. Index 1 is enough for the other case, as the rows name no reason beyond R0 and
    // R1.
    if (reason.Result()) { EXPECT_EQ(reason.Result().get(), &list[row.reason == "R0" ? 0 : 1]->unavailableLocalization); }
  }
}

TEST_F(ContentRestrictions, AvailabilityStartsEveryRestrictionBeforeWaitingAndTheWalkWaitsForEach) {
  auto first = Make("A", true), second = Make("B", true);
  first->later.emplace();
  second->later.emplace();
  auto context = std::make_shared<Core::Dictionary>();
  auto available = handler.IsContentAvailableAsync(false, ContentRestrictionList{first, second}, context);
  // Neither source has a result yet, so B can only have been asked without waiting for A.
  EXPECT_EQ(log, (std::vector<std::string>{"init A", "init B", "ask A", "ask B"}));
  EXPECT_EQ(first->seenContext, context);
  // Completed in reverse order: B's answer alone must not complete the whole while A is pending.
  second->later->TrySetResult(true);
  EXPECT_FALSE(available.IsCompleted());
  first->later->TrySetResult(true);
  EXPECT_TRUE(available.Result());

  first->later.emplace();
  second->later.emplace();
  log.clear();
  auto reason = handler.GetUnavailableReasonAsync(false, ContentRestrictionList{first, second}, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"init A", "init B", "ask A"}));
  first->later->TrySetResult(true);
  // No frame is run in between: completing A's source resumes the walk at once, and it asks B
  // before TrySetResult returns.
  EXPECT_EQ(log.back(), "ask B");
  second->later->TrySetResult(false);
  EXPECT_EQ(ReasonKey(reason), "B");
}

TEST_F(ContentRestrictions, AFailingRestrictionFailsTheCallerAndEndsTheWalk) {
  auto failing = Make("A", true);
  failing->failure = std::make_exception_ptr(Engine::InvalidOperationException("no league"));
  auto after = Make("B", false);
  auto available = handler.IsContentAvailableAsync(false, ContentRestrictionList{failing, after}, nullptr);
  // The call itself returns a task; the exception surfaces when the result is read.
  EXPECT_THROW(available.Result(), Engine::InvalidOperationException);
  log.clear();
  auto reason = handler.GetUnavailableReasonAsync(false, ContentRestrictionList{failing, after}, nullptr);
  EXPECT_THROW(reason.Result(), Engine::InvalidOperationException);
  // B would refuse and supply a reason, yet it is not asked: a failure is neither skipped nor
  // taken for a refusal.
  EXPECT_EQ(log, (std::vector<std::string>{"init A", "init B", "ask A"}));
}

}  // namespace
}  // namespace Orvex::Presentation
