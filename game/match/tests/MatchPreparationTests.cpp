// The match preparation checklist: each step's points and texts, the collection's sum and its
// band on the progress bar, the rows and their deep links. The steps' collaborators are scripted
// actions and sources; the worker threads are real and the main queue is pumped.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/ui/components/UIImageView.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/match/presentation/MatchPreparation.h"
#include "game/modes/data/MatchConstants.h"

namespace VNT::Match {
namespace {

using Orvex::Core::DependencyContainer;
using Orvex::Core::Dictionary;
using Players::Player;
using Players::UserPlayer;
using Location = UserPlayer::Location;

// Stands in for both the base action class and the interface the steps resolve. Each call notes
// its input in `asked`, then returns an already completed task built from `answer`, so the double
// itself adds no thread change. `answer` has to be set before the first call, because calling an
// empty std::function throws.
template <class TInterface, class TIn, class TOut>
class ScriptedAction final : public Orvex::Actions::ScriptableActionInputOutput<TIn, TOut>, public TInterface {
 public:
  std::function<TOut(TIn)> answer;
  std::vector<TIn> asked;
  // Sticky flag: the `or` keeps it true once one call came from another thread, so a test can
  // check it after many calls.
  bool askedOffMain = false;

 protected:
  Engine::Task<TOut> GenerateOutputAsync(TIn input) override {
    asked.push_back(input);
    askedOffMain = askedOffMain || !Engine::MainThread::IsCurrent();
    return Engine::Task<TOut>::FromResult(answer(input));
  }
};

// The variant for an action without input. There is nothing to record per call, so `asked` is a
// plain counter, which the message test also uses as its signal that a calculation has reached its
// steps.
class ScriptedPlayersWithContent final : public Orvex::Actions::ScriptableActionOutput<Players::UserPlayerWithContentList>,
                                         public Players::IUserPlayerGetAllWithContentAction {
 public:
  Players::UserPlayerWithContentList players;
  int asked = 0;
  bool askedOffMain = false;

 protected:
  Engine::Task<Players::UserPlayerWithContentList> GenerateOutputAsync() override {
    ++asked;
    askedOffMain = askedOffMain || !Engine::MainThread::IsCurrent();
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(players);
  }
};

// Serves the parameterless GetAllAsync alone. The other overrides throw at the call instead of
// returning a faulted task, so a step that starts to use one of them shows up as a failing test
// rather than as silently empty data.
class ScriptedUserPlayers final : public Players::IUserPlayerDataSource {
 public:
  // The same list object is handed out on each call, so a test changes the roster by editing it in
  // place, without replacing the pointer.
  Players::SharedUserPlayerList players = std::make_shared<Players::UserPlayerList>();
  int asked = 0;
  bool askedOffMain = false;
  Engine::Task<Players::SharedUserPlayerList> GetAllAsync() override {
    ++asked;
    askedOffMain = askedOffMain || !Engine::MainThread::IsCurrent();
    return Engine::Task<Players::SharedUserPlayerList>::FromResult(players);
  }
  Engine::Task<Players::SharedUserPlayerList> GetAllAsync(std::int64_t) override { throw Engine::NotImplementedException(); }
  Engine::Task<Players::SharedUserPlayerList> GetAllInMatchAsync(std::int64_t) override { throw Engine::NotImplementedException(); }
  Engine::Task<Players::SubstituteResult> SubstituteAsync(std::int64_t, std::int64_t, std::int64_t) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Players::SharedUserPlayerList> SetLocationAsync(std::int64_t, Players::PlayerLocationList) override {
    throw Engine::NotImplementedException();
  }
};

// Reads the fitness figure straight from the timestamp, so a case names each player's fitness.
class FitnessIsTimestamp final : public Training::IPlayerFitnessCalculator {
 public:
  std::int32_t Calculate(std::int64_t timestamp) const override { return static_cast<std::int32_t>(timestamp); }
  // Answers true even for a fitness of 1. The unfit counts expected by the fitness test therefore
  // have to come from Calculate compared with the threshold setting, not from this method.
  bool CalculateIsFit(std::int64_t) const override { return true; }
  std::int64_t DecreaseFitness(std::int64_t timestamp, std::int32_t) const override { return timestamp; }
};

// Keeps the league, franchise and week of each request and returns whatever `upcoming` holds at
// that moment. A default-constructed `upcoming` plays the part of "no match scheduled".
class ScriptedInteractor final : public Leagues::IMatchInteractor {
 public:
  Leagues::LeagueMatchParticipants upcoming;
  std::vector<std::tuple<std::int64_t, std::int64_t, std::int32_t>> asked;
  Engine::Task<Leagues::LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t league, std::int64_t franchise, std::int32_t week) override {
    asked.emplace_back(league, franchise, week);
    return Engine::Task<Leagues::LeagueMatchParticipants>::FromResult(upcoming);
  }
  Engine::Task<Leagues::LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                                        std::optional<std::int32_t>) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override {
    throw Engine::NotImplementedException();
  }
  Engine::Task<Leagues::LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw Engine::NotImplementedException(); }
};

// A step whose result the test hands over; it counts its starts.
class HeldStep final : public MatchPreparationDefinition {
 public:
  // One source per start, in order of starting: pending[0] belongs to the first calculation and
  // pending[1] to the second. The size doubles as the number of starts.
  std::vector<Engine::TaskCompletionSource<std::int32_t>> pending;
  Engine::Task<std::int32_t> CalculateAsync() override {
    pending.emplace_back();
    return pending.back().Task();
  }
};

