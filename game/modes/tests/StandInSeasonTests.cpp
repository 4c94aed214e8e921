// The season modes against the stand-in's own routes and data set: the ready player's running
// quick-game season with two pending opponents of its league and three played matches, no
// weekend-league season, the claim refused before the end and granting after it, and what the
// season-mode consumables do there.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes::Testing {
namespace {

class StandInSeasonTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    own = OwnFranchiseId();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with
    // franchise 0.
    ASSERT_NE(own, 0);
    SetFranchise(own);
    // Microseconds are cut to whole seconds, the unit the season timestamps use.
    SetServerNow(Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000);
    // Cleared last, so requests made during set-up do not enter the counts that a test checks.
    server.ClearRecord();
  }
  // The result is indexed by mode: entry 0 is the quick game, entry 1 the weekend league.
  std::vector<SeasonWithSettings> Seasons() {
    const std::int64_t franchiseId = own;
    return Result(Get<ISeasonGetAllAction>()->ProcessAsync(franchiseId));
  }
  std::int64_t own = 0;
};

TEST_F(StandInSeasonTest, TheReadyPlayerPlaysAQuickGameSeasonAgainstItsLeague) {
  const auto seasons = Seasons();
  ASSERT_EQ(seasons.size(), 2u);
  ASSERT_NE(seasons[0].season, nullptr);
  EXPECT_EQ(seasons[0].season->id, 311);
  EXPECT_EQ(seasons[0].season->MatchesPlayed(), 3);
  EXPECT_EQ(seasons[0].settings->id, 20);
  EXPECT_FALSE(seasons[0].settings->startSchedule.empty());
  // A mode without a season still gives a season object, an empty one, along with its settings.
  // Callers test IsEmpty() and not for null.
  EXPECT_TRUE(seasons[1].season->IsEmpty()) << "no weekend-league season";
  EXPECT_EQ(seasons[1].settings->id, 21);

  const std::int64_t franchiseId = own;
  const auto pending = Result(Get<IFixtureGetAllPendingAction>()->ProcessAsync(franchiseId));
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0]->size(), 2u);
  // Without a season the mode's list is null. That differs from an empty list, which would mean a
  // season with no pending fixtures.
  EXPECT_EQ(pending[1], nullptr);

  FixtureGetPendingInput input(own, MatchMode::QuickGame);
  const auto opponents = Result(Get<IFixtureGetPendingOpponentAction>()->ProcessAsync(input));
  ASSERT_EQ(opponents.size(), 2u);
  for (const auto& opponent : opponents) {
    ASSERT_NE(opponent.franchise, nullptr);
    ASSERT_NE(opponent.user, nullptr);
    EXPECT_NE(opponent.franchise->id, own);
    // The user must be the owner of the very franchise it is paired with, not just some user of
    // the league.
    EXPECT_EQ(opponent.user->id, opponent.franchise->userId);
  }

  auto matches = Get<IMatchDataSource>();
  const MatchList recent = Result(matches->GetRecentAsync(own, {MatchMode::QuickGame, MatchMode::WeekendLeague}, 30));
  // The comparison includes the order, not only which matches come back.
  EXPECT_EQ(Ids(recent), (std::vector<std::int64_t>{7701, 7702, 7703}));
  EXPECT_EQ(Result(matches->GetRecentAsync(own, {MatchMode::League}, 30))->size(), 0u);
  EXPECT_EQ(Result(matches->GetByIdAsync(7702))->awayFranchiseId, own);
  // The generator's game, level after four quarters and won by the home side in overtime.
  const auto plays = Result(Get<IMatchPlayDataSource>()->GetAllAsync(7701));
  // A fatal check, because back() below needs a list that is not empty.
  ASSERT_GT(plays->size(), 120u);
  EXPECT_EQ(plays->back()->quarterNumber, 5);
  EXPECT_EQ(plays->back()->homeScore, 21);
  EXPECT_EQ(plays->back()->awayScore, 14);
  // Searching from the back finds the last play of quarter 4. Its 14:14 against the final 21:14 in
  // quarter 5 shows that all seven deciding points fell in overtime.
  const auto lastOfRegulation = std::find_if(plays->rbegin(), plays->rend(), [](const auto& play) { return play->quarterNumber == 4; });
  ASSERT_NE(lastOfRegulation, plays->rend());
  EXPECT_EQ((*lastOfRegulation)->homeScore, 14);
  EXPECT_EQ((*lastOfRegulation)->awayScore, 14);
  EXPECT_EQ(Result(Get<IMatchPlayDataSource>()->GetAllAsync(7703))->back()->quarterNumber, 4) << "only 7701 goes to overtime";
  const auto statistics = Result(Get<IMatchStatisticsDataSource>()->GetMatchStatisticsAsync({7701, 7703}));
  // Two rows per match, one for each side, so two matches give four. The own row scores 21 and the
  // row after it concedes the same 21.
  ASSERT_EQ(statistics->size(), 4u);
  EXPECT_EQ((*statistics)[0]->franchiseId, own);
  EXPECT_EQ((*statistics)[0]->points, 21);
  EXPECT_EQ((*statistics)[1]->pointsAgainst, 21);
  // An unknown id is a successful read with a null match, not a failure.
  EXPECT_EQ(Result(matches->GetByIdAsync(1)), nullptr);
}

