// The schedule filters and the match interactor against the stand-in: joins of both sides, the
// upcoming and last match, the play-off projection from the standings with its write-back into the
// cached schedule, and the calls that fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/leagues/data/MatchCollection.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/tests/LeagueTestSupport.h"

namespace VNT::Leagues {
namespace {

using Orvex::Content::Testing::Rethrow;
using Testing::FranchiseJson;
using Testing::MatchJson;
using Testing::StandingJson;
using Testing::UserJson;
using Ids = std::vector<std::int64_t>;

// Leaves index and matchId at the defaults of LeagueMatch, so these matches suit only lookups by
// id, week and side.
LeagueMatchPtr Match(std::int64_t id, std::int32_t week, std::int64_t home, std::int64_t away, std::int32_t homeScore = 0,
                     std::int32_t awayScore = 0) {
  auto match = std::make_shared<LeagueMatch>();
  match->id = id;
  match->week = week;
  match->homeFranchiseId = home;
  match->awayFranchiseId = away;
  match->homeScore = homeScore;
  match->awayScore = awayScore;
  return match;
}

Ids IdsOf(const std::vector<LeagueMatchPtr>& matches) {
  Ids ids;
  for (const auto& m : matches) ids.push_back(m->id);
  return ids;
}

TEST(MatchLookups, FiltersKeepTheInputOrderAndTellPlayedMatchesByWeekAndSides) {
  // Week 18 is the edge that stays out. Week 19 counts even with both sides 0, and week 23 shows
  // that no upper limit applies.
  const std::vector<LeagueMatchPtr> playOffs{Match(1, 18, 1, 2), Match(2, 22, 1, 2), Match(3, 23, 1, 2), Match(4, 19, 0, 0)};
  // Asked for week 9, match 1 counts as played although it stands 0 to 0, and match 5 counts at 3
  // to 3. Match 2 has scores but lies in week 9 itself, and matches 3 and 4 each have a side 0.
  // That leaves 1 and 5.
  const std::vector<LeagueMatchPtr> season{Match(1, 8, 1, 2, 0, 0), Match(2, 9, 1, 2, 14, 7), Match(3, 4, 0, 2, 10, 3),
                                           Match(4, 4, 2, 0), Match(5, 3, 5, 6, 3, 3)};
  // The weeks are out of order on purpose for the checks: asking for weeks 12 and 13 must give ids
  // 1 and 3, week 13 first, because a filter does not sort.
  const std::vector<LeagueMatchPtr> weeks{Match(1, 13, 1, 2), Match(2, 11, 1, 2), Match(3, 12, 1, 2), Match(4, 11, 1, 2)};
  struct Case {
    const char* name;
    Ids got;
    Ids expected;
  };
  const Case cases[] = {
      {"play-offs are the weeks above 18", IdsOf(MatchCollection::GetPlayOff(playOffs)), {2, 3, 4}},
      {"played: before the week, both sides known, scores unread", IdsOf(MatchCollection::GetPlayedMatches(season, 9)), {1, 5}},
      {"the franchise home or away", IdsOf(MatchCollection::GetByFranchiseId(season, 2)), {1, 2, 3, 4}},
      {"one week", IdsOf(MatchCollection::GetByWeek(weeks, 11)), {2, 4}},
      {"weeks", IdsOf(MatchCollection::GetByWeeks(weeks, {12, 13})), {1, 3}},
      {"by the league match's id", IdsOf(MatchCollection::GetById(weeks, 3)), {3}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;

  // Matches 2 and 4 share week 11, so the tie goes to the one that comes first in the input.
  EXPECT_EQ(MatchCollection::GetNextMatch(weeks, 11)->id, 2) << "the first of the lowest week";
  EXPECT_EQ(MatchCollection::GetNextMatch(weeks, 7)->id, 2) << "a bye week passes on to the next week";
  EXPECT_EQ(MatchCollection::GetNextMatch(weeks, 12)->id, 3);
  // With no match in or after the week the result is null; it does not fall back to the latest
  // earlier match.
  EXPECT_EQ(MatchCollection::GetNextMatch(weeks, 14), nullptr);
  EXPECT_EQ(MatchCollection::GetNextMatch({}, 1), nullptr);
  EXPECT_EQ(weeks[0]->id, 1) << "the input is left as it was";
}

// League 12: conference 1 has franchises 11 to 17 seeded 1 to 7, conference 2 franchises 21 to 27;
// franchise 41 is seeded 9 in conference 1. Franchise n is owned by user 1000 + n.
class Interactor : public Testing::LeagueServerTest {
 protected:
  // The interactor is made last, from the sources the base set-up created. The routes for
  // franchises, users and standings are in place before a test starts, so a test only has to add
  // its schedule.
  void SetUp() override {
    LeagueServerTest::SetUp();
    nlohmann::json franchiseList = nlohmann::json::array();
    nlohmann::json userList = nlohmann::json::array();
    for (std::int64_t id : kFranchises) {
      franchiseList.push_back(FranchiseJson(id, 1000 + id));
      userList.push_back(UserJson(1000 + id));
    }
    Serve("api/v1/leagues/12/franchises", franchiseList);
    Serve("api/v1/users/filter", userList);
    ServeStandings({});
    interactor = std::make_shared<MatchInteractor>(matches, franchises, standings, users);
  }

  // Seeds by franchise; the others keep their seed of the fixture.
  void ServeStandings(std::vector<std::pair<std::int64_t, std::int32_t>> seeds) {
    // The whole table is rebuilt on each call, so overrides from an earlier call do not carry
    // over.
    nlohmann::json table = nlohmann::json::array();
    for (std::int64_t id : kFranchises) {
      // The last digit gives the seed, as in 24 to 4. Franchise 41 needs its own rule, since its
      // digit would make it a second first seed beside 11 in conference 1.
      std::int32_t seed = id == 41 ? 9 : static_cast<std::int32_t>(id % 10);
      for (auto [franchise, s] : seeds)
        if (franchise == id) seed = s;
      table.push_back(StandingJson(id, id >= 21 && id < 41 ? 2 : 1, 1, seed));
    }
    Serve("api/v1/leagues/12/standings", table);
    // Without this the cached source could go on answering with the old table. Only the standings
    // are dropped: the cached schedule, with any ids written into it, survives, and the re-seeding
    // test relies on that.
    cache->Delete("League/12/Standing");
  }
  void ServeSchedule(const nlohmann::json& schedule) { Serve("api/v1/leagues/12/scheduledmatches", schedule); }

  // (week, index, home id, away id) of each record; the sides as their franchises' ids (0: none).
  using Slot = std::tuple<std::int32_t, std::int32_t, std::int64_t, std::int64_t>;
  // The list and each record's match must not be null. A side that was not joined becomes 0, even
  // if its match holds an id, so this shows the join and not the raw schedule.
  static std::vector<Slot> Slots(const LeagueMatchParticipantsList& records) {
    std::vector<Slot> slots;
    for (const auto& r : *records)
      slots.emplace_back(r.match->week, r.match->index, r.homeFranchise ? r.homeFranchise->id : 0,
                         r.awayFranchise ? r.awayFranchise->id : 0);
    return slots;
  }
  // Reads the cached list itself and sends no request, so a call that loads the schedule of league
  // 12 has to come first. Gives null if no match has the id.
  LeagueMatchPtr Cached(std::int64_t id) {
    for (const auto& m : *cache->Get<LeagueMatchList>("League/12/LeagueMatch"))
      if (m->id == id) return m;
    return nullptr;
  }
  template <class T>
  T Run(Engine::Task<T> task) {
    // A failed task is recorded as a test failure, yet the test runs on with a default value. This
    // is why callers check a pointer with ASSERT_NE before they follow it.
    auto done = Await(std::move(task));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    return done.IsCompletedSuccessfully() ? done.Result() : T{};
  }

  // The whole play-off schedule of a league in week 19 with nothing played yet.
  static nlohmann::json OpenPlayOffs() {
    // Each id is ten times the week plus the index: 196 is week 19, index 6, and 203 is week 20,
    // index 3. The 13 matches are added by week and index, so position 5 in the bracket is 196 and
    // position 12 is 221.
    nlohmann::json schedule = nlohmann::json::array();
    for (int i = 1; i <= 6; ++i) schedule.push_back(MatchJson(190 + i, 19, i, 0, 0));
    for (int i = 1; i <= 4; ++i) schedule.push_back(MatchJson(200 + i, 20, i, 0, 0));
    for (int i = 1; i <= 2; ++i) schedule.push_back(MatchJson(210 + i, 21, i, 0, 0));
    schedule.push_back(MatchJson(221, 22, 1, 0, 0));
    return schedule;
  }

  // The order matters: the franchise and user answers are built from it, and the expected user
  // query lists its ids in the same order.
  static constexpr std::int64_t kFranchises[] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 41};
  std::shared_ptr<MatchInteractor> interactor;
};

TEST_F(Interactor, TheUpcomingAndLastMatchesOfTheRegularSeasonAndTheJoinedListByWeekThenIndex) {
  // Served out of week order, with id 3 ahead of id 6 in week 11, so the sorted results below
  // cannot come from the order of the answer.
  ServeSchedule(nlohmann::json::array({
      MatchJson(1, 4, 2, 41, 12, 17, 10, 9004),  // played
      MatchJson(2, 12, 1, 41, 13),               // unplayed
      MatchJson(3, 11, 3, 14, 41, 3, 3, 9011),   // played, 3 v 3
      MatchJson(4, 10, 1, 15, 41),
      MatchJson(5, 8, 1, 41, 0),                 // a bye with the away side 0
      MatchJson(6, 11, 1, 11, 12),
  }));
  // From week 9 on, franchise 41 plays in weeks 10, 11 and 12. The lowest is match 4, where it is
  // the away side, so the home side joined is 15 with user 1015 and seed 5.
  auto upcoming = Run(interactor->GetUpcomingMatchAsync(12, 41, 9));
  ASSERT_NE(upcoming.match, nullptr);
  EXPECT_EQ(upcoming.match->week, 10) << "no match in week 9: the next week's";
  ASSERT_NE(upcoming.homeFranchise, nullptr);
  EXPECT_EQ(upcoming.homeFranchise->id, 15);
  EXPECT_EQ(upcoming.homeUser->id, 1015);
  EXPECT_EQ(upcoming.homeStanding->seed, 5);
  EXPECT_EQ(upcoming.awayFranchise->id, 41);
  EXPECT_EQ(upcoming.awayStanding->seed, 9);
  EXPECT_EQ(Run(interactor->GetUpcomingMatchAsync(12, 41, 11)).match->id, 3) << "the week's own match, played or not";

  // Matches 1 and 3 are the played ones of 41, and week 11 beats week 4. The level score of 3 to 3
  // does not make match 3 unplayed, and match 2 in week 12 is later but has no result.
  auto last = Run(interactor->GetLastMatchAsync(12, 41));
  ASSERT_NE(last.match, nullptr);
  EXPECT_EQ(last.match->week, 11);
  EXPECT_EQ(Run(interactor->GetLastMatchAsync(12, 27)), LeagueMatchParticipants{}) << "no played match";

  auto listed = Run(interactor->GetAllMatchesWithParticipantsAsync(12, 41, std::nullopt));
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(Slots(listed), (std::vector<Slot>{{4, 2, 41, 12}, {10, 1, 15, 41}, {11, 3, 14, 41}, {12, 1, 41, 13}}))
      << "the bye is left out";
  // With no franchise given, the week alone selects: index 1 comes before index 3 although it was
  // served later.
  auto week11 = Run(interactor->GetAllMatchesWithParticipantsAsync(12, std::nullopt, 11));
  EXPECT_EQ(Slots(week11), (std::vector<Slot>{{11, 1, 11, 12}, {11, 3, 14, 41}}));
  EXPECT_EQ(IdsOf(*Run(interactor->GetAllMatchesAsync(12, 41, 11))), (Ids{3}));
}

TEST_F(Interactor, EveryJoinAsksTheUsersOnlyAfterTheFranchisesAndRepeatedCallsSendNothing) {
  ServeSchedule(nlohmann::json::array({MatchJson(1, 4, 2, 41, 12)}));
  // Forgets what was recorded so far, so the count below covers only the joined call.
  server.ClearRecord();
  auto joined = Run(interactor->GetMatchWithParticipantsAsync(12, 41, 4));
  ASSERT_NE(joined.match, nullptr);
  const auto calls = Calls();
  // One request for each of the four sources handed to the interactor. The users have to be last,
  // since their query is made of the owner ids found in the franchises.
  ASSERT_EQ(calls.size(), 4u);
  std::string expectedUsers = "GET api/v1/users/filter?ids=1011";
  for (std::int64_t id : kFranchises)
    if (id != 11) expectedUsers += "&ids=" + std::to_string(1000 + id);
  EXPECT_EQ(calls.back(), expectedUsers) << "the users of the franchises, in the franchises' order";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "GET api/v1/leagues/12/franchises"), 1);
  // The same join and then a different one must both be answered from the cache, the user filter
  // included.
  server.ClearRecord();
  Run(interactor->GetMatchWithParticipantsAsync(12, 41, 4));
  Run(interactor->GetPlayOffsWithParticipantsAsync(12));
  EXPECT_TRUE(Calls().empty());

