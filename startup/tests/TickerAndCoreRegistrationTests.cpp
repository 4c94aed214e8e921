/*
 * Drives the once-per-second ticker with a pinned device clock, then checks what the core
 * registrators put into the dependency container. In the ticker tests, listeners append their name
 * and second to one list, so a single comparison shows who ticked, when and in what order. The
 * registration tests refill the process-wide container for each test and end with a real request
 * to a local server, whose time must reach the clock service. The server time offset belongs to a
 * process-wide object too, so tests that depend on it or change it set it back to 0.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "startup/TimestampTickerApplicationStateListener.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "tools/standin/StandInServer.h"

using namespace Orvex;
using VNT::Startup::TimestampTickerApplicationStateListener;

namespace {

// Points at the running test's list from SetUp to TearDown and is null otherwise, so a
// NamedListener may tick only in between.
std::vector<std::string>* g_ticks = nullptr;

class NamedListener : public Core::ITimestampTickListener {
 public:
  explicit NamedListener(std::string name, std::function<void()> also = {}) : name_(std::move(name)), also_(std::move(also)) {}
  // Records first and runs the extra action afterwards, so a listener that throws still leaves its
  // entry. The second is cut to two digits: 1'700'000'000 gives "a@0", one second later "a@1".
  void Tick(std::int64_t timestamp) override {
    g_ticks->push_back(name_ + "@" + std::to_string(timestamp % 100));
    if (also_) also_();
  }

 private:
  std::string name_;
  std::function<void()> also_;
};

class TickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ticks = &ticks;
    // The offset outlives a test, and one left by another test would shift the recorded seconds.
    Core::Singleton<Core::ServerDateTime>::Instance()->UpdateServerTimeOffset(0);
    ticker = Engine::GameObject::Create("ticker")->AddComponent<TimestampTickerApplicationStateListener>();
  }
  void TearDown() override { g_ticks = nullptr; }

  Engine::Testing::EngineHarness engine;
  // Time moves only through AdvanceSeconds, so frames run between two calls all fall in the same
  // second.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc)};
  std::vector<std::string> ticks;
  std::shared_ptr<TimestampTickerApplicationStateListener> ticker;
};

}  // namespace

TEST_F(TickerTest, AlwaysListenersTickOncePerNewSecondAndMainMenuOnesOnlyWhileItRuns) {
  ticker->AddListener(Core::TimestampTickerUpdateMode::Always, std::make_shared<NamedListener>("a"));
  ticker->AddListener(Core::TimestampTickerUpdateMode::MainMenu, std::make_shared<NamedListener>("m"));
  engine.RunFrames(3);  // one second, three frames
  EXPECT_EQ(ticks, (std::vector<std::string>{"a@0"}));
  clock.AdvanceSeconds(1);
  ticker->OnApplicationMainMenuStarted();
  engine.RunFrames(2);
  // Two frames in the new second give one tick per listener, with the Always listener ahead of the
  // MainMenu one.
  EXPECT_EQ(ticks, (std::vector<std::string>{"a@0", "a@1", "m@1"}));
  ticker->OnApplicationMainMenuPaused();
  clock.AdvanceSeconds(1);
  engine.RunFrames(1);
  // MainMenu ticks come after Always ticks, so a tick of "m" in the paused state would be the last
  // entry here.
  EXPECT_EQ(ticks.back(), "a@2");
}

TEST_F(TickerTest, ListenerAddedDuringAPassTicksInItAndAFailureEndsThePass) {
  auto late = std::make_shared<NamedListener>("late");
  auto adder = std::make_shared<NamedListener>("adder", [this, late] {
    // The size is 1 only for the first entry after the list is empty. That keeps later ticks from
    // adding the listener again, but ticks.clear() below makes the condition true once more.
    if (ticks.size() == 1) ticker->AddListener(Core::TimestampTickerUpdateMode::Always, late);
  });
  ticker->AddListener(Core::TimestampTickerUpdateMode::Always, adder);
  engine.RunFrames(1);
  EXPECT_EQ(ticks, (std::vector<std::string>{"adder@0", "late@0"}));

  auto thrower = std::make_shared<NamedListener>("thrower", [] { throw Engine::InvalidOperationException("tick failed"); });
  // Removed and added again so that it stands behind the thrower. Listeners tick in the order they
  // were added, and the test needs one that the failure cuts off.
  ticker->RemoveListener(late);
  ticker->AddListener(Core::TimestampTickerUpdateMode::Always, thrower);
  ticker->AddListener(Core::TimestampTickerUpdateMode::Always, late);
  ticks.clear();
  clock.AdvanceSeconds(1);
  Engine::ConsoleCapture console;
  engine.RunFrames(1);
  EXPECT_EQ(ticks, (std::vector<std::string>{"adder@1", "thrower@1"}));
  // The exception ends in the console as a single entry and does not escape from the frame into
  // the test.
  EXPECT_EQ(console.Texts(Engine::LogType::Exception).size(), 1u);
}

// ---- Core registration --------------------------------------------------------------------------

namespace {
class CoreRegistrationTest : public ::testing::Test {
 protected:
  // The container is shared by the process and refuses a second registration, so it is emptied
  // before the registrators run.
  void SetUp() override {
    auto& c = Core::DependencyContainer::Instance();
    c.ClearAll();
    Actions::OrvexCoreDependencyRegistrator().Register(c);
    Actions::OrvexCoreScriptableActionHandlerRegistrator().RegisterHandlers(c);
  }
  void TearDown() override { Core::DependencyContainer::Instance().ClearAll(); }
  Engine::Testing::EngineHarness engine;
};
}  // namespace

TEST_F(CoreRegistrationTest, SharedServicesAreTheProcessWideOnes) {
  auto& c = Core::DependencyContainer::Instance();
  EXPECT_EQ(c.Resolve<Core::IMessageBus>(), Core::MessageBus::Default());
  EXPECT_EQ(c.Resolve<Core::IServerDateTime>(),
            std::static_pointer_cast<Core::IServerDateTime>(Core::Singleton<Core::ServerDateTime>::Instance()));
  // Player preferences are built anew for each Resolve, while the cache on the next line is one
  // shared instance.
  EXPECT_NE(c.Resolve<Core::IPlayerPrefWrapper>(), c.Resolve<Core::IPlayerPrefWrapper>());
  EXPECT_EQ(c.Resolve<Core::ICache>(), c.Resolve<Core::ICache>());
  EXPECT_THROW(Actions::OrvexCoreDependencyRegistrator().Register(c), Engine::ArgumentException);
}

TEST_F(CoreRegistrationTest, ServerTimeAheadOfTheDeviceBecomesTheClockOffsetEndToEnd) {
  // Pinning the device time makes the difference to the server exactly 1'000'000 s; with a running
  // clock the equality below could miss by a second.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc)};
  VNT::Tools::StandInServer server{{"c", "s"}};
  server.Start();
  server.SetServerTime(1'700'000'000 + 1'000'000);
  auto api = Core::ApiClient::Create("c", "s", server.BaseUrl(), 1,
                                     std::make_shared<Core::TokenDataSource>(std::make_shared<Core::PlayerPrefWrapper>()),
                                     std::make_shared<Core::ApiRequestFactory>(), Core::MessageBus::Default(), "u");
  server.Script("GET", "api/v1/ping", {200, {}, "{}"});
  auto task = api->GetAsync<nlohmann::ordered_json>("api/v1/ping");
  // The request completes while the engine is pumped, so the test runs frames until the task is
  // done instead of blocking on it.
  ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
  auto clockService = Core::DependencyContainer::Instance().Resolve<Core::IServerDateTime>();
  EXPECT_EQ(clockService->GetCurrentTimestamp(), 1'700'000'000 + 1'000'000);
  // The offset lives in the process-wide clock object, which the container's ClearAll in TearDown
  // does not reset.
  clockService->UpdateServerTimeOffset(0);
}
