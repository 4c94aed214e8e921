/*
 * Runs ConsentManager against a fake consent SDK and a fake advertising-id client, both installed
 * in engine-wide slots that the fixture fills before each test and empties after it. A test starts
 * a request on the manager, plays the SDK's part by finishing or failing it, then checks the
 * returned tasks and what a subscriber heard on the default message bus. TamselBridge holds the
 * facade between manager and SDK as shared state, so it is reset whenever the SDK, platform or
 * activity underneath changes. Tests that give no answer themselves expect tasks that are complete
 * as soon as they are returned.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FakeAdvertisingIdClient.h"
#include "engine/platform/FakeConsentSdk.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/container/Singleton.h"
#include "framework/services/consent/ConsentManager.h"
#include "framework/services/consent/ConsentUpdateMessage.h"
#include "framework/services/consent/agegating/AgeGatingManager.h"
#include "framework/services/consent/bootstrap/OrvexConsentDependencyRegistrator.h"
#include "framework/services/consent/tamsel/TamselBridge.h"
#include "framework/services/consent/tamsel/EditorTamselSdkFacade.h"

namespace Orvex::Consent {
namespace {

// Keeps the answer and the delivering thread of each message, in order of arrival. Both vectors
// grow together, so the same index in each belongs to one message. Comparing them whole also
// catches a message published twice.
class ConsentRecorder : public Core::ISubscriber<ConsentUpdateMessage> {
 public:
  std::vector<bool> heard;
  std::vector<std::thread::id> threads;
  void OnMessage(const ConsentUpdateMessage& m) override {
    heard.push_back(m.isAccepted);
    threads.push_back(std::this_thread::get_id());
  }
};

// Matches a part of a line, so a test passes whatever prefix or detail surrounds the expected
// text.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

class ConsentTest : public ::testing::Test {
 protected:
  // The member initializers below have run by now, so the fakes exist when they are installed. The
  // bridge is reset after the installs so that no facade from an earlier test stays in use.
  ConsentTest() {
    Engine::AndroidActivity::Reset();
    Engine::ConsentSdk().Install(sdk);
    Engine::AdvertisingIdClient().Install(ids);
    TamselBridge::Reset();
    Core::MessageBus::Default()->Subscribe(recorder);
  }
  // This body runs before the members are destroyed, so the fakes and the engine harness are still
  // alive while the shared slots are emptied.
  ~ConsentTest() override {
    TamselBridge::Reset();
    Engine::ConsentSdk().Install(nullptr);
    Engine::AdvertisingIdClient().Install(nullptr);
    Engine::AndroidActivity::Reset();
    Core::DependencyContainer::Instance().ClearAll();
  }

  // Declared first, so the harness is built before the fakes, the manager and the recorder, and
  // destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::FakeConsentSdk> sdk = std::make_shared<Engine::FakeConsentSdk>();
  std::shared_ptr<Engine::FakeAdvertisingIdClient> ids = std::make_shared<Engine::FakeAdvertisingIdClient>();
  std::shared_ptr<ConsentManager> manager = std::make_shared<ConsentManager>();
  std::shared_ptr<ConsentRecorder> recorder = std::make_shared<ConsentRecorder>();
};

TEST_F(ConsentTest, CallersShareOneRequestAndItsAnswerCompletesOnTheMainThread) {
  auto first = manager->GetConsentAsync();
  auto second = manager->GetConsentAsync();
  EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"setup(false)", "requestConsentIfRequired"}));
  EXPECT_EQ(sdk->ActivityNames()[1], Engine::AndroidActivity::Current()->Name());
  EXPECT_FALSE(first.IsCompleted());

  // The answer comes in on a foreign thread. Both tasks stay open until PumpUntil lets the main
  // thread run what was handed to it.
  ASSERT_TRUE(sdk->FinishRequestOnAnotherThread(true));
  EXPECT_FALSE(first.IsCompleted()) << "handed to the main thread, not completed on the SDK's";
  ASSERT_TRUE(engine.PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  // Two callers waited, but the single answer is published once.
  EXPECT_EQ(recorder->heard, std::vector<bool>{true});
  EXPECT_EQ(recorder->threads, std::vector<std::thread::id>{std::this_thread::get_id()});

  // With an answer already known the task comes back complete, without any pumping, and the SDK is
  // not asked again.
  auto later = manager->GetConsentAsync();
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_TRUE(later.Result());
  EXPECT_EQ(sdk->CountOf("requestConsentIfRequired"), 1u) << "no second request";
}

// An update replaces the known answer as soon as it starts, not when it ends. A get made in
// between joins the pending update: the first answer was true, yet both tasks end with the
// update's false.
TEST_F(ConsentTest, AfterAnUpdateEveryoneGetsTheUpdatesAnswer) {
  manager->GetConsentAsync();
  sdk->FinishRequest(true);
  auto update = manager->UpdateConsentAsync();
  EXPECT_EQ(sdk->CountOf("manageConsent"), 1u);
  auto get = manager->GetConsentAsync();
  EXPECT_FALSE(get.IsCompleted()) << "the update's request, not the first answer";
  sdk->FinishManage(false);
  ASSERT_TRUE(update.IsCompleted() && get.IsCompleted());
  EXPECT_FALSE(update.Result());
  EXPECT_FALSE(get.Result());
  EXPECT_EQ(recorder->heard, (std::vector<bool>{true, false}));
}

// The parameters are taken by value because a coroutine keeps its own copies across suspensions. A
// reference could dangle once the caller's full expression has ended, as the task passed in is a
// temporary.
Engine::Task<bool> UpdateAfter(std::shared_ptr<ConsentManager> manager, Engine::Task<bool> first) {
  co_await first;
  bool updated = co_await manager->UpdateConsentAsync();
  co_return updated;
}

TEST_F(ConsentTest, ACallerMayStartAnUpdateAsSoonAsTheFirstAnswerArrives) {
  auto chained = UpdateAfter(manager, manager->GetConsentAsync());
  sdk->FinishRequest(true);
  // FinishRequest resumes the coroutine before it returns, so the update starts while the first
  // answer is still being delivered. The manager must have finished with the old request by the
  // time it completes the task, or this nested call would meet stale state.
  EXPECT_EQ(sdk->CountOf("manageConsent"), 1u) << "resumed inside the answer";
  sdk->FinishManage(false);
  ASSERT_TRUE(chained.IsCompletedSuccessfully());
  EXPECT_FALSE(chained.Result());
  EXPECT_EQ(recorder->heard, (std::vector<bool>{true, false}));
}

// A caller needs no error path: the task succeeds with false, and subscribers hear that false like
// any other answer.
TEST_F(ConsentTest, AnSdkFailureIsARefusalNotAnError) {
  auto task = manager->GetConsentAsync();
  sdk->FailRequest(3, "network");
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(task.Result());
  EXPECT_EQ(recorder->heard, std::vector<bool>{false});
}

TEST_F(ConsentTest, TheModeComesFromTheSdkUnlessConsentIsNotRequired) {
  struct Case {
    std::int32_t status;
    std::map<std::string, std::int32_t> mode;
    bool required;
    ConsentMode expected;
  };
  // Only a value of 1 turns a flag on: the 2 for adStorage in the second row gives false. A key
  // that is absent gives false too, as adPersonalization does in the first row. The last row has
  // an empty map but expects four times true, because consent that isn't required overrides the
  // SDK's mode.
  const std::vector<Case> cases = {
      {2, {{"analyticsStorage", 1}, {"adStorage", 0}, {"adUserData", 1}}, true, ConsentMode(true, false, true, false)},
      {3, {{"analyticsStorage", 1}, {"adStorage", 2}, {"adUserData", 1}, {"adPersonalization", 1}}, true,
       ConsentMode(true, false, true, true)},
      {0, {{"adPersonalization", 1}}, true, ConsentMode(false, false, false, true)},
      {1, {}, false, ConsentMode(true, true, true, true)},
  };
  manager->GetConsentAsync();
  // The same manager serves all rows, so status and mode must be read from the SDK on each call; a
  // remembered value would fail from the second row on.
  for (const auto& c : cases) {
    sdk->status = c.status;
    sdk->mode = c.mode;
    EXPECT_EQ(manager->IsConsentRequired(), c.required) << c.status;
    EXPECT_EQ(manager->GetConsentMode(), c.expected) << c.status;
  }
}

TEST_F(ConsentTest, WithoutAFacadeOrAnActivityARequestIsAnsweredAtOnceWithARefusal) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"no SDK in the build", [] { Engine::ConsentSdk().Install(nullptr); },
       "Typename wasn't null, but type couldn't be found - failed to build Tamsel SDK Facade"},
      {"unsupported platform", [] { Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer); },
       "Unsupported platform - failed to build Tamsel SDK Facade"},
      {"no activity", [] { Engine::AndroidActivity::SetCurrent(nullptr); }, "Could not request consent - activity is null"},
  };
  for (const auto& c : cases) {
    // One capture per row, so a message logged by an earlier row can't satisfy the check of this
    // one.
    Engine::ConsoleCapture console;
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Engine::AndroidActivity::Reset();
    Engine::ConsentSdk().Install(sdk);
    TamselBridge::Reset();
    // Runs after the defaults are restored and the bridge is reset, so each row breaks exactly one
    // condition and the next facade is built under it.
    c.arrange();
    // A new manager per row, since one that already holds an answer would return it without trying
    // the facade again.
    auto fresh = std::make_shared<ConsentManager>();
    auto task = fresh->GetConsentAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.name << ": the splash would wait for ever";
    EXPECT_FALSE(task.Result()) << c.name;
    EXPECT_TRUE(fresh->IsConsentRequired()) << c.name << ": Unknown";
    EXPECT_EQ(fresh->GetConsentMode(), ConsentMode(false, false, false, false)) << c.name;
    EXPECT_TRUE(Contains(console.Texts(Engine::LogType::Error), c.logged)) << c.name;
  }
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  // In the last row the SDK is installed and only the activity is absent, so this also shows that
  // the activity is checked before the request is sent.
  EXPECT_EQ(sdk->CountOf("requestConsentIfRequired"), 0u);
}

TEST_F(ConsentTest, TheEditorFacadeAnswersAtOnceWithItsSetting) {
  Engine::ConsoleCapture console;
  auto editor = std::make_shared<EditorTamselSdkFacade>();
  // Set before the manager's first call, so the request goes to this facade and not to the
  // installed fake SDK.
  TamselBridge::SetFacade(editor);
  auto task = manager->GetConsentAsync();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(task.Result());
  // Changed after the first answer of false: the update has to read the setting again to give
  // true.
  editor->ConsentGiven = true;
  auto update = manager->UpdateConsentAsync();
  ASSERT_TRUE(update.IsCompletedSuccessfully());
  EXPECT_TRUE(update.Result());
  EXPECT_TRUE(manager->IsConsentRequired());
  EXPECT_TRUE(Contains(console.Texts(Engine::LogType::Log), "Tamsel SDK is not supported on Editor"));
}

TEST_F(ConsentTest, TheAdvertisingIdIsReadAtOnceAndNeverFailsOrShowsInTheLog) {
  Engine::ConsoleCapture console;
  ids->id = "38400000-8cf0-11bd-b23e-10b96e40000d";
  auto id = manager->GetAdvertisingIdentifierAsync();
  ASSERT_TRUE(id.IsCompletedSuccessfully());
  EXPECT_EQ(id.Result(), ids->id);
  EXPECT_EQ(ids->Threads(), std::vector<std::thread::id>{std::this_thread::get_id()});

  // The id stays set while the client fails, so an empty result shows that the failure decides and
  // the old id is not handed out.
  ids->failure = "Google Play services not available";
  auto failed = manager->GetAdvertisingIdentifierAsync();
  ASSERT_TRUE(failed.IsCompletedSuccessfully());
  EXPECT_EQ(failed.Result(), "");
  Engine::AdvertisingIdClient().Install(nullptr);
  EXPECT_EQ(manager->GetAdvertisingIdentifierAsync().Result(), "");
  // One error for the failing client and one for the absent one; the successful read adds none.
  EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 2u);
  // Goes through entries of every log type, not just errors, because the id must not appear in an
  // ordinary message either.
  for (const auto& entry : console.Entries()) EXPECT_EQ(entry.text.find(ids->id), std::string::npos);
}

TEST_F(ConsentTest, TheRegistratorRegistersTheOneManagerOfEach) {
  auto& container = Core::DependencyContainer::Instance();
  OrvexConsentDependencyRegistrator().Register(container);
  // Compares pointers: code that resolves from the container and code that uses the singleton must
  // share one object, or each would hold its own consent state.
  EXPECT_EQ(container.Resolve<IConsentManager>(), Core::Singleton<ConsentManager>::Instance());
  EXPECT_EQ(container.Resolve<IAgeGatingManager>(), Core::Singleton<AgeGatingManager>::Instance());
}

}  // namespace
}  // namespace Orvex::Consent
