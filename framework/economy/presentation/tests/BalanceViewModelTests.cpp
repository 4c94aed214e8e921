/*
 * Tests the balance view models and their store from the inside out. The first tests build
 * currencies and balances by hand and check the refill rules, the store's listener calls and
 * comparison by value, with no server involved. The last one loads a player from the scripted
 * server and checks what the map action leaves in the store, also after a second load for another
 * account. A logging listener turns callbacks into lines of text, so one comparison covers who was
 * called, in what order and with which amounts.
 */
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;

CurrencyViewModelPtr Refilling(std::int64_t id, std::int32_t duration, std::int64_t perCycle, std::int64_t ceiling) {
  auto currency = std::make_shared<CurrencyViewModel>();
  currency->id = id;
  currency->settings.replenishmentCycleDuration = duration;
  currency->settings.replenishmentPerCycle = perCycle;
  currency->settings.replenishmentMaximum = ceiling;
  return currency;
}

// Without a start the balance has no cycle. A cycle made here has the id 9, so two of them differ
// in their start alone, which the comparison test relies on.
BalanceViewModelPtr Balance(std::int64_t id, CurrencyViewModelPtr currency, std::int64_t amount,
                            std::optional<std::int64_t> cycleStart = std::nullopt) {
  auto balance = std::make_shared<BalanceViewModel>(id, std::move(currency));
  balance->amount = amount;
  if (cycleStart)
    balance->replenishment =
        std::make_shared<BalanceViewModel::ReplenishmentViewModel>(BalanceViewModel::ReplenishmentViewModel{9, *cycleStart});
  return balance;
}

