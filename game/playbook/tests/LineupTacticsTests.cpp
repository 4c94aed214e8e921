// Starter limits and the roster by position, the tactics and formation view-model mappers, the
// tactics presenter bases, the tactics view bases, the presentation registrators with the line-up
// listener, and the line-up tile. Franchise 42 throughout; the reads are fakes that answer at once
// or when released.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/notifications/TaskNotification.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/playbook/bootstrap/VNTPlaybookPresentationRegistrators.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/playbook/logic/RosterWithLineupActions.h"
#include "game/playbook/logic/StartingLimitsActions.h"
#include "game/playbook/presentation/TacticsPresenters.h"
#include "game/playbook/presentation/TacticsViewModelMappers.h"
#include "game/playbook/presentation/TacticsViews.h"
#include "game/playbook/presentation/formations/BaseFormationsView.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"
#include "game/playbook/presentation/tile/LineupTile.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "game/players/presentation/UserLineup.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {
namespace {

using P = Position;
using L = Players::UserPlayer::Location;
using Players::UserPlayerWithContentList;
constexpr std::int64_t kFranchise = 42;

// ---- fakes ----------------------------------------------------------------------------------------

// An answer given at once, or held until Release when gated.
template <class TOutput>
struct Answer {
  TOutput value{};
  // Checked before the gate, so a failing answer comes at once even when gated is set.
  std::exception_ptr failure;
  // Read when a call is made. Switching it off does not answer calls that are already held; they
  // wait for Release.
  bool gated = false;
  int calls = 0;
  std::vector<std::shared_ptr<Engine::TaskCompletionSource<TOutput>>> held;

