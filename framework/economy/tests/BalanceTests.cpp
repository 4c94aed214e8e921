/*
 * Runs the balance, currency settings, content and replenishment cycle actions against a scripted
 * server, then checks what they leave in three shared places: the client cache, the message log
 * and the server's record of requests. Server data has to be set before a list is loaded, because
 * an assignment works on the cached list once there is one. The loops over case tables clear the
 * cache, the log or both before a case, so that one case's leftovers cannot satisfy or spoil the
 * next.
 */
#include <chrono>
#include <limits>
#include <optional>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/economy/tests/EconomyTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;

// Adds the common starting point to the inherited server, cache and log. Balance 501 of currency 9
// and cycle 61 are the ids that the scripted paths and expected messages below rely on.
class Balances : public EconomyServerTest {
 protected:
  // One balance (id 501) of currency 9 on the server, and the settings of currency 9.
  void Start(std::int64_t amount, std::int64_t highest, const json& settings, bool withCycle) {
    // Without a cycle the array stays empty, so the server is still given a replenishments list,
    // just one with nothing in it.
    json cycles = json::array();
    if (withCycle) cycles.push_back({{"id", 61}, {"balanceId", 501}, {"cycleStartTimestamp", 1'800'000'000}});
    server.SetEconomy("coach", json{{"balances", {{{"id", 501}, {"currencyId", 9}, {"amount", amount}, {"highestAmount", highest}}}},
                                    {"replenishments", cycles}}
                                   .dump());
    // Works on a copy and sets both ids itself, so a case names just the settings it is about; an
    // empty object gives a record with no cap and no refill.
    json record = settings;
    record["id"] = 90;
    record["currencyId"] = 9;
    ServeCurrencySettings(json::array({record}).dump());
    // The balances as the user preload group leaves them: a change is mirrored onto a loaded list.
    cache->Delete("Balance");
    // Comes last: the old list is gone and the server already holds the new amount, so this load
    // caches the amount the case asked for.
    Await(Get<IBalanceGetAllAction>()->ProcessAsync());
  }

  // Reads the result without looking at the task's state, so it suits assignments that must
  // succeed. Tests that expect or allow a failure run the action themselves and keep the task.
  BalanceAssignResult Assign(std::int64_t currencyId, std::int64_t amount) {
    auto task = Await(Get<IBalanceAssignAction>()->ProcessAsync({currencyId, amount}));
    return task.Result();
  }
};

TEST_F(Balances, AnAssignmentCapsRaisesTheHighestAndRefreshesOrEndsTheCycle) {
  struct Case {
    const char* name;
    json settings;
    std::int64_t amount, highest, delta;
    bool cachedCycle;  // the client holds the balance's cycle before the change
    std::int64_t expectedAmount, expectedHighest;
    std::vector<std::string> messages;
    std::size_t refreshes;
    bool cycleCachedAfter;
  };
  // No replenishment fields here: although the server holds a cycle, these cases expect no request
  // for it and no cycle in the cache.
  const json capped = {{"maxAmount", 50}};
  // The maximum of 10 is a ceiling for refilling, not a cap: 6 + 6 gives 12 and stays 12, but
  // reaching the ceiling ends the cycle.
  const json refilling = {{"replenishmentMaximum", 10}, {"replenishmentCycleDuration", 600}, {"replenishmentPerCycle", 1}};
  json refillingCapped = refilling;
  // With the cap at 8 the balance cannot reach the ceiling of 10: 7 + 5 = 12 is cut to 8, so the
  // cached cycle must survive.
  refillingCapped["maxAmount"] = 8;
  json noDuration = refilling;
  // A duration of zero switches the cycle off: 12 - 5 = 7 is below the ceiling, yet no refresh is
  // expected.
  noDuration["replenishmentCycleDuration"] = 0;
  // The cap applies to the sum, whichever way it moves: 40 + 30 = 70 becomes 50, and 150 - 10 =
  // 140 also becomes 50. There is no floor at zero, so 10 - 25 gives -15. The highest amount rises
  // with a new peak (45 to 50) and never drops, which is why it stays at 150 in the third case.
  const Case cases[] = {
      {"credit capped", capped, 40, 45, 30, false, 50, 50, {"changed:9:50"}, 0, false},
      {"debit below zero", capped, 10, 45, -25, false, -15, 45, {"changed:9:-15"}, 0, false},
      {"cap on a debit", capped, 150, 150, -10, false, 50, 150, {"changed:9:50"}, 0, false},
      {"below the ceiling", refilling, 12, 12, -5, false, 7, 12, {"updated:501", "changed:9:7"}, 1, true},
      {"reaches the ceiling", refilling, 6, 6, 6, true, 12, 12, {"deleted:501", "changed:9:12"}, 0, false},
      {"cap under the ceiling", refillingCapped, 7, 7, 5, true, 8, 8, {"changed:9:8"}, 0, true},
      {"no cycle duration", noDuration, 12, 12, -5, false, 7, 12, {"changed:9:7"}, 0, false},
  };
  ListenToBalances();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    log.clear();
    // The server has the cycle in every case, so a missing refresh shows the client's decision and
    // not a lack of data.
    Start(c.amount, c.highest, c.settings, true);
    if (c.cachedCycle) Await(Get<IBalanceReplenishmentGetAllAction>()->ProcessAsync());
    // Drops the requests made during setup, so the count below covers the assignment alone.
    server.ClearRecord();

    BalanceAssignResult result = Assign(9, c.delta);

    auto cached = BalanceCollection::GetByCurrencyId(cache->Get<BalanceList>("Balance"), 9);
    ASSERT_TRUE(cached);
    EXPECT_EQ(result.after.get(), cached.get());  // the very cached object
    // The state before the change must be a separate object; if it were the cached one, the change
    // would show in it and the two checks below would compare new values.
    EXPECT_NE(result.before.get(), cached.get());
    EXPECT_EQ(result.before->amount, c.amount);
    EXPECT_EQ(result.before->highestAmount, c.highest);
    EXPECT_EQ(cached->amount, c.expectedAmount);
    EXPECT_EQ(cached->highestAmount, c.expectedHighest);
    // Compares order as well as content: the cycle's message comes before the balance's.
    EXPECT_EQ(log, c.messages);
    EXPECT_EQ(RequestCount("api/v2/user/balances/501/replenishment"), c.refreshes);
    auto cycles = cache->Get<BalanceReplenishmentList>("BalanceReplenishment");
    EXPECT_EQ(BalanceReplenishmentCollection::GetByBalanceId(cycles, 501) != nullptr, c.cycleCachedAfter);
  }
}

TEST_F(Balances, AFailedCycleRefreshIsLoggedAndTheAssignmentStillFinishesAndIsAnnounced) {
  ListenToBalances();
  Start(12, 12, {{"replenishmentMaximum", 10}, {"replenishmentCycleDuration", 600}, {"replenishmentPerCycle", 1}}, true);
  // 12 - 5 = 7 falls below the ceiling of 10, so the assignment asks for the cycle and meets this
  // error.
  server.Script("GET", "api/v2/user/balances/501/replenishment", {.status = 500});

  auto task = Await(Get<IBalanceAssignAction>()->ProcessAsync({9, -5}));

  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().after->amount, 7);
  // An exact match: the failed refresh sends no "updated:501", and the load in Start adds no
  // message either.
  EXPECT_EQ(log, std::vector<std::string>{"changed:9:7"});
  EXPECT_EQ(CachedAmountOf(9), 7);
}

TEST_F(Balances, AssigningToACurrencyWithoutABalanceFailsAndChangesNothing) {
  ListenToBalances();
  // Start is not called, so the balances are those of the fixture's own data set, which has none
  // for currency 77.
  auto task = Await(Get<IBalanceAssignAction>()->ProcessAsync({77, 10}));
  EXPECT_THROW(Rethrow(task), Engine::InvalidOperationException);
  EXPECT_TRUE(log.empty());
  auto balances = cache->Get<BalanceList>("Balance");
  ASSERT_TRUE(balances);
  EXPECT_EQ(balances->size(), 5u + 2u + 2u);  // the data set's (the daily track's, the event currency 21, the weekend league's two), unchanged
  EXPECT_EQ(CachedAmountOf(1), 5000);
}

// A server amount near the 64-bit limit used to wrap the sum (1000 became -9223372036854774809): a
// change that would pass either limit is refused as a bad answer, and the balance, its highest
// amount and the messages stay as they were. Up to the limit itself it is taken.
TEST_F(Balances, AChangePastTheSixtyFourBitLimitsIsRefusedWithTheBalanceUnchanged) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* name;
    std::int64_t amount, delta;
    std::optional<std::int64_t> expected;  // none: refused
  };
  // The constants themselves stay in range; it is adding the change that passes a limit. For
  // example, 1000 + (kMax - 808) is kMax + 192, and -1 + kMin is one below the bottom. The two
  // accepted cases land exactly on kMax and kMin, so a check that refuses the limit itself would
  // fail here.
  const Case cases[] = {
      {"up to the top", kMax - 1000, 1000, kMax},
      {"one past the top", kMax - 1000, 1001, std::nullopt},
      {"a server amount near the top", 1000, kMax - 808, std::nullopt},
      {"the top onto the top", kMax, kMax, std::nullopt},
      {"down to the bottom", kMin + 5, -5, kMin},
      {"one past the bottom", kMin + 5, -6, std::nullopt},
      {"the bottom onto a debt", -1, kMin, std::nullopt},
  };
  ListenToBalances();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    log.clear();
    // No cap, refill settings or cycle, so nothing can cut the sum before the limit matters, and
    // an accepted change logs a single message.
    Start(c.amount, c.amount, json::object(), false);

    auto task = Await(Get<IBalanceAssignAction>()->ProcessAsync({9, c.delta}));

    if (c.expected) {
      ASSERT_TRUE(task.IsCompletedSuccessfully());
      EXPECT_EQ(CachedAmountOf(9), *c.expected);
      EXPECT_EQ(log, std::vector<std::string>{"changed:9:" + std::to_string(*c.expected)});
      continue;
    }
    try {
      Rethrow(task);
      // Records the failure without leaving the test, so the checks on the unchanged balance still
      // run. An exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "not refused";
    } catch (const Engine::FormatException& e) {
      EXPECT_NE(e.Message().find("passes the 64-bit limit"), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("currency 9"), std::string::npos) << e.Message();
    }
    // The refusal has to come before any write: amount, highest amount and log are all compared
    // with their state before the call.
    auto cached = BalanceCollection::GetByCurrencyId(cache->Get<BalanceList>("Balance"), 9);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->amount, c.amount);
    EXPECT_EQ(cached->highestAmount, c.amount);
    EXPECT_TRUE(log.empty());
  }
}

