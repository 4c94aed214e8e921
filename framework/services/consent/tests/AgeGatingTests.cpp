/*
 * Checks age gating from the parsing of the plugin's JSON up to the manager's shared outcome. The
 * fixture installs a fake plugin class, which records the native calls and lets a test choose when
 * and on which thread the answer comes. Answers from the Android adapter finish on the main
 * thread, so tests pump the engine through Await before reading them, while failures and the
 * adapters that answer inside the call can be checked at once. The pending sources are static and
 * are cleared around each fixture test.
 */
#include <gtest/gtest.h>

#include "engine/base/Console.h"
#include "engine/platform/FakeAgeSignals.h"
#include "engine/platform/HeadlessAgeSignals.h"
#include "engine/testing/EngineHarness.h"
#include "framework/services/consent/agegating/AgeGatingManager.h"
#include "framework/services/consent/agegating/AndroidAgeGatingPlatformAdapter.h"
#include "framework/services/consent/agegating/EditorAgeGatingPlatformAdapter.h"

namespace Orvex::Consent {
namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

class AgeGatingTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so signals can be installed. The fake must
  // be in place before a test makes a default manager, because the manager's constructor creates
  // the plugin.
  AgeGatingTest() {
    Engine::AndroidActivity::Reset();
    Engine::AgeGatingAndroidPluginClass().Install(signals);
    // A request left unanswered by an earlier test would still be pending here, and a new caller
    // would wait for it instead of starting a native request.
    BaseAgeGatingPlatformAdapter::pendingEligibilityTaskCompletionSource().reset();
    BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource().reset();
  }
  ~AgeGatingTest() override {
    Engine::AgeGatingAndroidPluginClass().Install(nullptr);
    Engine::AndroidActivity::Reset();
    BaseAgeGatingPlatformAdapter::pendingEligibilityTaskCompletionSource().reset();
    BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource().reset();
  }

  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    // Pumps main-thread work until the task ends or the harness gives up. The task is a handle to
    // shared state, so the caller's own copy shows the result too.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "never answered";
    return task;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::FakeAgeSignals> signals = std::make_shared<Engine::FakeAgeSignals>();
};

TEST(AgeGatingResultTest, ThePluginsAnswerDecidesTheDenialOnlyWhenEligibleAndWithoutError) {
  struct Case {
    const char* json;
    AgeGatingDeclaredStatus status;
    bool denied;
    bool shouldBeDenied;
  };
  // The verdict needs three things at once: isDenied, isEligible and an empty errorMessage. The
  // second row is denied but carries the error x, so access stays open; the third has a null
  // message, which reads as empty, so denial stands. The last row lacks isEligible, which keeps
  // its default of false and blocks the denial.
  const std::vector<Case> cases = {
      {R"({"declaredStatus":1,"isEligible":true,"isDenied":true,"lowerAge":13,"upperAge":15})",
       AgeGatingDeclaredStatus::Shared, true, true},
      {R"({"declaredStatus":1,"isEligible":true,"isDenied":true,"errorMessage":"x"})", AgeGatingDeclaredStatus::Shared,
       true, false},
      {R"({"declaredStatus":1,"isEligible":true,"isDenied":true,"errorMessage":null})", AgeGatingDeclaredStatus::Shared,
       true, true},
      {R"({"declaredStatus":2,"isEligible":true})", AgeGatingDeclaredStatus::Declined, false, false},
      {R"({"isDenied":true})", AgeGatingDeclaredStatus::Unknown, true, false},
  };
  for (const auto& c : cases) {
    auto result = ParseAgeGatingResult(c.json);
    EXPECT_EQ(result.declaredStatus, c.status) << c.json;
    EXPECT_EQ(result.isDenied, c.denied) << c.json;
    EXPECT_EQ(result.shouldBeDeniedAccess(), c.shouldBeDenied) << c.json;
  }
  auto full = ParseAgeGatingResult(cases[0].json);
  EXPECT_EQ(full.lowerAge, 13);
  EXPECT_EQ(full.upperAge, 15);
  std::string error;
  EXPECT_FALSE(full.TryGetError(error));
  EXPECT_TRUE(ParseAgeGatingResult(cases[1].json).TryGetError(error));
  EXPECT_EQ(error, "x");

  // Four kinds of unreadable answer: no JSON, a string where a number belongs, a number beyond 32
  // bits, and an array instead of an object. 4294967296 is 2 to the power 32 and would wrap to 0
  // if cut to 32 bits, so the error text, not lowerAge, shows that it was refused.
  for (const char* bad : {"not json", R"({"lowerAge":"13"})", R"({"lowerAge":4294967296})", "[1]"}) {
    auto result = ParseAgeGatingResult(bad);
    EXPECT_EQ(result.errorMessage.rfind("Unable to parse AgeGatingResult. ex=", 0), 0u) << bad;
    // Longer than the fixed prefix means that a reason was added after it.
    EXPECT_GT(result.errorMessage.size(), std::string("Unable to parse AgeGatingResult. ex=").size()) << bad;
    EXPECT_FALSE(result.shouldBeDeniedAccess()) << bad;
    EXPECT_EQ(result.lowerAge, 0) << bad;
  }
}

