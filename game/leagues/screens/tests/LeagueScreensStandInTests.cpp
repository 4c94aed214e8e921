// The league screens' presenters over the stand-in's league in week 21, where the signed-in
// franchise (the top seed of conference 1) plays its conference championship: the bracket, the
// calendar with its bye, played, current and future weeks, the table and the tile; then an
// eliminated franchise, scripted through the league's formats; the franchise picker over the
// league's franchises; the dashboard's tiles in the regular season, the wild-card week and the
// championship week.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/leagues/data/FranchiseFormatDataSources.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/presentation/StandingPresenters.h"
#include "game/leagues/screens/presentation/FranchiseDropdown.h"
#include "game/leagues/screens/presentation/MatchCalendar.h"
#include "game/leagues/screens/presentation/MatchPlayOff.h"
#include "game/leagues/screens/presentation/MatchTiles.h"
#include "game/leagues/screens/presentation/PlayOffTiles.h"
#include "game/leagues/screens/tests/LeagueScreenTestDoubles.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Leagues {
namespace {

using Match::MatchState;
using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;
using Tools::RecordedRequest;
using Tools::ScriptedAnswer;

// Records the order of the callbacks and keeps the last data. The conference has an entry of its
// own, so a test can check that it is set before the data arrives.
class BracketView final : public IMatchPlayOffView {
 public:
  std::vector<std::string> calls;
  MatchPlayOffMatches matches;
  Match::MatchViewModelPtr current;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void SetConference(std::int32_t conferenceId) override { calls.push_back("conference " + std::to_string(conferenceId)); }
  // The flat list is dropped; the tests read the matches by week number and the own match.
  void DidLoadData(MatchPlayOffViewModelList, MatchPlayOffMatches byWeek, Match::MatchViewModelPtr own) override {
    calls.push_back("data");
    matches = std::move(byWeek), current = std::move(own);
  }
};

// Keeps the matches in the order given, which the test relies on: entry 0 is week 1.
class CalendarView final : public IMatchCalendarView {
 public:
  std::vector<std::string> calls;
  MatchViewModelList matches;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(std::int64_t, std::int32_t, MatchViewModelList m) override {
    calls.push_back("data");
    matches = std::move(m);
  }
};

// One object serves both the list and the tile, so their callbacks share one ordered record. The
// "no data" and "failed" overrides answer for both interfaces, and such an entry does not tell
// which presenter made it.
class TableView final : public IStandingListView, public IStandingTileView {
 public:
  std::vector<std::string> calls;
  std::vector<StandingViewModelPtr> rows;
  StandingViewModelPtr own;
  std::int32_t rank = 0;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(std::vector<StandingViewModelPtr> models) override {
    calls.push_back("table");
    rows = std::move(models);
  }
  void DidLoadData(StandingViewModelPtr model, std::int32_t place) override {
    calls.push_back("tile");
    own = std::move(model), rank = place;
  }
};

class LeagueScreensStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The account and the running server must exist before the sign-in, which uses the same name
    // and password.
    server.AddAccount(Username(), "pw");
    server.Start();
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), Username(), "pw");
    auto& container = DependencyContainer::Instance();
    // The container is shared by the whole process, so registrations left by an earlier test must
    // go before these are added.
    container.ClearAll();
    // These are the fixture's own instances, so resolved objects and the presenters built by hand
    // below share one client, cache, bus and session.
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<ILeague>(league);
    container.RegisterSingleton<Account::IUserViewModelMapper>(std::make_shared<Account::UserViewModelMapper>(user));
    container.RegisterSingleton<Account::IFranchiseViewModelMapper>(std::make_shared<Account::FranchiseViewModelMapper>(franchise));
    VNTModesLeagueDependencyRegistrator().Register(container);
    VNTModesLeagueStandingsDependencyRegistrator().Register(container);
    VNTModesLeagueStandingsPresentationDependencyRegistrator().Register(container);
    // The format source reads through the fixture's cache. A test that scripts a new format answer
    // must therefore empty the cache first.
    container.RegisterSingleton<IFranchiseFormatDataSource>(
        std::make_shared<FranchiseFormatCachedDataSource>(std::make_shared<FranchiseFormatDataSource>(client), cache));
    container.Register<IFranchiseFormatGetAllInLeagueAction, FranchiseFormatGetAllInLeagueAction>(DependencyScope::Singleton);
    container.Register<IFranchiseFormatGetAllInLeagueByFranchiseAction, FranchiseFormatGetAllInLeagueByFranchiseAction>(
        DependencyScope::Singleton);
    container.Register<IMatchInteractor, MatchInteractor>(DependencyScope::Singleton);

    // The ids are asked from the server, not written into the tests: first the user, then that
    // user's franchises.
    auto me = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/user")).Result();
    auto owned = Await(client->GetAsync<nlohmann::ordered_json>(
                           "api/v1/users/" + std::to_string(me["id"].get<std::int64_t>()) + "/franchises")).Result();
    auto model = std::make_shared<Account::FranchiseViewModel>();
    // Takes the first franchise of a list, or the answer itself when it is a single object.
    model->id = own = (owned.is_array() ? owned[0] : owned)["id"].get<std::int64_t>();
    franchise->SetCurrent(model);
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = me["id"].get<std::int64_t>();
    user->SetCurrent(coach);
    // The session's league, as the league session reads it.
    const LeaguePtr current = Await(Resolve<ILeagueGetByFranchiseAction>()->ProcessAsync(own)).Result();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can count on
    // `league` and `leagueId` being set.
    ASSERT_TRUE(current);
    league->SetCurrent(LeagueViewModelMapper().MapSingle(current));
    leagueId = current->id;
  }
  // Drops the container's references, so this test's client, cache and session do not live on into
  // the next one.
  void TearDown() override { DependencyContainer::Instance().ClearAll(); }
  virtual std::string Username() const { return "finalist-player"; }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return DependencyContainer::Instance().Resolve<T>();
  }
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    // Pumps the engine until the task ends, since the work needs the engine's loop to move on.
    // Only completion is checked: a failed task is handed back as it is, unlike in the void
    // overload below.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  void Await(Engine::Task<void> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    // There is no result for a caller to look at, so success is checked here. A presenter's load
    // must pass this even when its request fails, because it reports that through its view.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
  }

  std::shared_ptr<Match::IMatchViewModelMapper> MatchMapper() {
    // The mappers get the session's variables, which is how a mapped model can be told to be the
    // user's own.
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(user);
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    return std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper,
                                                         std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper));
  }
  std::shared_ptr<CalendarView> LoadCalendar() {
    auto presenter = std::make_shared<MatchCalendarPresenter>(bus, MatchMapper(), league, franchise, Resolve<IMatchInteractor>(),
                                                              Resolve<ILeagueRunTimerGetAction>(),
                                                              Resolve<IFranchiseFormatGetAllInLeagueByFranchiseAction>());
    auto view = std::make_shared<CalendarView>();
    // Bound before the load, because the outcome arrives only through the view. The caller needs
    // just the view's record.
    presenter->Bind(view);
    Await(presenter->LoadDataAsync());
    return view;
  }

  // Members are destroyed in reverse order: the session, bus, cache and client references go
  // first, then the server, and the engine last. Keep this order when adding members.
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  // Filled in by SetUp: the signed-in franchise's id and the id of its league.
  std::int64_t own = 0, leagueId = 0;
};

