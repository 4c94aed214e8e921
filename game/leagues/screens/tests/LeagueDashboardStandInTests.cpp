// The league tab's tiles and the invite over the stand-in's generated leagues, each account's league
// in its own week: what each presenter asks the server (read from the record) and what it shows.
// Where the data set has no such league (a seed swap, a tie, a run at the end of preparation, a
// missing token or timer) the stand-in's own answer is changed before it is served.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "game/friends/bootstrap/FriendsRegistrators.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/leagues/data/FranchiseFormatDataSources.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueMessages.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Leagues {
namespace {

using Strings = std::vector<std::string>;
using json = nlohmann::ordered_json;
using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;
using Tools::RecordedRequest;
using Tools::ScriptedAnswer;

// Every data-set account the cases play as.
const char* const kAccounts[] = {"ready-player",   "playoff-player", "closing-player", "finalist-player",
                                 "final-player",   "champion-player", "free-agent"};

class DashboardStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kAccounts) server.AddAccount(name, "pw");
    server.Start();
  }
  // The container is process-wide and holds this fixture's client, cache and session variables, so
  // it must not keep them past the test.
  void TearDown() override { DependencyContainer::Instance().ClearAll(); }

  // Signs in as `username` with a fresh container, cache and session; the session league as the
  // league preload builds it (with its number of franchises) unless `withLeague` is false.
  void Play(const std::string& username, bool withLeague = true) {
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), username, "pw");
    // These objects live for the whole test while Play may run once per case, so the previous
    // account's data has to go first.
    cache->DeleteAll();
    franchise->Reset();
    user->Reset();
    league->Reset();
    auto& container = DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<ILeague>(league);
    VNTModesLeagueDependencyRegistrator().Register(container);
    VNTModesLeagueStandingsDependencyRegistrator().Register(container);
    // The format source is wrapped in the shared cache; deleting the cache is what makes the next
    // read a request again.
    container.RegisterSingleton<IFranchiseFormatDataSource>(
        std::make_shared<FranchiseFormatCachedDataSource>(std::make_shared<FranchiseFormatDataSource>(client), cache));
    container.Register<IFranchiseFormatGetAllInLeagueAction, FranchiseFormatGetAllInLeagueAction>(DependencyScope::Singleton);
    container.Register<IFranchiseFormatGetAllInLeagueByFranchiseAction, FranchiseFormatGetAllInLeagueByFranchiseAction>(
        DependencyScope::Singleton);
    container.Register<IMatchInteractor, MatchInteractor>(DependencyScope::Singleton);
    Friends::VNTSocialFriendsDependencyRegistrator().Register(container);

    const json me = Get("api/v1/user");
    const json owned = Get("api/v1/users/" + std::to_string(me["id"].get<std::int64_t>()) + "/franchises");
    auto model = std::make_shared<Account::FranchiseViewModel>();
    // Accepts a list of franchises, of which the first is taken, or a single one. `own` is set
    // together with the session's franchise, since the helpers compare ids with `own`.
    model->id = own = (owned.is_array() ? owned[0] : owned)["id"].get<std::int64_t>();
    franchise->SetCurrent(model);
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = userId = me["id"].get<std::int64_t>();
    user->SetCurrent(coach);
    // Needs the session franchise set above, because the league is looked up by it.
    if (withLeague) MapLeague();
    // Sign-in and mapping requests are not part of what a test counts.
    server.ClearRecord();
  }
  void MapLeague() {
    // Runs the real map action on the fixture's session variables, so the presenters see the
    // league it stores.
    LeagueMapAction map(franchise, Resolve<ILeagueGetByFranchiseAction>(), Resolve<IFranchiseGetAllInLeagueAction>(),
                        std::make_shared<LeagueViewModelMapper>(), league);
    Await(map.HandleAsync());
    ASSERT_TRUE(league->current());
    // The path helper builds its URLs from this id, so a newly joined league has to be mapped
    // before its paths are used.
    leagueId = league->current()->id;
  }
  // The session franchise becomes another of the league's (a generated one).
  void PlayAs(std::int64_t franchiseId) {
    auto model = std::make_shared<Account::FranchiseViewModel>();
    // Both have to change: presenters read the session, the schedule helpers read `own`. The
    // signed-in user and the league stay the same.
    model->id = own = franchiseId;
    franchise->SetCurrent(model);
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return DependencyContainer::Instance().Resolve<T>();
  }
  // Pumps the engine until the task completes and returns it without judging the outcome, so a
  // caller can check for success itself. The overload for tasks without a result expects success.
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  void Await(Engine::Task<void> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    EXPECT_TRUE(task.IsCompletedSuccessfully());
  }
  // Asks as the signed-in player and gives a null value when the request fails. It goes through
  // the recorded server too, so clear the record after using it and before counting.
  json Get(const std::string& path) {
    auto task = Await(client->GetAsync<json>(path));
    return task.IsCompletedSuccessfully() ? task.Result() : json();
  }
  std::string LeaguePath(const std::string& segment) const { return "api/v1/leagues/" + std::to_string(leagueId) + "/" + segment; }
  // Serves the stand-in's answer of a GET as `change` leaves it, from now on; nothing cached.
  void Change(const std::string& path, const std::function<void(json&)>& change) {
    // The real answer is read before the route replaces it; afterwards this path gives the changed
    // body.
    json answer = Get(path);
    change(answer);
    // The body is captured by value, because the route outlives this call.
    server.Route("GET", path, [body = answer.dump()](const RecordedRequest&) { return ScriptedAnswer{.body = body}; });
    cache->DeleteAll();
    server.ClearRecord();
  }
  // "METHOD path" of every request since the last ClearRecord.
  Strings Calls() const {
    Strings calls;
    for (const auto& request : server.Requests()) calls.push_back(request.method + " " + request.path);
    return calls;
  }
  // Compares method and full path exactly, for example "GET " followed by a LeaguePath.
  bool Asked(const std::string& call) const {
    const Strings calls = Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // The own match of a week in the stand-in's schedule.
  json OwnMatch(std::int32_t week) {
    for (const auto& match : Get(LeaguePath("scheduledmatches")))
      if (match["week"] == week && (match["homeFranchiseId"] == own || match["awayFranchiseId"] == own)) return match;
    // Fails the test but still returns an object, so the message names the week that was missing.
    ADD_FAILURE() << "no own match in week " << week;
    return json::object();
  }
  // Assumes `own` plays in the match: whenever it is not the home side, the home side is returned.
  std::int64_t OpponentIn(const json& match) const {
    return (match["homeFranchiseId"] == own ? match["awayFranchiseId"] : match["homeFranchiseId"]).get<std::int64_t>();
  }

  // Built by hand around the session variables, since the mapper compares a match with the
  // player's own franchise and user.
  std::shared_ptr<Match::IMatchViewModelMapper> MatchMapper() {
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(user);
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    return std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper,
                                                         std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper));
  }

  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  // Filled by Play and MapLeague; PlayAs replaces `own` alone.
  std::int64_t own = 0, userId = 0, leagueId = 0;
};