using ActiveAction = ScriptedAction<Playbook::IActiveTacticsIdsGetAction, std::int64_t, Playbook::ActiveTacticsPtr>;
using DefenseAction = ScriptedAction<Playbook::IDefenseTacticsGetAllByFranchiseAction, std::int64_t, Playbook::TacticsList<Playbook::DefenseTactics>>;
using OffenseAction = ScriptedAction<Playbook::IOffenseTacticsGetAllByFranchiseAction, std::int64_t, Playbook::TacticsList<Playbook::OffenseTactics>>;

// The id given to the current franchise. It differs from the other franchise ids in the cases (7
// and 8), so a mixed-up side or argument is visible in the expectations.
constexpr std::int64_t kOwn = 42;

// Builds one preset per pair of id and formation count: {21, 3} becomes preset 21 with three
// formation entries. The entries are all the same number, since the formation tests look at how
// many there are. Each call builds new objects, so nothing carries over from one calculation to
// the next.
template <class T>
Playbook::TacticsList<T> Presets(std::vector<std::pair<std::int64_t, std::size_t>> idAndCount) {
  auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
  for (auto [id, count] : idAndCount) {
    auto preset = std::make_shared<T>();
    preset->id = id;
    preset->formations = std::vector<std::int32_t>(count, 1);
    list->push_back(preset);
  }
  return list;
}

// The fitness goes into the timestamp field because the registered calculator returns the
// timestamp unchanged. The default of 100 lies above the threshold of 70 set in the fixture, so a
// player counts as fit unless a case says otherwise.
Players::UserPlayerPtr Owned(Location location, std::int64_t fitness = 100) {
  auto player = std::make_shared<UserPlayer>();
  player->location = location;
  player->fitnessReplenishedTimestamp = fitness;
  return player;
}

// Pairs an owned player with its content card. `mainId` tells who the person is: two cards with
// the same `mainId` count as one person, which the starters test relies on.
Players::UserPlayerWithContent Card(Location location, Player::Position position, std::int32_t rating, std::int64_t mainId) {
  auto card = std::make_shared<Player>();
  card->position = position;
  // The case's rating goes into the first of the four slots and the rest stay 0, so a comparison
  // between two cards comes down to this one number.
  card->ratings = {rating, 0, 0, 0};
  card->mainId = mainId;
  return {Owned(location), card};
}

// Flattens format arguments to strings for easy comparison. A number 3 and a text "3" give the
// same result, and a missing optional gives the same empty vector as an empty list, so a test that
// cares about "no data" has to check the optional itself.
std::vector<std::string> Texts(const std::optional<MatchPreparationDefinition::DescriptionData>& data) {
  std::vector<std::string> texts;
  if (data)
    for (const auto& argument : *data)
      texts.push_back(argument.kind() == Engine::FormatArg::Kind::Text ? argument.AsText() : std::to_string(argument.AsInt()));
  return texts;
}