// Checks the loaded bracket first, then what a tap on an unplayed match does with and without
// known sides.
TEST_F(LeagueScreensStandInTest, TheBracketShowsTheOwnChampionshipAsCurrentAndAnOpenFinal) {
  auto presenter = std::make_shared<MatchPlayOffPresenter>(bus, MatchMapper(), league, franchise,
                                                           Resolve<IFranchiseFormatGetAllInLeagueByFranchiseAction>(),
                                                           Resolve<IMatchInteractor>());
  auto view = std::make_shared<BracketView>();
  presenter->Bind(view);
  Await(presenter->LoadDataAsync());
  ASSERT_EQ(view->calls, (std::vector<std::string>{"conference 1", "data"}));
  // Both conferences are counted. Three wild-card matches each make 6; their 6 winners and the 2
  // top seeds play 4 divisional matches, then 2 championships and 1 final follow.
  EXPECT_EQ(view->matches[19].size(), 6u);
  EXPECT_EQ(view->matches[20].size(), 4u);
  EXPECT_EQ(view->matches[21].size(), 2u);
  // Fatal, because the first match of week 22 is dereferenced next.
  ASSERT_EQ(view->matches[22].size(), 1u);
  const auto& final = *view->matches[22][0];
  // A side not known yet has the id 0 and no franchise model.
  EXPECT_EQ(final.homeFranchiseId, 0);
  EXPECT_EQ(final.awayFranchiseId, 0);
  EXPECT_FALSE(final.homeFranchise) << "the final's sides are not known yet";
  ASSERT_TRUE(view->current);
  EXPECT_EQ(view->current->week, 21);
  EXPECT_TRUE(view->current->homeFranchiseId == own || view->current->awayFranchiseId == own);
  for (const auto& match : view->matches[19]) EXPECT_TRUE(match->hasBeenPlayed && match->homeFranchise && match->awayFranchise);

  // The own championship is not played: the comparison; the final has no sides: the toast.
  auto router = std::make_shared<Testing::Router>();
  // Subscribed only after the load, so `heard` holds nothing but what the two taps ask for.
  bus->Subscribe(router);
  presenter->DidTapMatch(view->current);
  presenter->DidTapMatch(view->matches[22][0]);
  ASSERT_EQ(router->heard.size(), 2u);
  // The away side comes first and the home side second, whichever of them is the user's own. The
  // closing 1 is the match mode's number.
  EXPECT_EQ(router->heard[0], "route IFranchiseLeagueCompareView " + std::to_string(view->current->awayFranchiseId) + " " +
                                  std::to_string(view->current->homeFranchiseId) + " 1");
  EXPECT_EQ(router->heard[1], "toast Future Match/ToastFutureMatch");
}