const char* StateName(LeagueState state) {
  switch (state) {
    case LeagueState::RegularSeason: return "RegularSeason";
    case LeagueState::PlayOffs: return "PlayOffs";
    case LeagueState::WorldChampionship: return "WorldChampionship";
    case LeagueState::PostSeason: return "PostSeason";
    case LeagueState::PreSeason: return "PreSeason";
  }
  // Reached just by a value outside the enum. The switch has no default, so a compiler can warn
  // when a state is added.
  return "?";
}

// Writes each callback down as text, so one comparison covers which calls came, with what, and in
// what order.
class LeagueTileCalls final : public ILeagueTileView {
 public:
  Strings calls;
  // The last match handed over; it stays null when the tile shows no game.
  Match::MatchViewModelPtr match;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void Configure(LeagueState state) override { calls.push_back(std::string("configure ") + StateName(state)); }
  void DidLoadSeedOne() override { calls.push_back("seed one"); }
  void DidLoadMatch(Match::MatchViewModelPtr model) override {
    // A null model is logged as week -1, so it appears as a mismatch rather than a crash.
    calls.push_back("match week " + std::to_string(model ? model->week : -1));
    match = std::move(model);
  }
  void DidLoadPlayOff(std::shared_ptr<Match::MatchPlayOffViewModel> model) override {
    calls.push_back("play-off " + std::to_string(model->week) + " conference " + std::to_string(model->conferenceId));
  }
};

