// The league's server resources against the stand-in: paths, bodies, the read-through cache under
// the league keys, and the fan-out of a league's users into the account's keys; the standings'
// source, lookups and actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/api/ApiExceptions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "game/leagues/data/LeagueCacheKeys.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/tests/LeagueTestSupport.h"

namespace VNT::Leagues {
namespace {

using Orvex::Content::Testing::Rethrow;
using Strings = std::vector<std::string>;
using Testing::FranchiseJson;
using Testing::MatchJson;
using Testing::StandingJson;
using Testing::UserJson;

// The body is empty, so the server, the client, the cache and the data sources that the tests call
// by name come from Testing::LeagueServerTest. A change to that base reaches the whole suite.
class LeagueData : public Testing::LeagueServerTest {};

// A 404 for a franchise's league is an ordinary answer here: the task completes with a null league
// instead of faulting. The test then changes the answer to show that the earlier misses left
// nothing behind.
TEST_F(LeagueData, AFranchiseInNoLeagueIsNoneStoresNothingAndIsAskedAgain) {
  ServeStatus("GET", "api/v1/franchises/41/league", 404);
  // Two reads are needed to see that the miss is not remembered. Had the first one stored its
  // null, the second would be served from the cache and Calls() would hold one line instead of
  // two.
  for (int read = 0; read < 2; ++read) {
    auto league = Await(leagues->GetByFranchiseAsync(41));
    ASSERT_TRUE(league.IsCompletedSuccessfully());
    EXPECT_EQ(league.Result(), nullptr);
  }
  EXPECT_EQ(Calls(), (Strings{"GET api/v1/franchises/41/league", "GET api/v1/franchises/41/league"}));
  // has_value() asks whether there is an entry at all. A null check on the value could not tell a
  // missing entry from a stored null.
  EXPECT_FALSE(cache->TryGet<LeaguePtr>("League/Franchise/41").has_value());

  // The same path now answers with a league, as after a franchise has joined one. The third read
  // has to find it, which a cached "no league" would prevent.
  Serve("api/v1/franchises/41/league", {{"id", 12}, {"name", "Twelve"}, {"week", 9}});
  auto league = Await(leagues->GetByFranchiseAsync(41));
  ASSERT_TRUE(league.IsCompletedSuccessfully());
  ASSERT_NE(league.Result(), nullptr);
  EXPECT_EQ(league.Result()->week, 9);
  // This compares pointers, so the cache must hold the very object that was handed out and not an
  // equal copy.
  EXPECT_EQ(cache->Get<LeaguePtr>("League/Franchise/41"), league.Result());
}

// Six sources are read twice each. The schedule is spelled out first, the other five run through a
// table, and the request list at the end shows six calls for the twelve reads.
TEST_F(LeagueData, EachReadThroughAsksOnceAndHandsOutTheCachedObjectUnderItsKey) {
  Serve("api/v1/leagues/12", {{"id", 12}, {"week", 3}});
  // The second match has 0 as its away franchise. It must stay in the list with that 0, so the
  // size of 2 and the check on element 1 belong together.
  Serve("api/v1/leagues/12/scheduledmatches", nlohmann::json::array({MatchJson(501, 1, 1, 41, 77), MatchJson(502, 1, 2, 9, 0)}));
  Serve("api/v1/leagues/12/run", {{"id", 3}, {"scheduleId", 4}, {"leagueId", 12}, {"nextScheduleTimestamp", 1700090000}});
  Serve("api/v1/leagues/12/franchises", nlohmann::json::array({FranchiseJson(41, 9)}));
  Serve("api/v1/leagues/12/standings", nlohmann::json::array({StandingJson(41, 1, 3, 2)}));
  Serve("api/v1/franchises/41/leagueresults",
        nlohmann::json::array({{{"id", 1}, {"franchiseId", 41}, {"leagueId", 11}, {"rank", 3}, {"pointsScored", 410}}}));

  auto first = Await(matches->GetAllInLeagueAsync(12));
  auto second = Await(matches->GetAllInLeagueAsync(12));
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  ASSERT_NE(first.Result(), nullptr);
  EXPECT_EQ(first.Result(), second.Result()) << "one list object for every reader";
  ASSERT_EQ(first.Result()->size(), 2u);
  EXPECT_EQ((*first.Result())[1]->awayFranchiseId, 0);
  EXPECT_EQ(cache->Get<LeagueMatchList>("League/12/LeagueMatch"), first.Result());

  // The sources return tasks of different result types. Wrapping each double read in a function
  // that gives a bool lets one array hold them next to their cache keys.
  struct Read {
    std::string key;
    std::function<bool()> twice;  // reads twice, true when both reads gave one object
  };
  // The first read is awaited before the second starts, so the second can be served from the
  // cache. Testing a.Result() for null matters because two null results would otherwise compare
  // equal and pass.
  auto Same = [this](auto read) {
    auto a = Await(read());
    auto b = Await(read());
    return a.IsCompletedSuccessfully() && b.IsCompletedSuccessfully() && a.Result() && a.Result() == b.Result();
  };
  const Read reads[] = {
      {"League/12", [&] { return Same([&] { return leagues->GetAsync(12); }); }},
      {"League/12/LeagueRunTimer", [&] { return Same([&] { return runTimers->GetAsync(12); }); }},
      {"League/12/Franchise", [&] { return Same([&] { return franchises->GetAllInLeagueAsync(12); }); }},
      {"League/12/Standing", [&] { return Same([&] { return standings->GetAllInLeagueAsync(12); }); }},
      {"LeagueResult/41", [&] { return Same([&] { return results->GetAllAsync(41); }); }},
  };
  // The double read has to run before the key is looked up, since it is what fills the entry.
  // Asking for a plain Value tests presence without naming the entry's type.
  for (const auto& read : reads) {
    EXPECT_TRUE(read.twice()) << read.key;
    EXPECT_TRUE(cache->TryGet<Orvex::Core::Value>(read.key).has_value()) << read.key;
  }
  // The lines follow the order of the reads, not the order in which the answers were set up: the
  // schedule comes first, then the table from top to bottom. Reordering the table means reordering
  // this list.
  EXPECT_EQ(Calls(), (Strings{"GET api/v1/leagues/12/scheduledmatches", "GET api/v1/leagues/12", "GET api/v1/leagues/12/run",
                              "GET api/v1/leagues/12/franchises", "GET api/v1/leagues/12/standings",
                              "GET api/v1/franchises/41/leagueresults"}));
  EXPECT_EQ(cache->Get<LeagueRunTimerPtr>("League/12/LeagueRunTimer")->nextScheduleTimestamp, 1700090000);
  EXPECT_EQ((*cache->Get<LeagueResultList>("LeagueResult/41"))[0]->pointsScored, 410);
}

// Two reads that overlap are not merged into one request. The cache helps a read only once an
// earlier one has finished and stored its answer.
TEST_F(LeagueData, OverlappingMissesOfOneKeyBothAskTheServer) {
  // The counter goes into the seed of the row, so the first answer has seed 1 and the second seed
  // 2, and the two bodies differ.
  int answers = 0;
  server.Route("GET", "api/v1/leagues/12/standings", [&answers](const Tools::RecordedRequest&) {
    return Tools::ScriptedAnswer{.body = nlohmann::json::array({StandingJson(41, 1, 3, ++answers)}).dump()};
  });
  // Both reads are started before either is awaited. Awaiting the first one here would fill the
  // cache and turn the second into a hit, which is another case.
  auto first = standings->GetAllInLeagueAsync(12);
  auto second = standings->GetAllInLeagueAsync(12);
  Await(first);
  Await(second);
  ASSERT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
  EXPECT_EQ(server.RequestsTo("api/v1/leagues/12/standings").size(), 2u);
  EXPECT_NE(first.Result(), second.Result());
  // Which answer is stored last depends on the order of completion, so the test accepts either
  // list but rejects a third object or a null.
  const auto kept = cache->Get<StandingList>("League/12/Standing");
  EXPECT_TRUE(kept == first.Result() || kept == second.Result()) << "one of the answers, whichever came last";
}

TEST_F(LeagueData, TheRegistratorsPutTheCachedSourcesTheActionsAndTheMapperUnderTheirInterfaces) {
  // The container is one shared instance. Registering the fixture's own client and cache in it
  // makes the resolved sources talk to this test's server and lets the test look into the cache
  // they fill.
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<Orvex::Core::IApiClient>(client);
  container.RegisterSingleton<Orvex::Core::ICache>(cache);
  container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
  container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
  container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  VNTModesLeagueStandingsDependencyRegistrator().Register(container);
  VNTModesLeagueDependencyRegistrator().Register(container);
  VNTModesLeagueStandingsPresentationDependencyRegistrator().Register(container);
  // An uncached source would also resolve under these interfaces and return correct data, only
  // with more requests. The casts pin down the concrete cached classes.
  EXPECT_TRUE(std::dynamic_pointer_cast<FranchiseCachedDataSource>(container.Resolve<IFranchiseDataSource>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<LeagueMatchCachedDataSource>(container.Resolve<ILeagueMatchDataSource>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<LeagueCachedDataSource>(container.Resolve<ILeagueDataSource>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<LeagueResultCachedDataSource>(container.Resolve<ILeagueResultDataSource>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<LeagueRunTimerCachedDataSource>(container.Resolve<ILeagueRunTimerDataSource>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<UserCachedDataSource>(container.Resolve<IUserDataSource>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<StandingCachedDataSource>(container.Resolve<IStandingDataSource>()));
  // Resolving twice and comparing the pointers shows that the two actions and the mapper are
  // shared objects, not made anew on each request.
  EXPECT_EQ(container.Resolve<IStandingGetAllAction>(), container.Resolve<IStandingGetAllAction>());
  EXPECT_EQ(container.Resolve<IStandingGetAllInLeagueByFranchiseAction>(), container.Resolve<IStandingGetAllInLeagueByFranchiseAction>());
  EXPECT_EQ(container.Resolve<IStandingViewModelMapper>(), container.Resolve<IStandingViewModelMapper>());
  // The league source reads through the cache.
  Serve("api/v1/leagues/12", {{"id", 12}});
  // The cast above tells the class but not which cache it was built on. A read through the
  // resolved source that leaves League/12 in the fixture's cache proves the wiring.
  auto source = container.Resolve<ILeagueDataSource>();
  Await(source->GetAsync(12));
  EXPECT_NE(cache->Get<LeaguePtr>("League/12"), nullptr);
}

// Neither join writes to the cache, and unlike the franchise's league read, a 404 is an error
// here: the task faults with NotFoundException instead of giving null.
TEST_F(LeagueData, JoinsSendNoBodyNoContentTypeTouchNoCacheAndAMissingLeagueIsNotFound) {
  // An older league is planted under the franchise's key first. A join that replaced or removed
  // the entry would then be seen, which an empty cache could not show.
  auto kept = std::make_shared<League>();
  kept->id = 12;
  cache->AddOrUpdate("League/Franchise/41", kept, LeagueCacheKeys::kLifetime);
  server.Route("POST", "api/v1/leagues/join", [](const Tools::RecordedRequest&) {
    return Tools::ScriptedAnswer{.body = R"({"id": 13, "week": 0})"};
  });
  ServeStatus("POST", "api/v1/leagues/99/join", 404);

  auto joined = Await(leagues->JoinAsync());
  ASSERT_TRUE(joined.IsCompletedSuccessfully());
  EXPECT_EQ(joined.Result()->id, 13);
  auto missing = Await(leagues->JoinByIdAsync(99));
  ASSERT_TRUE(missing.IsFaulted());
  EXPECT_THROW(Rethrow(missing), Orvex::Core::NotFoundException);

  // The refused join is recorded as well, so the checks for an empty body and no Content-Type
  // cover both the random join and the join by id.
  const auto sent = server.Requests();
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& request : sent) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.body.empty()) << request.path;
    EXPECT_FALSE(request.Header("Content-Type").has_value()) << request.path;
  }
  EXPECT_EQ(cache->Get<LeaguePtr>("League/Franchise/41"), kept);
  EXPECT_FALSE(cache->TryGet<LeaguePtr>("League/13").has_value());
}

// Creating a match writes one entry, LeagueMatch/640, and leaves the cached schedule of the league
// as it was. Readers of that schedule do not see match 640 through it.
TEST_F(LeagueData, ACreatedMatchIsStoredUnderItsOwnIdOnlyAndTheBodyNamesTheOpponent) {
  Serve("api/v1/leagues/12/scheduledmatches", nlohmann::json::array({MatchJson(501, 1, 1, 41, 77)}));
  // The schedule is read first so that its list is already cached when the match is created.
  auto schedule = Await(matches->GetAllInLeagueAsync(12)).Result();
  server.Route("POST", "api/v1/franchises/41/matches", [](const Tools::RecordedRequest&) {
    return Tools::ScriptedAnswer{.body = MatchJson(640, 3, 1, 41, 77).dump()};
  });
  server.ClearRecord();
  auto created = Await(matches->CreateAsync(41, 77));
  ASSERT_TRUE(created.IsCompletedSuccessfully());
  const auto sent = server.RequestsTo("api/v1/franchises/41/matches");
  ASSERT_EQ(sent.size(), 1u);
  // The comparison is on the exact text. The creating franchise, 41, is named by the path, and the
  // body carries just the opponent.
  EXPECT_EQ(sent[0].body, R"({"opponentFranchiseId":77})");
  EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(cache->Get<LeagueMatchPtr>("LeagueMatch/640"), created.Result());
  // The pointer check catches a replaced list, while the size check below catches a match appended
  // in place to the list that readers share.
  EXPECT_EQ(cache->Get<LeagueMatchList>("League/12/LeagueMatch"), schedule);
  EXPECT_EQ(schedule->size(), 1u) << "the schedule is not touched";

  ServeStatus("POST", "api/v1/franchises/41/matches", 404);
  EXPECT_THROW(Rethrow(Await(matches->CreateAsync(41, 78))), Orvex::Core::NotFoundException);
}

// Each read of a league's users also writes every answered user under two account keys, User/<id>
// and Franchise/<id>/User. The franchise is found by the user's id in the pairs, not by its place
// in the answer.
TEST_F(LeagueData, TheUsersOfALeagueGoToTheAccountKeysOfTheirPairsOnEveryRead) {
  // Each pair is franchise first, user second. The user ids are not in ascending order, so a
  // sorted query would differ from the expected one.
  const FranchiseUserPairs pairs{{501, 9}, {502, 3}, {503, 11}};
  struct Case {
    const char* name;
    std::vector<std::int64_t> answered;  // user ids in the answer's order
    std::vector<std::pair<std::int64_t, std::int64_t>> stored;  // (franchise, user) written
    std::vector<std::int64_t> absentFranchises;
    std::vector<std::int64_t> absentUsers;
  };
  const Case cases[] = {
      {"a complete answer", {9, 3, 11}, {{501, 9}, {502, 3}, {503, 11}}, {}, {}},
      // Paired by place, user 11 would land on franchise 502 and under User/3 for a year.
      {"an answer missing a user", {9, 11}, {{501, 9}, {503, 11}}, {502}, {3}},
      {"an answer in another order", {11, 9, 3}, {{501, 9}, {502, 3}, {503, 11}}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without an empty cache the second case would find League/12/User from the first, send no
    // request and check the users of the wrong answer.
    cache->DeleteAll();
    nlohmann::json answer = nlohmann::json::array();
    for (auto id : c.answered) answer.push_back(UserJson(id));
    Serve("api/v1/users/filter", answer);
    server.ClearRecord();
    auto read = Await(users->GetAllInLeagueAsync(12, pairs));
    ASSERT_TRUE(read.IsCompletedSuccessfully());
    const auto sent = server.RequestsTo("api/v1/users/filter");
    ASSERT_EQ(sent.size(), 1u);
    // The ids follow the order of the pairs, whatever order the answer has, with the parameter
    // repeated for each id.
    EXPECT_EQ(sent[0].query, "ids=9&ids=3&ids=11");
    EXPECT_EQ(cache->Get<Account::UserList>("League/12/User"), read.Result());
    // The ASSERT lines inside leave just this lambda when they fail, not the test, so the steps
    // after a failed Check still run.
    auto Check = [&] {
      for (auto [franchiseId, userId] : c.stored) {
        auto user = cache->Get<Account::UserPtr>("User/" + std::to_string(userId));
        ASSERT_NE(user, nullptr) << userId;
        EXPECT_EQ(user->id, userId);
        auto owner = cache->Get<Account::UserPtr>("Franchise/" + std::to_string(franchiseId) + "/User");
        ASSERT_NE(owner, nullptr) << franchiseId;
        EXPECT_EQ(owner->id, userId) << franchiseId;
      }
      for (auto franchiseId : c.absentFranchises)
        EXPECT_FALSE(cache->TryGet<Account::UserPtr>("Franchise/" + std::to_string(franchiseId) + "/User").has_value());
      for (auto userId : c.absentUsers)
        EXPECT_FALSE(cache->TryGet<Account::UserPtr>("User/" + std::to_string(userId)).has_value());
    };
    Check();
    // A read from the cache writes them again.
    for (auto [franchiseId, userId] : c.stored) {
      // The per-user entries go but League/12/User stays, so the next read is a hit. The second
      // Check passes only if the fan-out also happens on hits, and the request count of 1 shows
      // that it was one.
      cache->Delete("User/" + std::to_string(userId));
      cache->Delete("Franchise/" + std::to_string(franchiseId) + "/User");
    }
    auto again = Await(users->GetAllInLeagueAsync(12, pairs));
    EXPECT_EQ(again.Result(), read.Result());
    EXPECT_EQ(server.RequestsTo("api/v1/users/filter").size(), 1u);
    Check();
  }
}

// A division is the set of rows that share both grouping values with the franchise's own row. The
// franchise itself is kept and the order is that of the list.
TEST_F(LeagueData, StandingsAreReadUnderTheirLeagueKeyAndTheDivisionKeepsListOrderAndTheOwnRow) {
  // For franchise 41 the grouping values are 1 and 3. Row 2 shares just the 3 and row 3 just the
  // 1, so matching on a single value would wrongly let one of them in; rows 1, 41 and 4 remain.
  const nlohmann::json table = nlohmann::json::array(
      {StandingJson(1, 1, 3, 0), StandingJson(2, 2, 3, 0), StandingJson(41, 1, 3, 4), StandingJson(3, 1, 2, 0),
       StandingJson(4, 1, 3, 0)});
  Serve("api/v1/leagues/12/standings", table);
  auto list = Await(standings->GetAllInLeagueAsync(12)).Result();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(cache->Get<StandingList>("League/12/Standing"), list);

  // The list is dereferenced without a check, so callers must rule out null first, as the loop
  // below does.
  auto Ids = [](const StandingList& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& row : *rows) ids.push_back(row->franchiseId);
    return ids;
  };
  struct Case {
    std::int64_t franchiseId;
    std::vector<std::int64_t> division;
  };
  // Franchise 99 has no row, which gives an empty list and not null. Null is kept for a null input
  // list.
  const Case cases[] = {{41, {1, 41, 4}}, {2, {2}}, {3, {3}}, {99, {}}};
  for (const auto& c : cases) {
    auto division = StandingCollection::GetAllInDivisionByFranchiseId(list, c.franchiseId);
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(Ids(division), c.division) << c.franchiseId;
  }
  EXPECT_EQ(StandingCollection::GetAllInDivisionByFranchiseId(nullptr, 41), nullptr);
  EXPECT_EQ(StandingCollection::GetByFranchiseId(list, 41)->seed, 4);
  EXPECT_EQ(StandingCollection::GetByFranchiseId(list, 99), nullptr);
}

// Stands for the list action, so the franchise action is seen going through its pipeline.
class RecordedGetAll final : public IStandingGetAllAction {
 public:
  StandingList list;
  // The league ids in the order of the calls, so the test can see both how often and with which
  // league the list action ran.
  std::vector<std::int64_t> runs;
  // Validation lets each id through, so ProcessAsync is reached even for a league without a list.
  Engine::Task<bool> ValidateAsync(std::int64_t) override { co_return true; }
  Engine::Task<StandingList> ProcessAsync(std::int64_t leagueId) override {
    runs.push_back(leagueId);
    co_return list;
  }
};

// The list action gives a new array over shared rows, and the franchise action picks one row out
// of what the list action returns.
TEST_F(LeagueData, TheStandingActionsCopyTheListAndTheFranchiseActionRunsTheListAction) {
  Serve("api/v1/leagues/12/standings", nlohmann::json::array({StandingJson(41, 1, 3, 2), StandingJson(77, 2, 1, 1)}));
  auto getAll = std::make_shared<StandingGetAllAction>(standings);
  auto first = Await(getAll->ProcessAsync(12)).Result();
  auto second = Await(getAll->ProcessAsync(12)).Result();
  ASSERT_NE(first, nullptr);
  // The arrays differ while the rows are the same objects. A caller may reorder its own array
  // without disturbing the cached list, but a change to a row is seen by everyone holding it.
  EXPECT_NE(first, second) << "a new array each time";
  EXPECT_EQ((*first)[1], (*second)[1]) << "holding the same standings";
  EXPECT_EQ(server.RequestsTo("api/v1/leagues/12/standings").size(), 1u);
  ServeStatus("GET", "api/v1/leagues/13/standings", 404);
  // The 404 comes out of the action as a null list, not as an exception.
  EXPECT_EQ(Await(getAll->ProcessAsync(13)).Result(), nullptr);

  auto recorded = std::make_shared<RecordedGetAll>();
  recorded->list = first;
  StandingGetAllInLeagueByFranchiseAction byFranchise(recorded);
  // The argument is league first, franchise second. Franchise 77 is the second row of the list, so
  // the result must be that same object.
  EXPECT_EQ(Await(byFranchise.ProcessAsync({12, 77})).Result(), (*first)[1]);
  EXPECT_EQ(Await(byFranchise.ProcessAsync({12, 5})).Result(), nullptr);
  recorded->list = nullptr;
  EXPECT_EQ(Await(byFranchise.ProcessAsync({14, 77})).Result(), nullptr);
  // The list action ran for all three requests, including the one without a matching row and the
  // one where the list is null.
  EXPECT_EQ(recorded->runs, (std::vector<std::int64_t>{12, 12, 14}));
}

}  // namespace
}  // namespace VNT::Leagues
