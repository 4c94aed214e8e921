/*
 * Checks how a refill is worked out, claimed and shown. The arithmetic is tested on its own; the
 * other tests load a player with scripted balances and cycles, send a claim directly or through
 * the manager's tick, and compare up to three copies of the amount: the server's, the cache's and
 * the store's. The clock is fixed and the server scripted before the view models are loaded,
 * because the load reads the scripted data and what is due depends on the gap between the clock
 * and the cycle's start.
 */
#include <limits>

#include "engine/base/Console.h"
#include "framework/economy/presentation/BalanceReplenishmentManager.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// The cycle count is floor(elapsed / duration), and the refill is perCycle times cycles, limited
// to the room under the ceiling and to zero from below. With 2 a cycle, ceiling 10 and amount 3
// the room is 7: three cycles add 6, while ten cycles would add 20 and add 7.
TEST(ReplenishmentArithmetic, WholeCyclesAreASinglePrecisionFloorThatSaturatesAndTheRefillIsNeverNegative) {
  struct Cycles {
    std::int64_t elapsed;
    std::int32_t duration;
    std::int32_t expected;
  };
  // The last row tells a floor from a truncation: -1 / 1200 lies just below zero and gives -1,
  // where integer division would give 0.
  const Cycles cycles[] = {
      {3'700, 1'200, 3},     {12'000, 1'200, 10},  {1'199, 1'200, 0},        {7'300, 3'600, 2},
      {16'777'217, 1, 16'777'216},  // 2^24 + 1 is no float: the elapsed time rounds first
      {0, 0, 0},                    // 0 / 0: not a number
      {5, 0, kMaxInt},              // duration 0: an infinite quotient saturates
      {-5, 0, std::numeric_limits<std::int32_t>::min()},
      {-1, 1'200, -1},
  };
  for (const Cycles& c : cycles) {
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(WholeReplenishmentCycles(c.elapsed, c.duration), c.expected);
  }
  struct Refill {
    const char* name;
    std::int64_t perCycle;
    std::int32_t cycles;
    std::int64_t ceiling, amount, expected;
  };
  // The duration 0 row feeds in the saturated count from the table above, and the room of 5 - 2 =
  // 3 limits it. In the last row the plain product would overflow 64 bits, yet the result must
  // still be the room of 10.
  const Refill refills[] = {
      {"whole cycles", 2, 3, 10, 3, 6},
      {"capped at the ceiling", 2, 10, 10, 3, 7},
      {"amount above the ceiling", 2, 3, 10, 12, 0},
      {"negative cycles", 2, -1, 10, 3, 0},
      {"duration 0", 1, kMaxInt, 5, 2, 3},
      {"product saturates", std::numeric_limits<std::int64_t>::max() / 2, kMaxInt, 10, 0, 10},
  };
  for (const Refill& r : refills) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ReplenishmentRefill(r.perCycle, r.cycles, r.ceiling, r.amount), r.expected);
  }
}

