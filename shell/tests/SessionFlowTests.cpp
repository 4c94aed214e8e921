// The session check against the stand-in: its routes from the stand-in's answers, the re-run on a
// reauthenticate message while bound, runs that end after unbind, the window's loading screen and
// scene loads, and the restart alert of a check that ended without a route.
#include <chrono>
#include <filesystem>

#include "shell/session/SessionPresenter.h"
#include "shell/session/SessionWindow.h"
#include "shell/tests/ShellTestSupport.h"
#include "engine/base/IOException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "framework/ui/contracts/IAlertView.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {
namespace {

using Testing::ShellFixture;
using Strings = std::vector<std::string>;

// Counts completions and nothing else. The two load callbacks are empty, so a check that fails
// shows up through the presenter's onCheckFailed event, which Bound() counts in `failures`.
class RecordingSessionView final : public ISessionView {
 public:
  int completed = 0;
  void SessionDidComplete() override { ++completed; }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

class SessionCheckTest : public ShellFixture {
 protected:
  // The presenter is registered here and not earlier because the base constructor empties the
  // container before it fills it. `tokens` has to be handed over at construction, since the base
  // builds its API client around it there.
  explicit SessionCheckTest(std::shared_ptr<Orvex::Core::ITokenDataSource> tokens = nullptr) : ShellFixture(std::move(tokens)) {
    Orvex::Core::DependencyContainer::Instance().Register<ISessionPresenter, SessionPresenter>(
        Orvex::Core::DependencyScope::PerResolve);
  }
  // Resolves a presenter, binds it to the shared view and counts its failures. The handler is in
  // place before the caller starts a check, so failures of the runs a test starts are counted.
  // Whoever calls this also unbinds, or the presenter goes on reacting to the bus.
  std::shared_ptr<ISessionPresenter> Bound() {
    auto presenter = Resolve<ISessionPresenter>();
    presenter->Bind(view);
    presenter->onCheckFailed().Add([this](std::exception_ptr) { ++failures; });
    return presenter;
  }
  // One view serves all presenters of a test, so `completed` adds up over several Bound() calls,
  // whereas the route table sets `failures` back to 0 for each case.
  std::shared_ptr<RecordingSessionView> view = std::make_shared<RecordingSessionView>();
  int failures = 0;
};

// The cases share one engine, one container and one sign-in, so their order matters: once a case
// has signed in, the later ones start with a stored sign-in too.
TEST_F(SessionCheckTest, RoutesFromTheStandInsAnswers) {
  struct Case {
    const char* name;
    bool signedIn;
    std::vector<std::pair<std::pair<const char*, const char*>, Tools::ScriptedAnswer>> scripts;
    Strings heard;
    Strings requests;
    bool userSet, franchiseSet;
    int failures;
  };
  const std::string franchises = "api/v1/users/1001/franchises";
  // The expected requests trace how far a check gets. A stored sign-in is refreshed first, then
  // the user is fetched, then the user's franchises. A user answer of 204 or 404 leads to the
  // create route; a 500 at any of the three steps ends the check with a failure and no message. A
  // 401 on the user makes the client refresh and ask once more, which gives the four requests of
  // "user refused twice"; the second 401 then counts as no user.
  const Case cases[] = {
      {.name = "no stored token", .signedIn = false, .scripts = {}, .heard = {"route ISessionApproveView"}, .requests = {},
       .userSet = false, .franchiseSet = false, .failures = 0},
      {.name = "user and franchise", .signedIn = true, .scripts = {},
       .heard = {"SessionCompleted"}, .requests = {"POST api/token", "GET api/v1/user", "GET " + franchises},
       .userSet = true, .franchiseSet = true, .failures = 0},
      {.name = "no user", .signedIn = true, .scripts = {{{"GET", "api/v1/user"}, {.status = 204, .contentType = ""}}},
       .heard = {"SessionCreate", "route ISessionCreateView"}, .requests = {"POST api/token", "GET api/v1/user"},
       .userSet = false, .franchiseSet = false, .failures = 0},
      {.name = "user without franchise", .signedIn = true, .scripts = {{{"GET", "api/v1/users/1001/franchises"}, {.body = "[]"}}},
       .heard = {"SessionCreate", "route ISessionCreateView"}, .requests = {"POST api/token", "GET api/v1/user", "GET " + franchises},
       .userSet = true, .franchiseSet = false, .failures = 0},
      {.name = "user refused twice", .signedIn = true, .scripts = {{{"GET", "api/v1/user"}, {.status = 401}}},
       .heard = {"SessionCreate", "route ISessionCreateView"},
       .requests = {"POST api/token", "GET api/v1/user", "POST api/token", "GET api/v1/user"},
       .userSet = false, .franchiseSet = false, .failures = 0},
      {.name = "user fetch fails", .signedIn = true, .scripts = {{{"GET", "api/v1/user"}, {.status = 500}}},
       .heard = {}, .requests = {"POST api/token", "GET api/v1/user"}, .userSet = false, .franchiseSet = false, .failures = 1},
      {.name = "user not found", .signedIn = true, .scripts = {{{"GET", "api/v1/user"}, {.status = 404}}},
       .heard = {"SessionCreate", "route ISessionCreateView"}, .requests = {"POST api/token", "GET api/v1/user"},
       .userSet = false, .franchiseSet = false, .failures = 0},
      {.name = "franchise fetch fails", .signedIn = true, .scripts = {{{"GET", "api/v1/users/1001/franchises"}, {.status = 500}}},
       .heard = {}, .requests = {"POST api/token", "GET api/v1/user", "GET " + franchises}, .userSet = true,
       .franchiseSet = false, .failures = 1},
      {.name = "token refresh fails", .signedIn = true, .scripts = {{{"POST", "api/token"}, {.status = 500}}},
       .heard = {}, .requests = {"POST api/token"}, .userSet = false, .franchiseSet = false, .failures = 1},
      {.name = "token refresh refused otherwise",
       .signedIn = true,
       .scripts = {{{"POST", "api/token"}, {.status = 400, .body = R"({"code":"authentication-invalidclient"})"}}},
       .heard = {}, .requests = {"POST api/token"}, .userSet = false, .franchiseSet = false, .failures = 1},
      // Last: the server no longer knows the stored pair, which is dropped (signed out from here on).
      {.name = "stored sign-in unknown to the server",
       .signedIn = true,
       .scripts = {{{"POST", "api/token"}, {.status = 400, .body = R"({"code":"authentication-invalidgrant"})"}}},
       .heard = {"route ISessionApproveView"}, .requests = {"POST api/token"}, .userSet = false,
       .franchiseSet = false, .failures = 0},
  };
  bool signedIn = false;  // the first case runs before any sign-in
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Signs in a single time, at the first case that needs it. The pair stays stored for the cases
    // after it, which is why a case without a sign-in has to stand before this point.
    if (c.signedIn && !signedIn) SignInReadyPlayer();
    signedIn = signedIn || c.signedIn;
    server.ClearRecord();
    // Old scripts go before the new ones are set, because a script is not used up by one request:
    // the single 401 in "user refused twice" answers both user requests.
    server.ClearScripts();
    for (const auto& [route, answer] : c.scripts) server.Script(route.first, route.second, answer);
    // User, franchise and cache outlive a case. Without these resets the user found by "user and
    // franchise" would still be current in "no user", where none is expected, and a cached answer
    // could take the place of an expected request.
    Resolve<Account::IUser>()->Reset();
    Resolve<Account::IFranchise>()->Reset();
    Resolve<Orvex::Core::ICache>()->DeleteAll();
    recorder->heard.clear();
    failures = 0;
    auto presenter = Bound();
    // Finish asks just that the task ended, not that it succeeded, so the failing cases get past
    // it and are judged by `failures` below.
    Finish(presenter->LoadDataAsync());
    // Unbinding ends this presenter's part. Left bound, it could react to a later case's messages
    // and call the shared view again, which would upset the completion count after the loop.
    presenter->Unbind();
    EXPECT_EQ(recorder->heard, c.heard);
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_EQ(Resolve<Account::IUser>()->current() != nullptr, c.userSet);
    EXPECT_EQ(Resolve<Account::IFranchise>()->current() != nullptr, c.franchiseSet);
    EXPECT_EQ(failures, c.failures);
    if (c.userSet) { EXPECT_EQ(Resolve<Account::IUser>()->current()->name, "Ready Player"); }
    if (c.franchiseSet) { EXPECT_EQ(Resolve<Account::IFranchise>()->current()->name, "Harbor Hawks"); }
  }
  // Completion reached the bound view once, in the case that completed.
  EXPECT_EQ(view->completed, 1);
}

TEST_F(SessionCheckTest, AStoredSignInTheServerLostIsKeptAsideAndTheNextCheckOffersTheSignInChoice) {
  // Sign in first and script afterwards: the refusal has to meet the refresh of a stored sign-in,
  // not the sign-in itself.
  SignInReadyPlayer();
  // The server's state was reset: the stored refresh token names no account any more.
  server.Script("POST", "api/token", {.status = 400, .body = R"({"code":"authentication-invalidgrant"})"});
  recorder->heard.clear();
  auto presenter = Bound();
  Finish(presenter->LoadDataAsync());
  EXPECT_EQ(recorder->heard, Strings{"route ISessionApproveView"});
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(Resolve<Orvex::Core::IApiClient>()->IsAuthenticated());
  int aside = 0;
  // rfind with position 0 matches at the start of the name or not at all, so a name beginning with
  // the prefix adds 1 and a plain "credentials.store" adds 0. Whatever follows the dash is left
  // open.
  for (const auto& entry : std::filesystem::directory_iterator(engine.PersistentPath()))
    aside += entry.path().filename().string().rfind("credentials.store.damaged-", 0) == 0;
  EXPECT_EQ(aside, 1);
  // Nothing is refused any more: the next check asks for no refresh and offers the choice again.
  server.ClearRecord();
  recorder->heard.clear();
  Finish(presenter->LoadDataAsync());
  presenter->Unbind();
  EXPECT_EQ(recorder->heard, Strings{"route ISessionApproveView"});
  // The refusing script is still in force, so a refresh would have shown up in this list. It is
  // empty because no stored pair is left to refresh.
  EXPECT_EQ(Requests(), Strings{});
}

// A token store that cannot drop the refused pair (a full disk): the check still ends at the sign-in
// choice, with the pair out of use, instead of ending with neither a route nor an alert.
class UndroppableTokens final : public Orvex::Core::ITokenDataSource {
 public:
  // Reads and writes go to the real store, so the sign-in works and the pair can still be read
  // after a removal has failed. The client therefore cannot count as signed out merely because the
  // store is empty.
  Orvex::Core::OAuthToken GetToken(const std::string& id) override { return stored.GetToken(id); }
  void SetToken(const std::string& id, const Orvex::Core::OAuthToken& token) override { stored.SetToken(id, token); }
  void RemoveToken(const std::string&) override { throw Engine::IOException("The credential store cannot be written: disk full."); }
  // Discarding ends in the same exception as removing, so neither way of dropping the pair
  // succeeds.
  void DiscardToken(const std::string& id) override { RemoveToken(id); }
  Orvex::Core::TokenDataSource stored{std::make_shared<Orvex::Core::PlayerPrefWrapper>()};
};

class UndroppableSessionCheckTest : public SessionCheckTest {
 protected:
  UndroppableSessionCheckTest() : SessionCheckTest(std::make_shared<UndroppableTokens>()) {}
};

TEST_F(UndroppableSessionCheckTest, ARefusedSignInThatCannotBeDroppedStillOffersTheSignInChoice) {
  SignInReadyPlayer();
  server.Script("POST", "api/token", {.status = 400, .body = R"({"code":"authentication-invalidgrant"})"});
  recorder->heard.clear();
  auto presenter = Bound();
  Finish(presenter->LoadDataAsync());
  presenter->Unbind();
  EXPECT_EQ(recorder->heard, Strings{"route ISessionApproveView"});
  EXPECT_EQ(failures, 0);
  // `client` is the very object registered as IApiClient, so this asks the client the check worked
  // with.
  EXPECT_FALSE(client->IsAuthenticated());
}

TEST_F(SessionCheckTest, ReauthenticateRerunsTheCheckOnlyWhileBound) {
  SignInReadyPlayer();
  auto presenter = Bound();
  auto bus = Orvex::Core::MessageBus::Default();
  bus->Publish(SessionReauthenticateMessage{});
  // The published message merely starts the check; its requests need frames, so the engine is
  // pumped until the view has heard of the completion.
  ASSERT_TRUE(engine.PumpUntil([&] { return view->completed == 1; }));
  EXPECT_EQ(server.RequestsTo("api/v1/user").size(), 1u);
  presenter->Unbind();
  server.ClearRecord();
  bus->Publish(SessionReauthenticateMessage{});
  // Completion is published directly as well, so the view's silence is tested for both messages a
  // bound presenter reacts to.
  bus->Publish(SessionCompletedMessage{});
  // These frames give a wrongly started check time to send its first request. Looking at the
  // server at once could pass too early.
  engine.RunFrames(5);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(view->completed, 1);
}

TEST_F(SessionCheckTest, ARunEndingAfterUnbindCallsNoViewButItsMessagesGoOut) {
  SignInReadyPlayer();
  // The delay holds back the last of the three answers, so the run is still under way when Unbind
  // and reset follow.
  server.Script("GET", "api/v1/users/1001/franchises",
                {.body = R"([{"id":5,"userId":1001,"name":"Late Hawks"}])", .delay = std::chrono::milliseconds(200)});
  auto presenter = Bound();
  auto run = presenter->LoadDataAsync();
  presenter->Unbind();
  presenter.reset();  // the run keeps it alive
  Finish(run);
  // Finish accepts a failed task too, so success is checked separately here.
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(recorder->heard, (Strings{"SessionCompleted"}));
  EXPECT_EQ(view->completed, 0);
}

// The session window in its scene: the loading screen on each active-scene change, the load of
// "LoadScreen" on completion, the restart alert on a check without a route.
class SessionWindowTest : public SessionCheckTest {
 protected:
  SessionWindowTest() {
    // Both scene builders are registered under the names the window code loads. This one assigns
    // `window` while the object is inactive, so the pointer is set before activation starts the
    // component's work.
    Engine::SceneManager::RegisterScene("Session", [this](Engine::Scene& scene) {
      auto object = Engine::GameObject::CreateInScene("SessionWindow", scene);
      object->SetActive(false);
      window = object->AddComponent<SessionWindow>();
      object->SetActive(true);
    });
    Engine::SceneManager::RegisterScene("LoadScreen", [](Engine::Scene&) {});
    // Hears loads that go through ContentDelivery. The tests load "Session" and "Boot" through
    // SceneManager, and those calls leave no entry in `loads`.
    loadToken = Engine::ContentDelivery::sceneLoadStarted().Add([this](const Engine::ContentDelivery::SceneLoad& load) {
      // Writes name, mode, activation and priority in one line, for example "LoadScreen single
      // activated 100".
      loads.push_back(load.sceneName + (load.mode == Engine::LoadSceneMode::Single ? " single" : " additive") +
                      (load.activateOnLoad ? " activated " : " held ") + std::to_string(load.priority));
    });
  }
  // The event is static and outlives the fixture, while the handler holds `this`. Left in place,
  // it would write into a destroyed object at the next test's load.
  ~SessionWindowTest() override { Engine::ContentDelivery::sceneLoadStarted().Remove(loadToken); }
  UI::UILoadingScreenSingleton& Screen() { return *UI::UILoadingScreenSingleton::Instance(); }