// Nothing has loaded the balances yet: the assignment fetches them from the server, which made the
// change already, so the fetched amount is taken as it is (adding the change again left the client
// at -30 while the server held 10). The change is still announced, from that amount to itself.
TEST_F(Balances, WithNoBalancesLoadedTheFetchedAmountIsTakenAsItIs) {
  ListenToBalances();
  // The numbers keep the possible mistakes apart: adding the change again would give 10 - 40 =
  // -30, and applying the cap would give 5. Only the untouched fetched amount is 10.
  Start(10, 50, {{"maxAmount", 5}}, false);
  // Undoes the load that Start ends with, while the server keeps its data.
  cache->Delete("Balance");

  auto task = Await(Get<IBalanceAssignAction>()->ProcessAsync({9, -40}));

  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().after->amount, 10) << "neither the change nor the cap applied again";
  EXPECT_EQ(task.Result().before->amount, 10);
  EXPECT_EQ(CachedAmountOf(9), 10);
  EXPECT_EQ(log, std::vector<std::string>{"changed:9:10"});

  // From then on the list is loaded and changes are mirrored onto it.
  log.clear();
  ASSERT_TRUE(Await(Get<IBalanceAssignAction>()->ProcessAsync({9, -7})).IsCompletedSuccessfully());
  // 10 - 7 = 3 shows that the change was now added; taking the server's amount again would have
  // left 10.
  EXPECT_EQ(CachedAmountOf(9), 3);
}