// The container of a running application: the bus, the session variables, stored preferences in the
// engine's own file, the settings and the scripted collaborators; the collection answers changes.
class MatchPreparationTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // The members below are initialised before this body runs, so the container receives finished
  // objects. The tests keep the same pointers and steer the steps by changing those objects after
  // registration.
  MatchPreparationTest() {
    auto& container = DependencyContainer::Instance();
    // The collection is registered under the handler interface, which is how a step that receives
    // a message reaches it and sets off a calculation of the whole list.
    container.RegisterSingleton<IMatchPreparationChangedHandler>(collection);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Leagues::ILeague>(league);
    container.RegisterSingleton<Account::IUserStrength>(strength);
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<Playbook::IActiveTacticsIdsGetAction>(active);
    container.RegisterSingleton<Playbook::IDefenseTacticsGetAllByFranchiseAction>(defense);
    container.RegisterSingleton<Playbook::IOffenseTacticsGetAllByFranchiseAction>(offense);
    container.RegisterSingleton<Players::IUserPlayerDataSource>(userPlayers);
    container.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(withContent);
    container.RegisterSingleton<Leagues::IMatchInteractor>(interactor);
    container.RegisterSingleton<Training::IPlayerFitnessCalculator>(std::make_shared<FitnessIsTimestamp>());

    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    auto current = std::make_shared<Leagues::LeagueViewModel>();
    // League 9 in week 5 are the values the opponent test expects to find again in the
    // interactor's recorded request, next to the own franchise id.
    current->id = 9;
    current->week = 5;
    league->SetCurrent(current);
    // The focus test writes through `strength->current()` without a null check, so an object has
    // to be set here.
    strength->SetCurrent(std::make_shared<Account::UserStrengthViewModel>());
    Setting("FitnessThreshold", 70);
    Setting("FocusThreshold", 90);
    // The active presets are 11 for offence and 21 for defence. The default preset lists further
    // down contain both ids; a case that replaces a list has to keep the active id in it.
    active->answer = [](std::int64_t) {
      auto pair = std::make_shared<Playbook::ActiveTactics>();
      pair->offenseTacticsId = 11;
      pair->defenseTacticsId = 21;
      return pair;
    };
    // The lambda reads the member when it is called, not when it is installed, so a test can
    // assign new presets between two calculations and the next one sees them.
    defense->answer = [this](std::int64_t) { return Presets<Playbook::DefenseTactics>(defensePresets); };
    offense->answer = [this](std::int64_t) { return Presets<Playbook::OffenseTactics>(offensePresets); };
  }

  // Stores a numeric setting under its name. The constructor already adds both thresholds, so a
  // test that wants another value for one of them clears the collection first, as the focus test
  // does.
  void Setting(const std::string& name, std::int64_t value) {
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = name;
    setting->value = value;
    settings->Add(name, setting);
  }

  // Creates a single step and initialises it directly, because it is not part of the collection's
  // list. Tests that go through `collection->Init()` build their steps with make_shared instead.
  template <class T>
  std::shared_ptr<T> Step(std::int32_t value) {
    auto step = std::make_shared<T>();
    step->value = value;
    step->Init();
    return step;
  }
  // The threshold's name is filled in after Init, which works because the setting is looked up
  // during the calculation. The test with an unknown name relies on the same timing.
  std::shared_ptr<MatchPreparationFitnessDefinition> Fitness(std::int32_t value) {
    auto step = Step<MatchPreparationFitnessDefinition>(value);
    step->_fitnessThreshold.identifier = "FitnessThreshold";
    return step;
  }
  std::shared_ptr<MatchPreparationFocusDefinition> Focus(std::int32_t value) {
    auto step = Step<MatchPreparationFocusDefinition>(value);
    step->_focusThreshold.identifier = "FocusThreshold";
    return step;
  }

  // Waits by pumping the main queue on this thread, since a step that went to a worker has to come
  // back here to finish. The check is not fatal, so after a timeout the returned task may still be
  // incomplete; callers look at its state before they read the result.
  template <class T>
  Engine::Task<T> Finished(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  // Runs one calculation to its end and returns the points. A failed or unfinished task gives -1,
  // a figure no case expects, so the comparison at the call fails too instead of reading a missing
  // result.
  std::int32_t Points(const std::shared_ptr<MatchPreparationDefinition>& step) {
    auto done = Finished(step->CalculateAsync());
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(Engine::MainThread::IsCurrent()) << "every step ends on the main thread";
    return done.IsCompletedSuccessfully() ? done.Result() : -1;
  }
  // A step reports failure through its task, not by throwing at the call, so the stored exception
  // is rethrown to check its type. Types derived from TException pass as well. The fatal assertion
  // leaves this helper before the exception of a task that did not fail is touched.
  template <class TException>
  void ExpectFailure(const std::shared_ptr<MatchPreparationDefinition>& step) {
    auto done = Finished(step->CalculateAsync());
    ASSERT_TRUE(done.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(done.Exception()), TException);
  }

  // The arguments come in the order id, away, home. The participants are reset first, so nothing
  // from an earlier match survives; just the ids are filled in.
  void UpcomingMatch(std::int64_t id, std::int64_t away, std::int64_t home) {
    auto match = std::make_shared<Leagues::LeagueMatch>();
    match->id = id;
    match->awayFranchiseId = away;
    match->homeFranchiseId = home;
    interactor->upcoming = Leagues::LeagueMatchParticipants{};
    interactor->upcoming.match = match;
  }

  std::shared_ptr<MatchPreparationDefinitionCollection> collection = std::make_shared<MatchPreparationDefinitionCollection>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Leagues::LeagueSessionVariable> league = std::make_shared<Leagues::LeagueSessionVariable>();
  std::shared_ptr<Account::UserStrengthSessionVariable> strength = std::make_shared<Account::UserStrengthSessionVariable>();
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<ActiveAction> active = std::make_shared<ActiveAction>();
  std::shared_ptr<DefenseAction> defense = std::make_shared<DefenseAction>();
  std::shared_ptr<OffenseAction> offense = std::make_shared<OffenseAction>();
  std::shared_ptr<ScriptedUserPlayers> userPlayers = std::make_shared<ScriptedUserPlayers>();
  std::shared_ptr<ScriptedPlayersWithContent> withContent = std::make_shared<ScriptedPlayersWithContent>();
  std::shared_ptr<ScriptedInteractor> interactor = std::make_shared<ScriptedInteractor>();
  // By default both defence presets hold four formations and the active one is 21, so the defence
  // step earns its full value unless a test changes this list.
  std::vector<std::pair<std::int64_t, std::size_t>> defensePresets{{20, 4}, {21, 4}};
  std::vector<std::pair<std::int64_t, std::size_t>> offensePresets{{11, 4}};
};

// The rule is all or nothing and exact: with five formations the defence step gets 0 of its 10
// points, just as with three. The description still reports the real count next to the required 4,
// also when the count is too high.
TEST_F(MatchPreparationTest, FormationStepsEarnTheirValueOnlyForExactlyFourFormationsOfTheActivePreset) {
  struct Case {
    std::size_t defenseCount, offenseCount;
    std::int32_t defensePoints, offensePoints;
  };
  const Case cases[] = {{5, 4, 0, 15}, {4, 3, 10, 0}, {3, 0, 0, 0}, {4, 4, 10, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.defenseCount) + "/" + std::to_string(c.offenseCount));
    // The other defence preset (20) always holds four: only the active one (21) counts.
    defensePresets = {{20, 4}, {21, c.defenseCount}};
    offensePresets = {{11, c.offenseCount}};
    auto defensive = Step<MatchPreparationDefensiveFormationsDefinition>(10);
    auto offensive = Step<MatchPreparationOffensiveFormationsDefinition>(15);
    EXPECT_EQ(Points(defensive), c.defensePoints);
    EXPECT_EQ(defensive->currentValue, c.defensePoints);
    EXPECT_EQ(Texts(defensive->GetDescriptionData()), (std::vector<std::string>{std::to_string(c.defenseCount), "4"}));
    EXPECT_EQ(Points(offensive), c.offensePoints);
    EXPECT_EQ(Texts(offensive->GetDescriptionData()), (std::vector<std::string>{std::to_string(c.offenseCount), "4"}));
  }
  // The current franchise's id has to reach both the lookup of the active preset and the request
  // for the preset list. `back()` looks at the last case's calls.
  EXPECT_EQ(active->asked.back(), kOwn);
  EXPECT_EQ(defense->asked.back(), kOwn);

  // Without a current franchise the calculation fails; it does not quietly report 0 points.
  franchise->SetCurrent(nullptr);
  ExpectFailure<Engine::InvalidOperationException>(Step<MatchPreparationDefensiveFormationsDefinition>(10));
}

