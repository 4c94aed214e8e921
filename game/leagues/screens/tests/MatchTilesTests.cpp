// The league dashboard's fixture and result tiles: which match each shows and in which state (a bye,
// the pre-season, a top seed waiting, none), the updates it follows, the tiles' parameters, the
// match id kept for the checklist, and the no-match state.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/MatchTiles.h"
#include "game/leagues/screens/tests/LeagueScreenTestDoubles.h"

namespace VNT::Leagues {
namespace {

using Match::MatchViewModel;
using Match::MatchViewModelPtr;
using Strings = std::vector<std::string>;

// The session franchise's id. Some expected strings below spell it out as text, such as "upcoming
// 310 42" and "franchise 42", so a new value here has to be carried into them too.
constexpr std::int64_t kOwn = 42;

// Answers only the two requests the tiles make, from functions that each test sets, and logs every
// such request with its arguments. The other queries throw straight out of the call instead of
// returning a failed task.
class TileInteractor final : public IMatchInteractor {
 public:
  // Each function runs anew per request, so a test can swap it between loads. One left unset
  // throws std::bad_function_call when called, which Answer turns into a failed task like any
  // other exception.
  std::function<LeagueMatchParticipants()> upcoming, last;
  std::vector<std::string> asked;

  Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                               std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t league, std::int64_t franchise, std::int32_t week) override {
    // Logged before the answer is made, so a request that then fails still leaves its entry.
    asked.push_back("upcoming " + std::to_string(league) + " " + std::to_string(franchise) + " " + std::to_string(week));
    return Answer(upcoming);
  }
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override { throw std::logic_error("not used"); }
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t league, std::int64_t franchise) override {
    asked.push_back("last " + std::to_string(league) + " " + std::to_string(franchise));
    return Answer(last);
  }

 private:
  // Both outcomes are tasks that are already complete: a value is wrapped as it is, and an
  // exception thrown by the test's function becomes the task's error. The presenters therefore
  // meet a failure when they await the task, not when they make the call.
  static Engine::Task<LeagueMatchParticipants> Answer(const std::function<LeagueMatchParticipants()>& answer) {
    try {
      return Engine::Task<LeagueMatchParticipants>::FromResult(answer());
    } catch (...) {
      return Engine::Task<LeagueMatchParticipants>::FromException(std::current_exception());
    }
  }
};

// A match of week `week`; a side of 0 is not known.
LeagueMatchParticipants Record(std::int32_t week, std::int64_t home, std::int64_t away) {
  auto match = std::make_shared<LeagueMatch>();
  // The id follows from the week, so a test can tell which match arrived: week 7 gives 7707, week
  // 8 gives 7708.
  match->id = 7700 + week;
  match->week = week;
  match->index = 1;
  match->homeFranchiseId = home;
  match->awayFranchiseId = away;
  LeagueMatchParticipants row;
  row.match = match;
  // For an id of 0 the participant pointer is null, while the match itself still carries the 0.
  // Both returns must have the same type, because the lambda's return type is deduced from them.
  const auto side = [](std::int64_t id) {
    if (id == 0) return Account::FranchisePtr{};
    auto franchise = std::make_shared<Account::Franchise>();
    franchise->id = id;
    return franchise;
  };
  row.homeFranchise = side(home);
  row.awayFranchise = side(away);
  return row;
}

// Writes each call from the presenter as a short text, so one comparison of the list checks the
// kind, number and order of the calls at once.
class RecordingFixtureView final : public IMatchFixtureTileView {
 public:
  Strings calls;
  MatchViewModelPtr model;
  bool isCurrentWeek = false;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(MatchViewModelPtr m, bool current) override {
    calls.push_back(std::string("data ") + (current ? "this week" : "not this week"));
    model = std::move(m), isCurrentWeek = current;
  }
  void DidUpdateFranchise(std::shared_ptr<Account::FranchiseViewModel> franchise) override {
    // A null franchise is logged as "franchise 0", so it shows up as a mismatch in the list
    // instead of crashing the test.
    calls.push_back("franchise " + std::to_string(franchise ? franchise->id : 0));
  }
};