// Swaps the own seed in the own conference's table with the franchise that holds `seed`.
void GiveSeed(json& standings, std::int64_t own, std::int32_t seed) {
  json* mine = nullptr;
  for (auto& standing : standings)
    if (standing["franchiseId"] == own) mine = &standing;
  ASSERT_NE(mine, nullptr);
  // A copy of the old seed. With own seed 5 and a wanted seed 1, the holder of 1 gets 5 and the
  // own franchise gets 1, so no seed appears twice in the conference.
  const auto held = (*mine)["seed"];
  // The holder is changed before the own entry; the other way round the loop would also match the
  // own entry and give it its old seed back.
  for (auto& standing : standings)
    if (standing["conferenceId"] == (*mine)["conferenceId"] && standing["seed"] == seed) standing["seed"] = held;
  (*mine)["seed"] = seed;
}

// Each row fixes the exact view calls and whether the schedule and format were requested. States
// that show no game must not cost those two requests.
TEST_F(DashboardStandInTest, TheLeagueTileAsksForTheGameOnlyWhenItShowsOne) {
  struct Case {
    const char* name;
    const char* account;
    std::int32_t seed;  // 0: the data set's
    Strings calls;
    // Stands for both requests, the schedule and the format, which are expected together or not at
    // all.
    bool asksForTheGame;
    std::int32_t opponentSeed;  // 0: not checked
  };
  // A play-off week gives three calls in this order: the play-off panel, the match, the state. The
  // regular season leaves out the first; a sitting-out seed 1 and the two seasons without games
  // give a single call.
  const Case cases[] = {
      {"week 19, seed 1 sits out the wild card", "playoff-player", 1, {"seed one"}, false, 0},
      {"week 19, seed 3 meets seed 6", "playoff-player", 3, {"play-off 19 conference 1", "match week 19", "configure PlayOffs"}, true, 6},
      {"week 18 has no play-off panel", "closing-player", 0, {"match week 18", "configure RegularSeason"}, true, 0},
      {"week 22, the final", "final-player", 0, {"play-off 22 conference 1", "match week 22", "configure WorldChampionship"}, true, 1},
      {"post-season: the state panel only", "champion-player", 0, {"configure PostSeason"}, false, 0},
      {"pre-season: the state panel only", "free-agent", 0, {"configure PreSeason"}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This account has no league yet, so Play must not map one; the case joins a league first and
    // maps it afterwards.
    const bool joins = std::string(c.account) == "free-agent";
    Play(c.account, !joins);
    if (joins) {
      // A random join: the new league fills up, far from 32 franchises.
      ASSERT_TRUE(Await(client->PostAsync<json>("api/v1/leagues/join")).IsCompletedSuccessfully());
      MapLeague();
      ASSERT_LT(league->current()->franchiseCount, 32);
      // Join and mapping came after Play had cleared the record, so it is cleared again.
      server.ClearRecord();
    }
    // The seed swap needs the `own` and `leagueId` that Play has just set. Changing the answer
    // also empties the cache, so the presenter reads the new table.
    if (c.seed) Change(LeaguePath("standings"), [&](json& standings) { GiveSeed(standings, own, c.seed); });
    auto view = std::make_shared<LeagueTileCalls>();
    // A new presenter per row, since Play has replaced the container it resolves its actions from.
    auto presenter = std::make_shared<LeagueTilePresenter>(bus, league, franchise, user, MatchMapper(), Resolve<IMatchInteractor>(),
                                                           Resolve<IStandingGetAllInLeagueByFranchiseAction>(),
                                                           Resolve<IFranchiseFormatGetAllInLeagueByFranchiseAction>());
    presenter->Bind(view);
    Await(presenter->LoadDataAsync());
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_TRUE(Asked("GET " + LeaguePath("standings"))) << "the standing comes first";
    EXPECT_EQ(Asked("GET " + LeaguePath("scheduledmatches")), c.asksForTheGame);
    EXPECT_EQ(Asked("GET " + LeaguePath("format")), c.asksForTheGame);
    // Without a game the view holds no match, and the checks below would have nothing to read.
    if (!c.asksForTheGame) continue;
    ASSERT_TRUE(view->match);
    const std::int32_t week = league->current()->week;
    // The side that is not the player's own.
    const auto& opponent = view->match->isHomeMatch ? view->match->awayFranchise : view->match->homeFranchise;
    ASSERT_TRUE(opponent) << "the opponent is known";
    // The wild-card sides are projected from the seeds; later ones are in the schedule.
    if (week != 19) {
      // This read is a request for the schedule itself, so it has to come after the Asked checks
      // above.
      const json scheduled = OwnMatch(week);
      EXPECT_EQ(view->match->id, scheduled["id"].get<std::int64_t>());
      EXPECT_EQ(opponent->id, OpponentIn(scheduled));
    }
    if (c.opponentSeed) {
      // Taken from the same side as the opponent, so it confirms the pairing by seed, such as 3
      // against 6.
      const auto& standing = view->match->isHomeMatch ? view->match->awayStanding : view->match->homeStanding;
      ASSERT_TRUE(standing);
      EXPECT_EQ(standing->seed, c.opponentSeed);
    }
  }
}

// The two reads fail differently. Without the schedule the state is still known from the league
// and gets configured; without the standings the load stops before it asks for the schedule.
TEST_F(DashboardStandInTest, AFailedScheduleStillConfiguresTheStateAndAFailedTableShowsNothing) {
  Play("ready-player");
  server.Route("GET", LeaguePath("scheduledmatches"),
               [](const RecordedRequest&) { return ScriptedAnswer{.status = 500, .body = R"({"message":"down"})"}; });
  auto view = std::make_shared<LeagueTileCalls>();
  auto presenter = std::make_shared<LeagueTilePresenter>(bus, league, franchise, user, MatchMapper(), Resolve<IMatchInteractor>(),
                                                         Resolve<IStandingGetAllInLeagueByFranchiseAction>(),
                                                         Resolve<IFranchiseFormatGetAllInLeagueByFranchiseAction>());
  presenter->Bind(view);
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"failed", "configure RegularSeason"}));

  // The standings from the first load may still be cached and would hide the failure routed next.
  cache->DeleteAll();
  server.Route("GET", LeaguePath("standings"),
               [](const RecordedRequest&) { return ScriptedAnswer{.status = 500, .body = R"({"message":"down"})"}; });
  server.ClearRecord();
  // The same view and presenter are used again, so the calls of the first load have to go.
  view->calls.clear();
  Await(presenter->LoadDataAsync());
  EXPECT_TRUE(view->calls.empty()) << "the tile stays as it was";
  EXPECT_FALSE(Asked("GET " + LeaguePath("scheduledmatches")));
}

