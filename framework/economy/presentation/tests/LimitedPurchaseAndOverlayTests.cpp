/*
 * Checks which stored purchases count towards a limited product's schedule window, how a server
 * load replaces the purchase store, and when the currency threshold overlay is due. The purchase
 * tests fix the clock first, because both the window and the server's timestamps are measured from
 * it, then add or load purchases and read them back by product. The overlay test puts a currency
 * and its balance in place before building the overlay, then compares the balance with the cap or
 * the configured target.
 */
#include "framework/economy/presentation/CurrencyThresholdReachedOverlayDefinition.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;

// Gives whole seconds since the epoch for a UTC moment in December 2026, so the result compares
// directly with createdTimestamp.
std::int64_t At(int day, int hour, int minute = 0, int second = 0) {
  return Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2026, 12, day, hour, minute, second).UnixMicroseconds() / 1'000'000;
}

// The schedules are five-field cron expressions: "0 6 * * *" opens a window at 06:00 each day.
ProductViewModelPtr Limited(std::int64_t id, std::string start, std::string end) {
  auto product = std::make_shared<ProductViewModel>();
  product->id = id;
  product->settings = {1, std::move(start), std::move(end)};
  return product;
}

// Logs "name:productId:size", where the size is the product's list at the moment of the call, so
// one log shows both the listener order and the growth of the list. The log is borrowed and must
// outlive the listener.
class Counting final : public IUserProductPurchaseListener {
 public:
  explicit Counting(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnUpdated(std::int64_t productId, const UserProductPurchaseViewModels& purchases) override {
    log_->push_back(name_ + ":" + std::to_string(productId) + ":" + std::to_string(purchases->size()));
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class LimitedPurchases : public EconomyPresentationTest {};

TEST_F(LimitedPurchases, OnlyPurchasesOfTheCurrentWindowCountAndWithoutBothSchedulesAllDo) {
  Fix(At(30, 10));  // Wednesday 10:00 UTC
  auto store = Get<IUserProductPurchases>();
  auto daily = Limited(5, "0 6 * * *", "0 5 * * *");
  auto startOnly = Limited(6, "0 6 * * *", "");
  auto never = Limited(7, "0 0 29 2 *", "0 5 * * *");  // the last 29 February is over a year ago
  // Each product gets the same four moments: one second before the 06:00 start on the 30th, 07:00
  // the day before, the start itself and 09:00.
  for (const auto& product : {daily, startOnly, never})
    for (std::int64_t at : {At(30, 5, 59, 59), At(29, 7), At(30, 6), At(30, 9)})
      store->AddPurchase(std::make_shared<UserProductPurchaseViewModel>(UserProductPurchaseViewModel{product, at}));

  // At 10:00 on the 30th the running window began at 06:00 that day. The purchases at 05:59:59 and
  // on the 29th belong to earlier windows and drop out; the one at exactly 06:00 counts, so the
  // start is inclusive.
  auto counted = store->GetByProduct(*daily);
  ASSERT_EQ(counted->size(), 2u);
  EXPECT_EQ((*counted)[0]->createdTimestamp, At(30, 6));
  EXPECT_EQ((*counted)[1]->createdTimestamp, At(30, 9));
  EXPECT_EQ(store->GetByProduct(*startOnly)->size(), 4u);
  EXPECT_EQ(store->GetByProduct(*startOnly), store->GetByProduct(*startOnly));  // the stored list itself
  // A window whose start cannot be found counts nothing; it does not fall back to the whole list.
  EXPECT_TRUE(store->GetByProduct(*never)->empty());
  auto none = store->GetByProduct(*Limited(8, "", ""));
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(none, store->GetByProduct(*Limited(9, "", "")));  // one shared empty collection
}

TEST_F(LimitedPurchases, TheLoadReplacesTheStoreTellingListenersPerPurchaseAndANotFoundIsAnEmptyList) {
  Fix(At(30, 10));
  LoadViewModels();
  auto store = Get<IUserProductPurchases>();
  auto once = std::make_shared<Counting>(&log, "once");
  auto twice = std::make_shared<Counting>(&log, "twice");
  store->AddListener(once);
  store->AddListener(twice);
  store->AddListener(twice);
  auto product = Get<IProductViewModelCollection>()->GetByIdentifier(1105);
  // If the load kept this purchase, the first count logged after it would be 2 instead of 1.
  store->AddPurchase(std::make_shared<UserProductPurchaseViewModel>(UserProductPurchaseViewModel{product, At(1, 0)}));
  log.clear();

  server.Script("GET", "api/v2/user/limitedproductpurchases",
                {.body = json::array({{{"id", 1}, {"productId", 1105}, {"createdTimestamp", 10}},
                                      {{"id", 2}, {"productId", 1105}, {"createdTimestamp", 20}},
                                      {{"id", 3}, {"productId", 1105}, {"createdTimestamp", 30}}})
                             .dump(),
                 .times = 1});
  // The action fetches before it clears, so a failed request cannot empty the store. The product
  // track handler works in the opposite order.
  UserProductPurchasesMapAction map(store, Get<IUserProductPurchaseGetAllAction>(), Get<IUserProductPurchaseViewModelMapper>());
  ASSERT_TRUE(Await(map.HandleAsync()).IsCompletedSuccessfully());
  // Listeners are told after each added purchase, in the order they registered, and one registered
  // twice is told twice. Three purchases and three registrations make nine calls.
  EXPECT_EQ(log, (std::vector<std::string>{"once:1105:1", "twice:1105:1", "twice:1105:1", "once:1105:2", "twice:1105:2",
                                           "twice:1105:2", "once:1105:3", "twice:1105:3", "twice:1105:3"}));
  EXPECT_EQ(store->GetByProduct(*product)->size(), 3u);  // the earlier purchase is gone
  EXPECT_EQ((*store->GetByProduct(*product))[0]->product, product);

  server.Script("GET", "api/v2/user/limitedproductpurchases", {.status = 404, .times = 1});
  ASSERT_TRUE(Await(map.HandleAsync()).IsCompletedSuccessfully());
  EXPECT_TRUE(store->GetByProduct(*product)->empty());

  server.Script("GET", "api/v2/user/limitedproductpurchases", {.status = 500, .times = 1});
  store->AddPurchase(std::make_shared<UserProductPurchaseViewModel>(UserProductPurchaseViewModel{product, 40}));
  EXPECT_FALSE(Await(map.HandleAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(store->GetByProduct(*product)->size(), 1u);  // a failed request keeps the store
}

TEST_F(LimitedPurchases, TheStandInListsTheAccountsLimitedBuysWithTheServerTime) {
  Fix(At(30, 10));
  auto before = Await(Get<IUserProductPurchaseGetAllAction>()->ProcessAsync()).Result();
  ASSERT_TRUE(before);
  ASSERT_EQ(before->size(), 1u);  // the data set's, from an earlier window
  EXPECT_EQ((*before)[0]->productId, 1102);
  EXPECT_LT((*before)[0]->createdTimestamp, At(28, 0));

  json state = Economy();
  for (auto& balance : state["balances"])
    if (balance["currencyId"] == 2) balance["amount"] = 500;  // enough gems for the limited bundle
  server.SetEconomy("coach", state.dump());
  RecordSteps({15});
  ProductVirtualPurchaseInput limited{1, 1105, 706};
  ASSERT_TRUE(Await(Get<IProductVirtualPurchaseAction>()->ProcessAsync(limited)).IsCompletedSuccessfully());
  ProductVirtualPurchaseInput unlimited{1, 1101, 701};
  ASSERT_TRUE(Await(Get<IProductVirtualPurchaseAction>()->ProcessAsync(unlimited)).IsCompletedSuccessfully());
  // Two purchases went through but the list grows by one, because the unlimited product 1101 is
  // left out. The new entry carries the fixed clock's time.
  auto after = Await(Get<IUserProductPurchaseGetAllAction>()->ProcessAsync()).Result();
  ASSERT_EQ(after->size(), 2u);
  EXPECT_EQ((*after)[1]->productId, 1105);
  EXPECT_EQ((*after)[1]->createdTimestamp, At(30, 10));
}

class ThresholdOverlay : public EconomyPresentationTest {
 protected:
  // The fields are set before Constructor hands over the balances. A fresh overlay for each call
  // keeps one case's threshold out of the next.
  std::shared_ptr<CurrencyThresholdReachedOverlayDefinition> Overlay(bool useMax, std::int32_t target) {
    auto overlay = std::make_shared<CurrencyThresholdReachedOverlayDefinition>();
    overlay->_currency.identifier = 9;
    overlay->_useBalanceMaxAsThreshold = useMax;
    overlay->_targetThreshold = target;
    overlay->Constructor(Balances());
    return overlay;
  }
  // Replaces the currency and overwrites its balance, so each case has its own cap and amount. It
  // runs before Overlay, which then meets the finished state.
  void Hold(std::int32_t maxAmount, std::int64_t amount) {
    auto currency = std::make_shared<CurrencyViewModel>();
    currency->id = 9;
    currency->settings.maxAmount = maxAmount;
    auto currencies = Get<ICurrencyViewModelCollection>();
    currencies->Clear();
    currencies->Add(9, currency);
    auto balance = std::make_shared<BalanceViewModel>(1, currency);
    balance->amount = amount;
    Balances()->AddOrUpdateBalance(balance);
  }
  // Takes the result directly, without Await, and so relies on an answer that needs no pumping of
  // the loop.
  bool Due(const std::shared_ptr<CurrencyThresholdReachedOverlayDefinition>& overlay) { return overlay->ShouldShow().Result(); }
};

TEST_F(ThresholdOverlay, IsDueAtTheThresholdAgainAtEveryRunAndNeverWithoutABalance) {
  EXPECT_FALSE(Due(Overlay(true, 100)));  // no balance of the currency
  struct Case {
    const char* name;
    bool useMax;
    std::int32_t maxAmount, target;
    std::int64_t amount;
    std::int32_t expectedTarget;
    bool due;
  };
  // The cap is the threshold when the flag is set and the cap is above zero; otherwise the target
  // is. With a cap of 250, an amount of 249 is not due and 250 is; with a cap of 0 the target of
  // 100 decides.
  const Case cases[] = {
      {"below the cap", true, 250, 100, 249, 250, false},
      {"at the cap", true, 250, 100, 250, 250, true},
      {"no cap: the target", true, 0, 100, 100, 100, true},
      {"no cap, below the target", true, 0, 100, 99, 100, false},
      {"the target, cap ignored", false, 250, 100, 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.maxAmount, c.amount);
    auto overlay = Overlay(c.useMax, c.target);
    EXPECT_EQ(overlay->GetTargetBalanceAmount(), c.expectedTarget);
    EXPECT_EQ(Due(overlay), c.due);
    EXPECT_EQ(Due(overlay), c.due);  // nothing is stored: the next run asks again
  }
}

}  // namespace
}  // namespace Orvex::Economy::Testing