TEST_F(StandInSeasonTest, TheClaimIsRefusedBeforeTheEndAndGrantsTheReachedRankAfterIt) {
  class Assign final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferencesAssignInput>,
                       public Orvex::Content::IUserEntityReferencesAssignAction {
   protected:
    Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferencesAssignInput) override { return Engine::CompletedTask(); }
  };
  // Registered before the claim action is fetched, so that the action can be built with it.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IUserEntityReferencesAssignAction>(std::make_shared<Assign>());
  SeasonClaimInput input(5501, own, MatchMode::QuickGame);
  EXPECT_NE(Failure(Get<ISeasonClaimAction>()->ProcessAsync(input)), "");
  // One recorded request shows that the refusal came from the server and not from a check made
  // before sending.
  EXPECT_EQ(server.RequestsTo("api/v1.6/franchises/" + std::to_string(own) + "/seasons/311/claim").size(), 1u);

  const std::int64_t after = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000 + 7 * 86400;
  server.SetServerTime(after);
  SetServerNow(after);
  // Parses the economy anew on each call, so calls before and after the claim can be compared. It
  // gives -1 when currency 1 is not held at all.
  const auto coins = [&] {
    const auto economy = nlohmann::json::parse(server.Economy("ready-player"));
    for (const auto& held : economy["balances"])
      if (held.value("currencyId", 0) == 1) return held.value("amount", std::int64_t{0});
    return std::int64_t{-1};
  };
  const std::int64_t coinsBefore = coins();
  const SeasonClaimOutput claimed = Result(Get<ISeasonClaimAction>()->ProcessAsync(input));
  EXPECT_EQ(claimed.claimed.season->id, 311);
  ASSERT_EQ(claimed.grants->size(), 2u) << "six points reach the second rank: a coin stack and a fixture ticket";
  EXPECT_EQ((*claimed.grants)[1]->entity->typeId, 15);
  EXPECT_GT(coins(), coinsBefore) << "the coin stack the claim granted was not credited";
  // The claim itself must leave the next season and its two fixtures in the cache; nothing here
  // reads them from the server first.
  const SeasonPtr next = cache->Get<SeasonPtr>("Season/QuickGame");
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->id, 311);
  EXPECT_EQ(next->MatchesPlayed(), 0);
  EXPECT_EQ(cache->Get<FixtureList>(FixtureCachedDataSource::GetCacheKey(own, MatchMode::QuickGame))->size(), 2u);
  EXPECT_EQ(Failure(Get<ISeasonClaimAction>()->ProcessAsync(input)).empty(), false) << "the next season has not ended";
}

TEST_F(StandInSeasonTest, AnEntryTicketJoinsTheWeekendLeagueAndAReplacementBringsNewOpponents) {
  server.SetInventory("ready-player", R"({"consumables": [{"id": 650, "baseId": 16, "type": 5, "value": 4},
                                                          {"id": 651, "baseId": 15, "type": 7, "value": 2}], "nextId": 700})");
  (void)Seasons();
  Orvex::Content::UserConsumableApplyByIdInput ticket;
  ticket.ownerId = own;
  ticket.userConsumableId = 650;
  // The subject depends on the consumable: the franchise itself for the entry ticket, a pending
  // fixture's id for the replacement below.
  ticket.subjectId = own;
  (void)Result(Get<Orvex::Content::IUserConsumableApplyByIdAction>()->ProcessAsync(ticket));
  ASSERT_EQ(messages->lines.size(), 1u);
  const auto joined = Seasons();
  EXPECT_FALSE(joined[1].season->IsEmpty());
  // Settings 21 are the weekend league's, as the first test finds them in entry 1.
  EXPECT_EQ(messages->lines[0], "joined:season " + std::to_string(joined[1].season->id) + "/settings 21");
  // The season starts when the stand-in joins it, on its running clock.
  SetServerNow(joined[1].season->startTimestamp + 60);
  FixtureGetPendingInput weekend(own, MatchMode::WeekendLeague);
  const FixtureList weekendPending = Result(Get<IFixtureGetPendingAction>()->ProcessAsync(weekend));
  ASSERT_NE(weekendPending, nullptr);
  EXPECT_EQ(weekendPending->size(), 2u);

  auto fixtures = Get<IFixtureDataSource>();
  // Must be read before the replacement is applied, both to name the fixture to replace and to
  // compare with afterwards.
  const auto before = Ids(Result(fixtures->GetPendingAsync(own, MatchMode::QuickGame)));
  Orvex::Content::UserConsumableApplyByIdInput replacement;
  replacement.ownerId = own;
  replacement.userConsumableId = 651;
  replacement.subjectId = before.front();
  (void)Result(Get<Orvex::Content::IUserConsumableApplyByIdAction>()->ProcessAsync(replacement));
  const auto after = Ids(Result(fixtures->GetPendingAsync(own, MatchMode::QuickGame)));
  EXPECT_EQ(after.size(), 2u);
  // Whole lists are compared, so a single changed fixture is enough, while the count must stay at
  // two.
  EXPECT_NE(after, before) << "new fixtures, read anew";
}

}  // namespace
}  // namespace VNT::Modes::Testing