// The points are the step's value minus the number of unfit roster players, held between 0 and the
// value. With value 8 and two unfit players that is 6; with eleven it would be -3 and becomes 0.
TEST_F(MatchPreparationTest, FitnessCostsAPointPerUnfitRosterPlayerReadOnTheMainThread) {
  struct Case {
    std::int32_t value, unfitRoster;
    std::int32_t points;
  };
  const Case cases[] = {{8, 2, 6}, {8, 11, 0}, {8, 0, 8}, {0, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.unfitRoster) + " unfit");
    userPlayers->players->clear();
    // 69 is one below the threshold of 70. Together with the player at exactly 70 it pins the
    // comparison: below is unfit, equal is fit.
    for (int i = 0; i < c.unfitRoster; ++i) userPlayers->players->push_back(Owned(Location::Roster, 69));
    userPlayers->players->push_back(Owned(Location::Roster, 70));  // at the threshold: fit
    // Collection and market cards never count, however tired.
    for (int i = 0; i < 5; ++i) userPlayers->players->push_back(Owned(Location::Collection, 1));
    userPlayers->players->push_back(Owned(Location::Market, 1));
    auto step = Fitness(c.value);
    EXPECT_EQ(Points(step), c.points);
    EXPECT_EQ(step->currentValue, c.points);
    // The text names the number of unfit players, not the points lost, so it reads 11 even where
    // the points have already stopped at 0.
    EXPECT_EQ(Texts(step->GetDescriptionData()), (std::vector<std::string>{std::to_string(c.unfitRoster)}));
  }
  EXPECT_FALSE(userPlayers->askedOffMain) << "the source is a main-thread service";

  userPlayers->players->clear();
  EXPECT_EQ(Points(Fitness(8)), 8) << "no roster, nobody unfit";

  // A negative value cannot be clamped to: the step fails and keeps its last points.
  auto negative = Fitness(-1);
  negative->currentValue = 3;
  ExpectFailure<Engine::ArgumentException>(negative);
  EXPECT_EQ(negative->currentValue, 3);

  // A threshold name without a stored setting makes the calculation fail rather than fall back to
  // some default threshold.
  auto unknown = Fitness(8);
  unknown->_fitnessThreshold.identifier = "NoSuchSetting";
  ExpectFailure<Engine::InvalidOperationException>(unknown);
}

// Both figures are divided by 20 before use: focus 70 becomes 3.5 and threshold 90 becomes 4.5.
// Their ratio times the step's value gives the points, cut off at the value: 4.75 / 4.5 × 25 would
// be 26.4 and stays 25. A threshold of 0 gives 0 points instead of a division.
TEST_F(MatchPreparationTest, FocusComparesTheScaledAverageWithTheScaledThreshold) {
  struct Case {
    float focus;
    std::int64_t threshold;
    std::int32_t value;
    std::int32_t points;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {70, 90, 25, 19, {"3.5", "4.5"}},  // 3.5 / 4.5 × 25 = 19.4
      {60, 80, 20, 15, {"3", "4"}},
      {95, 90, 25, 25, {"4.75", "4.5"}},  // above the threshold: clamped to the value
      {70, 0, 25, 0, {"3.5", "0"}},       // no threshold, no points
      {33.33f, 90, 100, 37, {"1.66", "4.5"}},  // 1.6665 cut to 1.66 in the text, rounded to 1.67 for the points
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.focus) + " against " + std::to_string(c.threshold));
    // Removes the threshold of 90 added by the constructor, so the case's own value is the one in
    // force.
    settings->Clear();
    Setting("FocusThreshold", c.threshold);
    strength->current()->focus = c.focus;
    auto step = Focus(c.value);
    EXPECT_EQ(Points(step), c.points);
    EXPECT_EQ(Texts(step->GetDescriptionData()), c.texts);
  }
  // A negative value fails here as it does in the fitness step, because no range from 0 up to the
  // value exists. The threshold is 90 again at this point, left by the last case.
  ExpectFailure<Engine::ArgumentException>(Focus(-5));
}

