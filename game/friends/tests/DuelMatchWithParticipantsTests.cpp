// The recent home duels with both sides and their statistics, against the stand-in: scripted for
// franchise 42, and the ready player's own data-set duels.
#include <algorithm>

#include "game/friends/logic/DuelMatchGetRecentWithParticipantsAction.h"
#include "game/friends/tests/FriendsTestSupport.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/data/SeasonModeDataSources.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"

namespace VNT::Friends::Testing {
namespace {

using Modes::DuelMatch;

// The fixed scores and type leave the ids as the sole variables of a test. `matchId` is separate
// from `id` because the statistics join on the match, not on the duel.
nlohmann::ordered_json Duel(std::int64_t id, std::int64_t home, std::int64_t away, std::int64_t matchId) {
  return {{"id", id}, {"matchId", matchId}, {"homeFranchiseId", home}, {"awayFranchiseId", away}, {"homeScore", 21},
          {"awayScore", 14}, {"duelType", 1}, {"franchiseId", home}};
}
// Each match can have two such records, one per franchise, so `matchId` and `franchiseId` together
// pick one. Giving every record its own `id` lets a test see which one was joined.
nlohmann::ordered_json Statistics(std::int64_t id, std::int64_t matchId, std::int64_t franchiseId) {
  return {{"id", id}, {"matchId", matchId}, {"franchiseId", franchiseId}, {"points", 21}};
}

class DuelMatchWithParticipantsTest : public FriendsTest {
 protected:
  // The base set-up comes first because the registrations below use its client and cache. The
  // record is cleared last, so that Calls() holds only what a test itself causes.
  void SetUp() override {
    FriendsTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Account::VNTAccountDependencyRegistrator().Register(container);
    // The cached source wraps the plain one, as does the statistics source below, so the action
    // under test goes through the cache layer to the server.
    container.RegisterSingleton<Modes::IDuelMatchDataSource>(
        std::make_shared<Modes::DuelMatchCachedDataSource>(std::make_shared<Modes::DuelMatchDataSource>(client), cache));
    container.RegisterSingleton<Modes::IMatchStatisticsDataSource>(
        std::make_shared<Modes::MatchStatisticsCachedDataSource>(std::make_shared<Modes::MatchStatisticsDataSource>(client), cache));
    container.Register<IDuelMatchGetRecentWithParticipantsAction, DuelMatchGetRecentWithParticipantsAction>(
        Orvex::Core::DependencyScope::Singleton);
    server.ClearRecord();
  }
  // A user's id is its franchise's id plus 900, so 42 belongs to 942 and 8 to 908. A user joined
  // to the wrong franchise therefore shows up at once in the described row. The user is scripted
  // under the franchise's path, not under its own id.
  void ScriptSides(std::vector<std::int64_t> franchises) {
    for (std::int64_t id : franchises) {
      Answer("GET", "api/v1/franchises/" + std::to_string(id),
             nlohmann::ordered_json{{"id", id}, {"userId", id + 900}, {"name", "F" + std::to_string(id)}}.dump());
      Answer("GET", "api/v1/franchises/" + std::to_string(id) + "/user",
             nlohmann::ordered_json{{"id", id + 900}, {"name", "U" + std::to_string(id)}}.dump());
    }
  }
  // The action is resolved from the container, so the registrations of SetUp are exercised along
  // with it.
  DuelMatchWithParticipantsRows Run(std::int64_t franchise, std::int32_t limit) {
    return Result(Get<IDuelMatchGetRecentWithParticipantsAction>()->ProcessAsync(DuelMatchGetRecentInput{franchise, limit, DuelMatch::Type::Friendly}));
  }
  // Writes a row as text such as "1: 42/942 v 8/908 stats 82". The binding follows the order of
  // the row's tuple, and a null record becomes "none", so that a gap can be compared like any
  // other value.
  static std::string Describe(const DuelMatchWithParticipantsRow& row) {
    const auto& [match, home, homeUser, away, awayUser, statistics] = row;
    auto id = [](const auto& record) { return record ? std::to_string(record->id) : std::string("none"); };
    return id(match) + ": " + id(home) + "/" + id(homeUser) + " v " + id(away) + "/" + id(awayUser) + " stats " + id(statistics);
  }
  // A null list and an empty one both give no lines here. A test that must tell them apart has to
  // check `rows` itself.
  static Strings Describe(const DuelMatchWithParticipantsRows& rows) {
    Strings lines;
    if (rows)
      for (const auto& row : *rows) lines.push_back(Describe(row));
    return lines;
  }
};

TEST_F(DuelMatchWithParticipantsTest, RowsJoinTheHomeDuelsWithBothSidesAndTheInputFranchisesStatistics) {
  // Franchise 42 is home in all three duels and 8 is away in two, so the sides repeat: six places,
  // but three distinct franchises to ask for.
  auto duels = nlohmann::ordered_json::array({Duel(1, 42, 8, 501), Duel(2, 42, 15, 502), Duel(3, 42, 8, 503)});
  Answer("GET", "api/v1/franchises/42/duels/recent", duels.dump());
  // One record per side, the opponent's first; match 503 has none.
  auto statistics = nlohmann::ordered_json::array(
      {Statistics(81, 501, 8), Statistics(82, 501, 42), Statistics(83, 502, 15), Statistics(84, 502, 42)});
  Answer("GET", "api/v1/matches/filter/statistics", statistics.dump());
  ScriptSides({42, 8, 15});

  const auto rows = Run(42, 5);
  // Match 501 has record 81 for franchise 8 and 82 for 42, and the row takes 82, although 81 comes
  // first. Match 503 has no record, yet its duel keeps its row, with the statistics null.
  EXPECT_EQ(Describe(rows), (Strings{"1: 42/942 v 8/908 stats 82", "2: 42/942 v 15/915 stats 84", "3: 42/942 v 8/908 stats none"}));

  const auto calls = Calls();
  // One duel read, one statistics read, three franchises and three users make eight. The assertion
  // also guards the iterator arithmetic below, which would run past the end of a shorter list.
  ASSERT_GE(calls.size(), 8u);
  EXPECT_EQ(calls[0], "GET api/v1/franchises/42/duels/recent");
  const auto requests = server.Requests();
  // The limit given to Run reaches the query as it is, next to the type and the side the action
  // asks for.
  EXPECT_EQ(requests.front().query, "duelType=1&side=1&limit=5");
  const auto statisticsCall = std::find_if(requests.begin(), requests.end(),
                                           [](const RecordedRequest& r) { return r.path.find("matches/filter/statistics") != std::string::npos; });
  ASSERT_NE(statisticsCall, requests.end());
  EXPECT_EQ(statisticsCall->query, "matchIds=501&matchIds=502&matchIds=503") << "the match ids, in one request";
  EXPECT_NE(calls[1].find("matches/filter/statistics"), std::string::npos);
  // The three franchises together, then their users together, each once.
  Strings franchises(calls.begin() + 2, calls.begin() + 5), users(calls.begin() + 5, calls.end());
  // The order of requests within one group is not part of the expectation, so both groups are
  // sorted. The order is textual, which puts "15" before "42" and "42" before "8".
  std::sort(franchises.begin(), franchises.end());
  std::sort(users.begin(), users.end());
  EXPECT_EQ(franchises, (Strings{"GET api/v1/franchises/15", "GET api/v1/franchises/42", "GET api/v1/franchises/8"}));
  // The users' slice runs to the end of the calls, so a repeated or additional request would make
  // this comparison fail as well.
  EXPECT_EQ(users, (Strings{"GET api/v1/franchises/15/user", "GET api/v1/franchises/42/user", "GET api/v1/franchises/8/user"}));
}

// A duel source that has no list (the registered cached one always answers a list).
class NoDuels final : public Modes::IDuelMatchDataSource {
 public:
  Engine::Task<Modes::DuelMatchPtr> GetByIdAsync(std::int64_t, DuelMatch::Type, DuelMatch::Side, std::int64_t) override {
    return Engine::Task<Modes::DuelMatchPtr>::FromResult(nullptr);
  }
  // The task completes normally with a null list, which differs both from a failed task and from
  // an empty list.
  Engine::Task<Modes::DuelMatchList> GetAllForSideAsync(std::int64_t, DuelMatch::Type, DuelMatch::Side, std::int32_t) override {
    return Engine::Task<Modes::DuelMatchList>::FromResult(nullptr);
  }
};

TEST_F(DuelMatchWithParticipantsTest, NoDuelListOrAnEmptyOneGivesNoRowsAndAsksNothingMore) {
  Answer("GET", "api/v1/franchises/42/duels/recent", "[]");
  auto rows = Run(42, 5);
  // The result must be a list, not null, even when there is nothing to join; the assertion also
  // protects the dereference below.
  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->empty());
  // With no match ids and no franchises to look up, the action stops after the duel read.
  EXPECT_EQ(Calls(), Strings{"GET api/v1/franchises/42/duels/recent"});