TEST_F(LeagueScreensStandInTest, TheCalendarShowsTheByeThePlayedRoundTheChampionshipAndTheFinalToCome) {
  auto view = LoadCalendar();
  ASSERT_EQ(view->calls, (std::vector<std::string>{"data"}));
  // 18 regular weeks and 4 play-off weeks; the week without a match has an entry too, so the index
  // is always the week less one.
  ASSERT_EQ(view->matches.size(), 22u);
  std::vector<MatchState> states;
  for (const auto& match : view->matches) states.push_back(match->matchState);
  // The 18 regular weeks lie behind the league's week 21; the four play-off weeks are appended
  // below.
  std::vector<MatchState> expected(18, MatchState::Past);
  // The top seed skips the wild card, won its divisional match and plays its championship now.
  expected.insert(expected.end(), {MatchState::ByeWeek, MatchState::Past, MatchState::Current, MatchState::FuturePlayOff});
  EXPECT_EQ(states, expected);
  const std::int64_t nextRun = Await(Resolve<ILeagueRunTimerGetAction>()->ProcessAsync(leagueId)).Result()->nextScheduleTimestamp;
  // Week 21 is played at the next run and the weeks lie a day, 86400 seconds, apart. Index 21 is
  // week 22, one day later; index 0 is week 1, 20 days earlier.
  EXPECT_EQ(view->matches[21]->simulationTimeStamp, nextRun + 86400) << "the final one day after the next run";
  EXPECT_EQ(view->matches[0]->simulationTimeStamp, nextRun - 20 * 86400);
}

// Scripts the elimination by changing one flag in the server's own answer, so the rest of the
// league stays consistent.
TEST_F(LeagueScreensStandInTest, AnEliminatedFranchiseSeesOnlyItsOwnMatchesUntimed) {
  const std::string formats = "api/v1/leagues/" + std::to_string(leagueId) + "/format";
  auto answer = Await(client->GetAsync<nlohmann::ordered_json>(formats)).Result();
  for (auto& format : answer)
    if (format["franchiseId"] == own) format["isEliminated"] = true;
  // Formats read earlier may still be cached, and the calendar would then be built without the
  // scripted flag.
  cache->DeleteAll();
  // The handler owns its copy of the body, because it runs later, when the calendar asks for the
  // formats.
  server.Route("GET", formats, [body = answer.dump()](const RecordedRequest&) { return ScriptedAnswer{.body = body}; });
  auto view = LoadCalendar();
  ASSERT_EQ(view->calls, (std::vector<std::string>{"data"}));
  ASSERT_EQ(view->matches.size(), 20u) << "18 regular weeks and the divisional and championship matches, no bye, no final";
  // A time stamp of 0 means that no time is given, and here that goes for played matches as well.
  for (const auto& match : view->matches) EXPECT_EQ(match->simulationTimeStamp, 0);
}