// This step also gives all or nothing. A collection card costs the points when it is rated higher
// than some roster card at the same position and its person is not yet on the roster. In the
// second case the WR 81 has `mainId` 2, which the roster's QB already carries, so the 12 points
// stay.
TEST_F(MatchPreparationTest, StartersFailOnlyForABetterCollectionCardOfAnotherPersonAtARosterPosition) {
  using Position = Player::Position;
  struct Case {
    const char* name;
    Players::UserPlayerWithContentList players;
    std::int32_t points;
  };
  const Case cases[] = {
      {"collection WR 81 over roster WR 78",
       {Card(Location::Roster, Position::WR, 78, 1), Card(Location::Collection, Position::WR, 81, 2)}, 0},
      {"the better card shares a roster card's person",
       {Card(Location::Roster, Position::WR, 78, 1), Card(Location::Roster, Position::QB, 70, 2),
        Card(Location::Collection, Position::WR, 81, 2)}, 12},
      {"equal rating", {Card(Location::Roster, Position::WR, 78, 1), Card(Location::Collection, Position::WR, 78, 2)}, 12},
      {"another position", {Card(Location::Roster, Position::WR, 78, 1), Card(Location::Collection, Position::QB, 99, 2)}, 12},
      {"every roster card counts, not only the best",
       {Card(Location::Roster, Position::WR, 90, 1), Card(Location::Roster, Position::WR, 60, 3),
        Card(Location::Collection, Position::WR, 61, 2)}, 0},
      {"market cards are no candidates", {Card(Location::Roster, Position::WR, 60, 1), Card(Location::Market, Position::WR, 99, 2)}, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    withContent->players = c.players;
    auto step = Step<MatchPreparationStartersAreBestPlayersDefinition>(12);
    EXPECT_EQ(Points(step), c.points);
    EXPECT_EQ(step->currentValue, c.points);
    // The step offers no format arguments at all. The optional itself is checked, because Texts
    // would not tell this from an empty list.
    EXPECT_FALSE(step->GetDescriptionData());
  }
  EXPECT_FALSE(withContent->askedOffMain);
}

// The step compares the upcoming match's id with the one stored in the preferences. Calculating
// loads the match, asking for the link data stores its id, and the next calculation then finds
// them equal. The order of the calls below is therefore part of the test.
TEST_F(MatchPreparationTest, TheOpponentStepWantsTheUpcomingMatchsIdStoredWhenItsLinkIsAsked) {
  auto step = Step<MatchPreparationOpponentCheckedDefinition>(20);
  EXPECT_FALSE(step->CanOpenDeeplink()) << "no match yet, nothing to open";
  // Called for its side effect alone: asking before any match is known must leave the preference
  // unset.
  step->GetDeeplinkData();
  EXPECT_FALSE(prefs->HasKey(Modes::VNTMatchConstants::prepMatchId)) << "nothing stored without a match";

  UpcomingMatch(501, 7, kOwn);
  // The match is now known to the step, but its id is not stored yet, hence no points.
  EXPECT_EQ(Points(step), 0);
  EXPECT_EQ(interactor->asked.back(), std::make_tuple(std::int64_t{9}, kOwn, 5));
  const auto data = step->GetDeeplinkData();
  std::vector<std::string> keys;
  // The keys are collected in iteration order and compared as a vector, so their order is checked
  // along with their names.
  for (const auto& [key, value] : *data) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"matchId", "franchiseId", "otherFranchiseId", "matchType"}));
  EXPECT_EQ(data->At("franchiseId").As<std::int64_t>(), 7) << "away first, whichever side is own";
  EXPECT_EQ(data->At("otherFranchiseId").As<std::int64_t>(), kOwn);
  EXPECT_EQ(data->At("matchType").As<Modes::MatchMode>(), Modes::MatchMode::League);
  EXPECT_EQ(prefs->GetString(Modes::VNTMatchConstants::prepMatchId, ""), "501") << "asking for the link marks the opponent";
  // Nothing changed but the stored id: it now equals 501, and the same match earns the full value.
  EXPECT_EQ(Points(step), 20);

  // The next week's match: nothing deleted, no points.
  UpcomingMatch(502, kOwn, 8);
  // The stored "501" no longer equals 502, so the points fall away by themselves when a new match
  // comes up.
  EXPECT_EQ(Points(step), 0);
  EXPECT_EQ(prefs->GetString(Modes::VNTMatchConstants::prepMatchId, ""), "501");
  EXPECT_EQ(step->GetDeeplinkData()->At("matchId").As<std::int64_t>(), 502);

  // No upcoming match: 0, the parameters stay.
  step->currentValue = 20;
  interactor->upcoming = {};
  EXPECT_EQ(Points(step), 0);
  EXPECT_EQ(step->currentValue, 0);
  EXPECT_EQ(step->GetDeeplinkData()->At("matchId").As<std::int64_t>(), 502);

  // No league: 0 without asking.
  const auto asked = interactor->asked.size();
  league->SetCurrent(nullptr);
  step->currentValue = 20;
  EXPECT_EQ(Points(step), 0);
  EXPECT_EQ(step->currentValue, 0);
  EXPECT_EQ(interactor->asked.size(), asked);
}

// A view with empty bodies, needed so that a screen in the message test can carry the franchise
// compare interface. None of its callbacks matters to the tests.
class TestCompareView final : public Leagues::IFranchiseLeagueCompareView, public Orvex::Presentation::BaseViewControllerView {
 public:
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  void DidLoadUsers(std::shared_ptr<Account::UserViewModel>, std::shared_ptr<Account::UserViewModel>) override {}
  void DidLoadFranchises(std::shared_ptr<Account::FranchiseViewModel>, std::shared_ptr<Account::FranchiseViewModel>) override {}
  void DidLoadAllData() override {}
  void DidLoadPlayers(PlayerList, PlayerList) override {}
  void DidLoadMatchData(std::int64_t, std::shared_ptr<Leagues::LeagueMatchStatisticsViewModel>, MatchList, std::int64_t,
                        std::shared_ptr<Leagues::LeagueMatchStatisticsViewModel>, MatchList) override {}
  void DidLoadReportUserData(bool, bool) override {}
  void DidLoadFriendData(std::int64_t) override {}
};
class TestCompareScreen final : public Orvex::Presentation::BaseViewController<TestCompareView, Orvex::Presentation::ModalViewControllerDefinition> {};
// The counterpart to the compare screen: also a modal view controller, but typed on another view,
// so its loaded message must not start a calculation.
class OtherScreen final : public Orvex::Presentation::BaseViewController<MatchPreparationView, Orvex::Presentation::ModalViewControllerDefinition> {};

