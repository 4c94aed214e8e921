// The league tab of the dashboard without a server: the league tile's order of calls by week, seed
// and phase with its reloads, its panels, the ended tile's titles, and the reward-overview links.
// What the tiles and the invite ask the server is in LeagueDashboardStandInTests.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/tests/LeagueScreenTestDoubles.h"

namespace VNT::Leagues {
namespace {

using Strings = std::vector<std::string>;
// The own franchise. It is the home side of the upcoming matches scripted below, the owner of the
// scripted standing, and the 42 in recorded questions such as "upcoming 310 42 19".
constexpr std::int64_t kOwn = 42;

using StandingGet = Testing::Scripted<IStandingGetAllInLeagueByFranchiseAction, LeagueFranchiseInput, StandingPtr>;
using FormatGet = Testing::Scripted<IFranchiseFormatGetAllInLeagueByFranchiseAction, LeagueFranchiseInput, FranchiseFormatPtr>;

// Answers the upcoming match from a script. The other queries throw at the call itself, not
// through a task, so a tile that asks for more than the upcoming match does not get a quiet empty
// answer.
class DashboardInteractor final : public IMatchInteractor {
 public:
  // Set this before a load. Left empty, calling it throws std::bad_function_call, which Answer
  // turns into a failed task like any other error.
  std::function<LeagueMatchParticipants()> upcoming;
  // One line per upcoming-match question, holding league, franchise and week in that order.
  Strings asked;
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
    // Recorded before the answer is worked out, so a load that fails still leaves its question
    // behind. The row with the failed game relies on that.
    asked.push_back("upcoming " + std::to_string(league) + " " + std::to_string(franchise) + " " + std::to_string(week));
    return Answer(upcoming);
  }
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override { throw std::logic_error("not used"); }
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw std::logic_error("not used"); }

 private:
  // Turns a throw in the script into a failed task, so the caller meets the error when it awaits,
  // as it would with a request that fails later, and not at the call.
  static Engine::Task<LeagueMatchParticipants> Answer(const std::function<LeagueMatchParticipants()>& answer) {
    try {
      return Engine::Task<LeagueMatchParticipants>::FromResult(answer());
    } catch (...) {
      return Engine::Task<LeagueMatchParticipants>::FromException(std::current_exception());
    }
  }
};

// Builds a match whose id carries its week: week 19 gives 8819. A recorded "match 8819" therefore
// shows which week's record reached the view.
LeagueMatchParticipants Record(std::int32_t week, std::int64_t home, std::int64_t away, std::int32_t homeScore = 0,
                               std::int32_t awayScore = 0) {
  auto match = std::make_shared<LeagueMatch>();
  match->id = 8800 + week, match->week = week, match->index = 1;
  match->homeFranchiseId = home, match->awayFranchiseId = away;
  match->homeScore = homeScore, match->awayScore = awayScore;
  LeagueMatchParticipants row;
  row.match = match;
  // Both sides go through one loop by pointer, so the franchise objects get the same ids as the
  // match's home and away fields.
  for (auto [side, id] : {std::pair{&row.homeFranchise, home}, std::pair{&row.awayFranchise, away}}) {
    auto franchise = std::make_shared<Account::Franchise>();
    franchise->id = id;
    *side = franchise;
  }
  return row;
}

// The switch has no default, so a compiler can warn when a state is added without a name here. The
// "?" is reached only by a value outside the listed states.
const char* StateName(LeagueState state) {
  switch (state) {
    case LeagueState::RegularSeason: return "RegularSeason";
    case LeagueState::PlayOffs: return "PlayOffs";
    case LeagueState::WorldChampionship: return "WorldChampionship";
    case LeagueState::PostSeason: return "PostSeason";
    case LeagueState::PreSeason: return "PreSeason";
  }
  return "?";
}

// Writes each view call as one line in order. Tests compare the whole list, so an extra, missing
// or swapped call fails just as a wrong value does.
class RecordingLeagueTileView final : public ILeagueTileView {
 public:
  Strings calls;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void Configure(LeagueState state) override { calls.push_back(std::string("configure ") + StateName(state)); }
  void DidLoadSeedOne() override { calls.push_back("seed one"); }
  // A missing model is written as match 0, which no record built here can have, instead of
  // crashing the test.
  void DidLoadMatch(Match::MatchViewModelPtr model) override { calls.push_back("match " + std::to_string(model ? model->id : 0)); }
  void DidLoadPlayOff(std::shared_ptr<Match::MatchPlayOffViewModel> model) override {
    calls.push_back("play-off " + std::to_string(model->week) + " conference " + std::to_string(model->conferenceId));
  }
};