  std::shared_ptr<SessionWindow> window;
  Strings loads;
  Engine::Event<const Engine::ContentDelivery::SceneLoad&>::Token loadToken = 0;
};

TEST_F(SessionWindowTest, CompletionBringsTheLoadingScreenForwardAndLoadsTheLoadScreen) {
  SignInReadyPlayer();
  Strings layers;
  // Both handlers refer to the local `layers`, so they have to be removed before the test returns.
  auto front = Screen().onDidAppear.Add([&] { layers.push_back("front"); });
  auto back = Screen().onDidDisappear.Add([&] { layers.push_back("back"); });
  Engine::SceneManager::LoadScene("Session");
  engine.RunFrames(2);
  ASSERT_TRUE(window);
  EXPECT_EQ(Screen().state(), UI::UILoadingScreenSingleton::State::Visible);
  EXPECT_FLOAT_EQ(Screen().GetProgress(), 0);
  ASSERT_TRUE(engine.PumpUntil([&] { return Engine::SceneManager::GetActiveScene().Name() == "LoadScreen"; }));
  EXPECT_EQ(loads, (Strings{"LoadScreen single activated 100"}));
  EXPECT_EQ(recorder->heard, (Strings{"SessionCompleted"}));
  // Background when "Session" became active, front on completion.
  ASSERT_GE(layers.size(), 2u);
  EXPECT_EQ(layers[0], "back");
  EXPECT_EQ(layers[1], "front");
  Screen().onDidAppear.Remove(front);
  Screen().onDidDisappear.Remove(back);
}

TEST_F(SessionWindowTest, ACheckWithoutARouteOffersARestart) {
  SignInReadyPlayer();
  server.Script("GET", "api/v1/user", {.status = 500});
  Engine::SceneManager::LoadScene("Session");
  int failed = 0;
  ASSERT_TRUE(window);
  // The scene is built inside LoadScene, so `window` is already set. No frame is run in between,
  // and the handler is there before the check's answer can arrive.
  window->onSessionFailed.Add([&](std::exception_ptr) { ++failed; });
  ASSERT_TRUE(engine.PumpUntil([&] { return !recorder->alerts.empty(); }));
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(loads.empty());
  const auto& alert = recorder->alerts.front();
  EXPECT_EQ(alert.priority, Orvex::Presentation::OverlayPriority::High);
  EXPECT_FALSE(alert.shouldRespondToBackButton);
  ASSERT_TRUE(alert.builder);
}

TEST_F(SessionWindowTest, TheInitializationWindowLoadsTheSessionBesideItsScene) {
  Engine::SceneManager::RegisterScene("Boot", [](Engine::Scene& scene) {
    Engine::GameObject::CreateInScene("InitializationWindow", scene)->AddComponent<InitializationWindow>();
  });
  Engine::SceneManager::LoadScene("Boot");
  engine.RunFrames(3);
  // Just the first load is compared, because the session window that it brings in may start loads
  // of its own.
  EXPECT_EQ(loads.front(), "Session additive activated 100");
  EXPECT_NE(Engine::SceneManager::GetSceneByName("Boot"), nullptr);
  EXPECT_NE(Engine::SceneManager::GetSceneByName("Session"), nullptr);
}

}  // namespace
}  // namespace VNT::Shell