  // No franchises: no users asked.
  cache->DeleteAll();
  // Works only because the cache was emptied just before; otherwise the earlier franchises would
  // still be found.
  Serve("api/v1/leagues/12/franchises", nlohmann::json::array());
  server.ClearRecord();
  // An empty franchise list gives null users, not an empty list, and no filter request without ids
  // goes out.
  EXPECT_EQ(Run(interactor->GetAllUsersAsync(12, Run(interactor->GetAllFranchisesAsync(12)))), nullptr);
  EXPECT_TRUE(server.RequestsTo("api/v1/users/filter").empty());
}

TEST_F(Interactor, BeforeAnyPlayOffTheBracketIsProjectedFromTheSeedsAndWrittenIntoTheCachedMatches) {
  ServeSchedule(OpenPlayOffs());
  auto bracket = Run(interactor->GetPlayOffsWithParticipantsAsync(12));
  ASSERT_NE(bracket, nullptr);
  // In week 19 each conference pairs seeds 2 and 7, 3 and 6, 4 and 5, with conference 1 at index 1
  // to 3 and conference 2 at 4 to 6. The first seeds, 11 and 21, sit out that week and appear at
  // home in week 20 at index 1 and 3. Their opponents depend on results, so they stay 0, as do the
  // later rounds.
  EXPECT_EQ(Slots(bracket), (std::vector<Slot>{{19, 1, 12, 17}, {19, 2, 13, 16}, {19, 3, 14, 15}, {19, 4, 22, 27},
                                                {19, 5, 23, 26}, {19, 6, 24, 25}, {20, 1, 11, 0}, {20, 2, 0, 0},
                                                {20, 3, 21, 0}, {20, 4, 0, 0}, {21, 1, 0, 0}, {21, 2, 0, 0},
                                                {22, 1, 0, 0}}));
  // Seeds repeat across the conferences, so checking seed 5 alone would also accept franchise 15;
  // the conference id settles that it is 25.
  const auto& sixth = (*bracket)[5];
  EXPECT_EQ(sixth.homeUser->id, 1024);
  EXPECT_EQ(sixth.awayStanding->seed, 5);
  EXPECT_EQ(sixth.awayStanding->conferenceId, 2);
  // Only the match is filled in, so the comparison fails if any franchise, user or standing was
  // joined to the open final.
  LeagueMatchParticipants final;
  final.match = (*bracket)[12].match;
  EXPECT_EQ((*bracket)[12], final) << "the final: no side around its match";
  // The server sent 0 for both sides of 196. The ids 24 and 25 can only come from the projection,
  // which changes the cached matches as well as the returned records.
  EXPECT_EQ(Cached(196)->homeFranchiseId, 24);
  EXPECT_EQ(Cached(196)->awayFranchiseId, 25);
  EXPECT_EQ(Cached(201)->homeFranchiseId, 11);
  EXPECT_EQ(Cached(201)->awayFranchiseId, 0);

  // The first seed of conference 2 plays at index 3 of week 20; seed 9 is out.
  auto upcoming = Run(interactor->GetUpcomingMatchAsync(12, 21, 19));
  ASSERT_NE(upcoming.match, nullptr);
  EXPECT_EQ(upcoming.match->id, 203);
  EXPECT_EQ(upcoming.homeFranchise->id, 21);
  EXPECT_EQ(Run(interactor->GetUpcomingMatchAsync(12, 41, 19)), LeagueMatchParticipants{});
  EXPECT_EQ(Run(interactor->GetUpcomingMatchAsync(12, 25, 19)).match->id, 196) << "found as the away side";

  // Seed 4 of conference 2 changes hands, seed 5 too: the home side follows the seeds, the away side
  // keeps the id written into it.
  ServeStandings({{24, 6}, {26, 4}, {25, 3}, {23, 5}});
  bracket = Run(interactor->GetPlayOffsWithParticipantsAsync(12));
  EXPECT_EQ(Slots(bracket)[5], (Slot{19, 6, 26, 25}));
  EXPECT_EQ(Cached(196)->homeFranchiseId, 26);
  EXPECT_EQ(Cached(196)->awayFranchiseId, 25);
}

TEST_F(Interactor, ScoredOrNamedSidesAreTakenByIdAndAWildCardLoserHasNoUpcomingMatch) {
  // Match 191 has 17 at home and 12 away, the reverse of what seeds 2 and 7 would give, so the
  // expected slot proves that the ids were used. The list has one week-21 match only, which puts
  // 221 at position 11.
  nlohmann::json schedule = nlohmann::json::array({
      MatchJson(191, 19, 1, 17, 12, 21, 14, 9191),  // scored: its ids hold, whatever the seeds say
      MatchJson(192, 19, 2, 13, 16, 3, 10, 9192),
      MatchJson(193, 19, 3, 14, 15, 7, 0, 9193),
      MatchJson(194, 19, 4, 22, 27, 0, 3, 9194),
      MatchJson(195, 19, 5, 23, 26, 9, 6, 9195),
      MatchJson(196, 19, 6, 24, 25, 1, 0, 9196),
      MatchJson(201, 20, 1, 0, 14),  // the server named the away side
      MatchJson(202, 20, 2, 17, 16),
      MatchJson(203, 20, 3, 0, 23),
      MatchJson(204, 20, 4, 27, 24),
      MatchJson(211, 21, 1, 0, 0),
      MatchJson(221, 22, 1, 0, 0),
  });
  ServeSchedule(schedule);
  auto bracket = Run(interactor->GetPlayOffsWithParticipantsAsync(12));
  const auto slots = Slots(bracket);
  EXPECT_EQ(slots[0], (Slot{19, 1, 17, 12}));
  // Match 201 names just its away side: 14 is kept and the open home side goes to 11, the first
  // seed of conference 1. Match 203 does the same with 23 and 21.
  EXPECT_EQ(slots[6], (Slot{20, 1, 11, 14}));
  EXPECT_EQ(slots[7], (Slot{20, 2, 17, 16}));
  EXPECT_EQ(slots[8], (Slot{20, 3, 21, 23}));
  // Both sides at 0 is a valid open match in weeks 21 and 22; one known side against a 0 is what
  // fails there.
  EXPECT_EQ(slots[10], (Slot{21, 1, 0, 0}));
  EXPECT_EQ(slots[11], (Slot{22, 1, 0, 0}));
  // 12 lost its wild card: nothing from week 20 on.
  EXPECT_EQ(Run(interactor->GetUpcomingMatchAsync(12, 12, 20)), LeagueMatchParticipants{});
  EXPECT_EQ(Run(interactor->GetUpcomingMatchAsync(12, 14, 20)).match->id, 201);
}

TEST_F(Interactor, ASideNamingNoFranchiseOrMoreThanOneCandidateFailsTheCall) {
  struct Case {
    const char* name;
    nlohmann::json schedule;
    std::function<Engine::Task<void>(std::shared_ptr<MatchInteractor>)> call;
  };
  // Awaits the call and drops its result, so calls with different result types fit the one
  // Task<void> signature of the table.
  auto PlayOffs = [](std::shared_ptr<MatchInteractor> i) -> Engine::Task<void> { co_await i->GetPlayOffsWithParticipantsAsync(12); };
  // Three kinds of failure are covered. A 0 beside a known side fails in weeks 19, 21 and 22,
  // unlike week 20, where a first seed may still wait for its opponent. Franchise 999 is not in
  // the served list, so its join finds nothing. The last three have two matches where one is
  // expected: 41 plays twice in week 5, id 1 occurs twice, and 11 is at home in both weeks 21 and
  // 22.
  const Case cases[] = {
      {"a week-19 match with the home side known and the away side 0", nlohmann::json::array({MatchJson(191, 19, 1, 12, 0)}), PlayOffs},
      {"a week-21 match with the home side known and the away side 0", nlohmann::json::array({MatchJson(211, 21, 1, 11, 0)}), PlayOffs},
      {"a week-22 match with the home side known and the away side 0", nlohmann::json::array({MatchJson(221, 22, 1, 11, 0)}), PlayOffs},
      {"a play-off side of another league", nlohmann::json::array({MatchJson(211, 21, 1, 11, 999)}), PlayOffs},
      {"a single match against a franchise of no league", nlohmann::json::array({MatchJson(1, 5, 1, 41, 999)}),
       [](std::shared_ptr<MatchInteractor> i) -> Engine::Task<void> { co_await i->GetMatchWithParticipantsAsync(12, 41, 5); }},
      {"a listed match against a franchise of no league", nlohmann::json::array({MatchJson(1, 5, 1, 41, 999)}),
       [](std::shared_ptr<MatchInteractor> i) -> Engine::Task<void> { co_await i->GetAllMatchesWithParticipantsAsync(12, {}, {}); }},
      {"two matches of the franchise in one week", nlohmann::json::array({MatchJson(1, 5, 1, 41, 11), MatchJson(2, 5, 2, 12, 41)}),
       [](std::shared_ptr<MatchInteractor> i) -> Engine::Task<void> { co_await i->GetMatchWithParticipantsAsync(12, 41, 5); }},
      {"two league matches of one id", nlohmann::json::array({MatchJson(1, 5, 1, 41, 11), MatchJson(1, 6, 1, 12, 41)}),
       [](std::shared_ptr<MatchInteractor> i) -> Engine::Task<void> { co_await i->GetMatchWithParticipantsAsync(12, std::int64_t{1}); }},
      {"two play-off candidates at home", nlohmann::json::array({MatchJson(211, 21, 1, 11, 12), MatchJson(221, 22, 1, 11, 13)}),
       [](std::shared_ptr<MatchInteractor> i) -> Engine::Task<void> { co_await i->GetUpcomingMatchAsync(12, 11, 21); }},
  };
  for (const auto& c : cases) {
    // Each case needs its own schedule; with the cache left filled, the one from the case before
    // could be used. The franchises, users and standings are fetched again from the routes of the
    // set-up.
    cache->DeleteAll();
    ServeSchedule(c.schedule);
    auto call = Await(c.call(interactor));
    // The fault is asserted first, because rethrowing makes sense only for a failed task. The type
    // is then checked, so a failure for some other reason does not pass.
    ASSERT_TRUE(call.IsFaulted()) << c.name;
    EXPECT_THROW(Rethrow(call), Engine::InvalidOperationException) << c.name;
  }
  // Nothing found is no failure.
  cache->DeleteAll();
  ServeSchedule(nlohmann::json::array({MatchJson(1, 5, 1, 41, 11)}));
  EXPECT_EQ(Run(interactor->GetMatchWithParticipantsAsync(12, 41, 6)), LeagueMatchParticipants{});
  EXPECT_EQ(Run(interactor->GetMatchWithParticipantsAsync(12, std::int64_t{7})), LeagueMatchParticipants{});
  // A 404 for the schedule counts as nothing found: both list calls complete and give null, where
  // the single-match calls above give an empty record.
  ServeStatus("GET", "api/v1/leagues/13/scheduledmatches", 404);
  EXPECT_EQ(Run(interactor->GetAllMatchesWithParticipantsAsync(13, {}, {})), nullptr);
  EXPECT_EQ(Run(interactor->GetAllMatchesAsync(13, {}, {})), nullptr);
}

}  // namespace
}  // namespace VNT::Leagues