using Orvex::Presentation::Testing::Lines;

// Holds the session values and scripted answers that the tile's presenter is built from. Tests
// change the fields between loads and keep the same presenter, because the scripts read them at
// the time of the question.
class DashboardTest : public ::testing::Test {
 protected:
  // The member initialisers have already run here, so the session variables exist when the mappers
  // take them. The own franchise and user are set first, and week 8 of a 32-franchise league is
  // the starting point until a test calls SetLeague.
  DashboardTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = 1042;
    user->SetCurrent(coach);
    SetLeague(8, 32);
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(user);
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    mapper = std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper,
                                                           std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper));
    // Captures the fixture and not the values, so a later change to seed or standingFails takes
    // effect on the next question.
    standingGet->answer = [this](const LeagueFranchiseInput&) -> StandingPtr {
      if (standingFails) throw std::runtime_error("offline");
      auto standing = std::make_shared<Standing>();
      standing->franchiseId = kOwn, standing->seed = seed;
      return standing;
    };
    formatGet->answer = [](const LeagueFranchiseInput&) {
      auto format = std::make_shared<FranchiseFormat>();
      // Source of the "conference 2" in the expected play-off lines.
      format->franchiseId = kOwn, format->conferenceId = 2;
      return format;
    };
  }
  // Puts a new league view model in place on each call instead of editing the current one. The id
  // stays 310, so only week and franchise count vary between cases.
  void SetLeague(std::int32_t week, std::int32_t franchises) {
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 310, current->week = week, current->franchiseCount = franchises;
    current->endPreparationTimestamp = 1'800'000'000;
    league->SetCurrent(current);
  }
  // Runs the engine until the task ends and expects success. A load whose game or standing fails
  // must therefore handle that error itself; if it escaped into the task, the test would fail
  // here.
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
  std::shared_ptr<DashboardInteractor> interactor = std::make_shared<DashboardInteractor>();
  // Filled in the constructor body, as it needs the session variables declared above.
  std::shared_ptr<Match::IMatchViewModelMapper> mapper;
  std::shared_ptr<StandingGet> standingGet = std::make_shared<StandingGet>();
  std::shared_ptr<FormatGet> formatGet = std::make_shared<FormatGet>();
  // Seed in the scripted standing. The default of 3 is an ordinary seed; 1 gets its own treatment
  // in week 19.
  std::int32_t seed = 3;
  // When true, the standing question throws instead of answering.
  bool standingFails = false;
};