TEST_F(Balances, SegmentationPicksTheSettingsRecordOfACurrency) {
  ServeCurrencySettings(R"([{"id": 31, "currencyId": 7, "maxAmount": 100}, {"id": 32, "currencyId": 7, "maxAmount": 200}])");
  struct Case {
    const char* name;
    std::optional<std::string> segmentation;
    std::int64_t currencyId;
    std::int64_t expectedId;  // 0: the empty record
  };
  // A list under "currencysettings" narrows the records to the ids it names, hence 32. Without
  // that key nothing is filtered out and record 31, the first served for currency 7, is the
  // answer. Currency 8 has no record, which gives the empty one instead of null.
  const Case cases[] = {
      {"listed", R"({"activeIds": {"currencysettings": [32]}})", 7, 32},
      {"key absent", R"({"activeIds": {"rewards": [10]}})", 7, 31},
      {"no active ids", R"({"activeIds": {}})", 7, 31},
      {"no record of the currency", R"({"activeIds": {}})", 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    server.SetActiveContentIds("coach", c.segmentation);
    auto settings = Await(Get<ICurrencySettingsGetByCurrencyAction>()->ProcessAsync(c.currencyId)).Result();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->id, c.expectedId);
    // Compares addresses: the answer is the shared empty record itself, not another record that
    // happens to have id 0.
    if (c.expectedId == 0) { EXPECT_EQ(settings.get(), CurrencySettings::empty().get()); }
  }
  // The cache holds the settings as fetched, before segmentation.
  EXPECT_EQ(cache->Get<CurrencySettingsList>("CurrencySettings")->size(), 2u);
}