// Uses held steps so the test decides when and in which order they finish. The sum, 45 + 30 = 75,
// may be raised only once both are done.
TEST_F(MatchPreparationTest, StepsStartTogetherAndTheSumIsRaisedOnceAfterTheLast) {
  auto first = std::make_shared<HeldStep>(), second = std::make_shared<HeldStep>();
  collection->definitions = {first, second};
  std::vector<std::int32_t> raised;
  collection->onPreparationPercentageChanged.Add([&](std::int32_t percentage) { raised.push_back(percentage); });

  auto calculation = collection->CalculateAsync();
  ASSERT_EQ(first->pending.size(), 1u);
  ASSERT_EQ(second->pending.size(), 1u) << "the second starts before the first ends";
  // The second step ends before the first, which shows that a single finished step raises no
  // partial sum.
  second->pending[0].TrySetResult(30);
  EXPECT_TRUE(raised.empty());
  first->pending[0].TrySetResult(45);
  Finished(calculation);
  EXPECT_EQ(raised, (std::vector<std::int32_t>{75}));

  // A failing step fails the calculation: nothing is raised.
  auto failing = collection->CalculateAsync();
  first->pending[1].TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("no franchise")));
  // The healthy step is completed too, so the calculation can end whether or not it waits for all
  // steps before it reports the failure.
  second->pending[1].TrySetResult(10);
  EXPECT_TRUE(Finished(failing).IsFaulted());
  EXPECT_EQ(raised.size(), 1u);
}

// The steps subscribe to messages, and a step that receives one asks the collection to calculate
// everything. No progress bar exists for most of the test, so the recalculation cannot depend on a
// listener. The counters of the scripted sources tell how many calculations ran.
TEST_F(MatchPreparationTest, AnyStepsMessageRecomputesEveryStepAlsoWithoutAScreen) {
  // One roster player with fitness 10, below the threshold of 70. With the step's value of 10 this
  // leads to the 9 points checked near the end.
  userPlayers->players->push_back(Owned(Location::Roster, 10));
  withContent->players = {Card(Location::Roster, Players::Player::Position::WR, 78, 1)};
  UpcomingMatch(501, 7, kOwn);
  auto defensive = std::make_shared<MatchPreparationDefensiveFormationsDefinition>();
  defensive->value = 10;
  auto fitness = std::make_shared<MatchPreparationFitnessDefinition>();
  fitness->value = 10;
  fitness->_fitnessThreshold.identifier = "FitnessThreshold";
  auto opponent = std::make_shared<MatchPreparationOpponentCheckedDefinition>();
  opponent->value = 20;
  auto starters = std::make_shared<MatchPreparationStartersAreBestPlayersDefinition>();
  starters->value = 15;
  collection->definitions = {defensive, fitness, opponent, starters};
  // The steps were made without their own Init, so this call is what connects them to the
  // messages.
  collection->Init();
  collection->Init();  // a second injection subscribes nothing twice

  // Each step that follows a message starts one whole calculation: two steps, two calculations.
  struct Case {
    const char* name;
    std::function<void()> publish;
    int calculations;
  };
  const Case cases[] = {
      {"defence preset updated", [&] { bus->Publish(Playbook::DefenseTacticsUpdatedMessage{}); }, 1},
      {"player modified", [&] { bus->Publish(Players::UserPlayerModifiedMessage{}); }, 1},
      {"player substituted (fitness and starters)", [&] { bus->Publish(Players::UserPlayerSubstitutedMessage{}); }, 2},
      {"line-up changed (fitness and starters)", [&] { bus->Publish(Playbook::LineupChangedMessage{}); }, 2},
      {"training claimed (no focus step listed)", [&] { bus->Publish(Training::PlayerTrainingClaimedMessage{}); }, 0},
      {"offence preset updated (no offence step listed)", [&] { bus->Publish(Playbook::OffenseTacticsUpdatedMessage{}); }, 0},
  };
  // A running total: the sources' counters are not reset between cases. After the first four cases
  // it is 1, 2, 4 and 6, and the two cases with 0 leave it at 6.
  std::size_t expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expected += c.calculations;
    c.publish();
    // Fatal on purpose, because each later case builds on this total.
    ASSERT_TRUE(engine.PumpUntil([&] { return withContent->asked == static_cast<int>(expected); }));
    // For a case with 0 calculations the wait above is over at once. The extra frames give a
    // surplus calculation time to show up before the counters are compared.
    engine.RunFrames(2);
    // Every step ran once per calculation, whichever step received the message.
    EXPECT_EQ(withContent->asked, static_cast<int>(expected));
    EXPECT_EQ(userPlayers->asked, static_cast<int>(expected));
    EXPECT_EQ(defense->asked.size(), expected);
    EXPECT_EQ(interactor->asked.size(), expected);
  }
  // The last calculation's values land after its steps were asked: wait for them, not for a frame count.
  EXPECT_TRUE(engine.PumpUntil([&] { return fitness->currentValue == 9 && defensive->currentValue == 10; }));
  EXPECT_EQ(fitness->currentValue, 9) << "refreshed with no bar listening";
  EXPECT_EQ(defensive->currentValue, 10);

  // Loading a screen recalculates only when it is the franchise compare screen.
  auto other = Engine::GameObject::Create("Other")->AddComponent<OtherScreen>();
  Orvex::Presentation::UIViewControllerLoadedMessage otherLoaded;
  otherLoaded.viewController = other;
  // Published without a wait of its own. If this screen started a calculation too, the interactor
  // would be asked twice where the total below allows for one more.
  bus->Publish(otherLoaded);
  auto compareObject = Engine::GameObject::Create("Compare");
  auto compare = compareObject->AddComponent<TestCompareScreen>();
  // The view is assigned by hand, since this screen is put together in code. It has to be in place
  // before the loaded message is published.
  compare->view = compareObject->AddComponent<TestCompareView>();
  Orvex::Presentation::UIViewControllerLoadedMessage compareLoaded;
  compareLoaded.viewController = compare;
  bus->Publish(compareLoaded);
  ++expected;
  ASSERT_TRUE(engine.PumpUntil([&] { return withContent->asked == static_cast<int>(expected); }));
  EXPECT_EQ(interactor->asked.size(), expected) << "one calculation for the compare screen, none for the other";
}