// One presenter and one view serve all rows in turn, so state left over from one load would show
// up in the next. After the table come a failed standing, a reload on a session update, and
// silence after unbinding.
TEST_F(DashboardTest, TheLeagueTileFollowsTheWeekTheSeedAndThePhase) {
  struct Case {
    const char* name;
    std::int32_t week, franchises, seed;
    bool gameFails;
    // The exact calls expected, in order. Play-off details come before the match and the state
    // comes last.
    Strings calls;
    // False where the tile must not ask for a match at all: seed 1 in week 19, the post-season and
    // the pre-season.
    bool asksForTheMatch;
  };
  // Neighbouring rows differ in what decides the path. Seed 1 in week 19 gives only "seed one",
  // with no configure; the same seed in week 20 gives the play-off, match 8820 and PlayOffs. Week
  // 18 drops the play-off line, and week 22 changes the state to WorldChampionship.
  const Case cases[] = {
      {"week 19, seed 1 waits out the wild card", 19, 32, 1, false, {"seed one"}, false},
      {"week 19, seed 3 plays the wild card", 19, 32, 3, false, {"play-off 19 conference 2", "match 8819", "configure PlayOffs"}, true},
      {"week 18 has no play-off panel", 18, 32, 3, false, {"match 8818", "configure RegularSeason"}, true},
      {"week 22, the final", 22, 32, 3, false, {"play-off 22 conference 2", "match 8822", "configure WorldChampionship"}, true},
      {"a seed 1 outside week 19 plays on", 20, 32, 1, false, {"play-off 20 conference 2", "match 8820", "configure PlayOffs"}, true},
      {"post-season: the state panel only", 23, 32, 3, false, {"configure PostSeason"}, false},
      {"pre-season: the state panel only", 0, 20, 3, false, {"configure PreSeason"}, false},
      {"a failed game load still configures the state", 10, 32, 3, true, {"failed", "configure RegularSeason"}, true},
  };
  auto view = std::make_shared<RecordingLeagueTileView>();
  auto presenter = std::make_shared<LeagueTilePresenter>(bus, league, franchise, user, mapper, interactor, standingGet, formatGet);
  presenter->Bind(view);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLeague(c.week, c.franchises);
    seed = c.seed;
    // Cleared after the new league and seed are set, so calls made at once by those changes do not
    // count towards the row.
    view->calls.clear();
    interactor->asked.clear();
    // The script outlives this pass of the loop, but the reference refers to an element of the
    // table, which lives until the test ends.
    interactor->upcoming = [&c]() -> LeagueMatchParticipants {
      if (c.gameFails) throw std::runtime_error("offline");
      return Record(c.week, kOwn, 15);
    };
    Await(presenter->LoadDataAsync());
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(interactor->asked, c.asksForTheMatch ? Strings{"upcoming 310 42 " + std::to_string(c.week)} : Strings{});
    // An assertion and not an expectation, because back() on an empty vector is undefined.
    ASSERT_FALSE(standingGet->asked.empty());
    EXPECT_EQ(standingGet->asked.back(), (LeagueFranchiseInput{310, kOwn}));
  }

  // Still week 10 and seed 3 from the last row. A failed game shows "failed" and then configures
  // the state; a failed standing must make no view call at all.
  view->calls.clear();
  standingFails = true;
  Await(presenter->LoadDataAsync());
  EXPECT_TRUE(view->calls.empty()) << "a failed standing leaves the tile as it was";

  standingFails = false;
  SetLeague(18, 32);
  // Replaced together with the week, since the last row's script throws.
  interactor->upcoming = [] { return Record(18, kOwn, 15); };
  franchise->NotifyListeners();
  // The update hands back no task to await, so the engine runs until the first call arrives. The
  // comparison after it needs the match and the state to have both come by then.
  EXPECT_TRUE(engine.RunUntil([&] { return !view->calls.empty(); }));
  EXPECT_EQ(view->calls, (Strings{"match 8818", "configure RegularSeason"})) << "a franchise update reloads";
  presenter->Unbind();
  view->calls.clear();
  // Uses the user this time, the other session value that could start a reload.
  user->NotifyListeners();
  // The absence of a call cannot be waited for, so a few frames give an unwanted reload the chance
  // to show itself.
  engine.RunFrames(3);
  EXPECT_TRUE(view->calls.empty()) << "no reload once unbound";
}

// Makes a UI object with a RectTransform, as a root or under a parent. Tests build one root each
// and destroy it at their end.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Drives the real view with its fields wired by hand, in the order seed one, play-offs, then a
// state it has no entry for.
TEST_F(DashboardTest, TheLeagueTileShowsThePanelsOfItsStateAndTheSeedOneBadge) {
  auto object = Ui("LeagueTile");
  auto tile = object->AddComponent<LeagueTileView>();
  auto groupOf = [&](const char* name) { return Ui(name, object.get())->AddComponent<Engine::CanvasGroup>(); };
  auto season = groupOf("Season"), playoffs = groupOf("PlayOffs"), seedOne = groupOf("SeedOne"), timer = groupOf("Timer");
  auto timerText = Ui("TimerText", object.get())->AddComponent<Orvex::UI::LocalizeStringEvent>();
  auto round = Ui("Round", object.get())->AddComponent<GameRoundView>();
  auto roundImage = Ui("RoundImage", object.get())->AddComponent<Orvex::UI::UIImageView>();
  round->_roundImageView = roundImage.get();
  auto icons = std::make_shared<MatchPlayOffConferenceIconCollection>();
  // Makes a new sprite on every call, so comparing sprites tells which icon was picked.
  const auto style = [] {
    auto definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    definition->sprite = Engine::Sprite::Create({});
    return definition;
  };
  // The other conference and the fallback get sprites of their own; with a shared one, the check
  // for the conference 1 icon could not fail.
  icons->NFCWildcardWeek = style(), icons->AFCWildcardWeek = style(), icons->_fallbackSpriteDefinition = style();
  round->_conferenceSpriteCollection = icons;
  // PostSeason is left out on purpose: the last step configures it to see what happens without an
  // entry.
  tile->_leagueStateData = {{LeagueState::RegularSeason, {season.get()}, Engine::LocalizedString("League", "season_timer")},
                            {LeagueState::PlayOffs, {playoffs.get()}, Engine::LocalizedString("League", "playoff_timer")}};
  tile->_seedOneCanvasGroup = seedOne.get();
  tile->_statusTimerCanvasGroup = timer.get();
  tile->_statusTimerLocalizeStringEvent = timerText.get();
  tile->_gameRoundView = round.get();
  // Everything starts visible, so an alpha of 0 later proves that the view hid the group.
  for (auto* group : {season.get(), playoffs.get(), seedOne.get(), timer.get()}) group->SetAlpha(1);

  // Checked without running a frame, so the badge must appear and the panels must vanish at once.
  tile->DidLoadSeedOne();
  EXPECT_EQ(seedOne->alpha(), 1);
  EXPECT_EQ(season->alpha(), 0);
  EXPECT_EQ(playoffs->alpha(), 0);
  EXPECT_EQ(roundImage->sprite(), icons->NFCWildcardWeek->sprite) << "the wild card of conference 1 whatever the own conference";

  tile->Configure(LeagueState::PlayOffs);
  // The panel fades in over several frames, and its alpha is exactly 1 only once the fade is over.
  engine.RunFrames(40);
  EXPECT_EQ(seedOne->alpha(), 0);
  EXPECT_EQ(season->alpha(), 0);
  EXPECT_EQ(playoffs->alpha(), 1) << "the state's panel fades in";
  EXPECT_EQ(timer->alpha(), 1);
  EXPECT_EQ(timerText->StringReference().TableEntryReference(), "playoff_timer");

  // No frames run before the check, so the play-off panel left visible by the step before has to
  // be hidden at once, not faded out.
  tile->Configure(LeagueState::PostSeason);
  EXPECT_EQ(playoffs->alpha(), 0) << "a state without an entry keeps every panel hidden";
  EXPECT_EQ(season->alpha(), 0);
  Engine::DestroyImmediate(object.get());
}