  Engine::Task<TOutput> Give() {
    // Counts failed and held calls too, so a test can see that a read was asked for before it is
    // answered.
    ++calls;
    if (failure) return Engine::Task<TOutput>::FromException(failure);
    if (!gated) return Engine::Task<TOutput>::FromResult(value);
    held.push_back(std::make_shared<Engine::TaskCompletionSource<TOutput>>());
    return held.back()->Task();
  }
  void Release() {
    // The value is read here and not when the call was made, so a test may still change it while
    // calls are held. All held calls get the same value, and the gate stays as it was: later calls
    // are held again.
    for (auto& source : held) source->TrySetResult(value);
    held.clear();
  }
};

// Stands in for an action with one input. Validation always passes, and the inputs are kept in
// call order so that a test can check both how often and with what the action was asked.
template <class TInterface, class TInput, class TOutput>
class FakeIn final : public TInterface {
 public:
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<TOutput> ProcessAsync(TInput input) override {
    // Recorded before the answer is made, so failing and held calls leave their input as well.
    inputs.push_back(input);
    return answer.Give();
  }
  Answer<TOutput> answer;
  std::vector<TInput> inputs;
};

// The variant for actions without input; there is nothing to record, so calls are counted through
// answer.calls.
template <class TInterface, class TOutput>
class FakeOut final : public TInterface {
 public:
  Engine::Task<TOutput> ProcessAsync() override { return answer.Give(); }
  Answer<TOutput> answer;
};

using FakeOwned = FakeOut<Players::IUserPlayerGetAllWithContentAction, UserPlayerWithContentList>;
using FakeOwnedByFranchise = FakeIn<Players::IUserPlayerWithContentGetAllByFranchiseAction, std::int64_t, UserPlayerWithContentList>;
using FakeContent = FakeOut<IFormationsGetAction, FormationsPtr>;
using FakeOffenseFormations = FakeOut<IFormationGetAllOffenseAction, FormationList>;
using FakeLineup = FakeIn<ILineupGetAction, std::int64_t, LineupPtr>;
using FakeActiveIds = FakeIn<IActiveTacticsIdsGetAction, std::int64_t, ActiveTacticsPtr>;
using FakeOffensePresets = FakeIn<IOffenseTacticsGetAllByFranchiseAction, std::int64_t, TacticsList<OffenseTactics>>;
using FakeDefensePresets = FakeIn<IDefenseTacticsGetAllByFranchiseAction, std::int64_t, TacticsList<DefenseTactics>>;
using FakeOffenseLimits = FakeIn<IStartingLimitsGetAllOffenseAction, std::int64_t, StartingLimitsByPreset>;

// ---- data -----------------------------------------------------------------------------------------

FormationPtr Make(std::int32_t id, PositionCounts positions, std::string name = {}, std::int32_t pass = 0,
                  std::int32_t rush = 0) {
  auto formation = std::make_shared<Formation>();
  formation->id = id;
  formation->name = std::move(name);
  formation->positions = std::move(positions);
  formation->passRating = pass;
  formation->rushRating = rush;
  return formation;
}
FormationList List(std::vector<FormationPtr> formations) { return std::make_shared<std::vector<FormationPtr>>(std::move(formations)); }

// Content formations 1 {QB 1, RB 1, WR 3, TE 1}, 2 {QB 1, RB 2, WR 2, TE 2}, 3 {QB 1, RB 0, WR 5, TE 0}.
FormationList ThreeOffensive() {
  // Formation 3 names RB and TE with an explicit 0. That differs from leaving them out: the
  // position stays known to the content, which the tests of zero counts depend on.
  return List({Make(1, {{P::QB, 1}, {P::RB, 1}, {P::WR, 3}, {P::TE, 1}}), Make(2, {{P::QB, 1}, {P::RB, 2}, {P::WR, 2}, {P::TE, 2}}),
               Make(3, {{P::QB, 1}, {P::RB, 0}, {P::WR, 5}, {P::TE, 0}})});
}

Players::PlayerPtr Card(std::int64_t id, Position position, std::int32_t rating) {
  auto card = std::make_shared<Players::Player>();
  card->id = id;
  // Same as the id, so a card in these tests is its own main card.
  card->mainId = id;
  card->position = position;
  // Just the first rating varies between the cards; the tests use it as the player's rating. The
  // other three are fixed fillers.
  card->ratings = {rating, 1, 2, 3};
  return card;
}
Players::UserPlayerPtr Owned(std::int64_t id, std::int64_t baseId, L location, bool injured = false) {
  auto owned = std::make_shared<Players::UserPlayer>();
  owned->id = id;
  // Ties the owned player to its card: the base id is the card's id, not the owned player's own.
  owned->baseId = baseId;
  owned->location = location;
  owned->franchiseId = kFranchise;
  if (injured) owned->injury = Players::UserPlayer::Injury{10, 1};
  return owned;
}
// An owned player with its own card (card id = owned id + 1000).
Players::UserPlayerWithContent Pair(std::int64_t id, Position position, std::int32_t rating, L location = L::Roster, bool injured = false) {
  // The offset keeps the two kinds of id apart: owned player 12 has card 1012, so code that mixes
  // them up finds nothing instead of matching by accident.
  return {Owned(id, id + 1000, location, injured), Card(id + 1000, position, rating)};
}
// Takes the charts as a list and keeps their order, so a test can give one position two charts and
// check which of them counts.
LineupPtr Chart(std::vector<LineupPosition> positions) {
  auto lineup = std::make_shared<Lineup>();
  lineup->franchiseId = kFranchise;
  lineup->positions = std::move(positions);
  return lineup;
}
// Turns a task's failure into a short text that can be compared. The empty text means not faulted,
// which also covers a task still pending, so tests assert completion separately.
template <class T>
std::string FailureOf(const Engine::Task<T>& task) {
  if (!task.IsFaulted()) return "";
  try {
    (void)task.Result();
  } catch (const Engine::KeyNotFoundException&) {
    return "missing key";
  } catch (const Engine::ArgumentException&) {
    return "duplicate key";
  } catch (const Engine::InvalidOperationException&) {
    return "invalid operation";
  } catch (...) {
    return "other";
  }
  // Reached just when the task says it is faulted but reading its result does not throw.
  return "other";
}

// ---- starter limits -------------------------------------------------------------------------------

using Base = StartingLimitsBaseScriptableAction<std::int64_t, StartingLimits>;

TEST(StarterLimits, TheLargestCountOfEveryChosenFormationOnceInContentOrder) {
  struct Case {
    const char* name;
    // Optional so that a missing list and an empty one are separate cases; both are expected to
    // give 0 for the known positions.
    std::optional<std::vector<std::int32_t>> chosen;
    StartingLimits expected;
  };
  // Traced for the first case: formations 3 and 1 give QB max(1, 1) = 1, RB max(0, 1) = 1, WR
  // max(5, 3) = 5 and TE max(0, 1) = 1. The second 1 adds nothing because counts are compared and
  // not summed, and 99 matches no content.
  const Case cases[] = {
      {"repeat once, unknown ignored, choice order and a 0 irrelevant", std::vector<std::int32_t>{3, 1, 1, 99},
       {{P::QB, 1}, {P::RB, 1}, {P::WR, 5}, {P::TE, 1}}},
      {"two formations", std::vector<std::int32_t>{2, 3}, {{P::QB, 1}, {P::RB, 2}, {P::WR, 5}, {P::TE, 2}}},
      {"a 0 count still names the position", std::vector<std::int32_t>{3}, {{P::QB, 1}, {P::RB, 0}, {P::WR, 5}, {P::TE, 0}}},
      {"nothing chosen", std::vector<std::int32_t>{}, {{P::QB, 0}, {P::RB, 0}, {P::WR, 0}, {P::TE, 0}}},
      {"only unknown ids", std::vector<std::int32_t>{99}, {{P::QB, 0}, {P::RB, 0}, {P::WR, 0}, {P::TE, 0}}},
      {"no list", std::nullopt, {{P::QB, 0}, {P::RB, 0}, {P::WR, 0}, {P::TE, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Base::CalculateStartingLimitsGetByFormations(ThreeOffensive(), c.chosen), c.expected) << c.name;

  // The two formations name different positions: RB is max(2, 1) = 2, WR max(2, 4) = 4, and TE 1
  // comes from formation 9 alone. Positions that no content formation names, such as QB here, do
  // not appear in the result.
  const auto only = Base::CalculateStartingLimitsGetByFormations(List({Make(5, {{P::RB, 2}, {P::WR, 2}}), Make(9, {{P::RB, 1}, {P::WR, 4}, {P::TE, 1}})}),
                                                                 std::vector<std::int32_t>{5, 9});
  EXPECT_EQ(only, (StartingLimits{{P::RB, 2}, {P::WR, 4}, {P::TE, 1}}));
  // An empty content list is an error, while an empty choice over real content gives zeros: the
  // positions come from the content, not from the choice.
  EXPECT_THROW(Base::CalculateStartingLimitsGetByFormations(List({}), std::vector<std::int32_t>{}), Engine::InvalidOperationException);
}

TEST(StarterLimits, TheActiveJoinAddsKickerAndPunterAndAFormationNamingKFails) {
  auto content = std::make_shared<FakeContent>();
  auto ids = std::make_shared<FakeActiveIds>();
  auto offense = std::make_shared<FakeOffensePresets>();
  auto defense = std::make_shared<FakeDefensePresets>();
  auto formations = std::make_shared<Formations>();
  formations->offensiveFormations = ThreeOffensive();
  // Formation 101 has more DT than 102. Since the active defense preset uses 102 alone, a DT count
  // of 2 in the result would mean that unchosen formations were counted.
  formations->defensiveFormations = List({Make(101, {{P::DT, 2}, {P::CB, 2}}), Make(102, {{P::DT, 1}, {P::CB, 3}})});
  content->answer.value = formations;
  ids->answer.value = std::make_shared<ActiveTactics>();
  // The active ids lead to the presets, and the presets' formation ids lead to the counts. The two
  // ids differ, so swapping offense and defense would find no preset.
  ids->answer.value->offenseTacticsId = 31;
  ids->answer.value->defenseTacticsId = 44;
  auto o = std::make_shared<OffenseTactics>();
  o->id = 31;
  o->formations = std::vector<std::int32_t>{3, 1, 1, 99};
  auto d = std::make_shared<DefenseTactics>();
  d->id = 44;
  d->formations = std::vector<std::int32_t>{102};
  offense->answer.value = std::make_shared<std::vector<OffenseTacticsPtr>>(std::vector<OffenseTacticsPtr>{o});
  defense->answer.value = std::make_shared<std::vector<DefenseTacticsPtr>>(std::vector<DefenseTacticsPtr>{d});
  auto action = std::make_shared<StartingLimitsGetByActiveFormationsAction>(content, ids, offense, defense);

  auto joined = action->ProcessAsync(kFranchise);
  ASSERT_TRUE(joined.IsCompletedSuccessfully());
  // The offense part equals the first case of the test above for the same choice {3, 1, 1, 99}.
  // Formation 102 adds DT 1 and CB 3, and K and P come in with 1 each although no formation names
  // them.
  EXPECT_EQ(joined.Result(), (StartingLimits{{P::QB, 1}, {P::RB, 1}, {P::WR, 5}, {P::TE, 1}, {P::DT, 1}, {P::CB, 3}, {P::K, 1}, {P::P, 1}}));
  EXPECT_EQ(ids->inputs, std::vector<std::int64_t>{kFranchise});

  (*formations->offensiveFormations)[0] = Make(1, {{P::QB, 1}, {P::K, 1}});
  // The fake hands out the same formations object again, so the replaced formation 1 is seen by
  // this call. Its K then meets the K that the join adds itself, and the second entry for one key
  // is refused.
  EXPECT_EQ(FailureOf(action->ProcessAsync(kFranchise)), "duplicate key");
}

// ---- roster by position ---------------------------------------------------------------------------

class RosterWithLineupTest : public ::testing::Test {
 protected:
  // The fakes are created by their member initializers before this body runs, so the action gets
  // the same objects that the tests change later.
  RosterWithLineupTest() {
    auto formations = std::make_shared<Formations>();
    formations->offensiveFormations = ThreeOffensive();
    formations->defensiveFormations = List({Make(101, {{P::CB, 2}, {P::S, 2}}), Make(102, {{P::CB, 3}, {P::S, 1}})});
    content->answer.value = formations;
    action = std::make_shared<RosterWithLineupGetAction>(owned, content, lineup);
  }
  // Reduces the result to player ids per position, in order. A position with an entry but no
  // players would not show up here, so absence is checked on the result itself.
  std::map<Position, std::vector<std::int64_t>> Ids(const RosterWithLineup& result) {
    std::map<Position, std::vector<std::int64_t>> ids;
    for (const auto& [position, entry] : result)
      for (const auto& [u, card] : entry.players) ids[position].push_back(u->id);
    return ids;
  }

  std::shared_ptr<FakeOwned> owned = std::make_shared<FakeOwned>();
  std::shared_ptr<FakeContent> content = std::make_shared<FakeContent>();
  std::shared_ptr<FakeLineup> lineup = std::make_shared<FakeLineup>();
  std::shared_ptr<RosterWithLineupGetAction> action;
};

TEST_F(RosterWithLineupTest, RosterPlayersInDepthOrderWithTheContentLimits) {
  // The players rated 99 are outside the roster and must not appear. The WR order 5, 3, 1 comes
  // from the first WR chart {3, 1}: player 5 is missing from it and goes first, and the later
  // chart {1, 5} is ignored. The quarterbacks have no chart, so 12 stays before 11 in spite of the
  // lower rating.
  owned->answer.value = {Pair(1, P::WR, 70), Pair(3, P::WR, 71), Pair(5, P::WR, 72), Pair(7, P::WR, 99, L::Collection),
                         Pair(8, P::WR, 99, L::Market), Pair(9, P::QB, 60, L::Unassigned), Pair(12, P::QB, 60), Pair(11, P::QB, 61),
                         Pair(20, P::K, 50), Pair(21, P::P, 50), Pair(30, P::CB, 65)};
  lineup->answer.value = Chart({{P::TE, {}}, {P::WR, {3, 1}}, {P::WR, {1, 5}}, {P::CB, {30}}});
  // The three reads are all asked for before any answers.
  owned->answer.gated = content->answer.gated = lineup->answer.gated = true;
  auto task = action->ProcessAsync(kFranchise);
  EXPECT_EQ(owned->answer.calls + content->answer.calls + static_cast<int>(lineup->inputs.size()), 3);
  EXPECT_EQ(lineup->inputs, std::vector<std::int64_t>{kFranchise});
  // Released in another order than a reader might expect, with the owned players last: two answers
  // out of three must not complete the task.
  lineup->answer.Release();
  content->answer.Release();
  EXPECT_FALSE(task.IsCompleted());
  owned->answer.Release();
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);

  const auto& result = task.Result();
  EXPECT_EQ(Ids(result), (std::map<Position, std::vector<std::int64_t>>{
                             {P::QB, {12, 11}}, {P::WR, {5, 3, 1}}, {P::CB, {30}}, {P::K, {20}}, {P::P, {21}}}))
      << "only roster players; the first chart of a position counts; a position without a chart keeps the read's order";
  EXPECT_EQ(result.at(P::WR).starterLimit, 5) << "formation 3's WR count, whatever a preset chose";
  EXPECT_EQ(result.at(P::QB).starterLimit, 1);
  // The larger CB count of the two defensive formations, max(2, 3) = 3.
  EXPECT_EQ(result.at(P::CB).starterLimit, 3);
  EXPECT_EQ(result.at(P::K).starterLimit, 1);
  EXPECT_EQ(result.at(P::P).starterLimit, 1);
  EXPECT_FALSE(result.contains(P::TE)) << "no roster player";
}

TEST_F(RosterWithLineupTest, AFormationWithoutThePositionOrAPlatoonWithoutFormationsFails) {
  owned->answer.value = {Pair(1, P::OG, 70)};
  EXPECT_EQ(FailureOf(action->ProcessAsync(kFranchise)), "missing key") << "no offensive formation names OG";
  // The content was read for the OG case without trouble on the defensive side; now a cornerback
  // needs the defensive formations, and that list is emptied through the shared object.
  owned->answer.value = {Pair(30, P::CB, 65)};
  content->answer.value->defensiveFormations = List({});
  EXPECT_EQ(FailureOf(action->ProcessAsync(kFranchise)), "invalid operation") << "no largest value of nothing";
  // Kicker and unknown positions get 1 without looking at the formations: the object passed here
  // has no formation lists, and the call still succeeds.
  EXPECT_EQ(RosterWithLineupGetAction::GetStarterLimits(Formations{}, P::K), 1);
  EXPECT_EQ(RosterWithLineupGetAction::GetStarterLimits(Formations{}, P::Unknown), 1);
}

// ---- the mappers ------------------------------------------------------------------------------------

// A container with the real owned-player mapper over a content collection of the cards used.
class MapperFixture : public ::testing::Test {
 protected:
  MapperFixture() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    // The container is process-wide, so registrations of an earlier test are dropped before the
    // fixture adds its own.
    c.ClearAll();
    c.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    c.RegisterSingleton<Account::IFranchise>(franchise);
    c.RegisterSingleton<Account::IUserStrength>(strength);
    c.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    c.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(owned);
    c.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    // Registered as singletons on purpose: Collect fills the card collection, and the player
    // mapper must look cards up in that same instance. With a new instance per resolve the mapper
    // would not find them.
    c.Register<Players::IUserPlayerViewModelMapper, Players::UserPlayerViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    c.Register<Players::IPlayerViewModelCollection, Players::PlayerViewModelCollection>(Orvex::Core::DependencyScope::Singleton);
    c.RegisterSingleton<IFormationCollection>(formationCollection);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchise;
    // The presenters pass this franchise's id to their reads; the tests compare the recorded
    // inputs with it.
    franchise->SetCurrent(current);
    strength->SetCurrent(std::make_shared<Account::UserStrengthViewModel>());
  }
  // The container outlives the fixture, so it must let go of the objects registered here.
  ~MapperFixture() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  template <class T>
  std::shared_ptr<T> Get() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  // The pairs' cards go into the content collection.
  UserPlayerWithContentList Collect(UserPlayerWithContentList pairs) {
    // Call this before the pairs are mapped, because the mapper finds a player's card in the
    // collection. Pairs without a card are skipped, and the pairs come back unchanged so that the
    // call can wrap a literal.
    Players::PlayerViewModelMapper mapper;
    for (const auto& [u, card] : pairs)
      if (card) Get<Players::IPlayerViewModelCollection>()->Add(card->id, mapper.MapSingle(card));
    return pairs;
  }
  // Makes a new mapper at each call, but all of them share the fixture's formation collection and
  // the singleton player mapper.
  std::shared_ptr<OffenseTacticsViewModelMapper> OffenseMapper() {
    return std::make_shared<OffenseTacticsViewModelMapper>(std::make_shared<FormationViewModelMapper>(formationCollection),
                                                           Get<Players::IUserPlayerViewModelMapper>());
  }

  // Declared first, so the harness is built before the other members of the fixture and destroyed
  // after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserStrengthSessionVariable> strength = std::make_shared<Account::UserStrengthSessionVariable>();
  std::shared_ptr<FakeOwned> owned = std::make_shared<FakeOwned>();
  std::shared_ptr<FormationCollection> formationCollection = std::make_shared<FormationCollection>();
};

// A flat copy of a line-up entry with value comparison, so a whole position can be compared in one
// expectation.
struct Row {
  std::int64_t id;
  std::int32_t depth;
  bool starter;
  bool operator==(const Row&) const = default;
};
// A position that is not in the line-up gives an empty list here, so tests that care about absence
// ask the line-up with contains.
std::vector<Row> Rows(const TacticsLineup& lineup, Position position) {
  std::vector<Row> rows;
  if (const auto it = lineup.find(position); it != lineup.end())
    for (const auto& entry : it->second) rows.push_back({entry.player->id, entry.depthIndex, entry.isStarter});
  return rows;
}

TEST_F(MapperFixture, TheLineupOfAPresetByDepthWithStartersUnderItsLimits) {
  const auto pairs = Collect({Pair(12, P::QB, 60), Pair(11, P::QB, 70), Pair(13, P::QB, 65), Pair(40, P::TE, 70),
                              Pair(21, P::WR, 80), Pair(22, P::WR, 84), Pair(23, P::WR, 60)});
  // Two charts for QB: the first gives 11 depth 0 and 12 depth 1. Player 13 is in the second one
  // alone, which is ignored, so he gets depth -1.
  const auto chart = Chart({{P::QB, {11, 12}}, {P::QB, {13}}});
  BaseTacticsViewModelMapper base(Get<Players::IUserPlayerViewModelMapper>());

  // A player starts when his depth is below the limit. For QB with limit 1 that holds for -1 and 0
  // but not for 1. The three WRs have no chart and all sit at depth 0, so all three are starters
  // even though the limit is 2.
  const auto lineup = base.MapLineup(pairs, chart.get(), {{P::QB, 1}, {P::WR, 2}, {P::RB, 1}});
  EXPECT_EQ(Rows(lineup, P::QB), (std::vector<Row>{{13, -1, true}, {11, 0, true}, {12, 1, false}}))
      << "missing from the first chart: first and a starter";
  EXPECT_EQ(Rows(lineup, P::WR), (std::vector<Row>{{21, 0, true}, {22, 0, true}, {23, 0, true}})) << "no chart: all at 0, given order";
  EXPECT_FALSE(lineup.contains(P::TE)) << "not among the limits";
  EXPECT_FALSE(lineup.contains(P::RB)) << "a limit without players";

  // With a limit of 0 depth 0 no longer starts, but -1 is still below it: player 13 stays a
  // starter while the WRs at depth 0 do not.
  const auto none = base.MapLineup(pairs, chart.get(), {{P::QB, 0}, {P::WR, 0}});
  EXPECT_EQ(Rows(none, P::QB), (std::vector<Row>{{13, -1, true}, {11, 0, false}, {12, 1, false}}));
  EXPECT_EQ(Rows(none, P::WR), (std::vector<Row>{{21, 0, false}, {22, 0, false}, {23, 0, false}}));
  EXPECT_EQ(base.MapLineup(pairs, nullptr, {{P::QB, 1}}).at(P::QB).size(), 3u) << "no line-up at all: every player at 0";
}

TEST_F(MapperFixture, FormationsListByNameWithSlotsDrawingsAndTheStartersMeanRating) {
  const auto pairs = Collect({Pair(1, P::QB, 70), Pair(2, P::QB, 99), Pair(21, P::WR, 80), Pair(22, P::WR, 84), Pair(23, P::WR, 10)});
  BaseTacticsViewModelMapper base(Get<Players::IUserPlayerViewModelMapper>());
  // Quarterback 2, rated 99, has depth 1 and is no starter. The third WR, rated 10, is flagged as
  // a starter but is more than the formations field; neither may enter the mean.
  const auto lineup = base.MapLineup(pairs, Chart({{P::QB, {1, 2}}}).get(), {{P::QB, 1}, {P::WR, 2}});
  auto drawing = std::make_shared<FormationDefinition>();
  // The drawing is found by the formation's id: the formation with id 7 gets it, the other two get
  // none.
  drawing->id = 7;
  formationCollection->_offense = {drawing};
  FormationViewModelMapper mapper(formationCollection);

  // The mean covers as many starters as the formation fields: QB 70 and the first two WRs, 80 and
  // 84, make 234 / 3 = 78.
  const PositionCounts fielded{{P::QB, 1}, {P::WR, 2}};
  // The slot is the first place of an id in the chosen list: 7 is at 0 although it is repeated at
  // 2, 3 is at 1, and 5 is not chosen and gets -1.
  const auto models = mapper.MapMany({7, 3, 7}, List({Make(7, fielded, "Shotgun", 5, 4), Make(3, fielded, "i-Form", 8, 4), Make(5, fielded, "Pistol", 2, 9)}),
                                     Players::Platoon::Offense, lineup);
  ASSERT_EQ(models.size(), 3u);
  // Sorted without regard to case: by character code the small i of "i-Form" would come after the
  // capital letters.
  const std::pair<std::string, std::int32_t> expected[] = {{"i-Form", 1}, {"Pistol", -1}, {"Shotgun", 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(models[i]->name, expected[i].first);
    EXPECT_EQ(models[i]->slotIndex, expected[i].second) << models[i]->name;
    EXPECT_DOUBLE_EQ(models[i]->overall, 78.0) << "QB 70, WRs 80 and 84";
  }
  EXPECT_EQ(models[2]->definition, drawing);
  EXPECT_EQ(models[0]->definition, nullptr);
  EXPECT_EQ(models[2]->passRating, 5);
  EXPECT_EQ(models[2]->rushRating, 4);
  EXPECT_EQ(models[2]->positions, fielded);

  // A formation that fields a position the line-up does not know is an error and is not averaged
  // over the rest.
  EXPECT_THROW(mapper.MapSingle({}, *Make(8, {{P::QB, 1}, {P::TE, 1}}), Players::Platoon::Offense, lineup), Engine::KeyNotFoundException)
      << "TE has no line-up entry";
  // Counts of 0 pick no starters, and the mean of nothing is refused instead of being given as 0.
  EXPECT_THROW(mapper.MapSingle({}, *Make(9, {{P::QB, 0}, {P::WR, 0}}), Players::Platoon::Offense, lineup),
               Engine::InvalidOperationException)
      << "no rating to average";
}

TEST(TacticsViewModelValues, ToModelKeepsUsedSlotsInOrderAndBoundariesLean) {
  OffenseTacticsViewModel model;
  // Pairs of id and slot. Sorted by slot this is 3 at 0, 4 at 1 and 1 at 2, while 2 with slot -1
  // is left out.
  for (const auto& [id, slot] : std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}, {2, -1}, {3, 0}, {4, 1}}) {
    auto formation = std::make_shared<FormationViewModel>();
    formation->id = id;
    formation->slotIndex = slot;
    model.formations.push_back(formation);
  }
  EXPECT_EQ(model.ToModel().formations, (std::vector<std::int32_t>{3, 4, 1}));

  struct Case {
    std::vector<std::pair<std::int32_t, std::int32_t>> passRush;
    std::tuple<std::int32_t, std::int32_t, std::int32_t> expected;
  };
  // The first two expected numbers are the sums of the pass and rush ratings: 5 + 8 + 2 = 15 and 4
  // + 4 + 9 = 17. An empty list gives 0 for all three numbers.
  const Case cases[] = {
      {{{5, 4}, {8, 4}, {2, 9}}, {15, 17, 1}}, {{{9, 4}}, {9, 4, 2}}, {{}, {0, 0, 0}}, {{{3, 3}, {4, 3}}, {7, 6, 1}}, {{{10, 11}}, {10, 11, 0}}};
  for (const auto& c : cases) {
    std::vector<FormationViewModelPtr> formations;
    for (const auto& [pass, rush] : c.passRush) {
      auto formation = std::make_shared<FormationViewModel>();
      formation->passRating = pass;
      formation->rushRating = rush;
      formations.push_back(formation);
    }
    EXPECT_EQ(FormationViewModelExtensions::GetBoundaries(formations), c.expected) << formations.size();
  }
}

TEST_F(MapperFixture, PresetsMapWithTheirOwnLimitsAndAMissingEntryFails) {
  const auto pairs = Collect({Pair(1, P::QB, 70), Pair(21, P::WR, 80), Pair(22, P::WR, 90), Pair(50, P::CB, 66)});
  auto preset = std::make_shared<OffenseTactics>();
  preset->id = 31;
  preset->franchiseId = kFranchise;
  preset->name = "Air";
  preset->focus = 70;
  preset->attitude = Attitude::Balanced;
  preset->qbStyle = QBStyle::GameManager;
  preset->formations = std::vector<std::int32_t>{2};
  // A full copy with another id, so the two presets differ just in the limits handed to the
  // mapper.
  auto other = std::make_shared<OffenseTactics>(*preset);
  other->id = 32;
  const auto presets = std::make_shared<std::vector<OffenseTacticsPtr>>(std::vector<OffenseTacticsPtr>{preset, other});
  const auto content = List({Make(2, {{P::QB, 1}, {P::WR, 1}}, "Pro")});
  auto mapper = OffenseMapper();

  // The limits are keyed by preset id. Preset 31 has a WR limit of 1, yet both WRs are starters,
  // because without a line-up both have depth 0.
  const auto models = mapper->MapMany(presets, content, pairs, nullptr, {{31, {{P::QB, 1}, {P::WR, 1}}}, {32, {{P::QB, 1}, {P::WR, 2}}}});
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0]->id, 31);
  EXPECT_EQ(models[0]->name, "Air");
  EXPECT_EQ(models[0]->focus, 70);
  EXPECT_EQ(models[0]->qbStyle, QBStyle::GameManager);
  EXPECT_EQ(Rows(models[0]->lineup, P::WR), (std::vector<Row>{{21, 0, true}, {22, 0, true}}));
  EXPECT_FALSE(models[0]->lineup.contains(P::CB)) << "offense limits name only offensive positions";
  ASSERT_EQ(models[0]->formations.size(), 1u);
  EXPECT_EQ(models[0]->formations[0]->slotIndex, 0);
  // The formation fields one WR, so the second, rated 90, is left out: (70 + 80) / 2 = 75.
  EXPECT_DOUBLE_EQ(models[0]->formations[0]->overall, 75.0) << "QB 70 and the first WR 80";

  // There are no limits for preset 32. The whole call fails, and the preset that could be mapped
  // is not returned on its own.
  EXPECT_THROW(mapper->MapMany(presets, content, pairs, nullptr, {{31, {{P::QB, 1}, {P::WR, 1}}}}), Engine::KeyNotFoundException);
  // Without content, players and limits the mapper fills the preset's own values and leaves
  // formations and line-up empty.
  const auto bare = mapper->MapSingle(*preset);
  EXPECT_EQ(bare->name, "Air");
  EXPECT_TRUE(bare->formations.empty());
  EXPECT_TRUE(bare->lineup.empty());
}

