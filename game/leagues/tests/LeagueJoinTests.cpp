// The first session's league-join step: the presenter's load and join against the stand-in (the
// league joined, the join reward claimed, the restart requested, also after failures), and the
// screen that loads, shows the loading screen and joins once it has appeared.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/ApplicationRestartRequestMessage.h"
#include "startup/modules/GameRegistrations.h"

namespace VNT::Leagues {
namespace {

using Strings = std::vector<std::string>;

class RecordingJoinView final : public ILeagueJoinView {
 public:
  Strings calls;
  void SetRandomLeagueButtonInteractable(bool interactable) override {
    calls.push_back(std::string("random league ") + (interactable ? "on" : "off"));
  }
  void DidLoadData() override { calls.push_back("loaded"); }
  void DidFailToLeaveLeague() override { calls.push_back("failed to leave"); }
  void DidFailToJoinLeague() override { calls.push_back("failed to join"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed to load"); }
};

class LeagueJoinTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<ILeague>(league);
    Orvex::Content::OrvexRewardsPresentationDependencyRegistrator().Register(container);
    LeaguesModule module;
    Startup::GameRegistrations registrations;
    module.RegisterDependencies(registrations);
    registrations.Run(container);
    container.Register<ILeagueJoinAction, LeagueJoinAction>(Orvex::Core::DependencyScope::Singleton);
    container.Register<ILeagueJoinByIdAction, LeagueJoinByIdAction>(Orvex::Core::DependencyScope::Singleton);
    module.RegisterData(container);
    container.RegisterSingleton<ILeagueDataSource>(
        std::make_shared<LeagueCachedDataSource>(std::make_shared<LeagueDataSource>(client), cache));
    module.RegisterPresentation(container);
    auto rewards = Get<Orvex::Content::IRewardViewModelCollection>();
    for (auto [id, tag] : {std::pair{10, "Objective:Tier"}, std::pair{16, "League:Joined"}}) {
      auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
      reward->id = id;
      reward->tags = {tag};
      rewards->Add(id, reward);
    }
    RecordSteps({15});
    Listen<Startup::ApplicationRestartRequestMessage>("restart");

    // The coach's game account: a user and a franchise, nothing waiting.
    nlohmann::ordered_json name{{"name", "Coach"}};
    ASSERT_TRUE(Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user", &name)).IsCompletedSuccessfully());
    nlohmann::ordered_json team{{"name", "Coach Colts"}, {"logoId", 1}};
    auto made = Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user/franchise", &team));
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = made.Result()["id"].get<std::int64_t>();
    current->name = "Coach Colts";
    franchise->SetCurrent(current);
    server.SetInventory("coach", R"({"rewards": [{"id": 701, "rewardId": 10}]})");
    server.ClearRecord();
  }

  std::shared_ptr<ILeagueJoinPresenter> Bound() {
    auto presenter = Get<ILeagueJoinPresenter>();
    presenter->Bind(view);
    return presenter;
  }
  // The join's server calls: "METHOD path body".
  Strings Calls() const {
    Strings lines;
    for (const auto& request : server.Requests())
      if (request.method != "GET" || request.path == "api/v2/user/rewards")
        lines.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
    return lines;
  }
  std::int64_t WaitingJoinReward() {
    const nlohmann::json inventory = Inventory();
    for (const auto& waiting : inventory["rewards"])
      if (waiting["rewardId"] == 16) return waiting["id"].get<std::int64_t>();
    return 0;
  }

  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<RecordingJoinView> view = std::make_shared<RecordingJoinView>();
};

TEST_F(LeagueJoinTest, ARandomJoinClaimsOnlyTheJoinRewardThenRequestsTheRestart) {
  auto presenter = Bound();
  auto join = Await(presenter->JoinLeagueAsync(0));
  ASSERT_TRUE(join.IsCompletedSuccessfully());
  const auto claimed = server.RequestsTo("api/v2/user/rewards/claim");
  ASSERT_EQ(claimed.size(), 1u);
  const auto ids = nlohmann::json::parse(claimed[0].body);
  ASSERT_EQ(ids.size(), 1u) << "the tier reward 701 waits on";
  EXPECT_EQ(Calls(), (Strings{"POST api/v1/leagues/join", "GET api/v2/user/rewards", "POST api/v2/user/rewards/claim " + ids.dump()}));
  EXPECT_EQ(WaitingJoinReward(), 0) << "claimed";
  EXPECT_EQ(IdsIn("rewards"), std::vector<std::int64_t>{701});
  EXPECT_EQ(log, (Strings{"step15:" + std::to_string(IdsIn("consumables").back()), "restart"}));
  EXPECT_TRUE(view->calls.empty());
}

TEST_F(LeagueJoinTest, EveryWayThroughTheJoinEndsInOneRestartRequestUnlessTheRewardsCannotBeRead) {
  struct Case {
    const char* name;
    std::int64_t leagueId;
    bool inALeague;
    std::vector<std::pair<std::pair<const char*, const char*>, Tools::ScriptedAnswer>> scripts;
    Strings calls;  // past the first, which every case but the league-by-id one makes
    Strings viewCalls;
    bool restart;
    bool succeeds;
  };
  const Case cases[] = {
      {"the join is refused", 0, false, {{{"POST", "api/v1/leagues/join"}, {.status = 500}}},
       {"GET api/v2/user/rewards"}, {"failed to join"}, true, true},
      {"the claim fails", 0, false, {{{"POST", "api/v2/user/rewards/claim"}, {.status = 500}}},
       {"GET api/v2/user/rewards", "POST api/v2/user/rewards/claim"}, {}, true, true},
      {"a current league is left first", 0, true,
       {{{"PUT", "api/v1/leagues/leave"}, {.body = R"({"id": 1, "leagueId": 8001, "franchiseId": 7001, "hasLeft": true})"}}},
       {"GET api/v2/user/rewards", "POST api/v2/user/rewards/claim"}, {}, true, true},
      {"the rewards cannot be read", 0, false, {{{"GET", "api/v2/user/rewards"}, {.status = 500}}},
       {"GET api/v2/user/rewards"}, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    server.SetInventory("coach", R"({"rewards": [{"id": 701, "rewardId": 10}]})");
    server.ClearRecord();
    Get<Orvex::Core::ICache>()->DeleteAll();
    for (const auto& [route, answer] : c.scripts) server.Script(route.first, route.second, answer);
    if (c.inALeague) {
      auto held = std::make_shared<LeagueViewModel>();
      held->id = 8001;
      league->SetCurrent(held);
    }
    log.clear();
    view->calls.clear();
    auto presenter = Bound();
    auto join = Await(presenter->JoinLeagueAsync(c.leagueId));
    presenter->Unbind();
    EXPECT_EQ(join.IsCompletedSuccessfully(), c.succeeds);
    Strings calls = Calls();
    ASSERT_FALSE(calls.empty());
    if (c.inALeague) {
      EXPECT_EQ(calls.front(), "PUT api/v1/leagues/leave") << "the current league is left before the join";
      calls.erase(calls.begin());
      ASSERT_FALSE(calls.empty());
    }
    EXPECT_EQ(calls.front(), "POST api/v1/leagues/join");
    calls.erase(calls.begin());
    for (auto& line : calls) line = line.substr(0, line.find(" ["));  // the claim's ids apart
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(view->calls, c.viewCalls);
    EXPECT_EQ(std::count(log.begin(), log.end(), "restart"), c.restart ? 1 : 0);
    EXPECT_EQ(league->current(), nullptr) << "a league left is no longer held";
  }
}

TEST_F(LeagueJoinTest, AJoinByIdGoesIntoThatLeague) {
  auto presenter = Bound();
  ASSERT_TRUE(Await(presenter->JoinLeagueAsync(0)).IsCompletedSuccessfully());
  server.ClearRecord();
  log.clear();
  ASSERT_TRUE(Await(presenter->JoinLeagueAsync(8001)).IsCompletedSuccessfully());
  const Strings calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "POST api/v1/leagues/8001/join");
  EXPECT_TRUE(server.RequestsTo("api/v1/leagues/8001/join").at(0).body.empty()) << "a join sends no body";
  EXPECT_EQ(log.back(), "restart");
}

TEST_F(LeagueJoinTest, TheRandomLeagueIsOpenWithoutALeagueOrAPlaceStillHeld) {
  auto presenter = Bound();
  ASSERT_TRUE(Await(presenter->LoadDataAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(view->calls, (Strings{"random league on", "loaded"}));
  auto held = std::make_shared<LeagueViewModel>();
  held->id = 8001;
  league->SetCurrent(held);
  view->calls.clear();
  ASSERT_TRUE(Await(presenter->LoadDataAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(view->calls, (Strings{"random league on", "loaded"})) << "the franchise has no format entry there";
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].path, "api/v1/leagues/8001/format");
}

// ---- the screen -------------------------------------------------------------------------------------

class Spinner final : public Orvex::UI::UIActivityIndicator {
 protected:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }

 public:
  bool shown = false;
};

class RecordingJoinPresenter final : public ILeagueJoinPresenter {
 public:
  Strings calls;
  void Bind(std::shared_ptr<ILeagueJoinView> bound) override { view = bound; }
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    calls.push_back("load");
    return Engine::CompletedTask();
  }
  Engine::Task<void> JoinLeagueAsync(std::int64_t leagueId) override {
    calls.push_back("join " + std::to_string(leagueId));
    return Engine::CompletedTask();
  }
  std::shared_ptr<ILeagueJoinView> view;
};

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class SessionLeagueJoinScreenTest : public ::testing::Test {
 protected:
  SessionLeagueJoinScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<ILeagueJoinPresenter>(presenter);
  }
  ~SessionLeagueJoinScreenTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  std::shared_ptr<SessionLeagueJoinViewController> Make() {
    auto object = Ui("SessionLeagueJoin", nullptr);
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto joinView = object->AddComponent<SessionLeagueJoinView>();
    auto entry = Ui("Entry", object.get());
    joinView->entryContainer = entry->AddComponent<Engine::CanvasGroup>().get();
    auto buttonObject = Ui("RandomLeague", entry.get());
    auto button = buttonObject->AddComponent<UI::BaseButton>();
    button->_rootCanvasGroup = buttonObject->AddComponent<Engine::CanvasGroup>().get();
    button->_hasIndicator = true;
    spinner = Ui("Spinner", buttonObject.get())->AddComponent<Spinner>().get();
    button->_indicator = spinner;
    for (int c = 0; c <= 7; ++c) {
      auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
      style->sprite = Engine::Sprite::Create({.name = "colour " + std::to_string(c)});
      button->_styles.push_back({.color = static_cast<UI::BaseButton::ButtonColor>(c), .definition = style});
    }
    joinView->randomLeagueButton = button.get();
    auto controller = object->AddComponent<SessionLeagueJoinViewController>();
    controller->view = joinView;
    object->SetActive(true);
    return controller;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingJoinPresenter> presenter = std::make_shared<RecordingJoinPresenter>();
  Spinner* spinner = nullptr;
};

TEST_F(SessionLeagueJoinScreenTest, TheStepLoadsThenJoinsARandomLeagueOnceTheLoadingScreenHasAppeared) {
  auto screen = Make();
  EXPECT_FLOAT_EQ(screen->view->entryContainer->alpha(), 0.0f) << "hidden until loaded";
  EXPECT_FALSE(screen->view->entryContainer->interactable());
  engine.RunFrames(1);
  EXPECT_EQ(presenter->calls, Strings{"load"});
  presenter->view->SetRandomLeagueButtonInteractable(true);
  presenter->view->DidLoadData();
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(screen->view->entryContainer->alpha(), 1.0f);

  auto loading = UI::UILoadingScreenSingleton::Instance();
  // Its template's timelines: the join waits for the appear timeline's end.
  loading->_appearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  loading->_disappearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  screen->view->randomLeagueButton->onClick.Raise();
  EXPECT_FALSE(screen->view->randomLeagueButton->interactable());
  EXPECT_TRUE(spinner->shown);
  EXPECT_EQ(loading->state(), UI::UILoadingScreenSingleton::State::Visible);
  EXPECT_EQ(presenter->calls, Strings{"load"}) << "not before the loading screen has appeared";
  engine.RunFrames(2);
  EXPECT_EQ(presenter->calls, (Strings{"load", "join 0"}));

  // A failed join takes the busy state and the loading screen away again.
  presenter->view->DidFailToJoinLeague();
  engine.Advance(1.0);
  EXPECT_FALSE(spinner->shown);
  EXPECT_EQ(loading->state(), UI::UILoadingScreenSingleton::State::Hidden);
  Engine::Destroy(screen->GetGameObject());
}

}  // namespace
}  // namespace VNT::Leagues