class RecordingResultView final : public IMatchResultTileView {
 public:
  Strings calls;
  MatchViewModelPtr model;
  // Neither this call nor the failed one touches the model, so the model of the last successful
  // load stays readable after them.
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(MatchViewModelPtr m) override {
    calls.push_back("data");
    model = std::move(m);
  }
};

// Wires real presenters and mappers to session variables the tests control, with only the
// interactor and the views replaced. The mapper and the presenters share the same session objects,
// so a change to the session reaches both.
class MatchTilePresenterTest : public ::testing::Test {
 protected:
  MatchTilePresenterTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = 1042;
    user->SetCurrent(coach);
    // League 310 in week 8 with 32 franchises is the default; tests that need another week call
    // SetLeague again.
    SetLeague(8, 32);
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(user);
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    mapper = std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper,
                                                           std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper));
  }
  void SetLeague(std::int32_t week, std::int32_t franchises) {
    // A new view model is made each time instead of changing the current one, so nothing that
    // holds the earlier model sees its values shift.
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 310;
    current->week = week;
    current->franchiseCount = franchises;
    league->SetCurrent(current);
  }
  // Every presenter made here is bound to the one shared fixtureView, so two of them in one test
  // would mix their calls in the same list.
  std::shared_ptr<MatchFixtureTilePresenter> Fixture() {
    auto presenter = std::make_shared<MatchFixtureTilePresenter>(bus, mapper, user, franchise, league, interactor);
    presenter->Bind(fixtureView);
    return presenter;
  }
  // Runs the engine until the task is done and then requires success. A failed request must
  // therefore be caught inside the presenter and told to the view; an exception that escapes
  // LoadDataAsync fails the test here.
  void Await(Engine::Task<void> task) {
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<TileInteractor> interactor = std::make_shared<TileInteractor>();
  // Filled in the constructor body, since it is built from the session variables, which the member
  // initialisers have created by then.
  std::shared_ptr<Match::IMatchViewModelMapper> mapper;
  std::shared_ptr<RecordingFixtureView> fixtureView = std::make_shared<RecordingFixtureView>();
};

TEST_F(MatchTilePresenterTest, TheFixtureTileKnowsWhetherTheUpcomingMatchIsThisWeeks) {
  struct Case {
    const char* name;
    std::int32_t week, franchises;
    LeagueMatchParticipants upcoming;
    std::string call;
  };
  // The week of the match is compared with the league's. Week 8 with a match of week 9 is a bye,
  // so "not this week". Two gaps of one week still count as this week: week 0 with a match of week
  // 1, and week 19 with a match of week 20 whose away side is unknown.
  const Case cases[] = {
      {"this week's match", 8, 32, Record(8, kOwn, 15), "data this week"},
      {"a bye this week: the next week's match", 8, 32, Record(9, 15, kOwn), "data not this week"},
      {"the pre-season counts as this week", 0, 20, Record(1, kOwn, 15), "data this week"},
      {"a top seed in week 19, its opponent open", 19, 32, Record(20, kOwn, 0), "data this week"},
  };
  auto presenter = Fixture();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLeague(c.week, c.franchises);
    // Cleared after SetLeague, so a call that the league change itself sets off at once is not
    // counted with the load below.
    fixtureView->calls.clear();
    // The capture by reference holds because the load is awaited within this pass, while the case
    // is still in scope.
    interactor->upcoming = [&c] { return c.upcoming; };
    Await(presenter->LoadDataAsync());
    EXPECT_EQ(fixtureView->calls, (Strings{c.call}));
    ASSERT_TRUE(fixtureView->model);
    EXPECT_EQ(fixtureView->model->id, c.upcoming.match->id);
    // The request carries the league's current week, not the week of the match that comes back:
    // the last case asks for 19 and receives a match of week 20.
    EXPECT_EQ(interactor->asked.back(), "upcoming 310 42 " + std::to_string(c.week));
  }
}