class MatchmakingCalls final : public ILeagueMatchmakingTileView {
 public:
  Strings calls;
  // Kept as the pointer received, which lets the test check that it is the session's own league
  // object and not a copy.
  LeagueViewModelPtr model;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(LeagueViewModelPtr m) override {
    calls.push_back("data");
    model = std::move(m);
  }
};

// The rule traced by the rows: a run later than the end of preparation is the first match itself,
// while a run at or before that end puts it 86400 s, one day, after the run.
TEST_F(DashboardStandInTest, TheMatchmakingTileWritesTheFirstMatchOfTheServersRunIntoTheSessionLeague) {
  Play("ready-player");
  const std::int64_t end = league->current()->endPreparationTimestamp;
  ASSERT_GT(end, 0);
  // Read once from the server before a route is set, and used as the base for the changed answers.
  const json timer = Get(LeaguePath("run"));
  const std::int64_t run = timer["nextScheduleTimestamp"].get<std::int64_t>();
  // The first row expects the run unchanged, which holds just when it lies after the end of
  // preparation.
  ASSERT_GT(run, end) << "the data set's league is past its preparation";
  // Replaces the one timestamp and leaves the rest of the timer as the server sent it.
  const auto served = [&](std::int64_t next) {
    json changed = timer;
    changed["nextScheduleTimestamp"] = next;
    return ScriptedAnswer{.body = changed.dump()};
  };
  struct Case {
    const char* name;
    // The row without an answer has to stay first, because a route set by a later row remains in
    // force.
    std::function<ScriptedAnswer()> answer;  // none: the stand-in's own
    Strings calls;
    std::int64_t firstMatch;
  };
  // The second to fourth rows sit on both sides of the limit: end + 1 is taken as it is, end
  // becomes end + 86400, and end - 600 becomes end + 85800.
  const Case cases[] = {
      {"the data set's run", nullptr, {"data"}, run},
      {"a run 1 s after the end of preparation is the first match", [&] { return served(end + 1); }, {"data"}, end + 1},
      {"a run at that end: the first match a day later", [&] { return served(end); }, {"data"}, end + 86400},
      {"a run before it: a day later", [&] { return served(end - 600); }, {"data"}, end - 600 + 86400},
      {"no run timer", [] { return ScriptedAnswer{.status = 204, .contentType = ""}; }, {"no data"}, 0},
      {"a failed read", [] { return ScriptedAnswer{.status = 500, .body = R"({"message":"down"})"}; }, {"failed"}, 0},
  };
  auto view = std::make_shared<MatchmakingCalls>();
  auto presenter = std::make_shared<LeagueMatchmakingTilePresenter>(bus, franchise, user, league, Resolve<ILeagueRunTimerGetAction>());
  presenter->Bind(view);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.answer) server.Route("GET", LeaguePath("run"), [answer = c.answer()](const RecordedRequest&) { return answer; });
    cache->DeleteAll();
    server.ClearRecord();
    // Set back to zero so that the rows without data prove nothing was written, instead of finding
    // the previous row's value.
    league->current()->firstMatchTimeStamp = 0;
    view->calls.clear();
    view->model = nullptr;
    Await(presenter->LoadDataAsync());
    EXPECT_EQ(Calls(), (Strings{"GET " + LeaguePath("run")}));
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(league->current()->firstMatchTimeStamp, c.firstMatch) << "written into the session's league";
    if (view->model) {
      // Same object, not just equal content: the tile and the session share one league.
      EXPECT_EQ(view->model, league->current());
    }
  }
  // The last row was a failed read, yet an update of the franchise or user passes on the league
  // already in the session. One call for each of the two updates is expected.
  server.ClearRecord();
  view->calls.clear();
  franchise->NotifyListeners();
  user->NotifyListeners();
  EXPECT_EQ(view->calls, (Strings{"data", "data"})) << "each update hands the league over again";
  EXPECT_TRUE(Calls().empty()) << "without a request";
}