TEST_F(AgeGatingTest, CallersShareOneNativeRequestAnsweredOnThePluginsThread) {
  AgeGatingManager manager;
  EXPECT_EQ(signals->Creations(), 1u) << "the plugin is made with the manager";
  EXPECT_TRUE(signals->Calls().empty()) << "asked only on demand";
  auto first = manager.GetAgeGatingAsync();
  auto second = manager.GetAgeGatingAsync();
  // Neither task has been answered yet, so the second caller has joined the first one's request.
  ASSERT_EQ(signals->Calls().size(), 1u);
  EXPECT_EQ(signals->Calls()[0].minimumAge, 13);
  EXPECT_EQ(signals->Calls()[0].testMode, 0);
  EXPECT_TRUE(signals->Calls()[0].hasCallback);

  ASSERT_TRUE(signals->AnswerOnAnotherThread(R"({"declaredStatus":1,"isEligible":true,"lowerAge":16,"upperAge":17})"));
  // The answer has been delivered, but the task ends only when Await pumps the main thread.
  EXPECT_FALSE(first.IsCompleted()) << "completed on the main thread";
  Await(first);
  Await(second);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  // Compares the shared pointers, so two equal but separate results would fail here.
  EXPECT_EQ(first.Result(), second.Result()) << "the same result object";
  EXPECT_EQ(first.Result()->lowerAge, 16);
  EXPECT_EQ(manager.GetAgeGatingAsync().Result(), first.Result());
  EXPECT_EQ(signals->Calls().size(), 1u);
  EXPECT_TRUE(BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource() == std::nullopt);

  auto availability = manager.GetAgeGatingAvailabilityAsync();
  // Complete without pumping, since eligibility on Android needs no native answer.
  ASSERT_TRUE(availability.IsCompletedSuccessfully());
  EXPECT_TRUE(availability.Result()->isEligible);
}

TEST_F(AgeGatingTest, AnUnreadableAnswerIsAResultNotAFailure) {
  AgeGatingManager manager;
  auto task = manager.GetAgeGatingAsync();
  signals->Answer("not json");
  // A parse error travels inside the result, so the task succeeds and callers must look at
  // errorMessage rather than expect an exception.
  ASSERT_TRUE(Await(task).IsCompletedSuccessfully());
  EXPECT_EQ(task.Result()->errorMessage.rfind("Unable to parse AgeGatingResult. ex=", 0), 0u);
  EXPECT_FALSE(task.Result()->shouldBeDeniedAccess());
}

TEST_F(AgeGatingTest, WithoutAPluginEveryCallGetsTheSameFailure) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"no activity", [] { Engine::AndroidActivity::SetCurrent(nullptr); }},
      {"no plugin class", [] { Engine::AgeGatingAndroidPluginClass().Install(nullptr); }},
      {"the plugin cannot be made", [this] { signals->creationFailure = "ClassNotFoundException"; }},
  };
  // Each round restores the activity, the plugin class and creationFailure before breaking one of
  // them, so that a case does not inherit the previous fault. The break must come before the
  // manager is made, because that is when the plugin is created; the console capture starts
  // earlier still, to catch the error logged there.
  for (const auto& c : cases) {
    Engine::ConsoleCapture console;
    Engine::AndroidActivity::Reset();
    Engine::AgeGatingAndroidPluginClass().Install(signals);
    signals->creationFailure.reset();
    c.arrange();
    AgeGatingManager manager;
    auto first = manager.GetAgeGatingAsync();
    ASSERT_TRUE(first.IsFaulted()) << c.name;
    EXPECT_THROW(std::rethrow_exception(first.Exception()), Engine::InvalidOperationException) << c.name;
    auto again = manager.GetAgeGatingAsync();
    ASSERT_TRUE(again.IsFaulted()) << c.name;
    // Equal exception pointers refer to one exception object; a second attempt would have thrown a
    // new one.
    EXPECT_EQ(again.Exception(), first.Exception()) << c.name << ": the lazy task keeps its failure";
    EXPECT_FALSE(console.Texts(Engine::LogType::Error).empty()) << c.name;
    EXPECT_TRUE(BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource() == std::nullopt) << c.name;
  }
  EXPECT_TRUE(signals->Calls().empty());
}