TEST_F(Balances, ContentAndUserListsAreFetchedOnceAndCachedForAYear) {
  // Fixes the content version, so that the queries checked below have a known value.
  server.Route("GET", "api/v1/version", [](const VNT::Tools::RecordedRequest&) {
    return VNT::Tools::ScriptedAnswer{.body = R"({"id": "12"})"};
  });
  // Puts the device clock under the test's control, so a year can pass without waiting.
  Engine::ScopedDeviceClock clock(Engine::DeviceClock::UtcNow());
  auto currencies = Await(Get<ICurrencyGetAllAction>()->ProcessAsync()).Result();
  auto settings = Await(Get<ICurrencySettingsGetAllAction>()->ProcessAsync()).Result();
  auto balances = Await(Get<IBalanceGetAllAction>()->ProcessAsync()).Result();
  auto cycles = Await(Get<IBalanceReplenishmentGetAllAction>()->ProcessAsync()).Result();
  auto products = Await(Get<IProductGetAllAction>()->ProcessAsync()).Result();

  for (const char* path : {"api/v2/content/currencies", "api/v2/content/currencies/settings", "api/v2/content/products"}) {
    SCOPED_TRACE(path);
    // Stops the test here if the count is wrong, since the next line reads the first recorded
    // request.
    ASSERT_EQ(RequestCount(path), 1u);
    EXPECT_EQ(server.RequestsTo(path)[0].query, "version=12");
  }
  // User lists are asked for without the version that the content lists carry.
  EXPECT_EQ(server.RequestsTo("api/v2/user/balances")[0].query, "");
  ASSERT_TRUE(currencies && settings && balances && cycles && products);
  EXPECT_EQ(currencies->size(), 5u + 2u + 2u);  // with the daily track's, the event currency 21 and the weekend league's two
  EXPECT_EQ(cycles->size(), 1u);
  // Pointer comparison: the caller gets the same array that the cache holds, so a change made
  // through one is seen through the other.
  EXPECT_EQ(cache->Get<CurrencyList>("Currency"), currencies);
  EXPECT_EQ(cache->Get<BalanceList>("Balance"), balances);
  EXPECT_EQ(cache->Get<ProductList>("Product"), products);
  // The cycles action answers a new array over the cached records.
  auto cachedCycles = cache->Get<BalanceReplenishmentList>("BalanceReplenishment");
  EXPECT_NE(cachedCycles, cycles);
  EXPECT_EQ(cachedCycles->at(0), cycles->at(0));

  clock.AdvanceSeconds(364 * 24 * 3600);
  EXPECT_EQ(cache->Get<CurrencyList>("Currency"), currencies);
  EXPECT_TRUE(cache->Get<CurrencySettingsList>("CurrencySettings"));
  EXPECT_EQ(cache->Get<BalanceList>("Balance"), balances);
  EXPECT_TRUE(cache->Get<BalanceReplenishmentList>("BalanceReplenishment"));
  EXPECT_EQ(cache->Get<ProductList>("Product"), products);
  // Brings the total to 366 days, past the year. The reads at day 364 did not extend the lifetime,
  // or the lists would still be there.
  clock.AdvanceSeconds(2 * 24 * 3600);
  EXPECT_FALSE(cache->Get<CurrencyList>("Currency"));
  EXPECT_FALSE(cache->Get<ProductList>("Product"));
  EXPECT_FALSE(cache->Get<BalanceList>("Balance"));
  EXPECT_FALSE(cache->Get<CurrencySettingsList>("CurrencySettings"));
  EXPECT_FALSE(cache->Get<BalanceReplenishmentList>("BalanceReplenishment"));
}