TEST_F(MatchTilePresenterTest, TheFixtureTileFailsWithoutAnUpcomingMatchAndFollowsTheSessionWhileBound) {
  auto presenter = Fixture();
  // A row whose match is null. The fixture tile reports this as a failure, whereas the result tile
  // treats the same empty row as "no data".
  interactor->upcoming = [] { return LeagueMatchParticipants{}; };
  Await(presenter->LoadDataAsync());
  interactor->upcoming = []() -> LeagueMatchParticipants { throw std::runtime_error("offline"); };
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(fixtureView->calls, (Strings{"failed", "failed"})) << "no upcoming match looks like a failed request";

  fixtureView->calls.clear();
  interactor->upcoming = [] { return Record(8, kOwn, 15); };
  // Nothing hands the test a task for this reload, so it runs the engine until the view hears
  // something.
  user->NotifyListeners();
  EXPECT_TRUE(engine.RunUntil([&] { return !fixtureView->calls.empty(); }));
  EXPECT_EQ(fixtureView->calls, (Strings{"data this week"})) << "a user update reloads";
  // A new object with the same id, as after a rename. No frame runs before the check, so the
  // presenter has to pass the session change on to the view at once.
  auto renamed = std::make_shared<Account::FranchiseViewModel>();
  renamed->id = kOwn;
  franchise->SetCurrent(renamed);
  EXPECT_EQ(fixtureView->calls.back(), "franchise 42");

  presenter->Unbind();
  const auto heard = fixtureView->calls.size();
  user->NotifyListeners();
  franchise->SetCurrent(renamed);
  // The frames give a reload that was wrongly started time to reach the view before the count is
  // compared.
  engine.RunFrames(2);
  EXPECT_EQ(fixtureView->calls.size(), heard) << "unbound, it follows nothing";
}

TEST_F(MatchTilePresenterTest, TheResultTileShowsTheLastPlayedMatchOrNone) {
  // The arguments come in another order than those of the fixture presenter.
  auto presenter = std::make_shared<MatchResultTilePresenter>(mapper, interactor, league, bus, franchise);
  auto view = std::make_shared<RecordingResultView>();
  presenter->Bind(view);
  // One presenter takes three answers in turn: a played match, an empty row and an exception.
  // Their order is the order of the expected calls below.
  interactor->last = [] { return Record(7, 15, kOwn); };
  Await(presenter->LoadDataAsync());
  interactor->last = [] { return LeagueMatchParticipants{}; };
  Await(presenter->LoadDataAsync());
  interactor->last = []() -> LeagueMatchParticipants { throw std::runtime_error("offline"); };
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"data", "no data", "failed"}));
  EXPECT_EQ(interactor->asked[0], "last 310 42");
  ASSERT_TRUE(view->model);
  // Week 7 gives id 7707. The two later loads bring no model, so this is still the one from the
  // first load.
  EXPECT_EQ(view->model->id, 7707);
}

// ---- The views ----------------------------------------------------------------------------------

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  // Every test object gets a RectTransform before any component is added to it.
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Makes a named child under the parent and returns the new component on it. Several callers keep
// only the raw pointer, so the component then depends on the object tree to stay alive.
template <class T>
std::shared_ptr<T> Part(Engine::GameObject& parent, const std::string& name) {
  return Ui(name, &parent)->AddComponent<T>();
}