// ---- presenter bases -----------------------------------------------------------------------------

class ITacticsTestView : public virtual Orvex::Presentation::IView {};

// Adds nothing to the loading itself; it makes the base class usable in a test and gives a way to
// run it through the error policy.
class TestOffensePresenter final : public BaseOffenseTacticsPresenter<ITacticsTestView> {
 public:
  using BaseOffenseTacticsPresenter::BaseOffenseTacticsPresenter;
  // The closing presenters run the bases through the policy.
  Engine::Task<OffenseTacticsViewModelPtr> LoadActive(bool& failed) {
    // A failure ends in the second callback and sets the flag. The flag is captured by reference,
    // so it must live until the task has completed.
    return ExecuteAsync(GetActiveAsync(), [](const OffenseTacticsViewModelPtr&) {}, [&failed](std::exception_ptr) { failed = true; });
  }
};

class PresenterBaseTest : public MapperFixture {
 protected:
  PresenterBaseTest() {
    // One formation, which every preset made by SetPresets uses. The line-up fake keeps its
    // default null value, so the presenters also run without a line-up.
    formations->answer.value = List({Make(2, {{P::QB, 1}}, "Pro")});
    // The base fixture is complete by now, so Collect can already fill the card collection, and
    // OffenseMapper below can resolve the player mapper.
    players->answer.value = Collect({Pair(1, P::QB, 70)});
    presenter = std::make_shared<TestOffensePresenter>(Orvex::Core::MessageBus::Default(), limits, ids, players, lineup, franchise, formations,
                                                       presets, OffenseMapper());
  }
  void SetPresets(std::vector<std::int64_t> presetIds) {
    auto list = std::make_shared<std::vector<OffenseTacticsPtr>>();
    // Limits of the presets set before are dropped, so each preset list comes with exactly the
    // limits that belong to it.
    limits->answer.value.clear();
    for (const auto id : presetIds) {
      auto preset = std::make_shared<OffenseTactics>();
      preset->id = id;
      preset->formations = std::vector<std::int32_t>{2};
      list->push_back(preset);
      // The QB limit is the last digit of the id, so the presets can be told apart by their
      // limits: 30 has 0, 31 has 1, 35 has 5.
      limits->answer.value[id] = {{P::QB, static_cast<std::int32_t>(id % 10)}};
    }
    presets->answer.value = list;
  }
  // Affects calls made from now on. Calls already held are answered by ReleaseAll and not by
  // opening the gate.
  void Gate(bool gated) {
    ids->answer.gated = presets->answer.gated = formations->answer.gated = players->answer.gated = lineup->answer.gated =
        limits->answer.gated = gated;
  }
  void ReleaseAll() {
    // Fakes that hold no call are released too, which does nothing, so the same helper serves
    // loads that do not ask for the active ids.
    ids->answer.Release();
    presets->answer.Release();
    formations->answer.Release();
    players->answer.Release();
    lineup->answer.Release();
    limits->answer.Release();
  }