TEST_F(Balances, TheUserListsRaiseNotFoundAndTheOneCycleGetGivesNone) {
  server.Script("GET", "api/v2/user/balances", {.status = 404});
  server.Script("GET", "api/v2/user/balances/replenishments", {.status = 404});
  EXPECT_THROW(Rethrow(Await(Get<IBalanceGetAllAction>()->ProcessAsync())), Core::NotFoundException);
  EXPECT_THROW(Rethrow(Await(Get<IBalanceReplenishmentGetAllAction>()->ProcessAsync())), Core::NotFoundException);
  EXPECT_FALSE(cache->Get<BalanceList>("Balance"));
  // The same status means something else for a single cycle: the balance has none, so the task
  // succeeds with null.
  auto none = Await(Get<IBalanceReplenishmentRefreshByBalanceAction>()->ProcessAsync(123456));  // the stand-in: 404
  ASSERT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_EQ(none.Result(), nullptr);
}

TEST_F(Balances, NoCycleIsNoneWhateverWayTheServerSaysIt) {
  ListenToBalances();
  auto dataSource = Get<IBalanceReplenishmentDataSource>();
  const std::string getPath = "api/v2/user/balances/501/replenishment";
  const std::string claimPath = "api/v2/user/balances/replenishments/61/claim";
  struct Case {
    const char* name;
    VNT::Tools::ScriptedAnswer answer;
  };
  const Case cases[] = {
      {"empty body", {.body = ""}},
      {"JSON null", {.body = "null"}},
      {"404", {.status = 404}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    VNT::Tools::ScriptedAnswer once = c.answer;
    // Limits the answer to one request, so it cannot leak into the next case, which scripts the
    // same path.
    once.times = 1;
    server.Script("GET", getPath, once);
    auto refreshed = Await(Get<IBalanceReplenishmentRefreshByBalanceAction>()->ProcessAsync(501));
    ASSERT_TRUE(refreshed.IsCompletedSuccessfully());
    EXPECT_EQ(refreshed.Result(), nullptr);
    EXPECT_TRUE(log.empty());  // nothing announced
    EXPECT_FALSE(cache->Get<BalanceReplenishmentList>("BalanceReplenishment"));
    // The claim reads a 404 differently from the refresh, so that pairing is left to the end of
    // the test.
    if (c.answer.status == 404) continue;
    server.Script("PUT", claimPath, once);
    auto claimed = Await(dataSource->ReplenishBalanceAsync(61));
    ASSERT_TRUE(claimed.IsCompletedSuccessfully());
    EXPECT_EQ(claimed.Result(), nullptr);
  }
  // A claim the server does not find did not happen: it is an error, never "the cycle ended".
  server.Script("PUT", claimPath, {.status = 404, .times = 1});
  EXPECT_THROW(Rethrow(Await(dataSource->ReplenishBalanceAsync(61))), Core::NotFoundException);
}

TEST_F(Balances, ARefreshAddsOrReplacesTheBalancesCycleAndAClaimReplacesItOnlyInACachedList) {
  Start(3, 3, {{"replenishmentMaximum", 5}, {"replenishmentCycleDuration", 3600}, {"replenishmentPerCycle", 1}}, true);
  auto dataSource = Get<IBalanceReplenishmentDataSource>();
  server.Script("PUT", "api/v2/user/balances/replenishments/61/claim",
                {.body = R"({"id": 62, "balanceId": 501, "cycleStartTimestamp": 7})", .times = 1});
  // The claim's answer is valid, but no cycle list is cached yet. Building one from this single
  // record would make a partial list look like a loaded one.
  Await(dataSource->ReplenishBalanceAsync(61));
  EXPECT_FALSE(cache->Get<BalanceReplenishmentList>("BalanceReplenishment"));  // no list: nothing made

  // Unlike the claim, a refresh creates the list when there is none, and caches the very object it
  // returns.
  auto refreshed = Await(dataSource->RefreshByBalanceAsync(501)).Result();
  auto list = cache->Get<BalanceReplenishmentList>("BalanceReplenishment");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->at(0), refreshed);

  server.Script("PUT", "api/v2/user/balances/replenishments/61/claim",
                {.body = R"({"id": 63, "balanceId": 501, "cycleStartTimestamp": 9})", .times = 1});
  Await(dataSource->ReplenishBalanceAsync(61));
  // Read again after the claim, so the check does not depend on whether the list was changed in
  // place or stored anew.
  list = cache->Get<BalanceReplenishmentList>("BalanceReplenishment");
  // The new cycle has id 63 while the cached one came from the refresh, so the match is by balance
  // 501. Matching by cycle id would have left two entries for one balance.
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->at(0)->id, 63);
}

}  // namespace
}  // namespace Orvex::Economy::Testing
