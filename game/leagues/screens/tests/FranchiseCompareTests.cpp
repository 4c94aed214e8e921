// The head-to-head comparison: what the presenter asks for each mode and hands its view (averages
// seen from each side, players by rating, report and friend buttons), its failures, the taps on
// recent matches, the view's parts, and the screen that drops older comparisons and reports.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/modes/presentation/SeasonViewModels.h"

namespace VNT::Leagues {
namespace {

using Modes::MatchMode;
using Strings = std::vector<std::string>;

// Test double behind all five data actions the presenter takes. The test sets `answer`, and
// `asked` keeps the inputs in call order, so one object both feeds the presenter and shows what it
// wanted. The interface comes in as a base, which lets the same template stand in wherever that
// interface is expected.
template <class TInterface, class TIn, class TOut>
class ScriptedAction final : public Orvex::Actions::ScriptableActionInputOutput<TIn, TOut>, public TInterface {
 public:
  // Called anew for each request, so a test may replace it between loads. If it is left empty, the
  // call throws std::bad_function_call, which ends as a failed task like any other throw.
  std::function<TOut(const TIn&)> answer;
  std::vector<TIn> asked;
  std::function<Engine::Task<TOut>(const TIn&)> held;  // when set, answers later

 protected:
  Engine::Task<TOut> GenerateOutputAsync(TIn input) override {
    // Recorded before answering, so a request that goes on to fail is still counted.
    asked.push_back(input);
    if (held) return held(input);
    // A throwing answer becomes a faulted task, so the presenter meets the error where it awaits
    // the action. Without the catch the exception would escape from the call itself, and the
    // failure cases below would not test an awaited failure.
    try {
      return Engine::Task<TOut>::FromResult(answer(input));
    } catch (...) {
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};

using FranchiseById = ScriptedAction<Account::IFranchiseGetByIdAction, std::int64_t, Account::FranchisePtr>;
using UserByFranchise = ScriptedAction<Account::IUserGetByFranchiseAction, std::int64_t, Account::UserPtr>;
using PlayersByFranchise = ScriptedAction<Players::IUserPlayerGetAllByFranchiseAction, std::int64_t, Players::UserPlayerList>;
using RecentLeague = ScriptedAction<IMatchGetRecentLeagueWithParticipantsAction, MatchGetRecentLeagueInput, LeagueMatchWithParticipantsRows>;
using RecentModes = ScriptedAction<IMatchGetRecentWithParticipantsAction, Modes::MatchGetRecentInput, MatchWithParticipantsRows>;

// Each owned player's card rating is its `focus` (the mapper has no cards to read).
class RatingMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Only the first of the four ratings carries a value: a player with focus 88 gets {88, 0, 0, 0}.
  // Players therefore differ in that one number, and it decides the order the rating test expects.
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = player->id;
    model->franchiseId = player->franchiseId;
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->ratings = std::vector<std::int32_t>{player->focus, 0, 0, 0};
    model->content = content;
    return model;
  }
  // Keeps the order of the input. A sorted list in the view therefore cannot come from here, which
  // is what lets the rating test check the sorting.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players, const Players::UserPlayersByPosition* all) override {
    std::vector<Players::UserPlayerViewModelPtr> out;
    for (const auto& player : players) out.push_back(MapSingle(player, all));
    return out;
  }
  // The overloads for players nobody owns give null and an empty list. A test whose code took this
  // path would lose its players rather than get plausible ones.
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override { return {}; }
};

// Turns each callback into one line of text, so a test can compare the whole sequence at once: the
// order, the ids, and also that nothing else was called. Lists and statistics are kept aside in
// fields, holding what the latest callback delivered.
class RecordingCompareView final : public IFranchiseLeagueCompareView {
 public:
  Strings calls;
  PlayerList players, otherPlayers;
  std::shared_ptr<LeagueMatchStatisticsViewModel> statistics, otherStatistics;
  MatchList matches, otherMatches;

  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  // Reads both ids without a null check, so the presenter has to deliver both sides together. The
  // same holds for the franchises below.
  void DidLoadUsers(std::shared_ptr<Account::UserViewModel> u, std::shared_ptr<Account::UserViewModel> o) override {
    calls.push_back("users " + std::to_string(u->id) + " " + std::to_string(o->id));
  }
  void DidLoadFranchises(std::shared_ptr<Account::FranchiseViewModel> f, std::shared_ptr<Account::FranchiseViewModel> o) override {
    calls.push_back("franchises " + std::to_string(f->id) + " " + std::to_string(o->id));
  }
  void DidLoadAllData() override { calls.push_back("all"); }
  void DidLoadPlayers(PlayerList p, PlayerList o) override {
    calls.push_back("players");
    players = std::move(p);
    otherPlayers = std::move(o);
  }
  // The arguments come as two groups of three, id, statistics and matches, first for the left side
  // and then for the other one. Only the ids enter the text; the rest is moved into the fields,
  // where left and right must not be mixed up.
  void DidLoadMatchData(std::int64_t f, std::shared_ptr<LeagueMatchStatisticsViewModel> s, MatchList m, std::int64_t o,
                        std::shared_ptr<LeagueMatchStatisticsViewModel> os, MatchList om) override {
    calls.push_back("matches " + std::to_string(f) + " " + std::to_string(o));
    statistics = std::move(s), otherStatistics = std::move(os), matches = std::move(m), otherMatches = std::move(om);
  }
  // The own franchise on the left gives "report self other", on the right "report other self", and
  // a comparison of two strangers "report other other".
  void DidLoadReportUserData(bool isSelf, bool isOtherSelf) override {
    calls.push_back(std::string("report ") + (isSelf ? "self" : "other") + " " + (isOtherSelf ? "self" : "other"));
  }
  void DidLoadFriendData(std::int64_t otherUserId) override { calls.push_back("friend " + std::to_string(otherUserId)); }
};

// Listens on the bus for the two messages a tap can lead to and writes their outcome into `heard`.
// It is also the router that a routing request is played against, so the request can be checked by
// the route it builds rather than by its contents.
class Router final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  Strings heard;
  // A routing request carries a function that makes the router calls. Running it on this object
  // leads to RouteToViewType below; a request without a builder is ignored.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    if (m.builder) m.builder(*this);
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override { heard.push_back("toast " + m.id); }
  // These return the router itself so that a builder can go on chaining. They leave nothing in
  // `heard`, so a request that used Route instead of RouteToViewType would show up as a missing
  // line.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // Reads the two parameters the report screen is opened with, and so needs a parameter
  // dictionary. A null match is written as id 0, which keeps it apart from the ids the tests use;
  // match 61 with replay on gives "route IMatchReportView match 61 replay true".
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    auto match = parameters->At("match").As<Match::MatchViewModelPtr>();
    heard.push_back("route " + type->ShortName() + " match " + std::to_string(match ? match->id : 0) + " replay " +
                    (parameters->At("replay").As<bool>() ? "true" : "false"));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The fixture makes 42 the current franchise of the session; 15 and 77 are never the own one. With
// the fixture's user ids they belong to users 1042, 1015 and 1077, so a franchise id used in place
// of a user id is noticed.
constexpr std::int64_t kOwn = 42, kOther = 15, kThird = 77;

// The franchise id says from whose side the two scores are told. The averages depend on it: a
// record of another franchise has to be read the other way round.
Modes::MatchStatisticsPtr Statistics(std::int64_t matchId, std::int64_t franchiseId, std::int32_t points, std::int32_t against) {
  auto record = std::make_shared<Modes::MatchStatistics>();
  record->matchId = matchId;
  record->franchiseId = franchiseId;
  record->points = points;
  record->pointsAgainst = against;
  return record;
}

// The rating goes into `focus`, because that is the field RatingMapper reads.
Players::UserPlayerPtr Player(std::int64_t id, std::int64_t franchiseId, std::int32_t rating) {
  auto player = std::make_shared<Players::UserPlayer>();
  player->id = id;
  player->franchiseId = franchiseId;
  player->focus = rating;
  return player;
}

// Franchise id f has user 1000 + f; every franchise has players unless a test says otherwise.
class FranchiseCompareTest : public ::testing::Test {
 public:
  // GoogleTest builds a fresh fixture for each test, so sessions and recorded requests start
  // clean. League 12 and week 5 reappear in the input expected of the league action, and the own
  // franchise decides the report and friend callbacks.
  FranchiseCompareTest() {
    Defaults();
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 12;
    current->week = 5;
    league->SetCurrent(current);
    // Taps are answered through messages on the bus; without this subscription the router would
    // hear none of them.
    bus->Subscribe(router);
  }
  // Kept apart from the constructor because the failure test calls it before each case to undo the
  // case before. It restores the answers, the player lists and the missing franchise, but leaves
  // the sessions and the `asked` lists as they are.
  void Defaults() {
    missingFranchise = -1;
    players.clear();
    // Looks at `missingFranchise` when called, not when set up, so a test can make a franchise
    // vanish just by assigning its id. The resting value -1 equals none of the ids used here.
    franchiseById->answer = [this](std::int64_t id) -> Account::FranchisePtr {
      if (missingFranchise == id) return nullptr;
      auto franchise = std::make_shared<Account::Franchise>();
      franchise->id = id;
      franchise->userId = 1000 + id;
      return franchise;
    };
    userByFranchise->answer = [](std::int64_t id) {
      auto user = std::make_shared<Account::User>();
      user->id = 1000 + id;
      return user;
    };
    // A franchise without an entry gets one default player, for example player 150 for franchise
    // 15, while an entry holding an empty list really means no players. The lookup uses find
    // because operator[] would insert an empty list and so remove the default.
    playersByFranchise->answer = [this](std::int64_t id) {
      auto found = players.find(id);
      return found == players.end() ? Players::UserPlayerList{Player(id * 10, id, 70)} : found->second;
    };
    // No matches is a successful answer with an empty list, not a null pointer, so the default
    // load runs through to its end.
    recentLeague->answer = [](const MatchGetRecentLeagueInput&) { return std::make_shared<std::vector<LeagueMatchWithParticipantsRow>>(); };
    recentModes->answer = [](const Modes::MatchGetRecentInput&) { return std::make_shared<std::vector<MatchWithParticipantsRow>>(); };
  }

