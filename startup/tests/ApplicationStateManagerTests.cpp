/*
 * Drives ApplicationStateManager through the default message bus, pause notifications and an
 * injected device clock, and compares what a small tree of recording listeners hears with exact,
 * ordered lists. The recorders and the message watcher append to whichever vector g_calls points
 * at, so it must be set before a manager wakes. A restart shows up in two places: its listener
 * calls are in the list as soon as the request returns, while the load of "Session" is counted by
 * that scene's registered builder once frames have run. Failure tests let a chosen recorder throw
 * and follow the error to the publisher.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "startup/ApplicationStateManager.h"
#include "startup/BaseUserApplicationStateListener.h"
#include "startup/UserSessionVariable.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"

using namespace VNT::Startup;
using Orvex::Core::DependencyContainer;
using Orvex::Core::MessageBus;

namespace {

// Points at the running test's vector and owns nothing. It goes back to null when the test ends,
// and Note checks for that, so a listener that is called later records nothing.
std::vector<std::string>* g_calls = nullptr;

// Records "<name>.<call>(<isInMainMenu>)" after the base has run.
template <class Base>
class Recording : public Base {
 public:
  std::string name = "?";
  // Compared with the call text alone, without the listener's name or the flag: "menuLoaded", or
  // "didLoadUser#7" with the id included.
  std::string throwOn;
  // The entry is written before the throw, so a failing call still appears in the list. The flag
  // is read here, after the base call, and so shows the state the event left behind. The explicit
  // this-> is needed because the base class is a template parameter.
  void Note(const std::string& call) {
    if (g_calls) g_calls->push_back(name + "." + call + "(" + (this->IsInMainMenu() ? "menu" : "-") + ")");
    if (call == throwOn) throw std::runtime_error(name + " failed in " + call);
  }
  // The base passes the event on to the child listeners before this listener records its own call,
  // which puts a child ahead of its parent in the lists: "a1.willStart(-)", then "a.willStart(-)".
  void OnApplicationWillStart() override { Base::OnApplicationWillStart(); Note("willStart"); }
  void OnApplicationDidStart() override { Base::OnApplicationDidStart(); Note("didStart"); }
  void OnApplicationRestart() override { Base::OnApplicationRestart(); Note("restart"); }
  void OnApplicationWillLoadData() override { Base::OnApplicationWillLoadData(); Note("willLoadData"); }
  void OnApplicationDidLoadData() override { Base::OnApplicationDidLoadData(); Note("didLoadData"); }
  void OnApplicationDidForeground(bool willRestart) override {
    Base::OnApplicationDidForeground(willRestart);
    // Gives an entry with two pairs of brackets, the argument first and the menu flag second:
    // "a.didForeground(true)(-)" is a return that restarts, with the flag off.
    Note(willRestart ? "didForeground(true)" : "didForeground(false)");
  }
  void OnApplicationWillBackground() override { Base::OnApplicationWillBackground(); Note("willBackground"); }
  void OnApplicationMainMenuLoaded() override { Base::OnApplicationMainMenuLoaded(); Note("menuLoaded"); }
  void OnApplicationMainMenuStarted() override { Base::OnApplicationMainMenuStarted(); Note("menuStarted"); }
  void OnApplicationMainMenuPaused() override { Base::OnApplicationMainMenuPaused(); Note("menuPaused"); }
  void OnApplicationMainMenuResumed() override { Base::OnApplicationMainMenuResumed(); Note("menuResumed"); }
};

// The class names count: failure reports are expected to name a listener by its type, "Plain" or
// "UserListener", and not by its name field.
class Plain : public Recording<BaseApplicationStateListener> {};
class UserListener : public Recording<BaseUserApplicationStateListener> {
 public:
  void OnApplicationDidLoadUser(std::shared_ptr<UserViewModel> user) override {
    BaseUserApplicationStateListener::OnApplicationDidLoadUser(user);
    // The id is part of the call text, so a list shows which user was announced; -1 stands for a
    // null user.
    Note("didLoadUser#" + std::to_string(user ? user->id : -1));
  }
};

// Publishes the foreground message into the call list, to check where it comes.
class ForegroundWatcher : public Orvex::Core::ISubscriber<ApplicationForegroundMessage>,
                          public Orvex::Core::ISubscriber<ApplicationBackgroundMessage> {
 public:
  void OnMessage(const ApplicationForegroundMessage&) override { g_calls->push_back("ForegroundMessage"); }
  void OnMessage(const ApplicationBackgroundMessage&) override { g_calls->push_back("BackgroundMessage"); }
};

class ManagerTest : public ::testing::Test {
 protected:
  // The bus and the user variable are registered before any manager wakes, because the manager
  // looks for them while starting. Without a bus it gets no further than the will-start calls, as
  // ManagerWithoutBus shows.
  void SetUp() override {
    g_calls = &calls;
    DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(MessageBus::Default());
    DependencyContainer::Instance().RegisterSingleton<IUser>(user);
    MessageBus::Default()->Subscribe(watcher);
    Engine::SceneManager::RegisterScene("Main", [](Engine::Scene& scene) { Engine::GameObject::CreateInScene("main", scene); });
    Engine::SceneManager::RegisterScene("Session", [this](Engine::Scene& scene) {
      // Counts the times the scene is really built, not the requests to load it. The builder holds
      // the fixture's this, so the scene may be loaded only while the fixture lives.
      ++sessionLoads;
      // The scene carries its own manager: on a reload it must remove itself.
      auto object = Engine::GameObject::CreateInScene("manager copy", scene);
      object->SetActive(false);
      auto copy = object->AddComponent<ApplicationStateManager>();
      auto listener = Engine::GameObject::Create("copy listener", object.get())->template AddComponent<Plain>();
      // An entry that begins with "copy." would prove that the second manager had started instead
      // of giving way to the first.
      listener->name = "copy";
      copy->_listeners = {listener};
      object->SetActive(true);
    });
    Engine::SceneManager::LoadScene("Main");
  }
  // The container is shared by the whole process. Emptying it keeps this fixture's user and bus
  // out of the next test, and ManagerWithoutBus depends on finding no bus there.
  void TearDown() override {
    DependencyContainer::Instance().ClearAll();
    g_calls = nullptr;
  }

  template <class L>
  std::shared_ptr<L> Listener(const std::string& name, Engine::GameObject* parent) {
    auto listener = Engine::GameObject::Create(name, parent)->template AddComponent<L>();
    listener->name = name;
    return listener;
  }

  // A manager with listeners "a" (user listener, with child "a1", a user listener) and "b" (plain,
  // with child "b1", a user listener: it must never hear did load user).
  void MakeManager() {
    auto object = Engine::GameObject::Create("ApplicationStateManager");
    // Kept inactive until the last step: activation runs the start sequence, which needs the
    // listeners, their children and the initialized callback in place.
    object->SetActive(false);
    manager = object->AddComponent<ApplicationStateManager>();
    a = Listener<UserListener>("a", object.get());
    a1 = Listener<UserListener>("a1", object.get());
    b = Listener<Plain>("b", object.get());
    b1 = Listener<UserListener>("b1", object.get());
    // This list makes a1 a child of a, not the object hierarchy, where all four listener objects
    // sit directly under the manager's object.
    a->childApplicationStateListeners = {a1};
    b->childApplicationStateListeners = {b1};
    manager->_listeners = {a, b};
    manager->_onApplicationInitialized.Add([this] { calls.push_back("initialized"); });
    object->SetActive(true);
  }
  // The clock moves only between the two notifications, so the absence measured is exactly the
  // given time. Rounding matters because 59.999999 × 1e6 may land just below 59,999,999 as a
  // double, and cutting it off would lose a microsecond.
  void Away(double seconds) {
    Engine::Application::NotifyPause(true);
    clock.AdvanceMicroseconds(std::llround(seconds * 1e6));
    Engine::Application::NotifyPause(false);
  }
  // Returns the calls so far and leaves the list empty, so each check covers only what happened
  // since the one before.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // The engine is built first and destroyed last, after the clock, the listeners and the manager
  // declared below it.
  Engine::Testing::EngineHarness engine;
  // Starts at a fixed time and is moved by Away, so an absence of an hour costs the test no real
  // time.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc)};
  std::vector<std::string> calls;
  std::shared_ptr<UserSessionVariable> user = std::make_shared<UserSessionVariable>();
  std::shared_ptr<ForegroundWatcher> watcher = std::make_shared<ForegroundWatcher>();
  std::shared_ptr<ApplicationStateManager> manager;
  std::shared_ptr<UserListener> a, a1, b1;
  std::shared_ptr<Plain> b;
  int sessionLoads = 0;
};

std::shared_ptr<UserViewModel> UserWithId(int64_t id) {
  auto model = std::make_shared<UserViewModel>();
  model->id = id;
  return model;
}

}  // namespace

TEST_F(ManagerTest, ARunCallsEveryListenerInTreeOrderWithTheMainMenuFlagAfterEachCall) {
  MakeManager();
  // The first user to be set triggers did load user. It comes after the start calls here because
  // MakeManager has already run them.
  user->SetCurrent(UserWithId(7));
  user->SetCurrent(UserWithId(8));  // a later change is not a second did load user
  auto& bus = *MessageBus::Default();
  bus.Publish(ApplicationWillLoadDataMessage{});
  bus.Publish(ApplicationDidLoadDataMessage{});
  bus.Publish(ApplicationMainMenuLoadedMessage{});
  bus.Publish(ApplicationMainMenuStartedMessage{});
  bus.Publish(ApplicationMainMenuPausedMessage{});
  bus.Publish(ApplicationMainMenuResumedMessage{});
  // No device time passes between the two notifications, so the return is no restart and the flag
  // stays on to the end.
  Engine::Application::NotifyPause(true);  // the background leaves the flag alone
  Engine::Application::NotifyPause(false);

  // The whole list is compared, so an extra, missing or misplaced call fails the test. Each event
  // gives the same order, a1, a, b1, b: the manager's list from front to back, with children
  // before their parent.
  const std::vector<std::string> expected = {
      "a1.willStart(-)", "a.willStart(-)", "b1.willStart(-)", "b.willStart(-)", "initialized",
      "a1.didStart(-)", "a.didStart(-)", "b1.didStart(-)", "b.didStart(-)",
      // b1 sits under a plain listener: it never hears of the user.
      "a1.didLoadUser#7(-)", "a.didLoadUser#7(-)",
      "a1.willLoadData(-)", "a.willLoadData(-)", "b1.willLoadData(-)", "b.willLoadData(-)",
      "a1.didLoadData(-)", "a.didLoadData(-)", "b1.didLoadData(-)", "b.didLoadData(-)",
      "a1.menuLoaded(-)", "a.menuLoaded(-)", "b1.menuLoaded(-)", "b.menuLoaded(-)",
      // A child hears the call after its parent's own state changed... and records its own flag.
      "a1.menuStarted(menu)", "a.menuStarted(menu)", "b1.menuStarted(menu)", "b.menuStarted(menu)",
      "a1.menuPaused(-)", "a.menuPaused(-)", "b1.menuPaused(-)", "b.menuPaused(-)",
      "a1.menuResumed(menu)", "a.menuResumed(menu)", "b1.menuResumed(menu)", "b.menuResumed(menu)",
      "a1.willBackground(menu)", "a.willBackground(menu)", "b1.willBackground(menu)", "b.willBackground(menu)",
      "BackgroundMessage",
      "a1.didForeground(false)(menu)", "a.didForeground(false)(menu)", "b1.didForeground(false)(menu)",
      "b.didForeground(false)(menu)", "ForegroundMessage"};
  EXPECT_EQ(Take(), expected);
}

TEST_F(ManagerTest, ARestartClearsTheFlagReloadsSessionWhoseCopyRemovesItselfAndDoesNotRepeatTheStart) {
  MakeManager();
  user->SetCurrent(UserWithId(7));
  // Turns the flag on first, so that "(-)" in the restart entries shows the restart clearing it
  // before the listeners record.
  MessageBus::Default()->Publish(ApplicationMainMenuStartedMessage{});
  Take();
  MessageBus::Default()->Publish(ApplicationRestartRequestMessage{});
  // No frame has run since the request, so the listeners hear of the restart inside Publish,
  // before the scene is replaced.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a1.restart(-)", "a.restart(-)", "b1.restart(-)", "b.restart(-)"}));
  // The load needs frames to finish. Waiting for both the builder and the active scene's name
  // avoids checking halfway through the change.
  ASSERT_TRUE(engine.RunUntil([&] { return sessionLoads == 1 && Engine::SceneManager::GetActiveScene().Name() == "Session"; }));
  engine.RunFrames(2);
  // The copy in the new scene woke, found the first manager and removed itself: nothing started again.
  EXPECT_EQ(Take(), std::vector<std::string>{});
  // The test's shared pointer would stay non-null even for a destroyed component, so the engine's
  // own check is needed to show that the first manager outlived the change of scene.
  EXPECT_FALSE(Engine::IsNullOrDestroyed(manager));
  EXPECT_EQ(ApplicationStateManager::Instance(), manager);
  // The user changing after the restart is not a second did load user; the flow goes on.
  user->SetCurrent(UserWithId(9));
  // The listeners still hear messages after the reload, and each hears this one once, so the copy
  // has added no second set of calls.
  MessageBus::Default()->Publish(ApplicationWillLoadDataMessage{});
  EXPECT_EQ(Take(), (std::vector<std::string>{"a1.willLoadData(-)", "a.willLoadData(-)", "b1.willLoadData(-)", "b.willLoadData(-)"}));
}

TEST_F(ManagerTest, ARestartRequestDuringARestartsLoadStartsASecondLoad) {
  MakeManager();
  std::vector<std::string> loads;
  // The event is static and the handler refers to a local vector, so it has to be removed by its
  // token before the test returns.
  const auto token = Engine::ContentDelivery::sceneLoadStarted().Add([&](const Engine::ContentDelivery::SceneLoad& load) {
    loads.push_back(load.sceneName + (load.mode == Engine::LoadSceneMode::Single ? " single" : " additive") +
                    (load.activateOnLoad ? " activated" : "") + " priority " + std::to_string(load.priority));
  });
  // Both requests go out with no frame between them, so the second arrives while the first load is
  // still pending. It is neither dropped nor merged: two loads start and the scene is built twice.
  MessageBus::Default()->Publish(ApplicationRestartRequestMessage{});
  MessageBus::Default()->Publish(ApplicationRestartRequestMessage{});
  engine.RunFrames(10);
  Engine::ContentDelivery::sceneLoadStarted().Remove(token);
  EXPECT_EQ(sessionLoads, 2);
  EXPECT_EQ(loads, std::vector<std::string>(2, "Session single activated priority 100"));
}

TEST_F(ManagerTest, AThrowingListenerEndsThePassAndItsErrorReachesThePublisher) {
  MakeManager();
  a->throwOn = "menuLoaded";
  // Drops the start calls, so the list below holds only the pass that fails.
  Take();
  EXPECT_THROW(MessageBus::Default()->Publish(ApplicationMainMenuLoadedMessage{}), std::runtime_error);
  // a1 runs inside a's base call and is recorded first; a records itself and then throws, so b1
  // and b are not reached.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a1.menuLoaded(-)", "a.menuLoaded(-)"}));
}

// The host hears which listener of the list failed, in which operation, before the error goes on;
// a child's failure names its parent (the list's entry), and the user call is reported too.
TEST_F(ManagerTest, AThrowingListenerIsNamedWithItsOperationBeforeItsErrorGoesOn) {
  std::vector<std::string> failures;
  // Added before the manager is made, so the start passes are watched as well.
  const auto token = ApplicationStateManager::ListenerFailed().Add(
      [&](const std::string& listener, const char* operation, std::exception_ptr error) {
        std::string what;
        try {
          // An exception_ptr gives no access to its message; rethrowing it is the way to read
          // what().
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          what = e.what();
        }
        failures.push_back(listener + " " + operation + ": " + what);
      });
  MakeManager();
  EXPECT_TRUE(failures.empty()) << "a pass that succeeds reports nothing";
  b->throwOn = "menuLoaded";
  EXPECT_THROW(MessageBus::Default()->Publish(ApplicationMainMenuLoadedMessage{}), std::runtime_error);
  // a1 throws inside a's base call, before a records anything. The message therefore names a1,
  // while the report is made for a, the entry in the manager's list.
  a1->throwOn = "menuStarted";
  EXPECT_THROW(MessageBus::Default()->Publish(ApplicationMainMenuStartedMessage{}), std::runtime_error);
  a->throwOn = "didLoadUser#7";
  // The user variable calls the manager from within SetCurrent, so here the error comes out at
  // whoever sets the user, with no bus involved.
  EXPECT_THROW(user->SetCurrent(UserWithId(7)), std::runtime_error);
  ApplicationStateManager::ListenerFailed().Remove(token);
  EXPECT_EQ(failures, (std::vector<std::string>{"Plain OnApplicationMainMenuLoaded: b failed in menuLoaded",
                                                "UserListener OnApplicationMainMenuStarted: a1 failed in menuStarted",
                                                "UserListener OnApplicationDidLoadUser: a failed in didLoadUser#7"}));
}

// Uses no fixture, so neither bus nor user is registered in the container.
TEST(ManagerWithoutBus, StopsAfterTheWillStartCalls) {
  Engine::Testing::EngineHarness engine;
  std::vector<std::string> calls;
  g_calls = &calls;
  auto object = Engine::GameObject::Create("manager");
  object->SetActive(false);
  auto manager = object->AddComponent<ApplicationStateManager>();
  auto listener = Engine::GameObject::Create("p", object.get())->AddComponent<Plain>();
  listener->name = "p";
  manager->_listeners = {listener};
  object->SetActive(true);  // the not-registered error is the wake hook's; the engine logs it
  // A manager that had subscribed would add "p.menuStarted(menu)" to the list.
  MessageBus::Default()->Publish(ApplicationMainMenuStartedMessage{});
  EXPECT_EQ(calls, std::vector<std::string>{"p.willStart(-)"});
  g_calls = nullptr;
}

// The restart rule on coming back, on the injected device clock.
struct RestartCase {
  const char* name;
  // An absent preference and a stored 0 are separate cases; neither lets the application restart.
  std::optional<int> consent;  // the stored preference; none: absent
  const char* activeScene;
  double secondsAway;  // on the device clock, to the microsecond
  bool timeoutDisabled;
  bool restarts;
};

class RestartRule : public ManagerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartRule, DecidesOnConsentSceneAbsenceAndTheTimeoutSwitch) {
  const auto& c = GetParam();
  // Without a value nothing is written, so the manager meets a preference that does not exist.
  if (c.consent) Engine::PlayerPrefs::SetInt("com.quorvane.gdprconsent", *c.consent);
  const std::string scene = c.activeScene;
  if (scene != "Main") {
    // For "Session" this registers a plain scene under the name of the counting one, so loading it
    // here leaves sessionLoads at 0.
    Engine::SceneManager::RegisterScene(scene, [](Engine::Scene& s) { Engine::GameObject::CreateInScene("x", s); });
    Engine::SceneManager::LoadScene(scene);
  }
  MakeManager();
  // With the flag on before leaving, the two outcomes differ in every foreground entry: "(menu)"
  // when the session goes on, "(-)" after a restart.
  MessageBus::Default()->Publish(ApplicationMainMenuStartedMessage{});
  if (c.timeoutDisabled) MessageBus::Default()->Publish(ApplicationTimeoutDisabledMessage{});
  Take();
  Away(c.secondsAway);
  std::vector<std::string> expected = {"a1.willBackground(menu)", "a.willBackground(menu)", "b1.willBackground(menu)",
                                       "b.willBackground(menu)", "BackgroundMessage"};
  if (c.restarts) {
    // On a restart each listener hears the restart first and only then the return to the
    // foreground; the bus message comes last in both outcomes.
    for (auto n : {"a1", "a", "b1", "b"}) expected.push_back(std::string(n) + ".restart(-)");
    for (auto n : {"a1", "a", "b1", "b"}) expected.push_back(std::string(n) + ".didForeground(true)(-)");
  } else {
    for (auto n : {"a1", "a", "b1", "b"}) expected.push_back(std::string(n) + ".didForeground(false)(menu)");
  }
  expected.push_back("ForegroundMessage");
  EXPECT_EQ(Take(), expected);
  // The load requested by a restart is finished only after some frames, so the count is read after
  // them.
  engine.RunFrames(6);
  EXPECT_EQ(sessionLoads, c.restarts ? 1 : 0);
}

// The first four rows fix the limit: 59,999,999 µs away stays, 60,000,000 µs restarts. The other
// six are away for 3600 s, far beyond it, and each has a single condition that prevents the
// restart. The lambda turns the row's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestartRule,
    ::testing::Values(RestartCase{"FiftyNineSecondsStays", 1, "Main", 59, false, false},
                      RestartCase{"AMicrosecondShortOfSixtyStays", 1, "Main", 59.999999, false, false},
                      RestartCase{"ExactlySixtySecondsRestarts", 1, "Main", 60, false, true},
                      RestartCase{"MinutesRestart", 1, "Main", 600, false, true},
                      RestartCase{"NoConsentStoredNeverRestarts", std::nullopt, "Main", 3600, false, false},
                      RestartCase{"RefusedConsentNeverRestarts", 0, "Main", 3600, false, false},
                      RestartCase{"SplashNeverRestarts", 1, "splash", 3600, false, false},
                      RestartCase{"DeletedNeverRestarts", 1, "DELETED", 3600, false, false},
                      RestartCase{"SessionNeverRestarts", 1, "Session", 3600, false, false},
                      RestartCase{"TimeoutDisabledNeverRestarts", 1, "Main", 3600, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerTest, TheTimeoutSwitchFollowsTheLastMessageAndARestartRequestIgnoresIt) {
  // Consent is stored and "Main" is active, so for the 600 s absences the switch alone decides.
  Engine::PlayerPrefs::SetInt("com.quorvane.gdprconsent", 1);
  MakeManager();
  MessageBus::Default()->Publish(ApplicationTimeoutDisabledMessage{});
  EXPECT_FALSE(manager->IsApplicationRestartEnabled());
  Away(600);
  // Neither term can be negative, so a sum of 0 means both no load and no wish to restart.
  EXPECT_EQ(sessionLoads + static_cast<int>(manager->ShouldRestartOnForegrounding()), 0);
  MessageBus::Default()->Publish(ApplicationTimeoutEnabledMessage{});
  // The main menu was never started in this test, so the restart that follows does not depend on
  // that flag.
  Away(600);
  engine.RunFrames(6);
  EXPECT_EQ(sessionLoads, 1);
  MessageBus::Default()->Publish(ApplicationTimeoutDisabledMessage{});
  // The switch governs only the return from the background; an explicit request loads the scene
  // even while it is off.
  MessageBus::Default()->Publish(ApplicationRestartRequestMessage{});
  engine.RunFrames(6);
  EXPECT_EQ(sessionLoads, 2);
}