// Builds a fixture tile by hand, filling the references it works with. Components that the tests
// check are also held as shared pointers; the others are reached through the tile's own fields.
class MatchTileViewTest : public ::testing::Test {
 protected:
  MatchTileViewTest() {
    object = Ui("FixtureTile");
    // The object stays inactive until all references are set and the strength presenter is
    // registered, so activation at the end of the constructor meets a fully wired tile.
    object->SetActive(false);
    tile = object->AddComponent<MatchFixtureTileView>();
    tile->_contentCanvasGroup = Part<Engine::CanvasGroup>(*object, "Content").get();
    button = object->AddComponent<Orvex::UI::UIButton>();
    tile->_tileButton = button.get();
    // Two away views against one home view, so the tests can check that every view in a side's
    // list is bound and not just the first.
    for (const char* name : {"Away", "AwayLogo"}) {
      away.push_back(Part<Account::FranchiseBindableView>(*object, name));
      tile->_awayFranchiseBindableViews.push_back(away.back().get());
    }
    home.push_back(Part<Account::FranchiseBindableView>(*object, "Home"));
    tile->_homeFranchiseBindableViews.push_back(home.back().get());
    awayGroup = Part<Engine::CanvasGroup>(*object, "AwayGroup");
    statusGroup = Part<Engine::CanvasGroup>(*object, "StatusGroup");
    seedOneGroup = Part<Engine::CanvasGroup>(*object, "SeedOne");
    byeGroup = Part<Engine::CanvasGroup>(*object, "Bye");
    tile->_awayCanvasGroup = awayGroup.get();
    tile->_statusAwayCanvasGroup = statusGroup.get();
    tile->_seedOneCanvasGroup = seedOneGroup.get();
    tile->_byeWeekCanvasGroup = byeGroup.get();
    tile->_standingBindableView = Part<StandingBindableView>(*object, "Opponent").get();
    // The container is shared by the whole process. It is emptied before this test's registration,
    // so nothing left by another test is resolved, and emptied again in the destructor.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Players::IUserStrengthPresenter>(strengths);
    // Pairs each controller field with a name so that one loop fills both. The away panel comes
    // first, at index 0 of strengthPanels.
    for (auto [member, name] : {std::pair{&MatchFixtureTileView::_awayStrengthViewController, "AwayStrength"},
                                std::pair{&MatchFixtureTileView::_homeStrengthViewController, "HomeStrength"}}) {
      strengthPanels.push_back(Testing::StrengthPanel(*object, name));
      (*tile).*member = strengthPanels.back().get();
    }
    object->SetActive(true);
  }
  ~MatchTileViewTest() override {
    // This runs before the members are destroyed, so the harness still exists while the tile is
    // torn down, and the container is emptied only once the tile is gone.
    Engine::DestroyImmediate(object.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // An away id of 0 leaves both the away franchise and its standing null, which is how a top seed
  // without an opponent looks to the tile. The id 7708 is fixed, and the checklist test expects it
  // as text.
  static MatchViewModelPtr Model(std::int64_t homeId, std::int64_t awayId, bool isHome) {
    auto model = std::make_shared<MatchViewModel>();
    model->id = 7708;
    model->isHomeMatch = isHome;
    model->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
    model->homeFranchise->id = homeId;
    model->homeStanding = std::make_shared<StandingViewModel>();
    if (awayId != 0) {
      model->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
      model->awayFranchise->id = awayId;
      model->awayStanding = std::make_shared<StandingViewModel>();
    }
    return model;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<MatchFixtureTileView> tile;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::vector<std::shared_ptr<Account::FranchiseBindableView>> away, home;
  std::shared_ptr<Engine::CanvasGroup> awayGroup, statusGroup, seedOneGroup, byeGroup;
  std::shared_ptr<Testing::StrengthLoads> strengths = std::make_shared<Testing::StrengthLoads>();
  std::vector<std::shared_ptr<UI::UserStrengthViewController>> strengthPanels;
};

TEST_F(MatchTileViewTest, ShowsBothSidesTheByeAndTheWaitingTopSeed) {
  EXPECT_FALSE(button->interactable()) << "no taps before the match";
  struct Case {
    const char* name;
    MatchViewModelPtr model;
    bool isCurrentWeek;
    bool awayShown, byeShown;
    std::int64_t parameterAway;
    Testing::Strings strengthLoads;  // away panel first, then home
  };
  const auto ownId = std::to_string(kOwn);
  // The bye badge follows the week flag and the away groups follow whether an away side exists.
  // The waiting top seed is in the current week, so it shows neither the bye nor the away groups.
  const Case cases[] = {
      {"at home this week", Model(kOwn, 15, true), true, true, false, 15, {"franchise 15", "franchise " + ownId}},
      {"away, the next week's match", Model(15, kOwn, false), false, true, true, kOwn, {"franchise " + ownId, "franchise 15"}},
      // No away side: its panel is given nothing and keeps what it had.
      {"a top seed waiting", Model(kOwn, 0, true), true, false, false, 0, {"franchise " + ownId}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    strengths->loads.clear();
    // Read before the load, because a match without an away side leaves this panel as it was. In
    // the third case it must still hold the away franchise of the second, so the order of the
    // cases gives that check its value.
    const auto awayBefore = tile->_awayStrengthViewController.get()->franchise();
    tile->DidLoadData(c.model, c.isCurrentWeek);
    EXPECT_EQ(strengths->loads, c.strengthLoads);
    EXPECT_EQ(tile->_awayStrengthViewController.get()->franchise(), c.model->awayFranchise ? c.model->awayFranchise : awayBefore);
    EXPECT_EQ(tile->_homeStrengthViewController.get()->franchise(), c.model->homeFranchise);
    EXPECT_EQ(tile->match(), c.model);
    // Compares two truth values, so a hidden group may have any alpha other than 1.
    EXPECT_EQ(awayGroup->alpha() == 1.0f, c.awayShown);
    EXPECT_EQ(statusGroup->alpha() == 1.0f, c.awayShown);
    // The top-seed group is the exact opposite of the away groups: one or the other is fully
    // visible, never both.
    EXPECT_EQ(seedOneGroup->alpha() == 1.0f, !c.awayShown);
    EXPECT_EQ(byeGroup->alpha() == 1.0f, c.byeShown);
    for (const auto& view : away) EXPECT_EQ(view->model, c.model->awayFranchise);
    EXPECT_EQ(home[0]->model, c.model->homeFranchise);
    // At home the opponent is the away side, otherwise the home side. For the waiting top seed the
    // expected standing is null, so the binding from the case before must not remain.
    EXPECT_EQ(tile->_standingBindableView.get()->model, c.model->isHomeMatch ? c.model->awayStanding : c.model->homeStanding)
        << "the opponent's standing";
    const auto parameters = tile->GetDeeplinkParameters();
    // The parameters go by side, not by who is the own franchise: franchiseId is the away side and
    // otherFranchiseId the home side. At home against 15 that gives 15 and 42; with no away side
    // franchiseId is 0.
    EXPECT_EQ(parameters->At("franchiseId").As<std::int64_t>(), c.parameterAway);
    EXPECT_EQ(parameters->At("otherFranchiseId").As<std::int64_t>(), c.model->homeFranchise->id);
    EXPECT_EQ(parameters->At("matchType").As<Modes::MatchMode>(), Modes::MatchMode::League);
    EXPECT_TRUE(button->interactable());
  }
}

TEST_F(MatchTileViewTest, ARenamedOwnFranchiseRebindsOnlyItsSide) {
  tile->DidLoadData(Model(kOwn, 15, true), true);
  auto renamed = std::make_shared<Account::FranchiseViewModel>();
  // The id equals the bound franchise's but the object is new, so the side has to be found by id.
  // The pointer checks below then prove that the new object was bound.
  renamed->id = kOwn;
  tile->DidUpdateFranchise(renamed);
  EXPECT_EQ(home[0]->model, renamed);
  EXPECT_EQ(away[0]->model->id, 15) << "the away side is left alone";

  // The same update with the own franchise away: now both away views must change, while the home
  // view keeps franchise 15.
  tile->DidLoadData(Model(15, kOwn, false), true);
  tile->DidUpdateFranchise(renamed);
  for (const auto& view : away) EXPECT_EQ(view->model, renamed);
  EXPECT_EQ(home[0]->model->id, 15);

  // Without away views the home side is the one rebound (nothing is read past the list).
  tile->_awayFranchiseBindableViews.clear();
  // The loaded match still has 15 at home and 42 away, yet the home view goes from 15 to the
  // renamed franchise, since the empty away list cannot be matched.
  tile->DidUpdateFranchise(renamed);
  EXPECT_EQ(home[0]->model, renamed);
}

TEST_F(MatchTileViewTest, OnlyADeepLinkToTheComparisonKeepsTheMatchForTheChecklist) {
  RegisterFranchiseCompareViewTypes();
  tile->DidLoadData(Model(kOwn, 15, true), true);
  auto controllerObject = Ui("FixtureController");
  // This object is never activated; the test calls OnWillDeeplink directly, and the controller
  // needs only its view and its link definition for that.
  controllerObject->SetActive(false);
  auto controller = controllerObject->AddComponent<MatchFixtureTileViewController>();
  controller->view = tile;
  struct Case {
    const char* name;
    std::string type;
    std::string stored;
  };
  // Only the link's target type differs between the cases. The tile holds match 7708 in both, so
  // the stored value depends on the type alone.
  const Case cases[] = {
      {"another screen", Engine::TypeOf<MatchListView>()->FullName(), ""},
      {"the comparison's view type", Engine::TypeOf<FranchiseLeagueCompareView>()->FullName(), "7708"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored preferences outlast a pass of the loop, so the key is removed first; otherwise a
    // value from an earlier pass or test could decide the result.
    Engine::PlayerPrefs::DeleteKey(Modes::VNTMatchConstants::prepMatchId);
    controller->_deepLinkDefinition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>("link");
    controller->_deepLinkDefinition->type = Orvex::Core::SerializableSystemType(c.type);
    controller->OnWillDeeplink();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Modes::VNTMatchConstants::prepMatchId), c.stored);
  }
  // Destroyed here, while the tile its view field refers to still exists; the tile goes later, in
  // the fixture's destructor.
  Engine::DestroyImmediate(controllerObject.get());
}

TEST(MatchResultTileViewTest, ShowsTheOpponentOrTheNoMatchStateAndOpensTheListInItsMode) {
  Engine::Testing::EngineHarness engine;
  auto object = Ui("ResultTile");
  object->SetActive(false);
  auto tile = object->AddComponent<MatchResultTileView>();
  auto content = Part<Engine::CanvasGroup>(*object, "Content");
  auto matchGroup = Part<Engine::CanvasGroup>(*object, "Match");
  auto noMatchGroup = Part<Engine::CanvasGroup>(*object, "NoMatch");
  auto opponent = Part<Account::FranchiseBindableView>(*object, "Opponent");
  tile->_contentCanvasGroup = content.get();
  tile->_matchCanvasGroup = matchGroup.get();
  tile->_noMatchCanvasGroup = noMatchGroup.get();
  tile->_franchiseBindableView = opponent.get();
  // Set to Results so that the last check can show that the tile passes its own configured mode on
  // to the match list.
  tile->_matchListInitialMode = MatchListInitialMode::Results;
  object->SetActive(true);

  auto model = std::make_shared<MatchViewModel>();
  model->isHomeMatch = false;
  // The two franchises have no ids set, so only the pointer comparison tells which side was bound.
  model->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
  model->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
  tile->DidLoadData(model);
  EXPECT_EQ(opponent->model, model->homeFranchise) << "away, the opponent is at home";
  EXPECT_EQ(matchGroup->alpha(), 1.0f);
  EXPECT_EQ(noMatchGroup->alpha(), 0.0f);
  tile->DidLoadNoData();
  // The switch to the no-match state is read only after 0.3 seconds of engine time, whereas the
  // loaded state above is checked without any time passing.
  engine.Advance(0.3);
  EXPECT_EQ(matchGroup->alpha(), 0.0f);
  EXPECT_EQ(noMatchGroup->alpha(), 1.0f);
  // The content group stays fully visible: having no match is a state the tile shows, not a reason
  // to hide it.
  EXPECT_EQ(content->alpha(), 1.0f);
  EXPECT_EQ(tile->GetDeeplinkParameters()->At("MatchListInitialMode").As<MatchListInitialMode>(), MatchListInitialMode::Results);
  Engine::DestroyImmediate(object.get());
}

TEST(DashboardGridTest, ItsTilesAreTheFixtureAndResultTilesItHolds) {
  Engine::Testing::EngineHarness engine;
  auto object = Ui("DashboardGrid");
  object->SetActive(false);
  auto grid = object->AddComponent<DashboardGridViewController>();
  // The tile list is read through the base class, so the test sees what code that knows only a
  // GridViewController would get.
  std::shared_ptr<Orvex::Presentation::GridViewController> asGrid = grid;
  auto fixture = Ui("FixtureTile", object.get())->AddComponent<MatchFixtureTileViewController>();
  auto result = Ui("ResultTile", object.get())->AddComponent<MatchResultTileViewController>();
  // Called after both children have been added, since it collects the controllers found under the
  // grid at that moment.
  grid->LinkChildViewControllers();
  // An ASSERT, so the test stops here on a wrong count instead of indexing past the end of the
  // list below.
  ASSERT_EQ(asGrid->tileViewControllers().size(), 2u);
  EXPECT_EQ(asGrid->tileViewControllers()[0], fixture);
  EXPECT_EQ(asGrid->tileViewControllers()[1], result);
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Leagues
