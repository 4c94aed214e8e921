/*
 * Drives application state listeners by hand, without running the application. The tests create a
 * listener as a component on a fresh game object, call lifecycle methods on it in a chosen order,
 * and then check the ticks, routed links, stored values, console lines or crash metadata that
 * result. Input arrives through the simulated frames and device clock, DeepLinks and the default
 * MessageBus. The clock offset, bus, container, launch URL, log channels and task handler are
 * reached through static calls and can outlast one test, so fixtures set them up or put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/DeeplinkApplicationStateListener.h"
#include "startup/DependencyContainerApplicationStateListener.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/UserSessionVariable.h"
#include "startup/UtilApplicationStateListener.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/UnobservedTaskErrors.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/CredentialStore.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/net/HTTPRequest.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

using namespace VNT::Startup;
using Orvex::Core::DependencyContainer;
using Orvex::Core::MessageBus;

namespace {

// Each call creates its own game object, so listeners made in one test do not share one. Only the
// component is handed back, and the test steers it through that pointer.
template <class T>
std::shared_ptr<T> Make(const char* name = "listener") {
  return Engine::GameObject::Create(name)->AddComponent<T>();
}

// --- Ticker --------------------------------------------------------------------------------

class Counting : public Orvex::Core::ITimestampTickListener {
 public:
  // Keeping the timestamps, not just a count, lets a test check both how often the ticker fired
  // and which second it reported.
  void Tick(std::int64_t timestamp) override { ticks.push_back(timestamp); }
  std::vector<std::int64_t> ticks;
};

// The clock starts at a fixed UTC second and moves only when a test advances it, so frames alone
// do not cross a second boundary.
class TickerListener : public ::testing::Test {
 protected:
  // With an offset of 0 the expected ticks can be written as the device clock's own Unix seconds.
  // The offset sits in a singleton, so a value set by an earlier test would otherwise shift them.
  void SetUp() override { Orvex::Core::Singleton<Orvex::Core::ServerDateTime>::Instance()->UpdateServerTimeOffset(0); }
  // Declared before the clock, so the engine is up when the clock override begins and is still up
  // when it ends.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc)};
};

TEST_F(TickerListener, TicksOncePerSecondChangeAndMainMenuListenersOnlyBetweenStartedAndPausedOrRestart) {
  auto ticker = Make<TimestampTickerApplicationStateListener>();
  auto always = std::make_shared<Counting>();
  auto menu = std::make_shared<Counting>();
  ticker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, always);
  ticker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, menu);
  engine.RunFrames(2);  // two frames in one second: one tick
  EXPECT_EQ(always->ticks, std::vector<std::int64_t>{1'700'000'000});
  clock.AdvanceSeconds(5);  // a jump: one tick, no catching up
  engine.RunFrames(2);
  EXPECT_EQ(always->ticks, (std::vector<std::int64_t>{1'700'000'000, 1'700'000'005}));
  EXPECT_TRUE(menu->ticks.empty());  // the load screen runs: no main menu yet

  // Pairs a lifecycle call with whether the MainMenu listener should tick in the second that
  // follows. The pointer is to a base class member, so one table can hold the different calls.
  struct Step {
    void (BaseApplicationStateListener::*call)();
    bool ticks;
  };
  // The order matters, because a step starts from the state the previous one left. The restart
  // comes while the menu is running, so it has something to stop, and the final start shows that
  // ticking can begin again after a restart.
  const Step steps[] = {{&BaseApplicationStateListener::OnApplicationMainMenuStarted, true},
                        {&BaseApplicationStateListener::OnApplicationMainMenuPaused, false},
                        {&BaseApplicationStateListener::OnApplicationMainMenuResumed, true},
                        {&BaseApplicationStateListener::OnApplicationRestart, false},
                        {&BaseApplicationStateListener::OnApplicationMainMenuStarted, true}};
  for (const auto& step : steps) {
    ((*ticker).*step.call)();
    // Ticks pile up over the steps, so the check is on the difference: the total goes 1, 1, 2, 2,
    // 3.
    const size_t before = menu->ticks.size();
    // A full second passes before the frame, so a missing tick comes from the lifecycle state and
    // not from an unchanged second.
    clock.AdvanceSeconds(1);
    engine.RunFrames(1);
    EXPECT_EQ(menu->ticks.size(), before + (step.ticks ? 1 : 0));
  }
}

TEST_F(TickerListener, RemovingAListenerAddedTwiceLeavesOneThatKeepsTicking) {
  auto ticker = Make<TimestampTickerApplicationStateListener>();
  auto listener = std::make_shared<Counting>();
  ticker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, listener);
  ticker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, listener);
  // Two registrations minus one removal must leave one. A count of 0 below would mean the second
  // add was ignored or both entries went; a count of 2 would mean nothing was removed.
  ticker->RemoveListener(listener);
  engine.RunFrames(1);
  EXPECT_EQ(listener->ticks.size(), 1u);
}

// --- Deep links ----------------------------------------------------------------------------

class RecordingRouter : public Orvex::Presentation::IRouter {
 public:
  // Filled by the string overload of Route alone; the other overrides just satisfy the interface
  // and leave no trace here.
  std::vector<std::string> routed;
  // Returning the same object keeps a chained call such as Force().Route(url) on this recorder.
  // The force itself is not recorded.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view url) override {
    routed.emplace_back(url);
    return *this;
  }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override {
    return *this;
  }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // An already completed task, so a caller that awaits it is not left waiting.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// Takes the router's place on the bus. A routing request carries a builder function, and running
// it against the recording router turns a published message into an entry in routed.
class RouterStandIn : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // A request may come without a builder; it is then ignored.
    if (message.builder) message.builder(router);
  }
  RecordingRouter router;
};

class DeeplinkListener : public ::testing::Test {
 protected:
  void SetUp() override { MessageBus::Default()->Subscribe(routerStandIn); }
  // The launch URL is set through a static call and could reach the next test, so it is reset
  // here.
  void TearDown() override { Engine::DeepLinks::SetLaunchUrl(""); }
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RouterStandIn> routerStandIn = std::make_shared<RouterStandIn>();
  // Must stay below routerStandIn: members are initialised in declaration order, and this
  // reference is bound through that pointer.
  std::vector<std::string>& routed = routerStandIn->router.routed;
};

TEST_F(DeeplinkListener, ALaunchLinkWaitsForTheMainMenuAndALinkThenIsRoutedAtOnce) {
  // Set before the listener exists, as it would be when a link opened the application.
  Engine::DeepLinks::SetLaunchUrl("vnt://shop");
  auto listener = Make<DeeplinkApplicationStateListener>();
  listener->OnApplicationWillStart();
  listener->OnApplicationDidStart();
  // Both start calls have run, yet the link is still held, because there is no main menu to show
  // it over.
  EXPECT_TRUE(routed.empty());
  EXPECT_EQ(listener->PendingDeeplinkUrl(), "vnt://shop");
  listener->OnApplicationMainMenuStarted();
  EXPECT_EQ(routed, std::vector<std::string>{"vnt://shop"});
  // Routing uses the link up, so a later menu start has nothing left to route a second time.
  EXPECT_EQ(listener->PendingDeeplinkUrl(), "");
  // No frame runs between this call and the check, so the link has to be routed inside Activate
  // itself.
  Engine::DeepLinks::Activate("vnt://inbox");
  EXPECT_EQ(routed, (std::vector<std::string>{"vnt://shop", "vnt://inbox"}));
}

TEST_F(DeeplinkListener, OfTwoLinksDuringAPauseOnlyTheSecondIsRoutedOnResume) {
  auto listener = Make<DeeplinkApplicationStateListener>();
  listener->OnApplicationWillStart();  // not launched by a link: nothing waits
  EXPECT_EQ(listener->PendingDeeplinkUrl(), "");
  listener->OnApplicationMainMenuStarted();
  listener->OnApplicationMainMenuPaused();
  Engine::DeepLinks::Activate("vnt://first");
  // There is one pending slot, not a queue: the second link replaces the first, which is lost.
  Engine::DeepLinks::Activate("vnt://second");
  EXPECT_TRUE(routed.empty());
  listener->OnApplicationMainMenuResumed();
  EXPECT_EQ(routed, std::vector<std::string>{"vnt://second"});
}

// --- Container listener ---------------------------------------------------------------------

TEST(ContainerListener, ARestartEmptiesTheCacheWithoutForwardingAndAnAccountDeletionWipesEverything) {
  Engine::Testing::EngineHarness engine;
  auto& container = DependencyContainer::Instance();
  auto cache = std::make_shared<Orvex::Core::InMemoryCache>();
  // The listener is not given the cache directly, so the registration is what connects the two.
  // The test keeps its own pointer to look inside afterwards, even once the container has let go.
  container.RegisterSingleton<Orvex::Core::ICache>(cache);
  container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(std::make_shared<Orvex::Core::PlayerPrefWrapper>());
  container.RegisterSingleton<Orvex::Core::IMessageBus>(MessageBus::Default());
  auto listener = Make<DependencyContainerApplicationStateListener>();
  auto child = Make<TimestampTickerApplicationStateListener>("child");
  listener->childApplicationStateListeners = {child};
  listener->OnApplicationWillStart();
  // Started directly, so the child's flag is set whether or not the parent passes its own start
  // on.
  child->OnApplicationMainMenuStarted();
  listener->OnApplicationMainMenuStarted();

  // The one-hour lifetime rules out expiry as the reason for the entry being gone after the
  // restart.
  cache->AddOrUpdate("user", std::string("cached"), std::chrono::hours(1));
  listener->OnApplicationRestart();
  EXPECT_FALSE(cache->TryGet<std::string>("user"));
  EXPECT_TRUE(listener->IsInMainMenu());  // neither the flag cleared ...
  EXPECT_TRUE(child->IsInMainMenu());     // ... nor the call forwarded

  // The restart removed the entry, so it is put back to give the account deletion something to
  // wipe.
  cache->AddOrUpdate("user", std::string("cached"), std::chrono::hours(1));
  Engine::PlayerPrefs::SetInt("com.quorvane.gdprconsent", 1);
  Engine::PlayerPrefs::SetString("cached_application_build_version", "b1");
  // The tokens go in before the client is made, and their keys end in the host of the client's
  // base URL. The assertion that the client is authenticated makes sure there is a signed-in state
  // to lose.
  Engine::ProtectedCredentials::Set("com.quorvane.accesstoken.api.vnt.invalid", "secret-access");
  Engine::ProtectedCredentials::Set("com.quorvane.refreshtoken.api.vnt.invalid", "secret-refresh");
  // The server client holds the signed-in token in memory; only the container keeps it.
  std::weak_ptr<Orvex::Core::ApiClient> client;
  {
    auto made = Orvex::Core::ApiClient::Create(
        "c", "s", "https://api.vnt.invalid/", 1,
        std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
        std::make_shared<Orvex::Core::ApiRequestFactory>(), MessageBus::Default(), "u");
    ASSERT_TRUE(made->IsAuthenticated());
    // Once the block ends, made is gone and the weak pointer does not own the client, so expiry
    // after the deletion proves that the container's reference was dropped.
    container.RegisterSingleton<Orvex::Core::IApiClient>(made);
    client = made;
  }
  // The listener is not called here; it has to react to the message on the bus.
  MessageBus::Default()->Publish(UserDeletedMessage{});
  EXPECT_FALSE(cache->TryGet<std::string>("user"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("com.quorvane.gdprconsent"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("cached_application_build_version"));
  EXPECT_FALSE(Engine::ProtectedCredentials::Get("com.quorvane.accesstoken.api.vnt.invalid"));
  EXPECT_FALSE(Engine::ProtectedCredentials::Get("com.quorvane.refreshtoken.api.vnt.invalid"));
  EXPECT_TRUE(client.expired()) << "no token left in memory";
  EXPECT_FALSE(container.IsRegistered(Engine::TypeOf<Orvex::Core::ICache>()));
  // The registrations go too, not just the data behind them, so resolving the bus from the
  // container now throws.
  EXPECT_THROW(container.Resolve<Orvex::Core::IMessageBus>(), Engine::ArgumentException);
  // Without a cache registration a restart deletes nothing and does not fail.
  EXPECT_NO_THROW(listener->OnApplicationRestart());
}

// --- Util listener --------------------------------------------------------------------------

class UtilListener : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::CrashReporter().Install(reporter);
    DependencyContainer::Instance().RegisterSingleton<IUser>(user);
    // The handler can be read only by replacing it: setting an empty one returns the current one,
    // which the next line puts straight back. TearDown needs it because the listener installs its
    // own.
    previousHandler = Engine::TaskScheduler::SetUnobservedTaskExceptionHandler({});
    Engine::TaskScheduler::SetUnobservedTaskExceptionHandler(previousHandler);
  }
  void TearDown() override {
    Engine::TaskScheduler::SetUnobservedTaskExceptionHandler(previousHandler);
    // Sets all the channel bits again, since the listener's start silences log output and later
    // tests would inherit that.
    Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(~0u));
    Engine::CrashReporter().Install(nullptr);
    DependencyContainer::Instance().ClearAll();
  }
  size_t ErrorCount() {
    size_t n = 0;
    // Adds 1 for an entry of a type other than Log, so warnings count here as well as errors.
    for (const auto& entry : console.Entries()) n += entry.type != Engine::LogType::Log;
    return n;
  }
  // Declared before the engine, so it is already capturing while the engine starts and still is
  // while it shuts down.
  Engine::ConsoleCapture console;
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::FakeCrashReporter> reporter = std::make_shared<Engine::FakeCrashReporter>();
  std::shared_ptr<UserSessionVariable> user = std::make_shared<UserSessionVariable>();
  Engine::TaskScheduler::UnobservedTaskExceptionHandler previousHandler;
};

TEST_F(UtilListener, AfterWillStartDebugLinesAreSilencedErrorsStayAndTheUserTagsCrashReports) {
  auto listener = Make<UtilApplicationStateListener>();
  listener->OnApplicationWillStart();
  listener->OnApplicationDidStart();
  // Drops whatever the start calls wrote, so the count below covers the three lines that follow.
  console.Clear();
  Orvex::Core::Log::Debug(Orvex::Core::LogChannel::General, "a debug line");
  Orvex::Core::Log::Warning(Orvex::Core::LogChannel::General, "a warning line");
  Orvex::Core::Log::Error(Orvex::Core::LogChannel::General, "an error line");
  // One entry out of three means the warning is silenced along with the debug line. The assertion
  // must stop the test on failure, because the next line reads entry 0.
  ASSERT_EQ(console.Entries().size(), 1u);
  EXPECT_NE(console.Entries()[0].text.find("an error line"), std::string::npos);

  auto model = std::make_shared<UserViewModel>();
  // Larger than 2147483647, so an id squeezed into a signed 32-bit integer on its way to the
  // report would come out as a different text.
  model->id = 4'000'000'123LL;
  // The user changes after the listener has started, so the tag has to come from following the
  // session variable, not from one read at start.
  user->SetCurrent(model);
  EXPECT_EQ(reporter->Metadata().at("uid"), "4000000123");
}

TEST_F(UtilListener, UnobservedTaskErrorsAreLoggedExceptTheFilteredKinds) {
  auto listener = Make<UtilApplicationStateListener>();
  listener->OnApplicationWillStart();
  struct Case {
    const char* name;
    std::exception_ptr error;
    bool logged;
  };
  // The first two share an exception type and differ in their text, so the type alone cannot
  // decide between them. The third is filtered although its text names no exception.
  const Case cases[] = {
      {"plain failure", std::make_exception_ptr(Engine::InvalidOperationException("boom")), true},
      {"decompression", std::make_exception_ptr(Engine::InvalidOperationException("inner ZlibException: bad block")), false},
      {"async request error", std::make_exception_ptr(Engine::HTTPTransportException("Connection reset")), false},
  };
  for (const auto& c : cases) {
    console.Clear();
    Engine::TaskCompletionSource<void> source;
    // Forgetting the task first leaves nobody to observe the failure, so the exception set next
    // goes to the unobserved handler. It must arrive there at once, since the count is read
    // without running a frame.
    source.Task().Forget();
    source.TrySetException(c.error);
    EXPECT_EQ(ErrorCount(), c.logged ? 1u : 0u) << c.name;
  }
}

}  // namespace