  std::shared_ptr<FakeActiveIds> ids = std::make_shared<FakeActiveIds>();
  std::shared_ptr<FakeOffensePresets> presets = std::make_shared<FakeOffensePresets>();
  std::shared_ptr<FakeOffenseFormations> formations = std::make_shared<FakeOffenseFormations>();
  std::shared_ptr<FakeOwnedByFranchise> players = std::make_shared<FakeOwnedByFranchise>();
  std::shared_ptr<FakeLineup> lineup = std::make_shared<FakeLineup>();
  std::shared_ptr<FakeOffenseLimits> limits = std::make_shared<FakeOffenseLimits>();
  std::shared_ptr<TestOffensePresenter> presenter;
};

TEST_F(PresenterBaseTest, AllPresetsAreLoadedTogetherAndPaddedToThree) {
  struct Case {
    std::vector<std::int64_t> presets;
    std::vector<std::int64_t> expected;  // 0: an empty entry
  };
  // Short lists are filled up to three entries, but a longer list is not cut: five presets stay
  // five.
  const Case cases[] = {{{}, {0, 0, 0}}, {{31}, {31, 0, 0}}, {{31, 32}, {31, 32, 0}}, {{31, 32, 33, 34, 35}, {31, 32, 33, 34, 35}}};
  for (const auto& c : cases) {
    SetPresets(c.presets);
    Gate(true);
    auto task = presenter->GetAllAsync();
    // Checked while the answers are held. A loader that awaited one read before starting the next
    // would have recorded fewer than four inputs here.
    EXPECT_EQ(presets->inputs.size() + players->inputs.size() + lineup->inputs.size() + limits->inputs.size(), 4u) << "started together";
    EXPECT_EQ(formations->answer.calls, 1);
    EXPECT_FALSE(task.IsCompleted());
    ReleaseAll();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
    std::vector<std::int64_t> got;
    // An empty entry is a null model and is written as 0, an id that none of the presets has.
    for (const auto& model : task.Result()) got.push_back(model ? model->id : 0);
    EXPECT_EQ(got, c.expected);
    for (const auto* inputs : {&presets->inputs, &players->inputs, &lineup->inputs, &limits->inputs})
      EXPECT_EQ(*inputs, std::vector<std::int64_t>{kFranchise});
    // The fakes record across the loop, so without clearing them the second case would count eight
    // inputs instead of four.
    presets->inputs.clear();
    players->inputs.clear();
    lineup->inputs.clear();
    limits->inputs.clear();
    formations->answer.calls = 0;
  }
}