// Records the style state the tile asks for.
class StyledEndedTileView final : public LeagueEndedTileView {
 public:
  // Empty means that neither state was asked for, which is the expectation for a load that shows
  // nothing.
  std::string style;
  void SetTileToDefaultState() override { style = "Default"; }
  void SetTileToClaimableState() override { style = "Highlighted"; }
};

// One tile serves all rows while the account, the franchise played and the schedule change. The
// title names the round of the last match played, and the description tells a final from an
// elimination.
TEST_F(DashboardStandInTest, TheEndedTileTitlesTheRoundTheServersLastMatchWasPlayedIn) {
  auto object = Engine::GameObject::Create("EndedTile");
  Engine::RectTransform::GetOrAdd(*object);
  auto tile = object->AddComponent<StyledEndedTileView>();
  // Each call makes a child object with its own text component, so title and description can be
  // read separately.
  auto text = [&](const char* name) {
    auto child = Engine::GameObject::Create(name, object.get());
    Engine::RectTransform::GetOrAdd(*child);
    return child->AddComponent<Orvex::UI::LocalizeStringEvent>();
  };
  auto title = text("Title"), description = text("Description");
  tile->_titleLocalizeStringEvent = title.get();
  tile->_descriptionLocalizeStringEvent = description.get();
  // Short entry names take the place of real texts, so a row can state its expectation as one
  // word.
  const auto key = [](const char* entry) { return Engine::LocalizedString("League", entry); };
  tile->_regularSeasonFinishedLocalizedString = key("season"), tile->_divisionFinishedLocalizedString = key("division");
  tile->_wildcardFinishedLocalizedString = key("wildcard"), tile->_championshipFinishedLocalizedString = key("championship");
  tile->_runnerUpLocalizedString = key("runnerup"), tile->_worldChampionshipLocalizedString = key("world");
  tile->_youAreLocalizedString = key("youare"), tile->_eliminatedInLocalizedString = key("eliminated");

  struct Case {
    const char* name;
    const char* account;
    // Picks the franchise to play as (none: the account's own) and may change the schedule.
    std::function<void()> arrange;
    const char *title, *description, *style;
  };
  // The away side loses when the home score is higher; otherwise the home side is returned. It
  // reads the league id when called, so it belongs inside an arrange step, after Play.
  const auto loserOf = [&](std::int32_t week, std::int32_t index) {
    for (const auto& match : Get(LeaguePath("scheduledmatches")))
      if (match["week"] == week && match["index"] == index)
        return (match["homeScore"] > match["awayScore"] ? match["awayFranchiseId"] : match["homeFranchiseId"]).get<std::int64_t>();
    ADD_FAILURE() << "no match " << index << " in week " << week;
    return std::int64_t{0};
  };
  // A lost week 21 is an elimination, but a lost week 22 still gives "youare", with the runner-up
  // title; winning week 22 is the one row that makes the tile claimable.
  const Case cases[] = {
      {"out after the regular season: its week-18 match", "finalist-player",
       [&] {
         // Takes the first franchise seeded below the seven play-off places, so its last match is
         // from the regular season.
         for (const auto& standing : Get(LeaguePath("standings")))
           if (standing["seed"].get<std::int32_t>() > 7) return PlayAs(standing["franchiseId"].get<std::int64_t>());
       },
       "season", "eliminated", "Default"},
      {"week 21 lost", "final-player", [&] { PlayAs(loserOf(21, 1)); }, "championship", "eliminated", "Default"},
      {"week 22 won", "champion-player", nullptr, "world", "youare", "Highlighted"},
      {"week 22 lost", "champion-player", [&] { PlayAs(loserOf(22, 1)); }, "runnerup", "youare", "Default"},
      {"20-20 in week 20 counts as lost", "finalist-player",
       [&] {
         // Just the own match of week 20 is levelled; the finalist's real win turns into a 20-20
         // that must read as an elimination.
         Change(LeaguePath("scheduledmatches"), [&](json& schedule) {
           for (auto& match : schedule)
             if (match["week"] == 20 && (match["homeFranchiseId"] == own || match["awayFranchiseId"] == own))
               match["homeScore"] = 20, match["awayScore"] = 20;
         });
       },
       "division", "eliminated", "Default"},
      // Last: the failing schedule stays routed for this league.
      {"a failed read: nothing", "finalist-player",
       [&] {
         server.Route("GET", LeaguePath("scheduledmatches"),
                      [](const RecordedRequest&) { return ScriptedAnswer{.status = 500, .body = R"({"message":"down"})"}; });
       },
       "none", "none", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.account);
    // Has to follow Play, which would reset the franchise chosen here.
    if (c.arrange) c.arrange();
    cache->DeleteAll();
    // The arrange steps read the schedule themselves, and those requests would otherwise satisfy
    // the check that the presenter asked for it.
    server.ClearRecord();
    // A marker entry: if it is still there after the load, the presenter left the text alone.
    title->SetStringReference(key("none"));
    description->SetStringReference(key("none"));
    tile->style.clear();
    auto presenter = std::make_shared<LeagueEndedTilePresenter>(bus, Resolve<IMatchInteractor>(), league, franchise);
    presenter->Bind(std::shared_ptr<ILeagueEndedTileView>(tile));
    Await(presenter->LoadDataAsync());
    EXPECT_TRUE(Asked("GET " + LeaguePath("scheduledmatches")));
    EXPECT_EQ(title->StringReference().TableEntryReference(), c.title);
    EXPECT_EQ(description->StringReference().TableEntryReference(), c.description);
    EXPECT_EQ(tile->style, c.style);
    // The tile is shared by the rows, so a presenter is detached before the next Play changes the
    // session it was built on.
    presenter->Unbind();
  }

  // A league with no played match yet shows nothing.
  Play("free-agent", false);
  ASSERT_TRUE(Await(client->PostAsync<json>("api/v1/leagues/join")).IsCompletedSuccessfully());
  MapLeague();
  // Another marker, here showing that a league without a played match leaves the title as it was.
  title->SetStringReference(key("kept"));
  tile->style.clear();
  auto presenter = std::make_shared<LeagueEndedTilePresenter>(bus, Resolve<IMatchInteractor>(), league, franchise);
  presenter->Bind(std::shared_ptr<ILeagueEndedTileView>(tile));
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(title->StringReference().TableEntryReference(), "kept");
  EXPECT_TRUE(tile->style.empty());
  presenter->Unbind();
  // Comes after the unbind, so no presenter is still attached when the tile goes.
  Engine::DestroyImmediate(object.get());
}