  server.ClearRecord();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The action is built by hand so that the duel source alone is replaced; its other dependencies
  // are the registered ones. They could still send requests, which gives the empty Calls() below
  // its meaning.
  DuelMatchGetRecentWithParticipantsAction noList(container.Resolve<Modes::IMatchStatisticsDataSource>(), std::make_shared<NoDuels>(),
                                                  container.Resolve<Account::IFranchiseGetByIdAction>(),
                                                  container.Resolve<Account::IUserGetByFranchiseAction>());
  rows = Result(noList.ProcessAsync(DuelMatchGetRecentInput{42, 5, DuelMatch::Type::Friendly}));
  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->empty());
  EXPECT_TRUE(Calls().empty());
}

// The duel and statistics reads succeed and one franchise read answers 500. No partial row with an
// empty away side comes back: the whole task is faulted.
TEST_F(DuelMatchWithParticipantsTest, AFailingReadFailsTheWholeAction) {
  Answer("GET", "api/v1/franchises/42/duels/recent", nlohmann::ordered_json::array({Duel(1, 42, 8, 501)}).dump());
  Answer("GET", "api/v1/matches/filter/statistics", "[]");
  // Only the home side is scripted to succeed; the away side, franchise 8, gets the 500 below.
  ScriptSides({42});
  Answer("GET", "api/v1/franchises/8", "", 500);
  auto run = Await(Get<IDuelMatchGetRecentWithParticipantsAction>()->ProcessAsync(DuelMatchGetRecentInput{42, 5, DuelMatch::Type::Friendly}));
  EXPECT_TRUE(run.IsFaulted());
}