class MatchPreparationBarTest : public MatchPreparationTest {
 protected:
  // Localization settings are global, so they are reset before loading and again in the
  // destructor; otherwise the table and the chosen locale would leak into other tests.
  MatchPreparationBarTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Prep", "en");
    table->AddEntry("Overall", "Preparation: {0}");
    table->AddEntry("Low", "Poor");
    table->AddEntry("Mid", "Good");
    table->AddEntry("High", "Ready");
    table->AddEntry("Fix", "Fix it");
    table->AddEntry("Todo", "{0} of {1} formations");
    // This text uses just the second argument. For a completed step the arguments are 4 and 4, so
    // it reads "All 4 formations set".
    table->AddEntry("Done", "All {1} formations set");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // The bands include both ends: 59 is still "Low", 60 is already "Mid". Each band has a pure
    // colour (red, green, blue), so the green and blue channels are enough to tell which band is
    // shown.
    collection->thresholds = {{0, 59, {1, 0, 0, 1}, {"Prep", "Low"}}, {60, 79, {0, 1, 0, 1}, {"Prep", "Mid"}},
                              {80, 100, {0, 0, 1, 1}, {"Prep", "High"}}};
  }
  ~MatchPreparationBarTest() override { Engine::LocalizationSettings::Reset(); }
};