// A platform that cannot answer age requests.
class IneligibleAdapter final : public BaseAgeGatingPlatformAdapter {
 public:
  int ageRequests = 0;

 protected:
  void ExecuteNativeGetAgeGatingEligibility() override {
    auto result = std::make_shared<AgeGatingIsEligibleResult>();
    result->isEligible = false;
    result->errorMessage = "API level 33 needed";
    // Works on a copy of the pending source, because completing it resumes the waiters, and they
    // clear the original.
    if (auto pending = pendingEligibilityTaskCompletionSource()) pending->TrySetResult(result);
  }
  // Counts without answering, so an age request made by mistake would also leave the task
  // incomplete.
  void ExecuteNativeGetAgeGating(std::int32_t) override { ++ageRequests; }
};

TEST_F(AgeGatingTest, AnIneligibleDeviceGetsAnExplainedResultWithoutAnAgeRequest) {
  Engine::ConsoleCapture console;
  auto adapter = std::make_shared<IneligibleAdapter>();
  AgeGatingManager manager(adapter);
  auto task = manager.GetAgeGatingAsync();
  // The adapter answers inside the call, so the chain from eligibility to the final result ends
  // without pumping.
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result()->errorMessage, "DeclaredAgeRange not supported on device or OS version. | API level 33 needed");
  EXPECT_FALSE(task.Result()->isEligible);
  EXPECT_FALSE(task.Result()->shouldBeDeniedAccess());
  EXPECT_EQ(adapter->ageRequests, 0);
  EXPECT_TRUE(Contains(console.Texts(Engine::LogType::Error), "Error while fetch age gating eligibility: API level 33 needed"));
}

TEST_F(AgeGatingTest, TheEditorAnswersSharedAtTheMinimumAge) {
  AgeGatingManager manager(std::make_shared<EditorAgeGatingPlatformAdapter>());
  auto task = manager.GetAgeGatingAsync();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result()->declaredStatus, AgeGatingDeclaredStatus::Shared);
  // The manager passes its minimum age of 13, and the editor adapter returns it as both bounds.
  EXPECT_EQ(task.Result()->lowerAge, 13);
  EXPECT_EQ(task.Result()->upperAge, 13);
  EXPECT_FALSE(task.Result()->shouldBeDeniedAccess());
}

// The headless platform's plugin class answers through the Android adapter exactly as the editor
// adapter answers, and a boot with it writes no error line.
TEST_F(AgeGatingTest, TheHeadlessPlatformAnswersAsTheEditorWithoutAnError) {
  Engine::ConsoleCapture console;
  // Replaces the fixture's fake before the manager is made, so the Android adapter creates its
  // plugin from the headless class.
  Engine::AgeGatingAndroidPluginClass().Install(std::make_shared<Engine::HeadlessAgeSignals>());
  AgeGatingManager headless;
  auto task = Await(headless.GetAgeGatingAsync());
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  AgeGatingManager editor(std::make_shared<EditorAgeGatingPlatformAdapter>());
  // The source is shared between adapters; with it empty, the editor adapter has to run its own
  // native step instead of joining an older request.
  BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource().reset();
  auto expected = editor.GetAgeGatingAsync();
  ASSERT_TRUE(expected.IsCompletedSuccessfully());
  const auto& got = *task.Result();
  const auto& want = *expected.Result();
  EXPECT_EQ(got.isEligible, want.isEligible);
  EXPECT_EQ(got.declaredStatus, want.declaredStatus);
  EXPECT_EQ(got.lowerAge, want.lowerAge);
  EXPECT_EQ(got.upperAge, want.upperAge);
  EXPECT_EQ(got.isDenied, want.isDenied);
  std::string error;
  EXPECT_FALSE(got.TryGetError(error)) << error;
  // The capture began before the manager was made, so errors from creating the plugin would show
  // here as well.
  EXPECT_TRUE(console.Texts(Engine::LogType::Error).empty());
  EXPECT_TRUE(console.Texts(Engine::LogType::Exception).empty());
}

}  // namespace
}  // namespace Orvex::Consent