TEST_F(PresenterBaseTest, TheActivePresetMapsWithItsOwnLimitsAndAnUnknownIdFailsThroughThePolicy) {
  // The active preset is the second one and the defense id is 30. Taking the first preset, or the
  // wrong one of the two active ids, would therefore give another id and another limit.
  SetPresets({30, 31});
  ids->answer.value = std::make_shared<ActiveTactics>();
  ids->answer.value->offenseTacticsId = 31;
  ids->answer.value->defenseTacticsId = 30;
  Gate(true);
  auto task = presenter->GetActiveAsync();
  EXPECT_EQ(ids->inputs.size() + presets->inputs.size() + players->inputs.size() + lineup->inputs.size() + limits->inputs.size(), 5u);
  EXPECT_EQ(formations->answer.calls, 1);
  ReleaseAll();
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
  EXPECT_EQ(task.Result()->id, 31);
  EXPECT_EQ(Rows(task.Result()->lineup, P::QB), (std::vector<Row>{{1, 0, true}})) << "31's own limit QB 1 (30's would be 0)";

  // From here on the reads answer at once, so the results can be checked right after the calls.
  Gate(false);
  ids->answer.value->offenseTacticsId = 99;
  EXPECT_EQ(FailureOf(presenter->GetActiveAsync()), "invalid operation");
  // The same failure seen in two ways: the base method returns a faulted task, while the policy
  // catches the failure, calls the handler and lets its own task complete successfully.
  bool failed = false;
  // Must exist before the call, since the failure is logged while the load runs.
  Engine::ConsoleCapture capture;
  auto policed = presenter->LoadActive(failed);
  EXPECT_TRUE(policed.IsCompletedSuccessfully());
  EXPECT_TRUE(failed);
  // Satisfied by a text of either log type, so the test does not fix which of the two the policy
  // uses.
  EXPECT_FALSE(capture.Texts(Engine::LogType::Exception).empty() && capture.Texts(Engine::LogType::Error).empty()) << "logged";
}

// ---- views -----------------------------------------------------------------------------------------

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Replaces the slot's appearance with a counter, so a test sees how often the view asked for it
// without running an animation.
class CountingSlot final : public TacticsFormationView {
 public:
  void Appear() override { ++appeared; }
  int appeared = 0;
};
class TestTacticsView final : public BaseTacticsView<OffenseTacticsViewModel> {};

// A formation in a given slot; -1 marks one that the preset does not use.
FormationViewModelPtr Used(std::int32_t id, std::int32_t slot) {
  auto formation = std::make_shared<FormationViewModel>();
  formation->id = id;
  formation->slotIndex = slot;
  return formation;
}
OffenseTacticsViewModelPtr WithFormations(std::vector<FormationViewModelPtr> formations) {
  auto model = std::make_shared<OffenseTacticsViewModel>();
  model->formations = std::move(formations);
  return model;
}