// Makes the selected index path readable, so the test can check the selection without a tap or a
// drawn cell.
class ExposedFranchiseDropdown : public FranchiseDropdown {
 public:
  using FranchiseDropdown::_currentSelectedIndexPath;
};

// Records only which callback came; the entries themselves are checked through a real dropdown in
// the test below.
class PickerView final : public UI::IDropdownView {
 public:
  std::vector<std::string> calls;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(std::vector<UI::DropdownViewModel>) override { calls.push_back("data"); }
};

// Adds what the franchise dropdown and its presenter need from the container to the signed-in
// league.
class FranchisePickerStandInTest : public LeagueScreensStandInTest {
 protected:
  void SetUp() override {
    // Must come first: the base clears the container and would wipe the registrations below.
    LeagueScreensStandInTest::SetUp();
    auto& container = DependencyContainer::Instance();
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<IFranchiseDropdownViewModelMapper>(std::make_shared<FranchiseDropdownViewModelMapper>());
    // A new presenter for each Resolve call, so the cases of one test do not share a bound view.
    container.Register<IFranchiseDropDownPresenter, FranchiseDropdownPresenter>(DependencyScope::PerResolve);
  }
  void TearDown() override {
    // The dropdown goes while the container is still filled. Tests that never build one leave
    // `object` null.
    if (object) Engine::DestroyImmediate(object.get());
    LeagueScreensStandInTest::TearDown();
  }
  std::string Franchises() const { return "api/v1/leagues/" + std::to_string(leagueId) + "/franchises"; }

  std::shared_ptr<Engine::GameObject> object;
};

// Runs the real dropdown component over the server's list: a selection made before loading, one
// made afterwards, and one that matches no entry.
TEST_F(FranchisePickerStandInTest, ListsTheLeaguesFranchisesAndSelectsTheValueGivenBeforeTheyArrive) {
  // The expected rows come from the same endpoint, so ids, names and order are compared with the
  // server's and not with fixed values.
  auto listed = Await(client->GetAsync<nlohmann::ordered_json>(Franchises())).Result();
  ASSERT_TRUE(listed.is_array());
  ASSERT_EQ(listed.size(), 32u);
  std::vector<std::pair<std::int64_t, std::string>> expected;
  std::int32_t ownRow = -1;
  for (const auto& entry : listed) {
    // The size before the entry is added is that entry's row: the first one gets row 0.
    if (entry["id"] == own) ownRow = static_cast<std::int32_t>(expected.size());
    expected.emplace_back(entry["id"].get<std::int64_t>(), entry["name"].get<std::string>());
  }
  ASSERT_GE(ownRow, 0);

  object = Engine::GameObject::Create("FranchiseDropdown");
  Engine::RectTransform::GetOrAdd(*object);
  // Kept inactive while it is wired, so that the dropdown wakes only at SetActive(true) below,
  // with its canvas group and scroll view in place.
  object->SetActive(false);
  auto dropdown = object->AddComponent<ExposedFranchiseDropdown>();
  auto root = object->AddComponent<Engine::CanvasGroup>();
  dropdown->_rootCanvasGroup = root.get();
  auto list = Engine::GameObject::Create("List", object.get());
  Engine::RectTransform::GetOrAdd(*list);
  auto scroll = list->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto content = Engine::GameObject::Create("Content", list.get());
  scroll->content = &Engine::RectTransform::GetOrAdd(*content);
  dropdown->scrollView = scroll.get();
  std::vector<std::int64_t> raised;
  dropdown->onValueChanged.Add([&raised](std::int64_t value) { raised.push_back(value); });
  // There are no entries yet, so the dropdown has to remember the value and turn it into a row
  // when they arrive.
  dropdown->SetSelectedValue(own);
  object->SetActive(true);
  ASSERT_TRUE(engine.PumpUntil([&] { return dropdown->isLoaded(); }));

  std::vector<std::pair<std::int64_t, std::string>> rows;
  // The dropdown puts the league's franchises into a single section, number 0.
  for (const auto& entry : *dropdown->GetValuesInSection(0)) rows.emplace_back(entry.value, entry.title);
  EXPECT_EQ(rows, expected) << "the league's franchises by name, in the league's order";
  EXPECT_EQ(dropdown->_currentSelectedIndexPath.row, ownRow) << "the value given before the entries came";
  // Some row other than the own one: row 1 if the own is row 0, otherwise row 0.
  const std::int32_t otherRow = ownRow == 0 ? 1 : 0;
  dropdown->SetSelectedValue(expected[static_cast<std::size_t>(otherRow)].first);
  EXPECT_EQ(dropdown->_currentSelectedIndexPath.row, otherRow);
  // An id that no entry has must leave the selection where it was.
  dropdown->SetSelectedValue(987654321);
  EXPECT_EQ(dropdown->_currentSelectedIndexPath.row, otherRow) << "a franchise outside the league";
  // Three values were set from code and none may raise the event; a listener that sets the value
  // itself would otherwise be called again.
  EXPECT_TRUE(raised.empty());
}