TEST(BalanceViewModelRules, ARefillIsPendingOnlyPastTheCycleEndBelowTheCeilingOfARefillingCurrency) {
  struct Case {
    const char* name;
    std::int64_t perCycle, amount;
    std::optional<std::int64_t> cycleStart;
    std::int64_t timestamp;
    bool pending;
    std::int64_t timeUntil;
  };
  // The cycle ends at 1000 + 600 = 1600. A refill needs a time strictly after that; the time until
  // it is the end minus the timestamp and goes on below zero, 1600 - 9000 = -7400, even where no
  // refill is pending. Without a cycle it is the full duration of 600.
  const Case cases[] = {
      {"at the cycle end", 1, 2, 1'000, 1'600, false, 0},
      {"one second later", 1, 2, 1'000, 1'601, true, -1},
      {"amount at the ceiling", 1, 5, 1'000, 9'000, false, -7'400},
      {"nothing per cycle", 0, 2, 1'000, 9'000, false, -7'400},
      {"no cycle", 1, 2, std::nullopt, 9'000, false, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto balance = Balance(1, Refilling(3, 600, c.perCycle, 5), c.amount, c.cycleStart);
    EXPECT_EQ(balance->HasPendingReplenishment(c.timestamp), c.pending);
    EXPECT_EQ(balance->GetTimeUntilReplenishment(c.timestamp), c.timeUntil);
  }
}

// Logs "<name>:<balance id>:<amount>" for amounts, "<name>:<balance id>" for cycles.
class LineListener final : public IBalanceUpdateListener, public IBalanceReplenishmentUpdateListener {
 public:
  LineListener(std::vector<std::string>* log, std::string name, std::function<void()> during = {})
      : log_(log), name_(std::move(name)), during_(std::move(during)) {}
  void OnUpdated(const BalanceViewModelPtr& viewModel, std::int64_t amount) override {
    // The change and then the balance after it: -30 on 100 reads adding:11:-30=70.
    log_->push_back(name_ + ":" + std::to_string(viewModel->id) + ":" + std::to_string(amount) + "=" + std::to_string(viewModel->amount));
    // Emptied before the call, so it runs once; otherwise each update would add the late listener
    // again.
    if (during_) std::exchange(during_, nullptr)();
  }
  void OnUpdated(const BalanceViewModelPtr& viewModel) override {
    log_->push_back(name_ + ":" + std::to_string(viewModel->id) + (viewModel->replenishment ? "+cycle" : "-cycle"));
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
  std::function<void()> during_;
};

// The first listener adds another while the store is walking the list, and that one must still be
// called in the same walk, after the duplicates. A walk over a copy of the list would miss it, and
// one over stored iterators could break when the list grows.
TEST(UserBalancesStore, ListenersAreCalledPerCurrencyWithDuplicatesAndLateAdditionsInTheSameWalk) {
  UserBalances store;
  std::vector<std::string> log;
  auto coins = Refilling(1, 0, 0, 0), tickets = Refilling(3, 600, 1, 5);
  auto late = std::make_shared<LineListener>(&log, "late");
  auto twice = std::make_shared<LineListener>(&log, "twice");
  auto adding = std::make_shared<LineListener>(&log, "adding", [&] { store.AddBalanceListener(late, 1); });
  store.AddBalanceListener(adding, 1);
  store.AddBalanceListener(twice, 1);
  store.AddBalanceListener(twice, 1);
  store.AddBalanceReplenishmentListener(twice, 3);

  store.AddOrUpdateBalance(Balance(11, coins, 100));
  EXPECT_EQ(log, (std::vector<std::string>{"adding:11:0=100", "twice:11:0=100", "twice:11:0=100", "late:11:0=100"}));
  log.clear();
  // The change is added, 100 - 30 = 70, while the highest amount is taken as given: 120, though
  // the balance never held that much here.
  store.AddAmount(1, -30, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"adding:11:-30=70", "twice:11:-30=70", "twice:11:-30=70", "late:11:-30=70"}));
  EXPECT_EQ(store.GetBalanceByCurrency(1)->highestAmount, 120);

  log.clear();
  store.RemoveBalanceListener(twice, 1);  // both occurrences
  store.AddAmount(77, 5, 5);              // a currency the store does not hold: nobody
  store.AddAmount(1, 5, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"adding:11:5=75", "late:11:5=75"}));

  log.clear();
  auto replaced = Balance(11, coins, 40);
  store.AddOrUpdateBalance(replaced);
  EXPECT_EQ(store.current()->size(), 1u);
  EXPECT_EQ(store.GetBalanceByCurrency(1), replaced);

  store.AddOrUpdateBalance(Balance(31, tickets, 2));
  log.clear();
  // Listeners are kept per currency, 3 here, while these calls name balance 31; the store gets
  // from one to the other through the balance it holds.
  store.AddOrUpdateBalanceReplenishment(61, 31, 1'000);
  store.AddOrUpdateBalanceReplenishment(62, 99, 1'000);  // no such balance
  store.DeleteBalanceReplenishment(31);
  EXPECT_EQ(log, (std::vector<std::string>{"twice:31+cycle", "twice:31-cycle"}));
  EXPECT_EQ(store.GetBalanceByCurrency(3)->replenishment, nullptr);
}

// Copying shares the currency and the cycle by pointer, so a change made to the cycle through the
// copy shows in the original. Equality looks at the values: a second balance built from the same
// numbers is equal, and one second in the cycle start breaks it.
TEST(UserBalancesStore, ViewModelsCompareByValueAndACopySharesCurrencyAndCycle) {
  auto currency = Refilling(3, 600, 1, 5);
  auto balance = Balance(31, currency, 2, 1'000);
  BalanceViewModel copy = *balance;
  EXPECT_TRUE(copy == *balance);
  EXPECT_EQ(copy.currency, balance->currency);
  EXPECT_EQ(copy.replenishment, balance->replenishment);
  auto rebuilt = Balance(31, Refilling(3, 600, 1, 5), 2, 1'000);
  EXPECT_TRUE(*rebuilt == *balance);  // nested view models by value
  rebuilt->replenishment->cycleStartTimestamp = 1'001;
  EXPECT_FALSE(*rebuilt == *balance);
}

class BalanceLoad : public EconomyPresentationTest {};

TEST_F(BalanceLoad, TheMapActionFillsTheStoreSkipsUnknownCurrenciesAndDropsBalancesTheLoadNoLongerReturns) {
  const std::int64_t now = 1'800'000'000;
  Fix(now);
  server.SetEconomy("coach", json{{"balances",
                                   {{{"id", 501}, {"currencyId", 1}, {"amount", 700}, {"highestAmount", 900}},
                                    {{"id", 502}, {"currencyId", 3}, {"amount", 2}, {"highestAmount", 5}},
                                    {{"id", 503}, {"currencyId", 88}, {"amount", 1}, {"highestAmount", 1}}}},
                                  {"replenishments", {{{"id", 61}, {"balanceId", 502}, {"cycleStartTimestamp", now - 10}}}}}
                                 .dump());
  LoadViewModels();
  auto store = Balances();
  ASSERT_EQ(store->current()->size(), 2u);  // currency 88 is unknown to the collection
  auto coins = store->GetBalanceByCurrency(1);
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->id, 501);
  EXPECT_EQ(coins->amount, 700);
  EXPECT_EQ(coins->highestAmount, 900);
  EXPECT_EQ(coins->replenishment, nullptr);
  // Compares pointers: the balance refers to the collection's own currency and not to a copy.
  EXPECT_EQ(coins->currency, Get<ICurrencyViewModelCollection>()->GetByIdentifier(1));
  auto tickets = store->GetBalanceByCurrency(3);
  ASSERT_TRUE(tickets && tickets->replenishment);
  EXPECT_EQ(*tickets->replenishment, (BalanceViewModel::ReplenishmentViewModel{61, now - 10}));

  // A restart with another account: its balances have other ids.
  server.SetEconomy("coach", json{{"balances", {{{"id", 601}, {"currencyId", 1}, {"amount", 5}, {"highestAmount", 5}}}},
                                  {"replenishments", json::array()}}
                                 .dump());
  // This empties the cache, not the store. The second load must therefore remove balances 501 and
  // 502 itself, or currency 1 would be held twice, as 501 and 601.
  cache->DeleteAll();
  LoadViewModels();
  ASSERT_EQ(store->current()->size(), 1u);
  EXPECT_EQ(store->GetBalanceByCurrency(1)->id, 601);
  EXPECT_EQ(store->GetBalanceByCurrency(3), nullptr);
}

}  // namespace
}  // namespace Orvex::Economy::Testing