  // Joins the scripted actions with the program's own mappers; only the player mapper is replaced.
  // Each call makes a new presenter, but all of them share the fixture's actions, sessions and
  // bus, so requests from several loads pile up in the same `asked` lists.
  std::shared_ptr<FranchiseComparePresenter> Presenter() {
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    auto standingMapper = std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper);
    return std::make_shared<FranchiseComparePresenter>(
        bus, franchiseById, userByFranchise, playersByFranchise, std::make_shared<RatingMapper>(), recentLeague, recentModes, userMapper,
        franchiseMapper, std::make_shared<LeagueMatchStaticsViewModelMapper>(),
        std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper, standingMapper),
        std::make_shared<Modes::MatchViewModelMapper>(userMapper, franchiseMapper, franchise), franchise, league, strength);
  }
  // Binds before loading, since the results arrive as calls on the view. The presenter stays in
  // the fixture's field after the return, which keeps it alive for tests that go on to change the
  // strength or unbind it.
  std::shared_ptr<RecordingCompareView> Load(std::int64_t left, std::int64_t right, MatchMode mode) {
    presenter = Presenter();
    auto view = std::make_shared<RecordingCompareView>();
    presenter->Bind(view);
    auto load = presenter->LoadDataAsync(left, right, mode);
    // Uses EXPECT because GoogleTest's ASSERT macros can only return from a void function, and
    // this one returns the view.
    EXPECT_TRUE(engine.RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << "failures end in the view, not in the task";
    return view;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Router> router = std::make_shared<Router>();
  std::shared_ptr<FranchiseById> franchiseById = std::make_shared<FranchiseById>();
  std::shared_ptr<UserByFranchise> userByFranchise = std::make_shared<UserByFranchise>();
  std::shared_ptr<PlayersByFranchise> playersByFranchise = std::make_shared<PlayersByFranchise>();
  std::shared_ptr<RecentLeague> recentLeague = std::make_shared<RecentLeague>();
  std::shared_ptr<RecentModes> recentModes = std::make_shared<RecentModes>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<Account::UserStrengthSessionVariable> strength = std::make_shared<Account::UserStrengthSessionVariable>();
  std::shared_ptr<FranchiseComparePresenter> presenter;
  // Player lists by franchise id that replace the default single player.
  std::map<std::int64_t, Players::UserPlayerList> players;
  std::int64_t missingFranchise = -1;
};

TEST_F(FranchiseCompareTest, EachModeAsksItsRecentMatchesAndAveragesThemFromEachSide) {
  // A league match of week 4 between both franchises: each side's own record and the other's.
  recentLeague->answer = [](const MatchGetRecentLeagueInput& input) {
    auto match = std::make_shared<LeagueMatch>();
    // The league match and the match it points to have different ids, 501 and 9501. The view is
    // expected to get 501, so taking the wrong one would fail.
    match->id = 501;
    match->matchId = 9501;
    match->week = 4;
    match->homeFranchiseId = kOwn;
    match->awayFranchiseId = kOther;
    auto home = std::make_shared<Account::Franchise>(), away = std::make_shared<Account::Franchise>();
    home->id = kOwn, home->userId = 1042, away->id = kOther, away->userId = 1015;
    auto rows = std::make_shared<std::vector<LeagueMatchWithParticipantsRow>>();
    // The left side's own record (30 for, 10 against) and one of its opponent's (13, 27).
    rows->emplace_back(match, home, nullptr, nullptr, away, nullptr, nullptr, Statistics(9501, std::get<1>(input), 30, 10));
    // Franchise 999 is not the one asked for, so this record counts turned round: 27 for the side
    // and 13 against it. With the first record that makes 30 + 27 = 57 and 10 + 13 = 23 over two
    // matches. The first record takes its franchise from the input, so the same answer suits both
    // sides.
    rows->emplace_back(match, home, nullptr, nullptr, away, nullptr, nullptr, Statistics(9502, 999, 13, 27));
    return rows;
  };
  auto view = Load(kOwn, kOther, MatchMode::League);
  // The full order of a good load. The friend callback carries user id 1015, not franchise id 15,
  // and "all" comes last, after each part has been delivered.
  EXPECT_EQ(view->calls, (Strings{"users 1042 1015", "franchises 42 15", "players", "matches 42 15", "report self other", "friend 1015", "all"}));
  ASSERT_EQ(recentLeague->asked.size(), 2u);
  // League and week come from the session: it asks with the current week 5, although the match in
  // the answer is from week 4. The left side is asked first.
  EXPECT_EQ(recentLeague->asked[0], (MatchGetRecentLeagueInput{12, kOwn, 5, 3}));
  EXPECT_EQ(recentLeague->asked[1], (MatchGetRecentLeagueInput{12, kOther, 5, 3}));
  ASSERT_TRUE(view->statistics && view->otherStatistics);
  // The two values together pin down the rounding. Rounding halves up would give 29 and 12,
  // cutting off would give 28 and 11; only halves to even gives 28 and 12.
  EXPECT_EQ(view->statistics->points, 28) << "(30 + 27) / 2 = 28.5, halves to even";
  EXPECT_EQ(view->statistics->pointsAgainst, 12) << "(10 + 13) / 2 = 11.5, halves to even";
  // Both rows hold the same match and still give two entries: one per row, with no merging by
  // match.
  ASSERT_EQ(view->matches.size(), 2u);
  EXPECT_EQ(view->matches[0]->id, 501);
  EXPECT_TRUE(recentModes->asked.empty());

  struct Case {
    MatchMode mode;
    std::vector<MatchMode> asked;
  };
  // The chosen mode leads and the other three follow in one fixed order: QuickGame, League,
  // WeekendLeague, DuelMatch. The lists are compared element by element, so a changed order fails
  // even when all four modes are there.
  const Case cases[] = {
      {MatchMode::DuelMatch, {MatchMode::DuelMatch, MatchMode::QuickGame, MatchMode::League, MatchMode::WeekendLeague}},
      {MatchMode::WeekendLeague, {MatchMode::WeekendLeague, MatchMode::QuickGame, MatchMode::League, MatchMode::DuelMatch}},
      {MatchMode::QuickGame, {MatchMode::QuickGame, MatchMode::League, MatchMode::WeekendLeague, MatchMode::DuelMatch}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The action outlives each load, so without clearing it the second case would find four
    // requests instead of two.
    recentModes->asked.clear();
    auto modeView = Load(kThird, kOther, c.mode);
    ASSERT_EQ(recentModes->asked.size(), 2u);
    EXPECT_EQ(recentModes->asked[0], (Modes::MatchGetRecentInput{kThird, c.asked, 3}));
    EXPECT_EQ(recentModes->asked[1], (Modes::MatchGetRecentInput{kOther, c.asked, 3}));
    ASSERT_TRUE(modeView->statistics);
    // A side without matches still gets a statistics object, so the average has to handle a count
    // of zero instead of dividing by it.
    EXPECT_EQ(modeView->statistics->points, 0) << "no matches, all zeros";
    EXPECT_TRUE(modeView->matches.empty());
    // Neither side is the own franchise: both report buttons, no friend button.
    EXPECT_EQ(modeView->calls, (Strings{"users 1077 1015", "franchises 77 15", "players", "matches 77 15", "report other other", "all"}));
  }
}

TEST_F(FranchiseCompareTest, ModeRowsGiveAveragesAndMatchesOfEachSide) {
  recentModes->answer = [](const Modes::MatchGetRecentInput& input) {
    auto rows = std::make_shared<std::vector<MatchWithParticipantsRow>>();
    // The match is built around the franchise asked for, so each side gets a match of its own: 15
    // * 100 = 1500 and 42 * 100 = 4200. Swapped sides would show in the ids.
    const std::int64_t side = std::get<0>(input);
    auto match = std::make_shared<Modes::Match>();
    match->id = side * 100;
    match->matchMode = MatchMode::QuickGame;
    match->homeFranchiseId = side;
    match->awayFranchiseId = 5;
    auto home = std::make_shared<Account::Franchise>(), away = std::make_shared<Account::Franchise>();
    home->id = side, home->userId = 1000 + side, away->id = 5, away->userId = 1005;
    auto homeUser = std::make_shared<Account::User>(), awayUser = std::make_shared<Account::User>();
    homeUser->id = 1000 + side, awayUser->id = 1005;
    rows->emplace_back(match, home, homeUser, away, awayUser, Statistics(match->id, side, 24, 17));
    return rows;
  };
  auto view = Load(kOther, kOwn, MatchMode::QuickGame);
  // Here the own franchise is on the right, and the friend callback still names user 1015, now
  // from the left. It follows whichever side is not the own one, not a fixed side.
  EXPECT_EQ(view->calls, (Strings{"users 1015 1042", "franchises 15 42", "players", "matches 15 42", "report other self", "friend 1015", "all"}));
  ASSERT_EQ(view->matches.size(), 1u);
  EXPECT_EQ(view->matches[0]->id, 1500);
  ASSERT_EQ(view->otherMatches.size(), 1u);
  EXPECT_EQ(view->otherMatches[0]->id, 4200);
  // The record belongs to the side itself, so 24 and 17 pass through unturned, and a single match
  // is its own average.
  EXPECT_EQ(view->otherStatistics->points, 24);
  EXPECT_EQ(view->otherStatistics->pointsAgainst, 17);
}

TEST_F(FranchiseCompareTest, PlayersComeByRatingAndEveryStrengthUpdateReloadsThem) {
  // Players 1 and 3 share rating 70 and stand in that order, so the expected 4, 2, 1, 3 needs a
  // sort that is both descending and stable.
  players[kOwn] = {Player(1, kOwn, 70), Player(2, kOwn, 88), Player(3, kOwn, 70), Player(4, kOwn, 91)};
  auto view = Load(kOwn, kOther, MatchMode::League);
  auto ids = [](const IFranchiseLeagueCompareView::PlayerList& list) {
    std::vector<std::int64_t> out;
    for (const auto& p : list) out.push_back(p->id);
    return out;
  };
  EXPECT_EQ(ids(view->players), (std::vector<std::int64_t>{4, 2, 1, 3})) << "equal ratings keep their order";

  players[kOwn] = {Player(5, kOwn, 60), Player(6, kOwn, 99)};
  // Both records are emptied so that what follows can only come from the strength update. The new
  // player list shows that the players are read again and not taken from the first load.
  playersByFranchise->asked.clear();
  view->calls.clear();
  strength->UpdateFocus(50);
  engine.RunUntil([&] { return !view->calls.empty(); });
  EXPECT_EQ(playersByFranchise->asked, (std::vector<std::int64_t>{kOwn, kOther})) << "the pair last loaded";
  // Only the players are delivered again; users, franchises and matches are not repeated.
  EXPECT_EQ(view->calls, (Strings{"players"}));
  EXPECT_EQ(ids(view->players), (std::vector<std::int64_t>{6, 5}));

  presenter->Unbind();
  playersByFranchise->asked.clear();
  strength->UpdateFocus(60);
  // There is no event to wait for when nothing should happen, so a few frames give an unwanted
  // reload the chance to appear.
  engine.RunFrames(2);
  EXPECT_TRUE(playersByFranchise->asked.empty()) << "unbound, no longer listening";
}

TEST_F(FranchiseCompareTest, AnyFailureOrMissingDataEndsTheLoadAtItsStep) {
  struct Case {
    const char* name;
    // Gets the fixture as a parameter, so the table's lambdas need no captures and can change any
    // of its public members.
    std::function<void(FranchiseCompareTest&)> arrange;
    MatchMode mode;
    Strings calls;
  };
  // Each expected list shows how far the load came before it stopped. A null franchise or an empty
  // player list counts as missing data, an exception as a failure. An unknown mode fails only
  // after the players, when the matches are due.
  const Case cases[] = {
      {"a franchise is missing", [](FranchiseCompareTest& t) { t.missingFranchise = kOther; }, MatchMode::League, {"no data"}},
      {"a franchise cannot be read",
       [](FranchiseCompareTest& t) { t.franchiseById->answer = [](std::int64_t) -> Account::FranchisePtr { throw std::runtime_error("down"); }; },
       MatchMode::League, {"failed"}},
      {"a side has no players", [](FranchiseCompareTest& t) { t.players[kOther] = {}; }, MatchMode::League,
       {"users 1042 1015", "franchises 42 15", "no data"}},
      {"the recent matches cannot be read",
       [](FranchiseCompareTest& t) {
         // Needs a mode other than League, because a league comparison asks the other action and
         // would never reach this answer.
         t.recentModes->answer = [](const Modes::MatchGetRecentInput&) -> MatchWithParticipantsRows { throw std::runtime_error("down"); };
       },
       MatchMode::DuelMatch, {"users 1042 1015", "franchises 42 15", "players", "failed"}},
      {"no known mode", [](FranchiseCompareTest&) {}, MatchMode::Unknown, {"users 1042 1015", "franchises 42 15", "players", "failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case; otherwise the missing franchise of the first one would stop all
    // later loads at the same step.
    Defaults();
    c.arrange(*this);
    EXPECT_EQ(Load(kOwn, kOther, c.mode)->calls, c.calls);
  }
}

TEST_F(FranchiseCompareTest, TappingARecentMatchOpensItsReportAndAnEmptySlotSaysItIsToCome) {
  // Taps need neither a bound view nor a load before them. No frames are run either, so both
  // messages must reach the router during the call itself.
  presenter = Presenter();
  auto match = std::make_shared<Match::MatchViewModel>();
  match->id = 61;
  presenter->DidTapMatch(match);
  presenter->DidTapMatch(nullptr);
  EXPECT_EQ(router->heard, (Strings{"route IMatchReportView match 61 replay true", "toast Future"}));
}

// ---- the view and the screen --------------------------------------------------------------------

class Spinner final : public Orvex::UI::UIActivityIndicator {
 public:
  Strings calls;

 protected:
  // Recording replaces the visible effect, so a test can tell when the indicator was told to
  // appear or go without looking at the screen.
  void Show(bool) override { calls.push_back("show"); }
  void Hide(bool) override { calls.push_back("hide"); }
};

// Makes a UI object, at the top level when no parent is given. For child objects the fixture drops
// the returned pointer at once and relies on the parent to keep them.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The friend request button's presenter: the users it was asked to load.
class LoadingButtonPresenter final : public Friends::IFriendRequestButtonPresenter {
 public:
  std::vector<std::int64_t> loaded;
  void Bind(std::shared_ptr<Friends::IFriendRequestButtonView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t userId) override {
    loaded.push_back(userId);
    return Engine::CompletedTask();
  }
  Engine::Task<void> ChangeStateAsync(Friends::IFriendRequestButtonView::State) override { return Engine::CompletedTask(); }
};

// A comparison view with two player views and three recent-match views per side.
class CompareViewTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // Registers the services first, then builds the view on an inactive object and activates it
  // last, so that its parts do not start with references still unset. The container is shared by
  // the whole process, so each fixture registers its own stack and button presenter.
  CompareViewTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Presentation::UINavigationController>(stack);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Friends::IFriendRequestButtonPresenter>(buttonPresenter);
    root = Ui("Compare");
    root->SetActive(false);
    view = root->AddComponent<FranchiseLeagueCompareView>();
    for (auto* side : {&view->_left, &view->_right}) {
      auto button = Ui("Report", root.get())->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
      side->reportUserButton = button.get();
      for (int i = 0; i < 2; ++i) side->playerViews.emplace_back(Ui("Player", root.get())->AddComponent<Players::UserPlayerBindableView>().get());
      for (int i = 0; i < 3; ++i) {
        auto recent = Ui("Recent", root.get())->AddComponent<Modes::RecentMatchPlayedView>();
        recent->_matchCanvasGroup = recent->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
        recent->_noMatchCanvasGroup = Ui("NoMatch", recent->GetGameObject())->AddComponent<Engine::CanvasGroup>().get();
        recent->button = Ui("Button", recent->GetGameObject())->AddComponent<Orvex::UI::UIButton>().get();
        side->recentMatchViews.emplace_back(recent.get());
      }
      side->statisticsBindableView = Ui("Statistics", root.get())->AddComponent<LeagueMatchStatisticsBindableView>().get();
    }
    auto friendObject = Ui("Friend", root.get());
    friendButton = friendObject->AddComponent<Friends::FriendRequestButtonViewController>();
    friendButton->_canvasGroup = friendObject->AddComponent<Engine::CanvasGroup>().get();
    view->_friendRequestButtonViewController = friendButton.get();
    view->_contentCanvasGroup = Ui("Content", root.get())->AddComponent<Engine::CanvasGroup>().get();
    view->_statusTextCanvasGroup = Ui("Status", root.get())->AddComponent<Engine::CanvasGroup>().get();
    spinner = Ui("Spinner", root.get())->AddComponent<Spinner>();
    view->_indicator = spinner.get();
    root->SetActive(true);
  }
  // Members are destroyed in reverse order, so `root`, declared first, would otherwise be released
  // last. Letting it go here means the view's objects are released while the button presenter and
  // the spinner still exist.
  ~CompareViewTest() override { root.reset(); }
  float Alpha(const Engine::ComponentRef<Engine::CanvasGroup>& group) { return group.get()->alpha(); }
  // Report buttons are hidden by switching their object off, the friend button and the panels by
  // an alpha of 0, hence the two helpers. This one reads the object's own flag, whatever its
  // parents are set to.
  static bool Shown(const Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton>& button) {
    return button.get()->GetGameObject()->ActiveSelf();
  }
  // Enough frames for the indicator's delay and the fades to finish, so that alphas can be
  // compared with their end values.
  void Settle() { engine.RunFrames(40); }

  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<FranchiseLeagueCompareView> view;
  std::shared_ptr<Friends::FriendRequestButtonViewController> friendButton;
  std::shared_ptr<LoadingButtonPresenter> buttonPresenter = std::make_shared<LoadingButtonPresenter>();
  std::shared_ptr<Spinner> spinner;
};

TEST_F(CompareViewTest, TheViewFillsBothSidesAndShowsTheButtonsOfTheOtherSidesOnly) {
  Start();
  Settle();
  EXPECT_FLOAT_EQ(Alpha(friendButton->_canvasGroup), 0);
  EXPECT_FALSE(Shown(view->_left.reportUserButton));
  EXPECT_FALSE(Shown(view->_right.reportUserButton));
  EXPECT_FLOAT_EQ(Alpha(view->_contentCanvasGroup), 0);
  EXPECT_FLOAT_EQ(Alpha(view->_statusTextCanvasGroup), 0);
  EXPECT_EQ(spinner->calls, (Strings{"show"})) << "the busy indicator, after its delay";

  auto user = std::make_shared<Account::UserViewModel>(), otherUser = std::make_shared<Account::UserViewModel>();
  auto own = std::make_shared<Account::FranchiseViewModel>(), other = std::make_shared<Account::FranchiseViewModel>();
  // Users and franchises come before the report data, as in a real load: the report button is
  // handed the objects that arrived here.
  view->DidLoadUsers(user, otherUser);
  view->DidLoadFranchises(own, other);
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  view->DidLoadPlayers({player}, {});
  EXPECT_EQ(view->_left.playerViews[0].get()->model, player);
  EXPECT_EQ(view->_left.playerViews[1].get()->model, nullptr) << "fewer players than views: the rest empty";

  auto match = std::make_shared<Match::MatchViewModel>();
  match->id = 61;
  view->DidLoadMatchData(kOwn, std::make_shared<LeagueMatchStatisticsViewModel>(), {match}, kOther,
                         std::make_shared<LeagueMatchStatisticsViewModel>(), {});
  std::vector<std::int64_t> selected;
  view->onMatchSelected.Add([&](Match::MatchViewModelPtr m) { selected.push_back(m ? m->id : 0); });
  // Clicks all three slots of the left side although only one match was delivered. The empty ones
  // raise a null match, written here as 0, and that null is what the presenter answers with the
  // toast for a match to come.
  for (const auto& recent : view->_left.recentMatchViews) recent.get()->button.get()->onClick.Raise();
  EXPECT_EQ(selected, (std::vector<std::int64_t>{61, 0, 0})) << "empty slots raise no match";
  EXPECT_FLOAT_EQ(view->_left.recentMatchViews[1].get()->_noMatchCanvasGroup.get()->alpha(), 1);
  EXPECT_FLOAT_EQ(view->_left.recentMatchViews[0].get()->_noMatchCanvasGroup.get()->alpha(), 0);

  view->DidLoadReportUserData(true, false);
  EXPECT_FALSE(Shown(view->_left.reportUserButton)) << "the own side cannot be reported";
  EXPECT_TRUE(Shown(view->_right.reportUserButton));
  const auto& data = view->_right.reportUserButton.get()->data();
  ASSERT_TRUE(data);
  // The button on the right has to carry the right side's user and franchise. Comparing the
  // pointers proves they are the delivered objects and not look-alikes.
  EXPECT_EQ(data->At("user").As<std::shared_ptr<Account::UserViewModel>>(), otherUser);
  EXPECT_EQ(data->At("franchise").As<std::shared_ptr<Account::FranchiseViewModel>>(), other);
  view->DidLoadFriendData(1015);
  view->DidLoadAllData();
  Settle();
  EXPECT_EQ(friendButton->userId(), std::optional<std::int64_t>(1015));
  EXPECT_EQ(buttonPresenter->loaded, (std::vector<std::int64_t>{1015})) << "the live button loads the other user";
  EXPECT_FLOAT_EQ(Alpha(friendButton->_canvasGroup), 1);
  EXPECT_FLOAT_EQ(Alpha(view->_contentCanvasGroup), 1);
  EXPECT_EQ(spinner->calls.back(), "hide");
}

// The comparison made from its template: each side's report button is a button opening the report
// screen over the comparison, hidden until the load says whose side is not the own one.
TEST_F(CompareViewTest, TheTemplatesReportButtonsOpenTheReportScreenForTheOtherSideOnly) {
  // Uses the comparison as its template builds it instead of the fixture's hand-made one, so it is
  // the template's own wiring that is checked.
  auto screen = MakeFranchiseLeagueCompareTemplate();
  auto compare = screen->GetComponent<FranchiseLeagueCompareView>();
  ASSERT_TRUE(compare);
  for (auto* side : {&compare->_left, &compare->_right}) {
    auto* report = side->reportUserButton.get();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->_button.get()) << "a report button takes taps";
    auto link = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(report->_deeplinkDefinition);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->viewControllerTemplate, "ReportUser");
    EXPECT_EQ(link->presentationMode, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    EXPECT_FALSE(report->GetGameObject()->ActiveSelf()) << "hidden until the load";
  }
  auto user = std::make_shared<Account::UserViewModel>(), otherUser = std::make_shared<Account::UserViewModel>();
  auto franchise = std::make_shared<Account::FranchiseViewModel>(), own = std::make_shared<Account::FranchiseViewModel>();
  compare->DidLoadUsers(user, otherUser);
  compare->DidLoadFranchises(franchise, own);
  // The sides are the reverse of the test above: the own franchise is on the right, so the left
  // button must appear and carry the left side's data.
  compare->DidLoadReportUserData(false, true);
  EXPECT_TRUE(compare->_left.reportUserButton.get()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(compare->_right.reportUserButton.get()->GetGameObject()->ActiveSelf()) << "the own side cannot be reported";
  const auto& data = compare->_left.reportUserButton.get()->data();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->At("user").As<std::shared_ptr<Account::UserViewModel>>(), user);
  EXPECT_EQ(data->At("franchise").As<std::shared_ptr<Account::FranchiseViewModel>>(), franchise);
  // The screen does not hang under the fixture's root, so the fixture's clean-up would not reach
  // it.
  Engine::DestroyImmediate(screen.get());
}

TEST_F(CompareViewTest, AFailureShowsTheStatusTextAndKeepsTheContentHiddenForGood) {
  Start();
  view->DidFailToLoadData();
  // Finishing after a failure must not bring the content back. The failure is remembered, and the
  // indicator still has to stop.
  view->DidLoadAllData();
  Settle();
  EXPECT_TRUE(view->didFailToLoadAnyData());
  EXPECT_FLOAT_EQ(Alpha(view->_statusTextCanvasGroup), 1);
  EXPECT_FLOAT_EQ(Alpha(view->_contentCanvasGroup), 0);
  EXPECT_EQ(spinner->calls.back(), "hide");
}

class SuppliedCompare final : public FranchiseCompareViewController {
 public:
  // Sets the inherited canvas fields from inside a subclass, so the screen can be tested without
  // building it from its template. The report screen further down is supplied the same way.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// Answers nothing; the screens under test only need a presenter to bind.
class IdlePresenter final : public Orvex::Presentation::Presenter<IFranchiseLeagueCompareView>, public IFranchiseComparePresenter {
 public:
  IdlePresenter() : Presenter(std::make_shared<Orvex::Core::MessageBus>()) {}
  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId, MatchMode mode) override {
    // One line per load, for example "42 15 3" for a DuelMatch comparison, where 3 is the number
    // of that enum value.
    loads.push_back(std::to_string(franchiseId) + " " + std::to_string(otherFranchiseId) + " " + std::to_string(static_cast<int>(mode)));
    return Engine::CompletedTask();
  }
  void DidTapMatch(Match::MatchViewModelPtr) override {}
  Strings loads;
};

class IdleReportPresenter final : public Orvex::Presentation::Presenter<Match::IMatchReportView>, public IMatchReportTabPresenter {
 public:
  IdleReportPresenter() : Presenter(std::make_shared<Orvex::Core::MessageBus>()) {}
  Engine::Task<void> LoadScoresPerQuarterAsync(Match::MatchViewModelPtr) override { return Engine::CompletedTask(); }
};

class SuppliedReport final : public MatchReportTabViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

TEST_F(CompareViewTest, AComparisonLoadsItsContextAndDropsOlderComparisonsAndReportsWhenFirstShown) {
  auto idle = std::make_shared<IdlePresenter>();
  // The presenters have to be registered before the screens are built and shown; the check on
  // presenter() below confirms that the screen took this one.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IFranchiseComparePresenter>(idle);
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IMatchReportTabPresenter>(std::make_shared<IdleReportPresenter>());
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
  Start();
  // A screen of another kind at the bottom of the stack. It must survive, which shows that only
  // comparisons and reports are dropped.
  stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  // Builds a comparison screen the way the test needs it: canvas, view, definition and context are
  // all set while the object is inactive, and activation comes last, so the screen starts with its
  // context in place.
  auto screen = [&](std::int64_t left, std::int64_t right) {
    auto object = Ui("Compare " + std::to_string(left));
    object->SetActive(false);
    auto canvas = object->AddComponent<Engine::Canvas>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto controller = object->AddComponent<SuppliedCompare>();
    controller->Supply(canvas, group);
    controller->view = object->AddComponent<FranchiseLeagueCompareView>();
    controller->definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("franchiseId", Orvex::Core::Value(left));
    context->Set("otherFranchiseId", Orvex::Core::Value(right));
    context->Set("matchType", Orvex::Core::Value(MatchMode::DuelMatch));
    controller->SetContext(context);
    object->SetActive(true);
    return controller;
  };
  auto first = screen(kOwn, kOther);
  stack->Add(first, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  Settle();
  EXPECT_EQ(first->presenter(), idle);
  EXPECT_EQ(idle->loads, (Strings{"42 15 3"}));
  // The comparison opens a report, the report another comparison.
  auto reportObject = Ui("Report");
  reportObject->SetActive(false);
  auto canvas = reportObject->AddComponent<Engine::Canvas>();
  auto group = reportObject->AddComponent<Engine::CanvasGroup>();
  auto report = reportObject->AddComponent<SuppliedReport>();
  report->Supply(canvas, group);
  report->view = reportObject->AddComponent<MatchReportView>();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("match", Orvex::Core::Value(std::make_shared<Match::MatchViewModel>()));
  report->SetContext(context);
  reportObject->SetActive(true);
  stack->Add(report, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  Settle();
  // Home, the comparison and the report: showing a report removes nothing, so going back from it
  // still leads to the comparison.
  ASSERT_EQ(stack->allViewControllers().size(), 3u) << "a report stays over the comparison it came from";
  auto second = screen(kOther, kThird);
  stack->Add(second, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  Settle();
  // Exactly one load was added, for the new pair. The first comparison did not load again while it
  // was being covered or removed.
  EXPECT_EQ(idle->loads, (Strings{"42 15 3", "15 77 3"}));
  // Four screens were added in all, and Home and the second comparison remain. The new screen must
  // be left on top by its own clean-up.
  ASSERT_EQ(stack->allViewControllers().size(), 2u) << "the older comparison and the report left the stack";
  EXPECT_EQ(stack->allViewControllers().back(), second);
}

}  // namespace
}  // namespace VNT::Leagues