TEST(TacticsViews, OnlyFormationsNewlyUsedAfterTheFirstLoadAppearAndTapsNameTheirSlot) {
  Engine::Testing::EngineHarness engine;
  auto root = Ui("Editor");
  // The view must have its slots before it wakes, so the root is activated after they are added.
  root->SetActive(false);
  auto view = root->AddComponent<TestTacticsView>();
  std::vector<std::shared_ptr<CountingSlot>> slots;
  for (int i = 0; i < 4; ++i) {
    slots.push_back(Ui("Slot" + std::to_string(i), root.get())->AddComponent<CountingSlot>());
    view->_formationViews.push_back(slots.back().get());
  }
  root->SetActive(true);
  std::vector<std::int32_t> pressed;
  view->AddOnFormationPressed([&](std::int32_t slot) { pressed.push_back(slot); });
  // The reported number is the slot's place in the view's list: the third slot reports 2, although
  // no data has been loaded yet.
  slots[2]->Select();
  EXPECT_EQ(pressed, std::vector<std::int32_t>{2});

  const auto appeared = [&] {
    std::vector<int> counts;
    for (const auto& slot : slots) counts.push_back(slot->appeared);
    return counts;
  };
  view->DidLoadData(WithFormations({Used(1, 0), Used(5, 1), Used(9, -1), Used(7, 2)}));
  EXPECT_EQ(appeared(), (std::vector<int>{0, 0, 0, 0})) << "the first load plays none";
  EXPECT_EQ(slots[1]->formation()->id, 5);
  EXPECT_EQ(slots[3]->formation(), nullptr) << "no formation with slot 3";

  // Formation 12 was not used before and appears. Formation 7 was in use already and stays quiet,
  // and 9, which was unused before, is now gone.
  view->DidLoadData(WithFormations({Used(1, 0), Used(5, 1), Used(7, 2), Used(12, 3)}));
  EXPECT_EQ(appeared(), (std::vector<int>{0, 0, 0, 1})) << "formation 12 became used in slot 3";
  EXPECT_EQ(slots[3]->formation()->id, 12);
  // All four slots now show another formation than before, but all four formations were in use
  // already. The comparison is by formation and not by slot, so nothing appears.
  view->DidLoadData(WithFormations({Used(5, 0), Used(1, 1), Used(12, 2), Used(7, 3)}));
  EXPECT_EQ(appeared(), (std::vector<int>{0, 0, 0, 1})) << "reordering plays none";
  EXPECT_EQ(view->tactics->formations[0]->id, 5);
}

class RecordingSpot final : public Orvex::UI::UIComponent {};
// Records which spots were configured and lets each spot's own rectangle be moved, so placing and
// configuring can be checked apart.
class TestDrawing final : public BaseFormationsView<RecordingSpot> {
 public:
  std::vector<std::pair<Position, std::int32_t>> configured;

 protected:
  void ConfigurePosition(Platoon, Position position, std::int32_t index) override { configured.emplace_back(position, index); }
  Engine::RectTransform* GetPositionRectTransform(RecordingSpot& view) override { return &view.rectTransform(); }
};

TEST(TacticsViews, ADrawingPlacesSpotsByFractionAndSendsSpareElementsHome) {
  Engine::Testing::EngineHarness engine;
  auto root = Ui("Drawing");
  Engine::RectTransform::Of(root.get())->SetSizeDelta({400, 300});
  auto view = root->AddComponent<TestDrawing>();
  std::vector<std::shared_ptr<RecordingSpot>> spots;
  for (int i = 0; i < 3; ++i) {
    spots.push_back(Ui("Spot" + std::to_string(i), root.get())->AddComponent<RecordingSpot>());
    view->_positions.push_back(spots.back().get());
  }
  // Moved away from the origin first; otherwise the later check for 0 could not show that the view
  // put the spare spot back.
  spots[2]->rectTransform().SetAnchoredPosition({40, 40});
  auto definition = std::make_shared<FormationDefinition>();
  definition->platoon = Platoon::Offense;
  // Two positions for three spots. The fractions are taken of the 400 by 300 drawing: 0.25 × 400 =
  // 100, 0.5 × 300 = 150 and 1.0 × 400 = 400.
  definition->positions = {{{0.25f, 0.5f}, P::QB}, {{1.0f, 0.0f}, P::WR}};
  view->Configure(definition, false);
  EXPECT_FLOAT_EQ(spots[0]->rectTransform().anchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(spots[0]->rectTransform().anchoredPosition().y, 150);
  EXPECT_FLOAT_EQ(spots[1]->rectTransform().anchoredPosition().x, 400);
  EXPECT_EQ(spots[2]->rectTransform().anchoredPosition().x, 0);
  EXPECT_EQ(spots[2]->rectTransform().anchoredPosition().y, 0);
  EXPECT_EQ(view->configured, (std::vector<std::pair<Position, std::int32_t>>{{P::QB, 0}, {P::WR, 1}})) << "the spare one unconfigured";
}

using PresetCell = BaseTacticsPresetSelectCollectionViewCell<OffenseTacticsViewModel>;
// Provides no cells: the test calls the selection handler directly and needs no bound rows.
class TestPresetList final : public TacticsPresetSelectCollectionView<OffenseTacticsViewModel> {
 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath&) override { return nullptr; }
};

struct PresetRow {
  // The badge asks for its own presenter on injection; none is registered here.
  Engine::ConsoleCapture quiet;
  // The cell stays inactive until its buttons, indicator and badge are set, because it must find
  // them when it wakes.
  PresetRow() : root(Ui("Row")) {
    root->SetActive(false);
    cell = root->AddComponent<PresetCell>();
    // The order fixes the indices used by the tests: 0 is select, 1 is rename, 2 is edit.
    for (auto* slot : {&cell->_selectButton, &cell->_renameButton, &cell->_editButton}) {
      auto object = Ui("Button", root.get());
      auto button = object->AddComponent<UI::BaseButton>();
      // The group that Busy reads: a loading button is recognised by its hidden content.
      button->_contentCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
      button->_styles = {UI::BaseButton::StyleData{}};
      *slot = button.get();
      buttons.push_back(button);
    }
    cell->_activeIndicator = Ui("Active", root.get())->AddComponent<Engine::CanvasGroup>().get();
    badge = Ui("Badge", root.get())->AddComponent<Orvex::UI::TaskNotificationIndicatorView>();
    cell->_taskIndicator = badge.get();
    root->SetActive(true);
  }
  // True when the content of all three buttons is hidden. One visible button is enough for false,
  // so false does not say that none of them is busy.
  bool Busy() const {
    for (const auto& button : buttons)
      if (button->contentCanvasGroup()->alpha() != 0) return false;
    return true;
  }
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<PresetCell> cell;
  std::vector<std::shared_ptr<UI::BaseButton>> buttons;
  std::shared_ptr<Orvex::UI::TaskNotificationIndicatorView> badge;
};

// Always five formations, with the first ones in slots from 0 upwards: with 2 used the slots are
// 0, 1, -1, -1, -1.
OffenseTacticsViewModelPtr PresetUsing(std::int64_t id, int used) {
  std::vector<FormationViewModelPtr> formations;
  for (int i = 0; i < 5; ++i) formations.push_back(Used(i + 1, i < used ? i : -1));
  auto model = WithFormations(formations);
  model->id = id;
  return model;
}