class Replenishment : public EconomyPresentationTest {
 protected:
  // Balance 501 of currency 9 (duration 1200, 2 a cycle, ceiling 10) with cycle 61 started
  // `elapsed` seconds before now; the store loaded.
  void StartCurrencyNine(std::int64_t amount, std::int64_t elapsed) {
    Fix(kNow);
    ServeCurrencies(R"([{"id": 9, "name": "Energy", "tags": []}])");
    ServeCurrencySettings(
        R"([{"id": 90, "currencyId": 9, "replenishmentCycleDuration": 1200, "replenishmentPerCycle": 2, "replenishmentMaximum": 10}])");
    server.SetEconomy("coach", json{{"balances", {{{"id", 501}, {"currencyId", 9}, {"amount", amount}, {"highestAmount", amount}}}},
                                    {"replenishments", {{{"id", 61}, {"balanceId", 501}, {"cycleStartTimestamp", kNow - elapsed}}}}}
                                   .dump());
    LoadViewModels();
  }
  // The route's handler captures the text by value because it answers after this call has
  // returned. The parameter hides the json alias inside the function.
  void ServeCurrencies(const std::string& json) {
    server.Route("GET", "api/v2/content/currencies",
                 [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }
  // The data set's match ticket (currency 3: 3600 s, 1 a cycle, ceiling 5) at `amount` in balance 501
  // with cycle 61 started `elapsed` seconds ago, the same on the stand-in and in the client.
  void StartTickets(std::int64_t amount, std::int64_t elapsed) {
    Fix(kNow);
    server.SetEconomy("coach", json{{"balances", {{{"id", 501}, {"currencyId", 3}, {"amount", amount}, {"highestAmount", amount}}}},
                                    {"replenishments", {{{"id", 61}, {"balanceId", 501}, {"cycleStartTimestamp", kNow - elapsed}}}}}
                                   .dump());
    LoadViewModels();
  }
  Engine::Task<BalanceReplenishmentReplenishResult> Claim(std::int64_t cycleId) {
    return Get<IBalanceReplenishmentReplenishAction>()->ProcessAsync(cycleId);
  }
  std::shared_ptr<BalanceReplenishmentManager> Manager() {
    return Engine::GameObject::Create("Refills")->AddComponent<BalanceReplenishmentManager>();
  }
  // Reaches this manager alone. The cast matters: the listener is held by its interface, whose
  // address may differ from the component's own.
  void Tick(const std::shared_ptr<BalanceReplenishmentManager>& manager, std::int64_t timestamp) {
    for (const auto& [mode, listener] : ticker->listeners)
      if (listener.get() == static_cast<Core::ITimestampTickListener*>(manager.get())) listener->Tick(timestamp);
  }
};

// A next cycle in the answer gives the amount first and the cycle second; a null answer announces
// the deletion on both sides of the amount. A claim without a whole cycle is still sent and
// announces an unchanged amount, and 12 over a ceiling of 10 stays 12 instead of being cut.
TEST_F(Replenishment, AClaimAddsWholeCyclesUpToTheCeilingAndAnnouncesInOrderBeforeItCompletes) {
  struct Case {
    const char* name;
    std::int64_t amount, elapsed;
    const char* next;  // the server's answer
    std::int64_t refill, amountAfter;
    std::vector<std::string> messages;
  };
  // The cases keep bare pointers into this string, so it has to outlive them.
  const std::string next = json{{"id", 62}, {"balanceId", 501}, {"cycleStartTimestamp", kNow - 100}}.dump();
  const Case cases[] = {
      {"three cycles", 3, 3'700, next.c_str(), 6, 9, {"changed:9:9", "updated:501"}},
      {"up to the ceiling", 3, 12'000, "null", 7, 10, {"deleted:501", "changed:9:10", "deleted:501"}},
      {"no whole cycle", 3, 1'199, next.c_str(), 0, 3, {"changed:9:3", "updated:501"}},
      {"amount above the ceiling", 12, 3'700, next.c_str(), 0, 12, {"changed:9:12", "updated:501"}},
  };
  ListenToBalances();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    StartCurrencyNine(c.amount, c.elapsed);
    server.ClearScripts();
    ServeCurrencies(R"([{"id": 9, "name": "Energy", "tags": []}])");
    server.Script("PUT", "api/v2/user/balances/replenishments/61/claim", {.body = c.next});
    // Cleared after the load, so that the request count and the messages below are the claim's
    // own.
    server.ClearRecord();
    log.clear();
    std::vector<bool> completedAtMessage;
    // Declared before the listener, which looks at it. Should the message come while Claim is
    // still running, the optional is empty and the entry is false as well, so the expected single
    // false means one message, published before the task completed.
    std::optional<Engine::Task<BalanceReplenishmentReplenishResult>> claim;
    auto watch = Listen<BalanceChangedMessage>("", [&](const BalanceChangedMessage&) {
      completedAtMessage.push_back(claim && claim->IsCompleted());
      return std::string();
    });

    claim = Claim(61);
    Await(*claim);
    ASSERT_TRUE(claim->IsCompletedSuccessfully());
    EXPECT_EQ(RequestCount("api/v2/user/balances/replenishments/61/claim"), 1u);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(completedAtMessage, std::vector<bool>{false});
    EXPECT_EQ(claim->Result().balance->amount, c.amountAfter);
    EXPECT_EQ(CachedAmountOf(9), c.amountAfter);
    EXPECT_EQ(StoreAmountOf(9), c.amountAfter);
    auto viewModel = Balances()->GetBalanceByCurrency(9);
    if (std::string(c.next) == "null") EXPECT_EQ(viewModel->replenishment, nullptr);
    else EXPECT_EQ(viewModel->replenishment->id, 62);
    // The listener refers to this round's locals and must be gone before they are.
    Core::MessageBus::Default()->Unsubscribe(watch);
  }
}

TEST_F(Replenishment, AClaimOfAnUnknownCycleFailsBeforeAnythingIsSent) {
  StartCurrencyNine(3, 3'700);
  server.ClearRecord();
  // Only cycle 61 was loaded. The failure arrives in the task and is thrown by Rethrow, not by the
  // call.
  auto claim = Await(Claim(99));
  EXPECT_THROW(Rethrow(claim), Engine::InvalidOperationException);
  EXPECT_EQ(RequestCount("api/v2/user/balances/replenishments/99/claim"), 0u);
  EXPECT_EQ(CachedAmountOf(9), 3);
}

TEST_F(Replenishment, TheManagerTicksInTheMainMenuOnlyAndClaimsABalanceOnceWhileItsClaimIsInFlight) {
  StartCurrencyNine(3, 3'700);
  // The delay holds the claim open across both ticks, so the second one meets a balance that is
  // already being refreshed.
  server.Script("PUT", "api/v2/user/balances/replenishments/61/claim",
                {.body = json{{"id", 62}, {"balanceId", 501}, {"cycleStartTimestamp", kNow}}.dump(), .delay = std::chrono::milliseconds(300)});
  auto manager = Manager();
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Core::TimestampTickerUpdateMode::MainMenu);

  Tick(manager, kNow);
  Tick(manager, kNow + 1);
  EXPECT_EQ(manager->refreshingBalances().size(), 1u);
  ASSERT_TRUE(engine.PumpUntil([&] { return manager->refreshingBalances().empty(); }));
  EXPECT_EQ(RequestCount("api/v2/user/balances/replenishments/61/claim"), 1u);
  EXPECT_EQ(StoreAmountOf(9), 9);
  EXPECT_EQ(Balances()->GetBalanceByCurrency(9)->replenishment->id, 62);
  Tick(manager, kNow + 2);  // the next cycle is not due
  EXPECT_TRUE(manager->refreshingBalances().empty());

  Engine::DestroyImmediate(manager.get());
  EXPECT_TRUE(ticker->listeners.empty());
}

TEST_F(Replenishment, AFailedClaimIsLoggedForgetsOnlyTheClaimedCycleAndThePassGoesOn) {
  Fix(kNow);
  ServeCurrencies(R"([{"id": 9, "name": "Energy", "tags": []}, {"id": 8, "name": "Power", "tags": []}])");
  ServeCurrencySettings(R"([{"id": 90, "currencyId": 9, "replenishmentCycleDuration": 1200, "replenishmentPerCycle": 2, "replenishmentMaximum": 10},
                            {"id": 80, "currencyId": 8, "replenishmentCycleDuration": 1200, "replenishmentPerCycle": 2, "replenishmentMaximum": 10}])");
  server.SetEconomy("coach", json{{"balances",
                                   {{{"id", 501}, {"currencyId", 9}, {"amount", 3}, {"highestAmount", 3}},
                                    {{"id", 502}, {"currencyId", 8}, {"amount", 3}, {"highestAmount", 3}}}},
                                  {"replenishments",
                                   {{{"id", 61}, {"balanceId", 501}, {"cycleStartTimestamp", kNow - 3'700}},
                                    {{"id", 71}, {"balanceId", 502}, {"cycleStartTimestamp", kNow - 3'700}}}}}
                                 .dump());
  LoadViewModels();
  // The delay leaves time for cycle 63 to be set before the failure of 61 arrives; the failure may
  // clear the cycle it claimed but not the newer one.
  server.Script("PUT", "api/v2/user/balances/replenishments/61/claim", {.status = 500, .delay = std::chrono::milliseconds(200)});
  server.Script("PUT", "api/v2/user/balances/replenishments/71/claim", {.body = "null"});
  auto manager = Manager();
  Engine::ConsoleCapture console;
  auto energy = Balances()->GetBalanceByCurrency(9);

  Tick(manager, kNow);
  // While the claim waits, the shop's display claims first and the next cycle is announced.
  Balances()->AddOrUpdateBalanceReplenishment(63, 501, kNow);
  ASSERT_TRUE(engine.PumpUntil([&] { return manager->refreshingBalances().empty() && RequestCount("api/v2/user/balances/replenishments/71/claim") == 1; }));
  // The request count can rise before the answer is applied, so a few frames are given for the
  // store to reach 3 + 6 = 9.
  engine.RunFrames(2);
  ASSERT_TRUE(energy->replenishment);
  EXPECT_EQ(energy->replenishment->id, 63);  // the newer cycle stays
  EXPECT_EQ(StoreAmountOf(8), 9);             // the pass went on to the next balance
  EXPECT_FALSE(console.Texts(Engine::LogType::Exception).empty());

  // Without a newer cycle the failed one is forgotten.
  server.ClearScripts();
  server.Script("PUT", "api/v2/user/balances/replenishments/63/claim", {.status = 500});
  ServeCurrencies(R"([{"id": 9, "name": "Energy", "tags": []}, {"id": 8, "name": "Power", "tags": []}])");
  // Cycle 63 has been put in the store only. The cache gets it too, and the view model below the
  // same start 3700 seconds back, so that the manager finds it due and the claim finds it known.
  cache->Update("BalanceReplenishment", std::make_shared<std::vector<BalanceReplenishmentPtr>>(std::vector<BalanceReplenishmentPtr>{
                                            std::make_shared<BalanceReplenishment>(BalanceReplenishment{63, 501, kNow - 3'700})}));
  energy->replenishment->cycleStartTimestamp = kNow - 3'700;
  Tick(manager, kNow + 1);
  ASSERT_TRUE(engine.PumpUntil([&] { return RequestCount("api/v2/user/balances/replenishments/63/claim") == 1 && manager->refreshingBalances().empty(); }));
  EXPECT_EQ(energy->replenishment, nullptr);
  EXPECT_EQ(StoreAmountOf(9), 3);
}

TEST_F(Replenishment, AClaimTheStandInPerformsBeforeCuttingTheConnectionAddsNothingAndTheNextLoadShowsIt) {
  StartTickets(2, 7'300);
  // The server carries the claim out but the client gets no answer, so the client must keep its 2
  // until the next load brings the server's amount.
  server.DropAnswers("PUT", "api/v2/user/balances/replenishments/61/claim");
  auto claim = Await(Claim(61));
  EXPECT_FALSE(claim.IsCompletedSuccessfully());
  EXPECT_EQ(CachedAmountOf(3), 2);
  EXPECT_EQ(StoreAmountOf(3), 2);
  EXPECT_EQ(ServerAmountOf(3), 4);  // two whole cycles, claimed on the server

  cache->DeleteAll();  // a restart's data load
  LoadViewModels();
  EXPECT_EQ(StoreAmountOf(3), 4);
  EXPECT_EQ(CachedAmountOf(3), 4);
}

TEST_F(Replenishment, TwoClaimersOfOneCycleRefillOnce) {
  StartTickets(2, 7'300);
  auto first = Claim(61);
  auto second = Claim(61);  // the shop's display, at the same time
  Await(first);
  Await(second);
  // Unequal flags mean that exactly one claim succeeded. Refilling twice would end at the ceiling
  // of 5, not at 2 + 2 = 4.
  EXPECT_NE(first.IsCompletedSuccessfully(), second.IsCompletedSuccessfully());
  EXPECT_EQ(ServerAmountOf(3), 4);
  EXPECT_EQ(CachedAmountOf(3), 4);
  EXPECT_EQ(StoreAmountOf(3), 4);
}

}  // namespace
}  // namespace Orvex::Economy::Testing