TEST_F(DuelMatchWithParticipantsTest, TheReadyPlayersHomeDuelsCarryTheirOwnSidesStatistics) {
  // The franchise id is read from the server for the signed-in account, so the test does not
  // depend on how the server numbers franchises.
  const std::int64_t own = [&] {
    auto franchises = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(StandInId(client)) + "/franchises"));
    return franchises.Result().at(0)["id"].get<std::int64_t>();
  }();
  server.ClearRecord();
  const auto rows = Run(own, 5);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u) << "the data set's two home duels";
  for (const auto& [match, home, homeUser, away, awayUser, statistics] : *rows) {
    // All six records must be there before the checks below follow their pointers.
    ASSERT_TRUE(match && home && homeUser && away && awayUser && statistics);
    EXPECT_EQ(home->id, own);
    // The user was asked for by franchise, so comparing it with the franchise's own `userId`
    // proves that the two belong together. The away side is checked in the same way.
    EXPECT_EQ(homeUser->id, home->userId);
    EXPECT_EQ(awayUser->id, away->userId);
    EXPECT_EQ(statistics->matchId, match->matchId);
    EXPECT_EQ(statistics->franchiseId, own) << "the input franchise's side of the two records";
  }
  // The duel is the first element of the row's tuple. The two ids also fix the order of the rows.
  EXPECT_EQ(std::get<0>((*rows)[0])->id, 6101);
  EXPECT_EQ(std::get<0>((*rows)[1])->id, 6103);
}

}  // namespace
}  // namespace VNT::Friends::Testing