TEST(TacticsViews, PresetRowsShowActiveLoadingAndMissingFormations) {
  Engine::Testing::EngineHarness engine;
  auto& c = Orvex::Core::DependencyContainer::Instance();
  // Clears what an earlier test registered; this test uses no fixture and has to prepare the
  // shared container itself.
  c.ClearAll();
  c.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
  PresetRow row;
  const Orvex::CollectionView::IndexPath path{};

  row.cell->Configure({false, PresetUsing(31, 2)}, path, false, false);
  EXPECT_TRUE(row.badge->GetGameObject()->ActiveSelf()) << "two used formations: the badge";
  EXPECT_TRUE(row.buttons[0]->interactable());
  EXPECT_EQ(row.cell->_activeIndicator->alpha(), 0);
  EXPECT_FALSE(row.Busy());

  // The same row is configured a second time, so this also checks that the badge, the indicator
  // and the buttons of a reused cell are put into the new state.
  row.cell->Configure({true, PresetUsing(31, 4)}, path, true, false);
  EXPECT_FALSE(row.badge->GetGameObject()->ActiveSelf()) << "four: none";
  EXPECT_FALSE(row.buttons[0]->interactable()) << "the active preset cannot be selected";
  EXPECT_EQ(row.cell->_activeIndicator->alpha(), 1);
  EXPECT_TRUE(row.Busy()) << "loading: all three busy";

  std::vector<std::string> raised;
  row.cell->onEditPreset = [&](OffenseTacticsViewModelPtr p) { raised.push_back("edit " + std::to_string(p->id)); };
  row.cell->onRenamePreset = [&](OffenseTacticsViewModelPtr p) { raised.push_back("rename " + std::to_string(p->id)); };
  // Raises the event directly, so the callbacks are checked even though the buttons are still in
  // the loading state.
  row.buttons[2]->onClick.Raise();
  row.buttons[1]->onClick.Raise();
  row.buttons[0]->onClick.Raise();  // no select callback set: nothing
  EXPECT_EQ(raised, (std::vector<std::string>{"edit 31", "rename 31"}));
  c.ClearAll();
}

TEST(TacticsViews, ATapOnTheActiveRowIsIgnoredAPresetSelectsAnEmptyRowAsksToCreate) {
  Engine::Testing::EngineHarness engine;
  auto root = Ui("List");
  auto list = root->AddComponent<TestPresetList>();
  const auto active = PresetUsing(30, 4), other = PresetUsing(31, 4);
  // One row of each kind: the active preset, another preset and an empty entry. The null preset is
  // what makes a row ask to create one.
  list->SetDataSource(std::make_shared<std::vector<TacticsPresetEntry<OffenseTacticsViewModel>>>(
      std::vector<TacticsPresetEntry<OffenseTacticsViewModel>>{{true, active}, {false, other}, {false, nullptr}}));
  std::vector<std::string> raised;
  list->onSelectPreset = [&](OffenseTacticsViewModelPtr p) { raised.push_back("select " + std::to_string(p->id)); };
  list->onCreatePreset = [&] { raised.push_back("create"); };
  PresetRow row;
  // The same unconfigured cell is passed for all three rows, so the outcome must come from the
  // index path and the data source, not from the cell.
  for (int r = 0; r < 3; ++r)
    list->HandleSelection(*row.cell, Orvex::CollectionView::IndexPath{.section = 0, .row = r, .index = r,
                                                                       .type = Orvex::CollectionView::UICollectionViewCellType::Cell});
  EXPECT_EQ(raised, (std::vector<std::string>{"select 31", "create"}));
}

// ---- registrators and the line-up listener --------------------------------------------------------

class RecordingLineup final : public Players::IUserLineup {
 public:
  // Keeps every line-up it is given, so a test can tell one rebuild from several and see that a
  // failed one sets nothing.
  void SetLineup(std::vector<Players::UserPlayerViewModelPtr> players) override { sets.push_back(std::move(players)); }
  Players::UserPlayerViewModelPtr GetUpgradeFor(const Players::PlayerViewModel&) const override { return nullptr; }
  std::vector<std::vector<Players::UserPlayerViewModelPtr>> sets;
};

TEST_F(MapperFixture, TheRegistratorsMapperScopesAndAPositionChangeRebuildsTheUserLineup) {
  auto& c = Orvex::Core::DependencyContainer::Instance();
  auto lineup = std::make_shared<RecordingLineup>();
  c.RegisterSingleton<Players::IUserLineup>(lineup);
  // The line-up and its handler are not part of the fixture and are registered here, before the
  // message handlers that rebuild the line-up are set up.
  c.Register<Players::UserLineupMapHandler, Players::UserLineupMapHandler>(Orvex::Core::DependencyScope::PerResolve);
  VNTPlaybookPresentationDependencyRegistrator().Register(c);
  // Two resolves are compared by pointer: different instances show the per-resolve scope, equal
  // ones the shared scope.
  EXPECT_NE(Get<IOffenseTacticsViewModelMapper>(), Get<IOffenseTacticsViewModelMapper>()) << "per resolve";
  EXPECT_NE(Get<IDefenseTacticsViewModelMapper>(), Get<IDefenseTacticsViewModelMapper>()) << "per resolve";
  EXPECT_EQ(Get<IFormationViewModelMapper>(), Get<IFormationViewModelMapper>()) << "one for every screen";
  EXPECT_NE(Get<ITacticsFormationSelectPresenter>(), Get<ITacticsFormationSelectPresenter>());

  VNTPlaybookPresentationScriptableActionHandlerRegistrator().RegisterHandlers(c);
  // Player 2 is in the collection and must not reach the line-up, so one player is expected in the
  // set.
  owned->answer.value = Collect({Pair(1, P::QB, 70), Pair(2, P::WR, 70, L::Collection)});
  Orvex::Core::MessageBus::Default()->Publish(LineupPositionChangedMessage{});
  ASSERT_EQ(lineup->sets.size(), 1u) << "no playbook screen open";
  ASSERT_EQ(lineup->sets[0].size(), 1u);
  EXPECT_EQ(lineup->sets[0][0]->id, 1);

  // A failing read must stay inside the listener: publishing does not throw, and no empty line-up
  // replaces the previous one.
  owned->answer.failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
  Engine::ConsoleCapture capture;
  EXPECT_NO_THROW(Orvex::Core::MessageBus::Default()->Publish(LineupPositionChangedMessage{}));
  EXPECT_EQ(lineup->sets.size(), 1u) << "the previous line-up stays";
  EXPECT_FALSE(capture.Texts(Engine::LogType::Error).empty()) << "the failure is logged";
}

// ---- the line-up tile -------------------------------------------------------------------------------

class RecordingTileView final : public ILineupTileView {
 public:
  std::shared_ptr<Orvex::UI::UITaskNotificationIdentifier> rosterUpgradeTaskNotificationIdentifier() const override { return identifier; }
  void DidLoadData(std::shared_ptr<Account::UserStrengthViewModel> strength, std::vector<Players::UserPlayerViewModelPtr> list) override {
    shownStrength = strength;
    // Holds the ids of the latest load, while upgrades and loads below build up over the whole
    // test.
    players.clear();
    for (const auto& p : list) players.push_back(p->id);
    ++loads;
  }
  void SetBestPlayerForPlatoon(Players::Platoon platoon, Players::UserPlayerViewModelPtr player) override {
    // A missing player is stored as 0, so "set to nobody" differs from a platoon that was never
    // reported and has no entry.
    best[platoon] = player ? player->id : 0;
  }
  void SetInjuryStatusEnabled(bool isEnabled) override { injured = isEnabled; }
  void SetRosterUpgradesAvailable(std::int32_t count) override { upgrades.push_back(count); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failures; }

  // The presenter compares task notifications with this identifier; the message tests use the same
  // text to be recognised.
  std::shared_ptr<Orvex::UI::UITaskNotificationIdentifier> identifier =
      std::make_shared<Orvex::UI::UITaskNotificationIdentifier>("RosterUpgrade");
  std::shared_ptr<Account::UserStrengthViewModel> shownStrength;
  std::vector<std::int64_t> players;
  std::map<Players::Platoon, std::int64_t> best;
  // Empty until the presenter reports a value, so a marker never set does not pass for false.
  std::optional<bool> injured;
  std::vector<std::int32_t> upgrades;
  int loads = 0, failures = 0;
};

class LineupTileTest : public MapperFixture {
 protected:
  LineupTileTest() {
    presenter = std::make_shared<LineupTilePresenter>(Orvex::Core::MessageBus::Default(), owned, Get<Players::IUserPlayerViewModelMapper>(),
                                                      strength);
    presenter->Bind(view);
  }
  // The default message bus outlives the test, so the presenter must stop listening before the
  // fixture is taken down. One test unbinds itself as well, so there Unbind runs twice.
  ~LineupTileTest() override { presenter->Unbind(); }
  void Load() {
    auto task = presenter->LoadDataAsync();
    // The owned players are not gated, so the load finishes within the call. Completion is all
    // that is asserted, because tests also load with a failing read.
    ASSERT_TRUE(task.IsCompleted());
  }
  std::shared_ptr<RecordingTileView> view = std::make_shared<RecordingTileView>();
  std::shared_ptr<LineupTilePresenter> presenter;
};