// An empty list and a failed request must reach the view as different callbacks.
TEST_F(FranchisePickerStandInTest, AnEmptyLeagueOrAFailedRequestGivesNoEntries) {
  const struct {
    const char* name;
    ScriptedAnswer answer;
    const char* call;
  } cases[] = {
      {"no franchises", ScriptedAnswer{.body = "[]"}, "no data"},
      {"server error", ScriptedAnswer{.status = 500, .body = R"({"message":"down"})"}, "failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case could be answered from what the first one left in the cache.
    cache->DeleteAll();
    server.Route("GET", Franchises(), [answer = c.answer](const RecordedRequest&) { return answer; });
    auto presenter = Resolve<IFranchiseDropDownPresenter>();
    auto view = std::make_shared<PickerView>();
    presenter->Bind(view);
    // Expects the task to succeed for the server error too: the failure belongs in the view's
    // record, not in the task.
    Await(presenter->LoadDataAsync());
    EXPECT_EQ(view->calls, (std::vector<std::string>{c.call}));
  }
}

TEST_F(LeagueScreensStandInTest, TheTableAndTheTileShowTheOwnTopSeed) {
  auto table = Resolve<IStandingListPresenter>();
  auto tile = Resolve<IStandingTilePresenter>();
  auto view = std::make_shared<TableView>();
  // The casts name the interface meant for each presenter, as the one view implements both.
  table->Bind(std::shared_ptr<IStandingListView>(view));
  tile->Bind(std::shared_ptr<IStandingTileView>(view));
  // One load ends before the other starts, which fixes the order of the entries compared below.
  Await(table->LoadDataAsync());
  Await(tile->LoadDataAsync());
  ASSERT_EQ(view->calls, (std::vector<std::string>{"table", "tile"}));
  EXPECT_EQ(view->rows.size(), 32u);
  int ownRows = 0;
  // Exactly one of the 32 rows may be marked as the user's own.
  for (const auto& row : view->rows) ownRows += row->isOwnStanding ? 1 : 0;
  EXPECT_EQ(ownRows, 1);
  ASSERT_TRUE(view->own);
  EXPECT_EQ(view->own->franchiseId, own);
  EXPECT_EQ(view->rank, 1);
}


// The dashboard's tiles over a league state: what each loads for the signed-in franchise.
class TileViews final : public IMatchFixtureTileView, public IMatchResultTileView, public IMatchPlayOffTileView {
 public:
  // Shared by three tiles. A "failed" entry names no tile; its place in the list does, as
  // LoadTiles loads them in a fixed order.
  std::vector<std::string> calls;
  Match::MatchViewModelPtr fixture, result;
  std::shared_ptr<Match::MatchPlayOffViewModel> style;
  bool isPlayoffs = false, isEliminated = false;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  // The three DidLoadData overloads differ only in their parameters: this one is the fixture
  // tile's, the one with a single model the result tile's, and the long one the play-off tile's.
  void DidLoadData(Match::MatchViewModelPtr model, bool isCurrentWeek) override {
    calls.push_back(std::string("fixture ") + (isCurrentWeek ? "this week" : "not this week"));
    fixture = std::move(model);
  }
  // The tests compare whole lists without this entry, so a franchise update during a load would
  // make them fail.
  void DidUpdateFranchise(std::shared_ptr<Account::FranchiseViewModel>) override { calls.push_back("franchise"); }
  void DidLoadData(Match::MatchViewModelPtr model) override {
    calls.push_back("result");
    result = std::move(model);
  }
  void DidLoadData(std::shared_ptr<Match::MatchPlayOffViewModel> model, std::shared_ptr<Account::FranchiseViewModel>, StandingViewModelPtr,
                   std::int32_t, bool playoffs, bool eliminated, bool) override {
    calls.push_back("play-off");
    style = std::move(model), isPlayoffs = playoffs, isEliminated = eliminated;
  }
};

// Keeps the base fixture's player, so on its own it shows the championship week; the fixtures
// derived from it sign in as players at other points of the season.
class LeagueTilesStandInTest : public LeagueScreensStandInTest {
 protected:
  std::shared_ptr<TileViews> LoadTiles() {
    auto views = std::make_shared<TileViews>();
    auto fixture = std::make_shared<MatchFixtureTilePresenter>(bus, MatchMapper(), user, franchise, league, Resolve<IMatchInteractor>());
    auto result = std::make_shared<MatchResultTilePresenter>(MatchMapper(), Resolve<IMatchInteractor>(), league, bus, franchise);
    auto playOff = std::make_shared<MatchPlayOffTilePresenter>(
        bus, Resolve<IStandingViewModelMapper>(), league, franchise, Resolve<IStandingGetAllAction>(),
        Resolve<IFranchiseGetAllInLeagueAction>(), Resolve<IFranchiseFormatGetAllInLeagueByFranchiseAction>(),
        Resolve<IUserGetAllInLeagueAction>());
    fixture->Bind(std::shared_ptr<IMatchFixtureTileView>(views));
    result->Bind(std::shared_ptr<IMatchResultTileView>(views));
    playOff->Bind(std::shared_ptr<IMatchPlayOffTileView>(views));
    // Loaded one after another, not together: the expected lists rely on the order fixture,
    // result, play-off.
    Await(fixture->LoadDataAsync());
    Await(result->LoadDataAsync());
    Await(playOff->LoadDataAsync());
    return views;
  }
};

// Apart from TileViews, so the seed-one tile's outcome does not mix with the three others.
class SeedOneTileView final : public IMatchPlayOffsSeedOneTileView {
 public:
  std::vector<std::string> calls;
  Match::MatchViewModelPtr match;
  std::shared_ptr<Match::MatchPlayOffViewModel> style;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(Match::MatchViewModelPtr model, std::shared_ptr<Match::MatchPlayOffViewModel> playOff) override {
    calls.push_back("seed one");
    match = std::move(model), style = std::move(playOff);
  }
};

// Signs in as a player whose league is in the wild-card week and adds the tile that follows the
// own seed's match.
class WildCardWeekTilesStandInTest : public LeagueTilesStandInTest {
 protected:
  std::string Username() const override { return "playoff-player"; }
  std::shared_ptr<SeedOneTileView> LoadSeedOneTile() {
    auto presenter = std::make_shared<MatchPlayOffsSeedOneTilePresenter>(
        bus, league, franchise, Resolve<IMatchInteractor>(), Resolve<IFranchiseFormatGetAllInLeagueByFranchiseAction>(), MatchMapper());
    auto view = std::make_shared<SeedOneTileView>();
    presenter->Bind(view);
    Await(presenter->LoadDataAsync());
    return view;
  }
  std::int32_t OwnConference() {
    const auto formats = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/leagues/" + std::to_string(leagueId) + "/format")).Result();
    for (const auto& format : formats)
      if (format["franchiseId"] == own) return format["conferenceId"].get<std::int32_t>();
    // ADD_FAILURE and not FAIL, which cannot be used in a function that returns a value. The 0
    // then also fails the caller's check for conference 1.
    ADD_FAILURE() << "no format of the own franchise";
    return 0;
  }
};

// The wild-card week's sides are projected from the seeds: 2 v 7, 3 v 6, 4 v 5 per conference, the
// top seed at home in the divisional round against an opponent not known yet.
TEST_F(WildCardWeekTilesStandInTest, TheFixtureAndSeedOneTilesShowTheMatchProjectedFromTheOwnSeed) {
  const std::string path = "api/v1/leagues/" + std::to_string(leagueId) + "/standings";
  const auto standings = Await(client->GetAsync<nlohmann::ordered_json>(path)).Result();
  // Stays 0 if the own franchise has no standing, which the range check below then reports.
  std::int32_t dataSetSeed = 0;
  for (const auto& standing : standings)
    if (standing["franchiseId"] == own) dataSetSeed = standing["seed"].get<std::int32_t>();
  ASSERT_GE(dataSetSeed, 2) << "the data set's player plays the wild card";
  ASSERT_LE(dataSetSeed, 7);
  const std::int32_t conference = OwnConference();
  ASSERT_EQ(conference, 1);

  const struct {
    std::int32_t seed;  // the own franchise's, swapped with the franchise that held it
    // Week 0 marks the case without a match. In the wild card the index follows the pair's better
    // seed: seeds 2 to 4 give seed - 1 and seeds 5 to 7 give 8 - seed, so 3 and 6 both give 2.
    std::int32_t week, index;
    bool hasOpponent;
  } cases[] = {
      {dataSetSeed, 19, dataSetSeed <= 4 ? dataSetSeed - 1 : 8 - dataSetSeed, true},
      {1, 20, 1, false},
      {10, 0, 0, false},  // no play-off match: both tiles fail
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    // A fresh copy for each case, so that one case's swap does not carry over into the next.
    auto scripted = standings;
    for (auto& standing : scripted) {
      // Seeds repeat in the other conference, so the swap must stay within the own one.
      if (standing["conferenceId"] != conference) continue;
      // Swapping keeps the seeds unique. With an own seed of 5 and case 1, the own franchise gets
      // 1 and the former top seed gets 5; in the first case nothing changes.
      if (standing["franchiseId"] == own) standing["seed"] = c.seed;
      else if (standing["seed"] == c.seed) standing["seed"] = dataSetSeed;
    }
    // The case before has loaded its own standings, and they must not answer for this one.
    cache->DeleteAll();
    server.Route("GET", path, [body = scripted.dump()](const RecordedRequest&) { return ScriptedAnswer{.body = body}; });

    auto views = LoadTiles();
    auto seedOne = LoadSeedOneTile();
    // The style follows the league's week, not the match's: it stays 19 for the top seed, whose
    // match is in week 20.
    EXPECT_EQ(views->style->week, 19);
    EXPECT_EQ(views->style->conferenceId, conference);
    EXPECT_FALSE(views->isEliminated);
    ASSERT_TRUE(views->result);
    // The last result is the final regular week's in all three cases, as the swapped seeds change
    // only what is to come.
    EXPECT_EQ(views->result->week, 18);
    if (c.week == 0) {
      // The first entry is the fixture tile's; the result and play-off tiles still load without an
      // upcoming match.
      EXPECT_EQ(views->calls, (std::vector<std::string>{"failed", "result", "play-off"}));
      EXPECT_EQ(seedOne->calls, (std::vector<std::string>{"failed"})) << "an empty upcoming record";
      // There is no fixture in this case, so the checks below would dereference null.
      continue;
    }
    // The top seed's match counts as this week's too, although it is played in week 20.
    ASSERT_EQ(views->calls, (std::vector<std::string>{"fixture this week", "result", "play-off"}));
    const auto& fixture = *views->fixture;
    EXPECT_EQ(fixture.week, c.week);
    EXPECT_EQ(fixture.index, c.index);
    EXPECT_EQ(static_cast<bool>(fixture.awayFranchise), c.hasOpponent);
    ASSERT_TRUE(fixture.homeFranchise);
    if (!c.hasOpponent) {
      EXPECT_EQ(fixture.homeFranchise->id, own) << "the top seed waits at home";
    }
    if (c.hasOpponent) {
      ASSERT_TRUE(fixture.homeStanding && fixture.awayStanding);
      // The pairs 2 and 7, 3 and 6, 4 and 5 each add up to 9, so this holds whichever side the own
      // franchise is on.
      EXPECT_EQ(fixture.homeStanding->seed + fixture.awayStanding->seed, 9);
      EXPECT_TRUE(fixture.homeFranchise->id == own || fixture.awayFranchise->id == own);
    }
    ASSERT_EQ(seedOne->calls, (std::vector<std::string>{"seed one"}));
    // Two presenters work out the match separately and must arrive at the same one, with the same
    // home side.
    EXPECT_EQ(seedOne->match->id, fixture.id);
    ASSERT_TRUE(seedOne->match->homeFranchise);
    EXPECT_EQ(seedOne->match->homeFranchise->id, fixture.homeFranchise->id);
    EXPECT_EQ(seedOne->style->week, 19);
    EXPECT_EQ(seedOne->style->conferenceId, conference);
  }
}

// Signs in as a player whose league is in week 9 of the regular season.
class RegularSeasonTilesStandInTest : public LeagueTilesStandInTest {
 protected:
  std::string Username() const override { return "ready-player"; }
};

TEST_F(RegularSeasonTilesStandInTest, InWeekNineTheTilesShowThisWeeksMatchTheLastResultAndTheSeedsRace) {
  auto views = LoadTiles();
  ASSERT_EQ(views->calls, (std::vector<std::string>{"fixture this week", "result", "play-off"}));
  EXPECT_EQ(views->fixture->week, 9);
  EXPECT_TRUE(views->fixture->homeFranchiseId == own || views->fixture->awayFranchiseId == own);
  // The week before the current one, 9 - 1.
  EXPECT_EQ(views->result->week, 8);
  EXPECT_TRUE(views->result->hasBeenPlayed);
  EXPECT_TRUE(views->isPlayoffs) << "the regular season's status";
  // Before the play-offs the style already names their first week, 19, and the own conference.
  EXPECT_EQ(views->style->week, 19);
  EXPECT_EQ(views->style->conferenceId, 1);
}

// Loads the tiles twice: over the league as the server has it, then with the own franchise marked
// as eliminated.
TEST_F(LeagueTilesStandInTest, InTheChampionshipWeekTheTilesShowItAndTheDivisionalResult) {
  auto views = LoadTiles();
  ASSERT_EQ(views->calls, (std::vector<std::string>{"fixture this week", "result", "play-off"}));
  EXPECT_EQ(views->fixture->week, 21);
  EXPECT_EQ(views->result->week, 20);
  EXPECT_FALSE(views->isPlayoffs);
  EXPECT_FALSE(views->isEliminated);
  // In the play-offs the style moves on with the round: 21 here, 19 in the wild-card week.
  EXPECT_EQ(views->style->week, 21);

  // Scripted elimination: the play-off tile says so.
  const std::string formats = "api/v1/leagues/" + std::to_string(leagueId) + "/format";
  auto answer = Await(client->GetAsync<nlohmann::ordered_json>(formats)).Result();
  for (auto& format : answer)
    if (format["franchiseId"] == own) format["isEliminated"] = true;
  // The first load has read the formats through the cache, so without this the scripted flag might
  // not be seen.
  cache->DeleteAll();
  server.Route("GET", formats, [body = answer.dump()](const RecordedRequest&) { return ScriptedAnswer{.body = body}; });
  // New views and new presenters, so the flag checked next cannot come from the first load.
  views = LoadTiles();
  EXPECT_TRUE(views->isEliminated);
}

}  // namespace
}  // namespace VNT::Leagues