// Records the style state the tile asks for.
class StyledEndedTileView final : public LeagueEndedTileView {
 public:
  // Holds the last state asked for. The overrides do not call the base, so the test needs none of
  // the fields that real styling might use.
  std::string style;
  void SetTileToDefaultState() override { style = "Default"; }
  void SetTileToClaimableState() override { style = "Highlighted"; }
};

// Gives each text its own short key, then reads back which key the view put in the title and the
// description.
TEST_F(DashboardTest, TheEndedTileViewTitlesTheRound) {
  auto object = Ui("EndedTile");
  auto tile = object->AddComponent<StyledEndedTileView>();
  auto title = Ui("Title", object.get())->AddComponent<Orvex::UI::LocalizeStringEvent>();
  auto description = Ui("Description", object.get())->AddComponent<Orvex::UI::LocalizeStringEvent>();
  tile->_titleLocalizeStringEvent = title.get();
  tile->_descriptionLocalizeStringEvent = description.get();
  const auto text = [](const char* key) { return Engine::LocalizedString("League", key); };
  tile->_regularSeasonFinishedLocalizedString = text("season"), tile->_divisionFinishedLocalizedString = text("division");
  tile->_wildcardFinishedLocalizedString = text("wildcard"), tile->_championshipFinishedLocalizedString = text("championship");
  tile->_runnerUpLocalizedString = text("runnerup"), tile->_worldChampionshipLocalizedString = text("world");
  tile->_youAreLocalizedString = text("youare"), tile->_eliminatedInLocalizedString = text("eliminated");
  struct Case {
    const char* name;
    std::function<void()> show;
    const char *title, *description, *style;
  };
  // The title names the round by week: 19 gives "wildcard", 20 "division", 21 "championship". Week
  // 22 splits on the result, "world" or "runnerup", and both use "youare" where the earlier rounds
  // use "eliminated". Only the win is highlighted.
  const Case cases[] = {
      {"week 12 in the season", [&] { tile->ShowEndedDuringSeason(12); }, "season", "eliminated", "Default"},
      {"week 19 lost", [&] { tile->ShowEndedDuringPlayoffs(19, false); }, "wildcard", "eliminated", "Default"},
      {"week 20 lost", [&] { tile->ShowEndedDuringPlayoffs(20, false); }, "division", "eliminated", "Default"},
      {"week 21 lost", [&] { tile->ShowEndedDuringPlayoffs(21, false); }, "championship", "eliminated", "Default"},
      {"week 22 won", [&] { tile->ShowEndedDuringPlayoffs(22, true); }, "world", "youare", "Highlighted"},
      {"week 22 lost", [&] { tile->ShowEndedDuringPlayoffs(22, false); }, "runnerup", "youare", "Default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset before each row, so a call that sets no title fails instead of passing on the title of
    // the row before.
    title->SetStringReference(text("none"));
    c.show();
    EXPECT_EQ(title->StringReference().TableEntryReference(), c.title);
    EXPECT_EQ(description->StringReference().TableEntryReference(), c.description);
    EXPECT_EQ(tile->style, c.style);
  }
  title->SetStringReference(text("kept"));
  tile->ShowEndedDuringPlayoffs(23, true);
  EXPECT_EQ(title->StringReference().TableEntryReference(), "kept") << "any other week leaves the title";
  Engine::DestroyImmediate(object.get());
}

// The object stays inactive throughout and ViewDidLoad is called by hand once the button is wired,
// as that call is what fills the button's data.
TEST_F(DashboardTest, TheLeagueGridLinksTheRewardOverviewOfTheLeagueMode) {
  auto object = Ui("LeagueGrid");
  object->SetActive(false);
  auto grid = object->AddComponent<LeagueGridViewController>();
  auto button = Ui("RewardOverview", object.get())->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  grid->_rewardOverviewDeeplinkButton = button.get();
  grid->ViewDidLoad();
  // Stops the test if the key is missing, since the next lines read it.
  ASSERT_TRUE(button->data()->ContainsKey("MatchMode"));
  EXPECT_EQ(button->data()->At("MatchMode").As<Modes::MatchMode>(), Modes::MatchMode::League);
  // Pins the number behind the enum value as well. The match-making screen below passes 0 under
  // the same key, so the two must not be mixed up.
  EXPECT_EQ(button->data()->At("MatchMode").As<std::int32_t>(), 1);
  Engine::DestroyImmediate(object.get());
}

// Adds nothing to the navigation fixture; it only gives these tests a suite name of their own.
class MatchMakingScreenTest : public Orvex::Presentation::Testing::NavigationFixture {};

TEST_F(MatchMakingScreenTest, ShowsTheTierAndLeagueAndOpensTheRewardOverviewWithTheMatchModeZero) {
  auto tier = std::make_shared<Orvex::Content::Tier>();
  auto bronze = std::make_shared<Orvex::Content::TierViewModel>();
  tier->SetCurrent(bronze);
  auto league = std::make_shared<LeagueSessionVariable>();
  league->SetCurrent(std::make_shared<LeagueViewModel>());
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Registered before the views wake. The test never hands the tier or league to the views
  // directly, so this is where they have to find them.
  container.RegisterSingleton<Orvex::Content::ITier>(tier);
  container.RegisterSingleton<ILeague>(league);
  Start();
  // A screen at the bottom of the stack, so the click has something to open on top of and the
  // final list shows that Home stayed.
  stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);

  auto object = Ui("MatchMaking");
  // Inactive while it is put together, so nothing wakes before its fields are set.
  object->SetActive(false);
  auto button = Ui("RewardOverview", object.get())->AddComponent<Orvex::UI::UIButton>();
  auto tierView = Ui("Tier", object.get())->AddComponent<Orvex::Content::TierBindableView>();
  auto leagueView = Ui("League", object.get())->AddComponent<LeagueBindableView>();
  auto view = object->AddComponent<LeagueMatchMakingView>();
  view->rewardOverviewButton = button.get();
  view->_tierBindableView = tierView.get();
  view->_leagueBindableView = leagueView.get();
  auto controller = object->AddComponent<LeagueMatchMakingViewController>();
  controller->view = view;
  controller->_rewardOverviewDeeplinkDefinition = Definition("RewardOverview");
  // Waking is what binds the tier and league; the two checks that follow run before ViewDidLoad.
  object->SetActive(true);
  EXPECT_EQ(tierView->model, bronze) << "the current tier when it wakes";
  EXPECT_EQ(leagueView->model, league->current());

  // Set before the click, which needs a stack to open the screen on. ViewDidLoad must also come
  // first, as the click is raised by hand straight after it.
  controller->navigationController = stack;
  controller->ViewDidLoad();
  button->onClick.Raise();
  // Opening a screen takes some frames, so the stack is read only after they have run.
  engine.RunFrames(5);
  // Stops here if the screen did not open; otherwise the context read next would be that of Home.
  ASSERT_EQ(Names(), (Lines{"Home", "RewardOverview"}));
  const auto& context = stack->topViewController()->context();
  ASSERT_TRUE(context->ContainsKey("MatchMode"));
  EXPECT_EQ(context->At("MatchMode").As<std::int32_t>(), 0);
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Leagues
