// The league-join screens: the presenter's plain and invitation loads and the join against the
// stand-in (the league joined, the join reward claimed, the restart requested, also after
// failures), the invitation read from a route context, and the screens that load, show the loading
// screen and join once it has appeared.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/rewards/OrvexRewardsPresentationRegistrators.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/friends/bootstrap/FriendsRegistrators.h"
#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/presentation/SessionLeagueJoinTemplate.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "game/leagues/screens/presentation/LeagueJoinViewController.h"
#include "startup/ApplicationRestartRequestMessage.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/modules/GameRegistrations.h"
#include "startup/screens/tests/ScreenTestSupport.h"

namespace VNT::Leagues {
namespace {

using Strings = std::vector<std::string>;

// Turns each call of the presenter into a line of text, so that a test compares the content and
// the order of the calls in one step. The tier is kept outside the list.
class RecordingJoinView final : public ILeagueJoinView {
 public:
  Strings calls;
  void SetRandomLeagueButtonInteractable(bool interactable) override {
    calls.push_back(std::string("random league ") + (interactable ? "on" : "off"));
  }
  void SetInviterLeagueButtonInteractable(bool interactable) override {
    calls.push_back(std::string("inviter league ") + (interactable ? "on" : "off"));
  }
  void SetInviterEntryActive() override { calls.push_back("inviter entry"); }
  void SetInviterLeagueFriendCount(std::int32_t count) override { calls.push_back("friends " + std::to_string(count)); }
  // SetTier leaves no line in calls. tierLevel starts at -1, becomes 0 for a null tier and
  // otherwise takes the tier's level, so "not called" and "called with none" can be told apart.
  void SetTier(const std::shared_ptr<Orvex::Content::TierDefinition>& tier) override { tierLevel = tier ? tier->level : 0; }
  // A null user or franchise is written as "-", which makes a missing half visible in the line
  // instead of crashing the recorder.
  void DidLoadInviterData(const std::shared_ptr<Account::UserViewModel>& user,
                          const std::shared_ptr<Account::FranchiseViewModel>& franchise) override {
    calls.push_back("inviter " + (user ? user->name : "-") + " / " + (franchise ? franchise->name : "-"));
  }
  void DidLoadNoInviterData() override { calls.push_back("no inviter"); }
  void DidLoadData() override { calls.push_back("loaded"); }
  std::int32_t tierLevel = -1;
  void DidFailToLeaveLeague() override { calls.push_back("failed to leave"); }
  void DidFailToJoinLeague() override { calls.push_back("failed to join"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed to load"); }
};

// Two tiers: below 500 points level 5, from 500 on level 4.
class TwoTiers final : public Orvex::Content::ITierCollection {
 public:
  // Level 4 gives the upper tier; any other level falls back to the lower one.
  Orvex::Content::TierDefinitionPtr GetByLevelOrDefault(std::int32_t level) override { return level == 4 ? upper : lower; }
  // The border belongs to the upper tier: 499 points give level 5 and 500 points give level 4.
  Orvex::Content::TierDefinitionPtr GetByPoints(std::int32_t points) override { return points < 500 ? lower : upper; }
  Orvex::Content::TierDefinitionPtr lower = Make(5), upper = Make(4);

 private:
  static Orvex::Content::TierDefinitionPtr Make(std::int32_t level) {
    auto tier = std::make_shared<Orvex::Content::TierDefinition>();
    tier->level = level;
    return tier;
  }
};

// Records the routing requests' removals.
class RemovalLog final : public Orvex::Presentation::IRouter {
 public:
  int removals = 0;
  bool removesAnimated = false;
  // Returning itself keeps a chained request on this object, so a removal that follows Force() is
  // still counted.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  // The view test is not run and the completion is not called. What is kept is how many removals
  // were asked for and whether the last one was animated.
  IRouter& RemoveViewType(ViewTest, bool animated, Completion) override {
    ++removals;
    removesAnimated = animated;
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // The overlay calls give finished tasks with empty results, so a caller that awaits them goes
  // straight on.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// Runs the registered join presenter against the test server with a recording view. Tests steer it
// through the session variables and scripted answers, and read the outcome from the view's calls,
// the server's requests and the message log.
class LeagueJoinTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  // The order matters: the base supplies server and client, then the session variables and
  // registrations go into the container, then objects are resolved from it. The account is made
  // last, because its requests and ids depend on what came before. A failing ASSERT here keeps the
  // test body from running.
  void SetUp() override {
    InventoryServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The fixture registers its own objects, so a test that calls SetCurrent or Reset on franchise
    // or league changes exactly what the presenter reads from the container.
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<ILeague>(league);
    container.RegisterSingleton<Orvex::Content::ITierCollection>(tiers);
    Account::VNTAccountDependencyRegistrator().Register(container);
    container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
    Friends::VNTSocialFriendsDependencyRegistrator().Register(container);
    Orvex::Content::OrvexRewardsPresentationDependencyRegistrator().Register(container);
    // The module puts its registrations into a list first, and Run applies that list to the
    // container. The data and presentation parts are registered after it.
    LeaguesModule module;
    Startup::GameRegistrations registrations;
    module.RegisterDependencies(registrations);
    registrations.Run(container);
    container.Register<ILeagueJoinAction, LeagueJoinAction>(Orvex::Core::DependencyScope::Singleton);
    container.Register<ILeagueJoinByIdAction, LeagueJoinByIdAction>(Orvex::Core::DependencyScope::Singleton);
    container.Register<ILeagueGetByIdAction, LeagueGetByIdAction>(Orvex::Core::DependencyScope::Singleton);
    module.RegisterData(container);
    container.RegisterSingleton<ILeagueDataSource>(
        std::make_shared<LeagueCachedDataSource>(std::make_shared<LeagueDataSource>(client), cache));
    module.RegisterPresentation(container);
    user = Get<Account::IUser>();
    auto rewards = Get<Orvex::Content::IRewardViewModelCollection>();
    // Two reward definitions, told apart by their tags. Reward 16 is the one a join may claim;
    // reward 10 is there to show that other waiting rewards are left alone.
    for (auto [id, tag] : {std::pair{10, "Objective:Tier"}, std::pair{16, "League:Joined"}}) {
      auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
      reward->id = id;
      reward->tags = {tag};
      rewards->Add(id, reward);
    }
    // Step 15 and the restart message are written to the same log, so a test can check which of
    // them came first.
    RecordSteps({15});
    Listen<Startup::ApplicationRestartRequestMessage>("restart");

    // The coach's game account: a user and a franchise, nothing waiting.
    nlohmann::ordered_json name{{"name", "Coach"}};
    // The user is made through the server, and its id is taken from the answer, so paths built
    // from the current user's id match an account that the server knows.
    auto madeUser = Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user", &name));
    ASSERT_TRUE(madeUser.IsCompletedSuccessfully());
    auto currentUser = std::make_shared<Account::UserViewModel>();
    currentUser->id = madeUser.Result()["id"].get<std::int64_t>();
    currentUser->name = "Coach";
    user->SetCurrent(currentUser);
    nlohmann::ordered_json team{{"name", "Coach Colts"}, {"logoId", 1}};
    auto made = Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user/franchise", &team));
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = made.Result()["id"].get<std::int64_t>();
    current->name = "Coach Colts";
    franchise->SetCurrent(current);
    // In the inventory, id names the waiting item and rewardId its definition: item 701 is of
    // reward 10. No item of reward 16 waits yet, so a claimed join reward must have come with the
    // join.
    server.SetInventory("coach", R"({"rewards": [{"id": 701, "rewardId": 10}]})");
    // Drops the two POSTs that made the account. Otherwise they would head the lists that the
    // tests compare.
    server.ClearRecord();
  }

  // The view is bound before the presenter is handed out, since the presenter reports its results
  // through it.
  std::shared_ptr<ILeagueJoinPresenter> Bound() {
    auto presenter = Get<ILeagueJoinPresenter>();
    presenter->Bind(view);
    return presenter;
  }
  // The join's server calls: "METHOD path body".
  Strings Calls() const {
    Strings lines;
    // GET requests are left out, except the one for the waiting rewards, whose place between join
    // and claim is part of what is tested. A body is appended after a space if there is one, so a
    // join without a body ends at its path.
    for (const auto& request : server.Requests())
      if (request.method != "GET" || request.path == "api/v2/user/rewards")
        lines.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
    return lines;
  }
  // Returns the id of the waiting item, not of its definition. The result is 0 when no item of
  // reward 16 waits, which the tests read as claimed.
  std::int64_t WaitingJoinReward() {
    const nlohmann::json inventory = Inventory();
    for (const auto& waiting : inventory["rewards"])
      if (waiting["rewardId"] == 16) return waiting["id"].get<std::int64_t>();
    return 0;
  }

  // The owner's user id of a data-set league's first franchise (the account it was generated for).
  std::int64_t OwnerOf(std::int64_t leagueId) {
    // A failed read gives 0, which the invitation test rules out before using the id. The request
    // is recorded like the others, so a test that compares requests has to clear the record after
    // calling this.
    auto read = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/leagues/" + std::to_string(leagueId) + "/franchises"));
    if (!read.IsCompletedSuccessfully()) return 0;
    return read.Result().at(0)["userId"].get<std::int64_t>();
  }
  // A league's format has one entry per franchise, so its length serves as the league's size. A
  // failed read gives an empty array, which the size checks of the callers catch.
  nlohmann::ordered_json FormatsOf(std::int64_t leagueId) {
    auto read = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/leagues/" + std::to_string(leagueId) + "/format"));
    return read.IsCompletedSuccessfully() ? read.Result() : nlohmann::ordered_json::array();
  }
  // The coach's place in a league of `week`: left, eliminated or neither.
  void HoldLeague(std::int32_t week, bool hasLeft, bool isEliminated) {
    // The presenter's knowledge comes from two places, which must name the same league: the week
    // from the session variable, and hasLeft and isEliminated from the format entry of the coach's
    // franchise. Call this after ClearScripts and Reset, because those would undo the two halves.
    auto held = std::make_shared<LeagueViewModel>();
    held->id = 8001;
    held->week = week;
    league->SetCurrent(held);
    nlohmann::ordered_json format{{"id", 1},       {"leagueId", 8001},         {"franchiseId", franchise->current()->id},
                                  {"hasLeft", hasLeft}, {"isEliminated", isEliminated}};
    server.Script("GET", "api/v1/leagues/8001/format", {.body = nlohmann::ordered_json::array({format}).dump()});
  }

  // Filled in SetUp from the container, unlike the members below, which exist before it because
  // they are registered there.
  std::shared_ptr<Account::IUser> user;
  std::shared_ptr<TwoTiers> tiers = std::make_shared<TwoTiers>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<RecordingJoinView> view = std::make_shared<RecordingJoinView>();
};

// The plain path in full: join, read the waiting rewards, claim the one that the join brought,
// play its step, ask for the restart.
TEST_F(LeagueJoinTest, ARandomJoinClaimsOnlyTheJoinRewardThenRequestsTheRestart) {
  auto presenter = Bound();
  auto join = Await(presenter->JoinLeagueAsync(0));
  ASSERT_TRUE(join.IsCompletedSuccessfully());
  const auto claimed = server.RequestsTo("api/v2/user/rewards/claim");
  // The claim's body is a JSON array of item ids. A length of 1 shows that the tier reward was
  // filtered out, and the inventory checks below confirm which of the two is left.
  ASSERT_EQ(claimed.size(), 1u);
  const auto ids = nlohmann::json::parse(claimed[0].body);
  ASSERT_EQ(ids.size(), 1u) << "the tier reward 701 waits on";
  // The rewards have to be read after the join, because before it the inventory holds just item
  // 701 and there would be nothing to claim.
  EXPECT_EQ(Calls(), (Strings{"POST api/v1/leagues/join", "GET api/v2/user/rewards", "POST api/v2/user/rewards/claim " + ids.dump()}));
  EXPECT_EQ(WaitingJoinReward(), 0) << "claimed";
  EXPECT_EQ(IdsIn("rewards"), std::vector<std::int64_t>{701});
  // The step carries the id of the newest consumable, which the claimed reward has granted, and it
  // has to come before the restart in the log.
  EXPECT_EQ(log, (Strings{"step15:" + std::to_string(IdsIn("consumables").back()), "restart"}));
  // A join that succeeds tells the view nothing; the restart request is its only outcome.
  EXPECT_TRUE(view->calls.empty());
}

// Whatever fails on the way, whether leave, join, rewards read or claim, the task still completes
// and exactly one restart is requested. The cases differ in the requests made, in what the view is
// told and in whether the current league is still held.
TEST_F(LeagueJoinTest, EveryWayThroughTheJoinEndsInOneRestartRequest) {
  struct Case {
    const char* name;
    std::int64_t leagueId;
    bool inALeague;
    // Each entry is a method and path with the answer that replaces the server's own for that
    // route. Other routes keep working as usual.
    std::vector<std::pair<std::pair<const char*, const char*>, Tools::ScriptedAnswer>> scripts;
    Strings calls;  // past the first, which every case but the league-by-id one makes
    Strings viewCalls;
    bool restart;
    bool succeeds;
  };
  // A refused join still goes on to read the rewards. Item 701 is then the only one waiting and is
  // not a join reward, so no claim follows. A refused leave does not stop the join either: the
  // view is told and the rest runs as usual.
  const Case cases[] = {
      {"the join is refused", 0, false, {{{"POST", "api/v1/leagues/join"}, {.status = 500}}},
       {"GET api/v2/user/rewards"}, {"failed to join"}, true, true},
      {"the claim fails", 0, false, {{{"POST", "api/v2/user/rewards/claim"}, {.status = 500}}},
       {"GET api/v2/user/rewards", "POST api/v2/user/rewards/claim"}, {}, true, true},
      {"a current league is left first", 0, true,
       {{{"PUT", "api/v1/leagues/leave"}, {.body = R"({"id": 1, "leagueId": 8001, "franchiseId": 7001, "hasLeft": true})"}}},
       {"GET api/v2/user/rewards", "POST api/v2/user/rewards/claim"}, {}, true, true},
      // The server holds the join: the restart comes also when the rewards cannot be read, since
      // nothing else would take the loading screen away.
      {"the rewards cannot be read", 0, false, {{{"GET", "api/v2/user/rewards"}, {.status = 500}}},
       {"GET api/v2/user/rewards"}, {}, true, true},
      {"the leave is refused", 0, true, {{{"PUT", "api/v1/leagues/leave"}, {.status = 500}}},
       {"GET api/v2/user/rewards", "POST api/v2/user/rewards/claim"}, {"failed to leave"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripts, inventory, record, cache and league are put back before each case. A scripted 500
    // or a reward granted by the previous case would otherwise change the calls of the next one.
    server.ClearScripts();
    server.SetInventory("coach", R"({"rewards": [{"id": 701, "rewardId": 10}]})");
    server.ClearRecord();
    Get<Orvex::Core::ICache>()->DeleteAll();
    for (const auto& [route, answer] : c.scripts) server.Script(route.first, route.second, answer);
    // Needed because the session variable can still hold a league from an earlier case, and a held
    // league adds a leave request.
    league->Reset();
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
    // The leave comes first if there is a league to leave. It is checked and removed here, so the
    // lines below can treat both kinds of case alike.
    if (c.inALeague) {
      EXPECT_EQ(calls.front(), "PUT api/v1/leagues/leave") << "the current league is left before the join";
      calls.erase(calls.begin());
      ASSERT_FALSE(calls.empty());
    }
    EXPECT_EQ(calls.front(), "POST api/v1/leagues/join");
    calls.erase(calls.begin());
    // A claim line such as "POST api/v2/user/rewards/claim [9]" is cut at " [", since the item id
    // is not fixed. In a line without " [" find gives npos, and substr then keeps the whole line.
    for (auto& line : calls) line = line.substr(0, line.find(" ["));  // the claim's ids apart
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(view->calls, c.viewCalls);
    EXPECT_EQ(std::count(log.begin(), log.end(), "restart"), c.restart ? 1 : 0);
    // The session variable is cleared only by a leave that succeeded. With the leave refused it
    // must still hold the league; in the other cases it must be empty.
    const bool leaveRefused = std::count(c.viewCalls.begin(), c.viewCalls.end(), "failed to leave") > 0;
    EXPECT_EQ(league->current() != nullptr, leaveRefused) << "a league left is no longer held";
  }
}

// A league id other than 0 goes into the path of the join request, where 0 asks for a random
// league.
TEST_F(LeagueJoinTest, AJoinByIdGoesIntoThatLeague) {
  auto presenter = Bound();
  ASSERT_TRUE(Await(presenter->JoinLeagueAsync(0)).IsCompletedSuccessfully());
  // The record and the log are emptied after the random join, so the first request and the last
  // log line seen below belong to the join by id.
  server.ClearRecord();
  log.clear();
  ASSERT_TRUE(Await(presenter->JoinLeagueAsync(8001)).IsCompletedSuccessfully());
  const Strings calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "POST api/v1/leagues/8001/join");
  EXPECT_TRUE(server.RequestsTo("api/v1/leagues/8001/join").at(0).body.empty()) << "a join sends no body";
  EXPECT_EQ(log.back(), "restart");
}

// Holding a league is not enough to shut the random league: the franchise must also have an entry
// in that league's format.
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
  // The record is not cleared between the two loads, so this one request counts for both. The
  // first load, without a league, asks the server nothing.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].path, "api/v1/leagues/8001/format");
}


// The random league is shut, with an alert, if the league is not past week 22 and the franchise
// has neither left nor been eliminated. One of these conditions failing is enough to open it.
TEST_F(LeagueJoinTest, ThePlainFormShutsTheRandomLeagueOnlyWhileTheFranchiseStillPlaysItsLeague) {
  // One listener serves the whole table, so its list is emptied at the start of each case.
  auto alerts = Listen<Orvex::Presentation::DisplayAlertMessage>("alert");
  struct Case {
    const char* name;
    std::optional<std::int32_t> week;  // none: no current league
    bool hasLeft, isEliminated;
    Strings calls;
    bool alert;
  };
  // Weeks 22 and 23 stand on the two sides of the border with the same flags. The two week 10
  // cases lie well inside the season, so it is the flag alone that opens the league there.
  const Case cases[] = {
      {"no league", std::nullopt, false, false, {"random league on", "loaded"}, false},
      {"week 22, still playing", 22, false, false, {"random league off", "loaded"}, true},
      {"week 23, the season over", 23, false, false, {"random league on", "loaded"}, false},
      {"week 10, gone", 10, true, false, {"random league on", "loaded"}, false},
      {"week 10, eliminated", 10, false, true, {"random league on", "loaded"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    server.ClearRecord();
    Get<Orvex::Core::ICache>()->DeleteAll();
    league->Reset();
    // This has to follow the clearing above: ClearScripts would drop the scripted format, and
    // Reset would drop the held league.
    if (c.week) HoldLeague(*c.week, c.hasLeft, c.isEliminated);
    alerts->received.clear();
    view->calls.clear();
    auto presenter = Bound();
    ASSERT_TRUE(Await(presenter->LoadDataAsync()).IsCompletedSuccessfully());
    EXPECT_EQ(view->calls, c.calls);
    // TwoTiers gives level 5 for points below 500. A value of -1 would mean that the presenter had
    // not set a tier at all.
    EXPECT_EQ(view->tierLevel, 5) << "the franchise's tier by its points";
    Strings paths;
    for (const auto& request : server.Requests()) paths.push_back(request.method + " " + request.path);
    // The format is the one thing asked of the server. The week is taken from the held league, so
    // the league itself is not read again.
    EXPECT_EQ(paths, c.week ? Strings{"GET api/v1/leagues/8001/format"} : Strings{});
    ASSERT_EQ(alerts->received.size(), c.alert ? 1u : 0u);
    if (!c.alert) continue;
    // The already-in-league alert: no way out but its button, which closes every join screen.
    const auto& message = alerts->received[0];
    EXPECT_EQ(message.priority, Orvex::Presentation::OverlayPriority::High);
    EXPECT_FALSE(message.shouldRespondToBackButton);
    // The message carries a builder, not finished content. Running it on a recording view is what
    // makes the title, texts and buttons available for checking.
    Startup::Testing::RecordingAlertView alert;
    message.builder(alert);
    EXPECT_EQ(alert.title, "League/League_Join_Alert_AlreadyInLeague_Title");
    EXPECT_EQ(alert.texts, (std::vector<std::pair<std::string, float>>{{"League/League_Join_Alert_AlreadyInLeague_Text", 36.0f}}));
    ASSERT_EQ(alert.buttons.size(), 1u);
    EXPECT_EQ(alert.buttons[0].color, Orvex::Presentation::AlertViewButtonColor::LightBlue);
    // Together with the ignored back button, these two flags leave the alert's single button as
    // the only way on.
    EXPECT_FALSE(alert.tapToClose);
    EXPECT_TRUE(alert.hideCloseButton);
    // The listener starts just before the tap, so the one message it receives comes from the
    // button. That message is a builder too, and RemovalLog shows what it asks of the router.
    auto routing = Listen<Orvex::Presentation::RoutingRequestMessage>("routing");
    alert.Tap("League/League_Join_Alert_AlreadyInLeague_Button");
    EXPECT_EQ(alert.dismissed, 1);
    ASSERT_EQ(routing->received.size(), 1u);
    RemovalLog router;
    routing->received[0].builder(router);
    EXPECT_EQ(router.removals, 1);
    EXPECT_TRUE(router.removesAnimated);
  }
}

// The invitation form first does what the plain form does, then shows the inviter and decides
// whether that league can be joined. The inviter's button is off if the coach still plays
// elsewhere, the league is past its final, the tiers differ or the league is full; the alerts name
// the reason if notify is set.
TEST_F(LeagueJoinTest, TheInvitationFormTellsWhetherTheInvitersLeagueCanBeJoined) {
  // The owners' ids come from the server's data set, so they are looked up and not written down.
  // The owner of league 41 serves as the inviter whose tier differs.
  const std::int64_t inviter = OwnerOf(40);
  const std::int64_t otherTier = OwnerOf(41);
  ASSERT_NE(inviter, 0);
  ASSERT_NE(otherTier, 0);
  auto formats = FormatsOf(40);
  ASSERT_EQ(formats.size(), 32u) << "the data set's league is full";
  // Removing the last of the 32 entries leaves 31, one below a full league. This is what makes
  // league 40 joinable in the cases that script it.
  auto notFull = formats;
  notFull.erase(notFull.size() - 1);
  auto alerts = Listen<Orvex::Presentation::DisplayAlertMessage>("alert");
  const std::string inviterLine = "inviter Join Inviter / Lakeside Lynx";
  struct Case {
    const char* name;
    std::int64_t user, leagueId;
    bool notify;
    std::optional<std::int32_t> ownWeek;  // the coach's league, still played
    std::vector<std::pair<std::string, std::string>> scripts;  // GET path, body
    Strings tail;                                            // the calls after "inviter entry", the plain load's and the inviter's
    Strings alerts;
  };
  const std::string league40 = "api/v1/leagues/40";
  // The league past its final keeps its full format of 32, yet only LeagueNotFound is expected, so
  // its week is judged before its size. If the coach is active elsewhere, AlreadyInLeague comes
  // first, from the plain part of the load, and the inviter's league can still add its own alert.
  const Case cases[] = {
      {"31 franchises, equal tiers", inviter, 40, true, std::nullopt, {{league40 + "/format", notFull.dump()}},
       {"inviter league on"}, {}},
      {"a full league on the ordinary screen", inviter, 40, true, std::nullopt, {}, {"inviter league off"}, {"AlreadyStarted"}},
      {"a full league on the session screen", inviter, 40, false, std::nullopt, {}, {"inviter league off"}, {}},
      {"tiers that differ: the size unread", otherTier, 41, true, std::nullopt, {}, {"inviter league off"}, {"TierNotCompatible"}},
      {"the league past its final", inviter, 40, true, std::nullopt,
       {{league40, R"({"id": 40, "name": "Lakeside League", "week": 23})"}}, {"inviter league off"}, {"LeagueNotFound"}},
      {"the league over, while active elsewhere", inviter, 40, true, 5,
       {{league40, R"({"id": 40, "name": "Lakeside League", "week": 23})"}}, {"inviter league off"},
       {"AlreadyInLeague", "LeagueNotFound"}},
      {"active elsewhere", inviter, 40, true, 5, {{league40 + "/format", notFull.dump()}}, {"inviter league off"},
       {"AlreadyInLeague"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    server.ClearRecord();
    Get<Orvex::Core::ICache>()->DeleteAll();
    league->Reset();
    // Puts the coach into league 8001 with neither flag set. Week 5 is before the season's end, so
    // the franchise counts as still playing there.
    if (c.ownWeek) HoldLeague(*c.ownWeek, false, false);
    for (const auto& [path, body] : c.scripts) server.Script("GET", path, {.body = body});
    alerts->received.clear();
    view->calls.clear();
    auto presenter = Bound();
    ASSERT_TRUE(Await(presenter->LoadInviterDataAsync(c.user, c.leagueId, c.notify)).IsCompletedSuccessfully());
    // The first four lines are shared by the cases and differ only with the coach's own league and
    // the inviter. The tail is then appended, which keeps the table down to the part that each
    // case decides.
    Strings expected{"inviter entry", c.ownWeek ? "random league off" : "random league on", "loaded",
                     c.user == inviter ? inviterLine : "inviter Join Other Tier / Ridge Ravens"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(view->calls, expected);
    Strings shown;
    for (const auto& message : alerts->received) {
      Startup::Testing::RecordingAlertView alert;
      message.builder(alert);
      // Reduces a title to the middle of its key: "League/League_Join_Alert_AlreadyStarted_Title"
      // loses the front part and then "_Title", which leaves "AlreadyStarted". A title shorter
      // than the prefix would make substr throw.
      const std::string stem = alert.title.substr(std::string("League/League_Join_Alert_").size());
      shown.push_back(stem.substr(0, stem.size() - std::string("_Title").size()));
      // The alerts about the inviter's league can be closed by a tap or the back button, unlike
      // the one about the coach's own league.
      if (shown.back() != "AlreadyInLeague") {
        EXPECT_TRUE(message.shouldRespondToBackButton);
        EXPECT_TRUE(alert.tapToClose);
      }
    }
    EXPECT_EQ(shown, c.alerts);
  }
}

// A friend counts if the friend's franchise appears in the format of the inviter's league. With no
// such friend the view is not called, so it gets no "friends 0".
TEST_F(LeagueJoinTest, TheSubtitleCountsTheFriendsAlreadyInTheInvitersLeague) {
  const std::int64_t inviter = OwnerOf(40);
  const auto formats = FormatsOf(40);
  ASSERT_EQ(formats.size(), 32u);
  // The list is that of the coach, the user who was invited, and not that of the inviter.
  const std::string friendsPath = "api/v1/users/" + std::to_string(user->current()->id) + "/friends";
  // Friend 3, for example, is user 103 with a franchise owned by 103. Only the franchise id
  // differs in a way that matters to the count.
  auto friendOf = [](std::int64_t id, std::int64_t franchiseId) {
    return nlohmann::ordered_json{{"id", id}, {"user", {{"id", 100 + id}, {"name", "Pal"}}},
                                  {"franchise", {{"id", franchiseId}, {"userId", 100 + id}, {"name", "Pals"}}}};
  };
  // Takes a franchise id out of the league's real format, so a friend given this id is in that
  // league whatever ids the data set uses.
  const auto inLeague = [&](std::size_t place) { return formats[place]["franchiseId"].get<std::int64_t>(); };
  struct Case {
    const char* name;
    nlohmann::ordered_json friends;
    Strings friendLines;
  };
  // In the second case the friends at places 3 and 9 are in the league and franchise 5 is not, so
  // three friends give a count of 2.
  const Case cases[] = {
      {"no friend there", nlohmann::ordered_json::array({friendOf(1, 5)}), {}},
      {"two friends there, one elsewhere", nlohmann::ordered_json::array({friendOf(1, inLeague(3)), friendOf(2, 5), friendOf(3, inLeague(9))}),
       {"friends 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    // The cache is emptied so that the second case reads its own friends list and not the one left
    // by the first.
    Get<Orvex::Core::ICache>()->DeleteAll();
    server.Script("GET", friendsPath, {.body = c.friends.dump()});
    view->calls.clear();
    auto presenter = Bound();
    ASSERT_TRUE(Await(presenter->LoadInviterDataAsync(inviter, 40, false)).IsCompletedSuccessfully());
    // The other lines are covered by the invitation test, so only those about friends are picked
    // out here.
    Strings counted;
    for (const auto& line : view->calls)
      if (line.starts_with("friends")) counted.push_back(line);
    EXPECT_EQ(counted, c.friendLines);
  }
}

// Both failures come after "loaded", so the plain form is already usable when the inviter's part
// ends. An empty list of franchises is reported as "no inviter", a failed read as "failed to
// load", and the load completes in both cases.
TEST_F(LeagueJoinTest, AnInviterWithoutAFranchiseHidesTheEntryAndAFailedReadShowsTheScreenWithoutIt) {
  const std::int64_t inviter = OwnerOf(40);
  auto presenter = Bound();
  server.Script("GET", "api/v1/users/" + std::to_string(inviter) + "/franchises", {.body = "[]"});
  ASSERT_TRUE(Await(presenter->LoadInviterDataAsync(inviter, 40, true)).IsCompletedSuccessfully());
  EXPECT_EQ(view->calls, (Strings{"inviter entry", "random league on", "loaded", "no inviter"}));
  // The scripted empty list has to go first. If it stayed, the load would end at "no inviter"
  // again and not get as far as the failing format.
  server.ClearScripts();
  Get<Orvex::Core::ICache>()->DeleteAll();
  server.Script("GET", "api/v1/leagues/40/format", {.status = 500});
  view->calls.clear();
  ASSERT_TRUE(Await(presenter->LoadInviterDataAsync(inviter, 40, true)).IsCompletedSuccessfully());
  EXPECT_EQ(view->calls, (Strings{"inviter entry", "random league on", "loaded", "failed to load"}));
}

// Needs no fixture, because the reader works on the dictionary alone. If either id is missing or
// unusable there is no invitation at all, not half of one.
TEST(LeagueInvitationTest, AnInvitationNeedsBothIdsAsNumbersOrDecimalTexts) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, Orvex::Core::Value>> entries;
    std::optional<std::pair<std::int64_t, std::int64_t>> invitation;
  };
  // "40abc" begins with a number, so the whole text has to be read for it to be refused. The
  // twenty nines exceed the largest 64-bit value, 9223372036854775807, and must not wrap or be
  // cut. The flag must not pass as the number 1.
  const Case cases[] = {
      {"both as numbers", {{"userId", std::int64_t{5}}, {"leagueId", std::int64_t{40}}}, std::pair<std::int64_t, std::int64_t>{5, 40}},
      {"both as texts", {{"userId", std::string("5")}, {"leagueId", std::string("40")}}, std::pair<std::int64_t, std::int64_t>{5, 40}},
      {"32-bit numbers", {{"userId", std::int32_t{5}}, {"leagueId", std::int32_t{40}}}, std::pair<std::int64_t, std::int64_t>{5, 40}},
      {"only the user", {{"userId", std::int64_t{5}}}, std::nullopt},
      {"only the league", {{"leagueId", std::int64_t{40}}}, std::nullopt},
      {"a league that is no number", {{"userId", std::int64_t{5}}, {"leagueId", std::string("40abc")}}, std::nullopt},
      {"an empty text", {{"userId", std::string("")}, {"leagueId", std::int64_t{40}}}, std::nullopt},
      {"a number too large", {{"userId", std::string("99999999999999999999")}, {"leagueId", std::int64_t{40}}}, std::nullopt},
      {"a flag", {{"userId", true}, {"leagueId", std::int64_t{40}}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    for (const auto& [key, value] : c.entries) context->Set(key, value);
    const auto read = ReadLeagueInvitation(context);
    // An ASSERT, because the checks below dereference both optionals. Once the two agree, testing
    // read alone is enough.
    ASSERT_EQ(read.has_value(), c.invitation.has_value());
    if (read) {
      EXPECT_EQ(read->userId, c.invitation->first);
      EXPECT_EQ(read->leagueId, c.invitation->second);
    }
  }
  // A screen opened without a context gives a null dictionary, which counts as no invitation.
  EXPECT_FALSE(ReadLeagueInvitation(nullptr));
}

// ---- the screen -------------------------------------------------------------------------------------

class Spinner final : public Orvex::UI::UIActivityIndicator {
 protected:
  // The animation argument is ignored and shown changes at the call, so a test sees the request to
  // show or hide and not the state of a fade.
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }

 public:
  bool shown = false;
};

// Takes the presenter's place so that the screens can be tested alone. It notes what the screen
// asks for and answers nothing itself; the tests play the presenter's part by calling the bound
// view.
class RecordingJoinPresenter final : public ILeagueJoinPresenter {
 public:
  Strings calls;
  // Kept so that a test can report results to the screen. Binding the next screen replaces it,
  // while Unbind leaves it in place.
  void Bind(std::shared_ptr<ILeagueJoinView> bound) override { view = bound; }
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    calls.push_back("load");
    // The task is already finished, so what the screen does next depends on frames and on calls to
    // the view, not on a pending request.
    return Engine::CompletedTask();
  }
  Engine::Task<void> LoadInviterDataAsync(std::int64_t userId, std::int64_t leagueId, bool notify) override {
    // " notify" is added only when the flag is set, which is how the tests tell the ordinary
    // screen from the session screen.
    calls.push_back("invitation " + std::to_string(userId) + " " + std::to_string(leagueId) + (notify ? " notify" : ""));
    return Engine::CompletedTask();
  }
  // 0 stands for a random league, as in the real presenter.
  Engine::Task<void> JoinLeagueAsync(std::int64_t leagueId) override {
    calls.push_back("join " + std::to_string(leagueId));
    return Engine::CompletedTask();
  }
  std::shared_ptr<ILeagueJoinView> view;
};

// Gives each object a RectTransform from the start. A null parent makes it a root object.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Builds the join screens by hand around a recording presenter, without a server. The members are
// initialised before the constructor's body runs, so the presenter already exists when it is
// registered.
class SessionLeagueJoinScreenTest : public ::testing::Test {
 protected:
  SessionLeagueJoinScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so what earlier tests left in it is removed
    // first. The destructor does the same for the tests that follow.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<ILeagueJoinPresenter>(presenter);
  }
  ~SessionLeagueJoinScreenTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Fills in the fields of the button directly. The returned pointer and the one written to
  // indicator are not owning; the game object keeps both components, so they are valid as long as
  // the button exists.
  UI::BaseButton* MakeButton(const char* name, Engine::GameObject* parent, Spinner** indicator) {
    auto buttonObject = Ui(name, parent);
    auto button = buttonObject->AddComponent<UI::BaseButton>();
    button->_rootCanvasGroup = buttonObject->AddComponent<Engine::CanvasGroup>().get();
    button->_hasIndicator = true;
    *indicator = Ui("Spinner", buttonObject.get())->AddComponent<Spinner>().get();
    button->_indicator = *indicator;
    // Registers a style for each value from 0 to 7, so the button finds a sprite whichever of
    // these colours it is switched to.
    for (int c = 0; c <= 7; ++c) {
      auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
      style->sprite = Engine::Sprite::Create({.name = "colour " + std::to_string(c)});
      button->_styles.push_back({.color = static_cast<UI::BaseButton::ButtonColor>(c), .definition = style});
    }
    return button.get();
  }

  // Builds a screen from a controller and a view type, the session pair by default. The caller
  // gets the controller and reaches the view through it.
  template <class TController = SessionLeagueJoinViewController, class TView = SessionLeagueJoinView>
  std::shared_ptr<TController> Make(std::shared_ptr<Orvex::Core::Dictionary> context = {}, bool intro = false) {
    auto object = Ui("SessionLeagueJoin", nullptr);
    // The object stays inactive while it is put together. The view, its buttons and the context
    // must be in place before the components wake, which happens when it is activated at the end.
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto joinView = object->AddComponent<TView>();
    auto entry = Ui("Entry", object.get());
    joinView->entryContainer = entry->AddComponent<Engine::CanvasGroup>().get();
    joinView->randomLeagueButton = MakeButton("RandomLeague", entry.get(), &spinner);
    joinView->inviterLeagueButton = MakeButton("InviterLeague", entry.get(), &inviterSpinner);
    // The intro text is a member of the session view only, so this part must not be compiled for
    // the ordinary view. The intro argument has no effect there.
    if constexpr (std::is_same_v<TView, SessionLeagueJoinView>) {
      if (intro) joinView->animatedIntroText = Ui("Intro", object.get())->AddComponent<Effects::AnimatedTextOverlayView>().get();
    }
    auto controller = object->AddComponent<TController>();
    controller->view = joinView;
    // The context is set before activation, so the controller can tell an invitation from a plain
    // opening when it first loads.
    if (context) controller->SetContext(context);
    object->SetActive(true);
    return controller;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingJoinPresenter> presenter = std::make_shared<RecordingJoinPresenter>();
  // Both pointers are set anew by Make and belong to the screen it built, so they must not be used
  // after that screen is destroyed.
  Spinner* spinner = nullptr;
  Spinner* inviterSpinner = nullptr;
};

// Follows the session screen from hidden to loaded, through the click and the loading screen to
// the join, and back after a failure.
TEST_F(SessionLeagueJoinScreenTest, TheStepLoadsThenJoinsARandomLeagueOnceTheLoadingScreenHasAppeared) {
  auto screen = Make();
  EXPECT_FLOAT_EQ(screen->view->entryContainer->alpha(), 0.0f) << "hidden until loaded";
  EXPECT_FALSE(screen->view->entryContainer->interactable());
  engine.RunFrames(1);
  EXPECT_EQ(presenter->calls, Strings{"load"});
  // The recording presenter reports nothing by itself, so the test makes the two calls that end a
  // plain load. The entry then fades in, which is finished within 0.3 s.
  presenter->view->SetRandomLeagueButtonInteractable(true);
  presenter->view->DidLoadData();
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(screen->view->entryContainer->alpha(), 1.0f);

  auto loading = UI::UILoadingScreenSingleton::Instance();
  // Its template's timelines: the join waits for the appear timeline's end.
  loading->_appearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  loading->_disappearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  // The checks after the click run before another frame. The button is off, its spinner shows and
  // the loading screen is up at once, but the join has not been asked for.
  screen->view->randomLeagueButton->onClick.Raise();
  EXPECT_FALSE(screen->view->randomLeagueButton->interactable());
  EXPECT_TRUE(spinner->shown);
  EXPECT_EQ(loading->state(), UI::UILoadingScreenSingleton::State::Visible);
  EXPECT_EQ(presenter->calls, Strings{"load"}) << "not before the loading screen has appeared";
  // The timelines added above hold no animations, so two frames are enough for the appear timeline
  // to end and release the join.
  engine.RunFrames(2);
  EXPECT_EQ(presenter->calls, (Strings{"load", "join 0"}));

  // A failed join takes the busy state and the loading screen away again.
  presenter->view->DidFailToJoinLeague();
  // One second leaves room for the loading screen to go away before its state is read.
  engine.Advance(1.0);
  EXPECT_FALSE(spinner->shown);
  EXPECT_EQ(loading->state(), UI::UILoadingScreenSingleton::State::Hidden);
  Engine::Destroy(screen->GetGameObject());
}

// The context decides the form that is loaded and also what the inviter's button joins: the
// invited league, or 0 if there is no usable invitation. The random button joins 0 in both forms.
TEST_F(SessionLeagueJoinScreenTest, AnInvitationLoadsTheInviterFormAndItsButtonJoinsTheInvitersLeague) {
  // Takes the ids as general values, so the same helper builds contexts with numbers and with the
  // texts that a link carries.
  auto invitation = [](Orvex::Core::Value user, Orvex::Core::Value league) {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("userId", user);
    context->Set("friendtoken", std::string("token"));
    context->Set("leagueId", league);
    return context;
  };
  struct Case {
    const char* name;
    // Picks the controller and view pair. The ordinary screen asks for alerts and the session
    // screen does not, which shows as " notify" in the load line.
    bool ordinary;
    std::shared_ptr<Orvex::Core::Dictionary> context;
    std::string load;
    std::int64_t inviterJoin;
  };
  // "twelve" cannot be read as an id, so the whole invitation is dropped: the screen makes the
  // plain load, and the inviter's button then joins 0.
  const Case cases[] = {
      {"the session screen", false, invitation(std::int64_t{5}, std::int64_t{12}), "invitation 5 12", 12},
      {"the ordinary screen", true, invitation(std::int64_t{5}, std::int64_t{12}), "invitation 5 12 notify", 12},
      {"a link's texts", true, invitation(std::string("5"), std::string("12")), "invitation 5 12 notify", 12},
      {"a league id that is no number", true, invitation(std::string("5"), std::string("twelve")), "load", 0},
      {"no invitation", false, nullptr, "load", 0},
  };
  auto loading = UI::UILoadingScreenSingleton::Instance();
  loading->_appearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  loading->_disappearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    presenter->calls.clear();
    // The two controller types are unrelated template results here, so their common base holds
    // whichever was made, and the view is reached through the presenter.
    std::shared_ptr<Orvex::Presentation::UIViewController> screen;
    if (c.ordinary) screen = Make<LeagueJoinViewController, LeagueJoinView>(c.context);
    else screen = Make(c.context);
    engine.RunFrames(1);
    EXPECT_EQ(presenter->calls, Strings{c.load});
    // The session view is a kind of LeagueJoinView, so this cast serves both screens.
    auto* joinView = dynamic_cast<LeagueJoinView*>(presenter->view.get());
    ASSERT_NE(joinView, nullptr);
    joinView->inviterLeagueButton->onClick.Raise();
    EXPECT_FALSE(joinView->randomLeagueButton->interactable()) << "both buttons off while joining";
    EXPECT_TRUE(inviterSpinner->shown);
    EXPECT_FALSE(spinner->shown);
    engine.RunFrames(2);
    // Ends the first join. The second advance lets the loading screen go before the other button
    // is tried, since a join waits for it to appear.
    joinView->DidFailToJoinLeague();
    engine.Advance(1.0);
    EXPECT_FALSE(inviterSpinner->shown);
    joinView->SetLoading(true, nullptr);
    joinView->randomLeagueButton->onClick.Raise();
    engine.RunFrames(2);
    EXPECT_EQ(presenter->calls, (Strings{c.load, "join " + std::to_string(c.inviterJoin), "join 0"}))
        << "the random button joins at random even on an invitation";
    joinView->DidFailToJoinLeague();
    engine.Advance(1.0);
    // The frame after the destruction lets the old screen go before the next case builds its own.
    Engine::Destroy(screen->GetGameObject());
    engine.RunFrames(1);
  }
}

// If the view has an intro text, the load waits for that text's end instead of starting with the
// first frames.
TEST_F(SessionLeagueJoinScreenTest, TheSessionStepLoadsOnlyAfterItsIntroTextAndEachEndOfItLoadsAgain) {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("userId", std::int64_t{5});
  context->Set("leagueId", std::int64_t{12});
  auto screen = Make(context, true);
  // Without an intro, one frame is enough for the load, so an empty list after two frames shows
  // that the screen is waiting.
  engine.RunFrames(2);
  EXPECT_TRUE(presenter->calls.empty()) << "the intro runs first";
  // Raising the event by hand stands for the end of the animation. The load follows within the
  // call, without a further frame.
  screen->view->animatedIntroText->onAnimationFinish.Raise();
  EXPECT_EQ(presenter->calls, Strings{"invitation 5 12"}) << "never the already-started alert on the session screen";
  Engine::Destroy(screen->GetGameObject());
}

// Follows the inviter's part of the view through waiting, loaded and failed. The view stands alone
// without a controller, so the test makes the presenter's calls on it.
TEST_F(SessionLeagueJoinScreenTest, TheInviterEntryShowsBusyUntilItsDataArriveAndGoesWithoutThem) {
  auto object = Ui("LeagueJoin", nullptr);
  // Kept inactive until the parts are assigned, because waking is what hides the inviter entry and
  // the subtitle.
  object->SetActive(false);
  auto joinView = object->AddComponent<LeagueJoinView>();
  joinView->entryContainer = Ui("Entry", object.get())->AddComponent<Engine::CanvasGroup>().get();
  auto entry = Ui("Inviter", object.get());
  joinView->inviterEntry = entry.get();
  joinView->inviterContent = Ui("Content", entry.get())->AddComponent<Engine::CanvasGroup>().get();
  auto* busy = Ui("Busy", entry.get())->AddComponent<Spinner>().get();
  joinView->inviterIndicator = busy;
  joinView->inviterTitle = Ui("Title", entry.get())->AddComponent<Orvex::UI::UITextView>().get();
  joinView->inviterSubtitle = Ui("Subtitle", entry.get())->AddComponent<Orvex::UI::UITextView>().get();
  object->SetActive(true);
  EXPECT_FALSE(entry->ActiveSelf()) << "hidden when it wakes";
  EXPECT_FALSE(joinView->inviterSubtitle->GetGameObject()->ActiveSelf());

  // The entry appears at once with its content transparent. The indicator comes after a delay, so
  // a quick answer does not make it flash.
  joinView->SetInviterEntryActive();
  EXPECT_TRUE(entry->ActiveSelf());
  EXPECT_FLOAT_EQ(joinView->inviterContent->alpha(), 0.0f);
  EXPECT_FALSE(busy->shown) << "the busy indicator waits 0.2 s";
  // 0.3 s is past the delay of 0.2 s, so the indicator has to be visible now.
  engine.Advance(0.3);
  EXPECT_TRUE(busy->shown);

  auto user = std::make_shared<Account::UserViewModel>();
  user->name = "Ada";
  joinView->DidLoadInviterData(user, std::make_shared<Account::FranchiseViewModel>());
  // The subtitle was hidden on waking. It is visible after the data and a count of 2 have arrived.
  joinView->SetInviterLeagueFriendCount(2);
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(joinView->inviterContent->alpha(), 1.0f);
  EXPECT_FALSE(busy->shown);
  EXPECT_TRUE(joinView->inviterSubtitle->GetGameObject()->ActiveSelf());

  // The failure comes after a successful load and without a DidLoadData call. The inviter entry
  // must go all the same, and the main entry must become fully visible, so the random league can
  // still be chosen.
  joinView->DidFailToLoadData();
  engine.Advance(0.3);
  EXPECT_FALSE(entry->ActiveSelf()) << "a failed load shows the screen without the inviter";
  EXPECT_FLOAT_EQ(joinView->entryContainer->alpha(), 1.0f);
  Engine::Destroy(object.get());
}

// Both league-join templates are made with the same content: the tier emblem, the inviter entry
// (busy indicator, title and subtitle with their strings, the inviter's user and franchise names)
// and the two titled buttons; the inviter's data reach the names and the title.
TEST_F(SessionLeagueJoinScreenTest, BothJoinTemplatesShowTheTierTheInviterAndTitledButtons) {
  // The tables are loaded before a template is made, because the checks below compare finished
  // English texts and not the keys. Reset drops what an earlier test may have set.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  // Holding the two maker functions in one array keeps the templates to the same list of checks.
  const std::pair<const char*, std::shared_ptr<Engine::GameObject> (*)()> templates[] = {
      {"LeagueJoin", &MakeLeagueJoinTemplate}, {"SessionLeagueJoin", &MakeSessionLeagueJoinTemplate}};
  for (const auto& [name, make] : templates) {
    SCOPED_TRACE(name);
    auto screen = make();
    auto joinView = screen->GetComponent<LeagueJoinView>();
    ASSERT_TRUE(joinView);
    // Looks at direct children only and gives null if none has the name, so a part moved one level
    // deeper counts as missing.
    auto child = [](Engine::GameObject* parent, const char* part) -> Engine::GameObject* {
      for (const auto& c : parent->Children())
        if (c->Name() == part) return c.get();
      return nullptr;
    };
    auto text = [&](Engine::GameObject* parent, const char* part) {
      auto* found = child(parent, part);
      auto view = found ? found->GetComponent<Orvex::UI::UITextView>() : nullptr;
      return view ? view->text() : std::string("<none>");
    };
    ASSERT_TRUE(joinView->tierView);
    EXPECT_TRUE(child(joinView->tierView->GetGameObject(), "Emblem")) << "the tier shows its emblem";
    // An ASSERT, since the parts listed here are dereferenced further down.
    ASSERT_TRUE(joinView->inviterEntry && joinView->inviterContent && joinView->inviterIndicator && joinView->inviterTitle &&
                joinView->inviterSubtitle && joinView->userView && joinView->franchiseView);
    EXPECT_EQ(joinView->inviterSubtitleString.TableEntryReference(), "League_Join_Inviter_Subtitle");
    EXPECT_EQ(text(joinView->randomLeagueButton->GetGameObject(), "Title"), "Join a random league");
    EXPECT_EQ(text(joinView->inviterLeagueButton->GetGameObject(), "Title"), "Join your friend's league");

    joinView->SetInviterEntryActive();
    auto user = std::make_shared<Account::UserViewModel>();
    user->name = "Lena Marsh";
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->name = "Meadow Mustangs";
    // The user's name goes to two places, the formatted title and the user view, and the
    // franchise's name to the franchise view. The texts are checked without running a frame, so
    // they must be set within the call.
    joinView->DidLoadInviterData(user, franchise);
    EXPECT_EQ(joinView->inviterTitle->text(), "Lena Marsh invites you to their league");
    EXPECT_EQ(text(joinView->userView->GetGameObject(), "Name"), "Lena Marsh");
    EXPECT_EQ(text(joinView->franchiseView->GetGameObject(), "Name"), "Meadow Mustangs");
    // Destroyed at once and not at the end of a frame, because no frame is run before the next
    // template is made.
    Engine::DestroyImmediate(screen.get());
  }
}

// The session step's template: its intro text fades in over the screen, and the step loads once
// when the intro ends, whether it ran to its end or was skipped; the content rises into place as
// it loads, and the intro no longer covers the buttons.
TEST_F(SessionLeagueJoinScreenTest, TheSessionTemplatesIntroRunsOnceThenTheContentRisesAndLoads) {
  // The two ways to end the intro share their checks, since a skip must lead to the same single
  // load as a full run.
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "run to its end");
    presenter->calls.clear();
    auto screen = MakeSessionLeagueJoinTemplate();
    auto joinView = screen->GetComponent<SessionLeagueJoinView>();
    ASSERT_TRUE(joinView && joinView->animatedIntroText && joinView->appearAnimation);
    auto* intro = joinView->animatedIntroText->GetGameObject();
    Engine::GameObject* text = nullptr;
    for (const auto& child : intro->Children())
      if (child->Name() == "Text") text = child.get();
    ASSERT_TRUE(text);
    // Half a second is enough for the text to pass an alpha of 0.9 and still falls within the
    // intro, so the empty call list below is read while the intro is running.
    engine.RunFrames(2);
    engine.Advance(0.5);
    EXPECT_TRUE(intro->ActiveSelf());
    EXPECT_GT(text->GetComponent<Engine::CanvasGroup>()->alpha(), 0.9f) << "the text faded in";
    EXPECT_TRUE(presenter->calls.empty()) << "nothing loads during the intro";
    if (skipped) joinView->animatedIntroText->_skipButton->onClick.Raise();
    // Steps in sixtieths of a second until the intro hides itself. The limit of 600 steps is 10 s,
    // so an intro that did not end would fail the next check instead of hanging the test.
    for (int frame = 0; frame < 600 && intro->ActiveSelf(); ++frame) engine.Advance(1.0 / 60);
    EXPECT_FALSE(intro->ActiveSelf()) << "the intro hides itself at its end";
    EXPECT_EQ(presenter->calls, Strings{"load"});
    // Read directly after the intro's end, when the content has just begun to rise and is still
    // below its place. Half a second later it must stand exactly at 0.
    auto& entry = Engine::RectTransform::GetOrAdd(*joinView->entryContainer->GetGameObject());
    EXPECT_LT(entry.anchoredPosition().y, 0.0f) << "the content rises from below";
    engine.Advance(0.5);
    EXPECT_FLOAT_EQ(entry.anchoredPosition().y, 0.0f);
    // Waits well beyond the intro's end to catch a late second load, for instance from a timeline
    // that went on running after the skip.
    engine.Advance(3.0);
    EXPECT_EQ(presenter->calls, Strings{"load"}) << "one end, one load";
    Engine::DestroyImmediate(screen.get());
    engine.RunFrames(1);
  }
}

}  // namespace
}  // namespace VNT::Leagues