// Collects the invites published on the fixture's bus; the presenter returns no link, so the
// message is where its result appears.
class InviteHeard final : public Orvex::Core::ISubscriber<LeagueExternalInviteMessage> {
 public:
  std::vector<LeagueExternalInviteMessage> heard;
  void OnMessage(const LeagueExternalInviteMessage& m) override { heard.push_back(m); }
};

// Records just the two callbacks of a failed or empty invite; a successful one leaves the list
// empty.
class InviteCalls final : public ILeagueInviteView {
 public:
  Strings calls;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// First a real token is made and redeemed by a second player, then the answers that carry no token
// are served. A 204 still sends an invite with the invalid token, while an error or a missing
// league sends none.
TEST_F(DashboardStandInTest, TheInviteCarriesATokenTheServerIssuedOrTheInvalidOne) {
  Play("ready-player");
  const std::int64_t inviter = userId;
  auto heard = std::make_shared<InviteHeard>();
  bus->Subscribe(heard);
  auto view = std::make_shared<InviteCalls>();
  auto presenter = std::make_shared<LeagueInvitePresenter>(bus, Resolve<Friends::IFriendGenerateTokenAction>(), user, league);
  presenter->Bind(view);
  const std::string tokenPath = "api/v1/user/friends/generatetoken";

  Await(presenter->CreateShareLinkAsync());
  EXPECT_EQ(Calls(), (Strings{"POST " + tokenPath}));
  ASSERT_EQ(heard->heard.size(), 1u);
  // A copy, because the list is cleared for the later rows.
  const LeagueExternalInviteMessage sent = heard->heard[0];
  EXPECT_EQ(sent.userId, inviter);
  EXPECT_EQ(sent.leagueId, 12);
  EXPECT_EQ(sent.friendToken.size(), 32u);
  EXPECT_TRUE(view->calls.empty());
  // The invited player befriends the inviter with the link's token.
  auto invited = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "free-agent", "pw");
  const json body{{"userId", sent.userId}, {"friendToken", sent.friendToken}};
  EXPECT_TRUE(Await(invited->PostAsync<json>("api/v1/user/friends", &body)).IsCompletedSuccessfully())
      << "the server knows the token as the inviter's";