TEST_F(MatchPreparationBarTest, TheBarTakesTheBandOfThePercentageAndKeepsItsLookOutsideEveryBand) {
  auto step = std::make_shared<HeldStep>();
  collection->definitions = {step};
  auto object = Engine::GameObject::Create("Bar");
  // Kept inactive while the component is added and its references are set. Activating it wakes the
  // bar, which starts a calculation at once and so needs the collection and the views in place.
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto bar = object->AddComponent<MatchPreparationProgressBarView>();
  auto progress = Engine::GameObject::Create("Progress", object.get())->AddComponent<Orvex::UI::UIProgressBar>();
  auto fill = Engine::GameObject::Create("Fill", object.get())->AddComponent<Orvex::UI::UIImageView>();
  auto overall = Engine::GameObject::Create("Overall", object.get())->AddComponent<Orvex::UI::UITextView>();
  auto percentage = Engine::GameObject::Create("Percentage", object.get())->AddComponent<Orvex::UI::UITextView>();
  bar->_preparationDefinitionCollection = collection;
  bar->_prepOverallLocalizedString = {"Prep", "Overall"};
  bar->_progressBar = progress.get();
  bar->_fillGraphic = fill.get();
  bar->_prepOverallTextView = overall.get();
  bar->_prepPercentageTextView = percentage.get();
  object->SetActive(true);
  ASSERT_EQ(step->pending.size(), 1u) << "waking starts a calculation";
  step->pending[0].TrySetResult(60);
  // The bar updates after its own calculation has ended, so the test waits for that task before it
  // reads the colours and texts.
  engine.PumpUntil([&] { return bar->wakeCalculation().IsCompleted(); });
  EXPECT_FLOAT_EQ(fill->color().g, 1) << "60 lies in the second band";
  EXPECT_EQ(overall->text(), "Preparation: Good");
  EXPECT_EQ(percentage->text(), "60%");

  struct Case {
    std::int32_t percentage;
    float green, blue;
    const char* overall;
    const char* text;
  };
  // The cases build on each other, so their order matters. 101 lies in no band and leaves the look
  // of 60 from the wake calculation; -1 leaves the look of 80 set just before it. Text, colour and
  // percentage stay together in both.
  const Case cases[] = {{101, 1, 0, "Preparation: Good", "60%"}, {80, 0, 1, "Preparation: Ready", "80%"}, {-1, 0, 1, "Preparation: Ready", "80%"},
                        {59, 0, 0, "Preparation: Poor", "59%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percentage);
    // Raises the event directly, which allows percentages such as 101 and -1 without a step that
    // produces them.
    collection->onPreparationPercentageChanged.Raise(c.percentage);
    EXPECT_FLOAT_EQ(fill->color().g, c.green);
    EXPECT_FLOAT_EQ(fill->color().b, c.blue);
    EXPECT_EQ(overall->text(), c.overall);
    EXPECT_EQ(percentage->text(), c.text);
  }

  // Drops the test's own reference before the object is destroyed through the bar. The frames that
  // follow give the destruction time to take effect, after which the event must have no handlers
  // left.
  object.reset();
  Engine::Destroy(bar->GetGameObject());
  engine.RunFrames(2);
  EXPECT_EQ(collection->onPreparationPercentageChanged.Count(), 0u) << "a destroyed bar detaches";
}

// A row takes its texts and visibility from the step once, when it wakes. Its button looks at the
// step's link when it is clicked, so the same row can open nothing first and a screen later.
TEST_F(MatchPreparationBarTest, ARowShowsTheLastResultAndItsButtonLeavesRootAndTheNewScreen) {
  Start();
  // Home is the root and Checklist lies above it. A followed link keeps the root and drops what
  // was above it.
  stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  stack->Add(Orvex::Presentation::Testing::MakeScreen("Checklist"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);
  // The row's button navigates through the container, so the fixture's stack has to be registered
  // before the first click.
  DependencyContainer::Instance().RegisterSingleton<Orvex::Presentation::UINavigationController>(stack);

  // Builds a row in the same way as the bar: inactive until its fields are set, then activated.
  // The step has to be calculated before this call if the row is meant to show a result.
  auto makeRow = [&](const std::shared_ptr<MatchPreparationDefinition>& step) {
    auto object = Engine::GameObject::Create("Row");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto row = object->AddComponent<MatchPreparationStepView>();
    auto button = Engine::GameObject::Create("Button", object.get())->AddComponent<UI::BaseButton>();
    button->_rootCanvasGroup = button->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    row->_definition = step;
    row->_deeplinkButton = button.get();
    row->_completedCanvasGroup = Engine::GameObject::Create("Done", object.get())->AddComponent<Engine::CanvasGroup>().get();
    row->_descriptionTextView = Engine::GameObject::Create("Text", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    row->_ctaTextView = Engine::GameObject::Create("Cta", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    object->SetActive(true);
    return std::make_pair(object, row);
  };

  defensePresets = {{21, 3}};
  auto step = Step<MatchPreparationDefensiveFormationsDefinition>(10);
  step->descriptionLocalization = {"Prep", "Todo"};
  step->completedLocalization = {"Prep", "Done"};
  step->ctaLocalization = {"Prep", "Fix"};
  step->deeplink = Definition("Playbook");
  Points(step);
  auto [object, row] = makeRow(step);
  EXPECT_EQ(row->_descriptionTextView->text(), "3 of 4 formations");
  EXPECT_EQ(row->_ctaTextView->text(), "Fix it");
  // An unfinished step shows the button and hides the completed mark; the second row below expects
  // the reverse. Both are switched through the alpha of their canvas groups.
  EXPECT_FLOAT_EQ(row->_deeplinkButton->rootCanvasGroup()->alpha(), 1);
  EXPECT_FLOAT_EQ(row->_completedCanvasGroup->alpha(), 0);

  // A later calculation does not change a row already shown.
  defensePresets = {{21, 4}};
  Points(step);
  EXPECT_EQ(row->_descriptionTextView->text(), "3 of 4 formations");
  // A new row for the same step picks up the result of the second calculation, while the first row
  // keeps its old text.
  auto [doneObject, doneRow] = makeRow(step);
  EXPECT_EQ(doneRow->_descriptionTextView->text(), "All 4 formations set");
  EXPECT_FLOAT_EQ(doneRow->_deeplinkButton->rootCanvasGroup()->alpha(), 0);
  EXPECT_FLOAT_EQ(doneRow->_completedCanvasGroup->alpha(), 1);

  // Clicks the first row, whose button is still visible although the step has earned its points by
  // now.
  row->_deeplinkButton->onClick.Raise();
  engine.RunFrames(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Home", "Playbook"})) << "the checklist left the stack";

  // The opponent step opens nothing before it knows a match, and stores the id when it does.
  auto opponent = Step<MatchPreparationOpponentCheckedDefinition>(20);
  opponent->deeplink = Definition("Compare");
  // The row is made before the step has been calculated, so the step knows no match yet and the
  // click must not create the screen.
  auto [opponentObject, opponentRow] = makeRow(opponent);
  opponentRow->_deeplinkButton->onClick.Raise();
  engine.RunFrames(5);
  EXPECT_EQ(created["Compare"], 0);
  UpcomingMatch(777, 7, kOwn);
  // The calculation gives the step its match. The row is not rebuilt, so the next click works only
  // because the step is asked again at that time.
  Points(opponent);
  opponentRow->_deeplinkButton->onClick.Raise();
  engine.RunFrames(5);
  // The link started from Home and Playbook; Playbook has left the stack in the same way as the
  // checklist did before.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Home", "Compare"}));
  // The link data reaches the new screen as its context. The click alone also stored the id, as
  // text, without a direct call to GetDeeplinkData in this test.
  EXPECT_EQ(stack->topViewController()->context()->At("matchId").As<std::int64_t>(), 777);
  EXPECT_EQ(prefs->GetString(Modes::VNTMatchConstants::prepMatchId, ""), "777");
}

}  // namespace
}  // namespace VNT::Match