TEST_F(LineupTileTest, UpgradesBestPlayersAndTheInjuryMarker) {
  using Pl = Players::Platoon;
  // Collection players out-rate the roster at WR and CB; one of them is injured.
  owned->answer.value = Collect({Pair(1, P::WR, 70), Pair(2, P::WR, 72), Pair(3, P::CB, 60), Pair(4, P::QB, 75), Pair(5, P::K, 65),
                                 Pair(6, P::WR, 75), Pair(11, P::WR, 90, L::Collection), Pair(12, P::CB, 80, L::Collection, true)});
  // By rating the roster is 4 and 6 at 75, then 72, 70, 65 and 60. Collection players are not
  // shown, but 11 at 90 beats the roster WRs and 12 at 80 beats the CB at 60, which makes two
  // positions with an upgrade.
  Load();
  EXPECT_EQ(view->players, (std::vector<std::int64_t>{4, 6, 2, 1, 5, 3})) << "rating, then position order: QB before WR at 75";
  EXPECT_EQ(view->best, (std::map<Pl, std::int64_t>{{Pl::Offense, 4}, {Pl::Defense, 3}, {Pl::Special, 5}}));
  EXPECT_EQ(view->injured, true) << "a collection player counts";
  EXPECT_EQ(view->upgrades, std::vector<std::int32_t>{2}) << "WR, WR and CB: two positions";
  EXPECT_EQ(view->shownStrength, strength->current());

  owned->answer.value = Collect({Pair(1, P::WR, 70), Pair(3, P::CB, 60)});
  // Without collection players there is nothing to upgrade to and nobody injured; both values must
  // be reported again so that the earlier ones do not remain.
  Load();
  EXPECT_EQ(view->upgrades.back(), 0);
  EXPECT_EQ(view->injured, false);
  EXPECT_EQ(view->best.at(Pl::Special), 0) << "no special-teams roster player";

  owned->answer.failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
  // Keeps the expected failure's log texts out of the test's console.
  Engine::ConsoleCapture capture;
  Load();
  EXPECT_EQ(view->failures, 1);
}

TEST_F(LineupTileTest, TaskNotificationsLineupMessagesAndStrengthUpdates) {
  using Pl = Players::Platoon;
  // Player 6 is listed before 4 at the same rating. The two ways of refreshing break this tie
  // differently, which lets the test tell them apart.
  owned->answer.value = Collect({Pair(6, P::WR, 75), Pair(4, P::QB, 75), Pair(3, P::CB, 60), Pair(11, P::WR, 90, L::Collection)});
  Load();
  EXPECT_EQ(view->best.at(Pl::Offense), 4);
  // The number of reads after the first load; the checks below compare with it to see whether a
  // message caused a new read.
  const int reads = owned->answer.calls;
  auto* bus = Orvex::Core::MessageBus::Default().get();

  Orvex::UI::TaskNotificationCreatedMessage otherCreated;
  otherCreated.taskNotification.identifier = "Training";
  bus->Publish(otherCreated);
  Orvex::UI::TaskNotificationDeletedMessage otherDeleted;
  otherDeleted.taskNotification.identifier = "Training";
  bus->Publish(otherDeleted);
  EXPECT_EQ(owned->answer.calls, reads);
  EXPECT_EQ(view->upgrades, std::vector<std::int32_t>{1}) << "other identifiers: nothing";

  Orvex::UI::TaskNotificationDeletedMessage deleted;
  deleted.taskNotification.identifier = "RosterUpgrade";
  // The matching deletion sets the count to 0 directly, without reading the players again.
  bus->Publish(deleted);
  EXPECT_EQ(view->upgrades, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(owned->answer.calls, reads) << "no reload";

  Orvex::UI::TaskNotificationCreatedMessage created;
  created.taskNotification.identifier = "RosterUpgrade";
  // The matching creation reads the players once more and shows them in the order 6, 4, so the
  // best offensive player changes from 4 to 6.
  bus->Publish(created);
  EXPECT_EQ(owned->answer.calls, reads + 1);
  EXPECT_EQ(view->players, (std::vector<std::int64_t>{6, 4, 3})) << "by rating only: the roster order breaks the tie";
  EXPECT_EQ(view->best.at(Pl::Offense), 6);

  owned->answer.failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
  {
    Engine::ConsoleCapture capture;
    bus->Publish(created);
    EXPECT_FALSE(capture.Texts(Engine::LogType::Error).empty()) << "the direct refresh logs its failure";
  }
  EXPECT_EQ(view->failures, 0) << "and leaves the tile as it was";
  // The read works again, otherwise the three loads counted next would fail.
  owned->answer.failure = nullptr;

  // Two line-up messages and one strength update each cause a full load, which makes the three
  // more that are expected.
  const int loads = view->loads;
  bus->Publish(LineupChangedMessage{});
  bus->Publish(LineupPositionChangedMessage{});
  strength->UpdateStrength(80);
  EXPECT_EQ(view->loads, loads + 3);

  presenter->Unbind();
  // Published after Unbind through both sources, the strength variable and the bus, so a
  // subscription left on either would raise the count.
  strength->UpdateStrength(81);
  bus->Publish(LineupChangedMessage{});
  EXPECT_EQ(view->loads, loads + 3) << "unbound: nothing";
}

// Records the requested state by name instead of restyling the tile, so the test needs no style
// objects.
class TestTileView final : public LineupTileView {
 public:
  void SetTileToDefaultState() override { styles.push_back("Default"); }
  void SetTileToClaimableState() override { styles.push_back("Highlighted"); }
  std::vector<std::string> styles;
};

TEST(LineupTileViews, TheUpgradeIndicatorStyleTextAndInjuryMarker) {
  Engine::Testing::EngineHarness engine;
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  // Fixes the language, because the expected texts are English and would otherwise depend on the
  // default locale.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  auto root = Ui("Tile");
  // Inactive while wired: hiding the upgrade indicator happens on wake, and the view needs its
  // canvas group by then.
  root->SetActive(false);
  auto view = root->AddComponent<TestTileView>();
  view->_upgradeIndicatorCanvasGroup = Ui("Upgrade", root.get())->AddComponent<Engine::CanvasGroup>().get();
  view->_injuryContainerCanvasGroup = Ui("Injury", root.get())->AddComponent<Engine::CanvasGroup>().get();
  view->_tileStatusTextView = Ui("Status", root.get())->AddComponent<Orvex::UI::UITextView>();
  view->_upgradesAvailableLocalizedString = Engine::LocalizedString("Playbook", "Lineup_UpgradesAvailable");
  root->SetActive(true);
  EXPECT_EQ(view->_upgradeIndicatorCanvasGroup->alpha(), 0) << "hidden on wake";

  view->SetRosterUpgradesAvailable(2);
  EXPECT_EQ(view->_upgradeIndicatorCanvasGroup->alpha(), 1);
  EXPECT_EQ(view->styles.back(), "Highlighted");
  EXPECT_EQ(view->_tileStatusTextView->text(), "2 upgrades available");
  // A count of 0 hides the indicator and goes back to the default style, but the status text is
  // still written and reads "0 upgrades available".
  view->SetRosterUpgradesAvailable(0);
  EXPECT_EQ(view->_upgradeIndicatorCanvasGroup->alpha(), 0);
  EXPECT_EQ(view->styles.back(), "Default");
  EXPECT_EQ(view->_tileStatusTextView->text(), "0 upgrades available");

  view->SetInjuryStatusEnabled(true);
  EXPECT_EQ(view->_injuryContainerCanvasGroup->alpha(), 1) << "at once";
  view->SetInjuryStatusEnabled(false);
  EXPECT_EQ(view->_injuryContainerCanvasGroup->alpha(), 0);
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Playbook