  struct Case {
    const char* name;
    ScriptedAnswer answer;
    bool withLeague;
    // The heard strings are user id, token and league id separated by spaces, the form the loop
    // below builds from the messages.
    Strings calls, heard;
  };
  // The row without a league comes last, because the session league is reset there and not mapped
  // again.
  const Case cases[] = {
      {"no token comes back", ScriptedAnswer{.status = 204, .contentType = ""}, true, {"POST " + tokenPath},
       {std::to_string(inviter) + " invalid-friend-token 12"}},
      {"the token cannot be made", ScriptedAnswer{.status = 500, .body = R"({"message":"down"})"}, true, {"POST " + tokenPath}, {}},
      {"no league: no request", ScriptedAnswer{}, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.Route("POST", tokenPath, [answer = c.answer](const RecordedRequest&) { return answer; });
    server.ClearRecord();
    heard->heard.clear();
    view->calls.clear();
    // Done after the route and the clearing, so an empty request list shows that the presenter
    // stopped before asking.
    if (!c.withLeague) league->Reset();
    Await(presenter->CreateShareLinkAsync());
    EXPECT_EQ(Calls(), c.calls);
    Strings messages;
    for (const auto& m : heard->heard) messages.push_back(std::to_string(m.userId) + " " + m.friendToken + " " + std::to_string(m.leagueId));
    EXPECT_EQ(messages, c.heard);
    // Each row ends in exactly one of two ways: an invite with no view call, or a single failure
    // call with no invite.
    EXPECT_EQ(view->calls, c.heard.empty() ? Strings{"failed"} : Strings{});
  }
  bus->Unsubscribe(heard);
}

}  // namespace
}  // namespace VNT::Leagues
