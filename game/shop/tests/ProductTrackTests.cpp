// The daily product track: the mapping of a "ProductTrack" entry over the user's balances and
// limited purchases at a server time the test sets, its modes, the presenter's loads, purchases
// and reloads, and the track's bindings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/localization/ITimeSpanFormatter.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"
#include "game/shop/presentation/ProductTrackBindings.h"
#include "game/shop/presentation/ProductTrackPresenter.h"

namespace VNT::Shop {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Economy::ProductViewModel;
using Orvex::Economy::ProductViewModelPtr;
using Mode = ProductTrackViewModel::Mode;
using Grants = Orvex::Content::UserEntityReferenceList;

// This id is also the key under which Variable files the track, in its decimal text form.
constexpr std::int64_t kTrackCurrency = 22;
constexpr std::int64_t kCoins = 3;

// Builds the products part of an entry: product id as text, mapped to its enabled flag and
// priority. The ids stay strings so that tests can pass keys that are not numbers.
std::shared_ptr<Dictionary> Products(std::vector<std::tuple<std::string, std::int32_t, bool>> entries) {
  auto products = std::make_shared<Dictionary>();
  for (const auto& [id, priority, enabled] : entries) {
    auto entry = std::make_shared<Dictionary>();
    entry->Set("isEnabled", Value(enabled));
    entry->Set("priority", Value(priority));
    products->Set(id, Value(entry));
  }
  return products;
}

// The mode is a raw Value because the mapper has to accept a number, a name or nothing usable at
// all. Times are Unix seconds; a login track reads them as offsets from the user's creation time.
std::shared_ptr<Dictionary> Entry(Value mode, std::int64_t start, std::int64_t end, std::shared_ptr<Dictionary> products) {
  auto entry = std::make_shared<Dictionary>();
  entry->Set("currency", Value(kTrackCurrency));
  entry->Set("Mode", std::move(mode));
  entry->Set("startTimestamp", Value(start));
  entry->Set("endTimestamp", Value(end));
  entry->Set("promoImage", Value(std::string("https://images.invalid/track.png")));
  entry->Set("products", Value(std::move(products)));
  return entry;
}

// Wraps an entry the way the presenter looks it up: currency id as text, then "ProductTrack", then
// the entry. Tests for missing data leave out one of these levels.
std::shared_ptr<Dictionary> Variable(std::shared_ptr<Dictionary> entry) {
  auto group = std::make_shared<Dictionary>();
  group->Set("ProductTrack", Value(std::move(entry)));
  auto variable = std::make_shared<Dictionary>();
  variable->Set(std::to_string(kTrackCurrency), Value(group));
  return variable;
}

class RemoteConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> tracks;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Hands out the address of the field, not its content, so a test can replace the tracks at any
    // time and a later lookup sees the new value. With tracks set to null the lookup still
    // succeeds and yields a null dictionary. Another name or type finds nothing.
    return name == "ProductTrack" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &tracks : nullptr;
  }
};

template <class TInterface, class TOutput>
class Answering final : public TInterface {
 public:
  // Must be set before ProcessAsync runs, since calling an empty std::function throws. SetUp fills
  // it for both list actions, and a test may swap it to make a read fail.
  std::function<Engine::Task<TOutput>()> answer;
  int calls = 0;
  Engine::Task<TOutput> ProcessAsync() override {
    // Counted before the answer is produced, so a call that ends in a failure is counted as well.
    ++calls;
    return answer();
  }
};
using Balances = Answering<Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::BalanceList>;
using Cycles = Answering<Orvex::Economy::IBalanceReplenishmentGetAllAction, Orvex::Economy::BalanceReplenishmentList>;

class VirtualPurchase final : public Orvex::Economy::IProductVirtualPurchaseAction {
 public:
  // Each request is kept in order, so a test can check the owner, product and price that were
  // sent.
  std::vector<Orvex::Economy::ProductVirtualPurchaseInput> inputs;
  std::function<Engine::Task<Grants>()> answer;
  Engine::Task<bool> ValidateAsync(Orvex::Economy::ProductVirtualPurchaseInput) override {
    return Engine::Task<bool>::FromResult(true);
  }
  Engine::Task<Grants> ProcessAsync(Orvex::Economy::ProductVirtualPurchaseInput input) override {
    inputs.push_back(input);
    return answer();
  }
};

class Store final : public Orvex::Economy::IStoreProvider {
 public:
  std::vector<std::int64_t> purchases;
  // Null until a test assigns it. The purchase test sets one reference for a success and an empty
  // list for a failure.
  Grants grants;
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Grants> InitiatePurchaseAsync(std::int64_t productId) override {
    purchases.push_back(productId);
    return Engine::Task<Grants>::FromResult(grants);
  }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t) const override { return nullptr; }
};

class View final : public IProductTrackView {
 public:
  // A log of what the presenter told the view, in order. Comparing the whole list also catches a
  // second, unwanted message.
  std::vector<std::string> calls;
  ProductTrackViewModelPtr model;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(ProductTrackViewModelPtr loaded) override {
    // The size has to be read before the pointer is moved into model on the next line.
    calls.push_back("loaded " + std::to_string(loaded->productTrackProducts.size()));
    model = std::move(loaded);
  }
  void DidFailToBuyProduct() override { calls.push_back("not bought"); }
};

class Routed final : public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  std::vector<Progression::RoutingRewardRequestMessage> messages;
  void OnMessage(const Progression::RoutingRewardRequestMessage& message) override { messages.push_back(message); }
};

// One reference is enough, because the presenter's outcome turns on whether the list has content.
// Null and empty lists are what the purchase test uses for a purchase that brought nothing.
Grants SomeGrants() {
  auto grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  grants->push_back(std::make_shared<Orvex::Content::UserEntityReference>());
  return grants;
}

// Products 8101-8105 priced 10, 15, 20, 25 and 5 in the track currency, each limited to one
// purchase; 8106 a store product, 8107 priced in coins; balance 20 of the track currency.
class ProductTrackTest : public ::testing::Test {
 protected:
  // Also called by hand from a test that needs fresh data for each of its cases. The balance
  // lists, products and answers are therefore rebuilt here and not just in the field initialisers.
  void SetUp() override {
    // ServerDateTime is a process-wide instance. With a zero offset the server time equals the
    // device clock, which is what lets a ScopedDeviceClock set the time that the mapper sees.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto current = std::make_shared<Account::UserViewModel>();
    // Login tracks start from this moment: a start of 0 becomes 1'700'000'000 in the modes test.
    current->createdTimestamp = 1'700'000'000;
    user->SetCurrent(current);
    auto team = std::make_shared<Account::FranchiseViewModel>();
    team->id = 9;
    franchise->SetCurrent(team);
    // Currencies come before the products, because AddProduct looks each price's currency up by id
    // while it builds the price.
    for (const std::int64_t id : {kTrackCurrency, kCoins}) {
      auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
      currency->id = id;
      currency->settings.replenishmentCycleDuration = 3600;
      currency->settings.replenishmentPerCycle = 15;
      currency->settings.replenishmentMaximum = 100;
      currencies->Add(id, currency);
    }
    const std::vector<std::int64_t> prices{10, 15, 20, 25, 5};
    for (std::size_t i = 0; i < prices.size(); ++i) AddProduct(8101 + static_cast<std::int64_t>(i), {{kTrackCurrency, prices[i]}}, 1);
    AddProduct(8106, {}, 1)->definition->metadata.GetOrCreateMetadata<ProductDefinitionIAPMetadata>()->isIAP = true;
    AddProduct(8107, {{kCoins, 300}}, 1);
    SetBalance(20);
    // The lambdas read the lists when called, not now, so a test can change or replace a list
    // after SetUp and a load will see it.
    cycles->answer = [this] { return Engine::Task<Orvex::Economy::BalanceReplenishmentList>::FromResult(cycleList); };
    balances->answer = [this] { return Engine::Task<Orvex::Economy::BalanceList>::FromResult(balanceList); };
    purchase->answer = [] { return Engine::Task<Grants>::FromResult(SomeGrants()); };
  }

  ProductViewModelPtr AddProduct(std::int64_t id, std::vector<std::pair<std::int64_t, std::int64_t>> prices,
                                 std::optional<std::int32_t> limit) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
    // Price ids follow from the product id: the first price of 8102 is 8102 * 10 + 1 = 81021, the
    // number that the purchase test expects.
    std::int64_t priceId = id * 10;
    for (const auto& [currency, amount] : prices)
      product->prices->push_back({.id = ++priceId, .amount = amount, .currency = currencies->GetByIdentifier(currency)});
    // An empty limit means the product can be bought without end, so the track does not treat it
    // as taken.
    product->settings.limit = limit;
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    products->Add(id, product);
    return product;
  }
  // Records a purchase as if the user had just made it. The purchases notify their listeners from
  // here, so with a bound presenter this call also triggers a reload.
  void Take(std::int64_t productId) {
    auto bought = std::make_shared<Orvex::Economy::UserProductPurchaseViewModel>();
    bought->product = products->GetByIdentifier(productId);
    purchases->AddPurchase(bought);
  }
  // Replaces both lists with new objects, which also discards changes a test made to the old
  // balance.
  void SetBalance(std::int64_t amount) {
    balanceList = std::make_shared<std::vector<Orvex::Economy::BalancePtr>>();
    auto balance = std::make_shared<Orvex::Economy::Balance>(40, kTrackCurrency);
    balance->amount = amount;
    balanceList->push_back(balance);
    auto cycle = std::make_shared<Orvex::Economy::BalanceReplenishment>();
    // Must match the balance's id, as this is how the refill cycle finds its balance and ends up
    // as the replenishment of the mapped view model.
    cycle->balanceId = 40;
    cycle->cycleStartTimestamp = 1'000'000;
    cycleList = std::make_shared<std::vector<Orvex::Economy::BalanceReplenishmentPtr>>();
    cycleList->push_back(cycle);
  }
  ProductTrackViewModelPtr MapAt(std::int64_t now, const std::shared_ptr<Dictionary>& entry) {
    // The clock holds only until this function returns. That is enough for mapping, but a binding
    // that reads the time itself needs a clock in the test's own scope.
    Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc)};
    return mapper->MapSingle(entry, balanceList, cycleList);
  }
  std::shared_ptr<ProductTrackPresenter> MakePresenter() {
    auto presenter = std::make_shared<ProductTrackPresenter>(bus, store, remote, cycles, purchase, balances, mapper, franchise,
                                                             purchases);
    presenter->Bind(view);
    bound.push_back(presenter);
    return presenter;
  }
  // A bound presenter is held by the purchases' listener list until its screen unbinds it.
  void TearDown() override {
    // The list also holds presenters that a test has already unbound, so Unbind has to tolerate a
    // second call.
    for (auto& presenter : bound) presenter->Unbind();
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies =
      std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products =
      std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Orvex::Economy::UserProductPurchases> purchases =
      std::make_shared<Orvex::Economy::UserProductPurchases>(Orvex::Core::ServerDateTime::Instance());
  // Its initialiser uses user, currencies, products and purchases, so those fields must stay
  // declared above it; members are initialised in declaration order.
  std::shared_ptr<ProductTrackViewModelMapper> mapper = std::make_shared<ProductTrackViewModelMapper>(
      user, products, std::make_shared<Orvex::Economy::BalanceViewModelMapper>(currencies), purchases,
      Orvex::Core::ServerDateTime::Instance());
  Orvex::Economy::BalanceList balanceList;
  Orvex::Economy::BalanceReplenishmentList cycleList;
  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<Balances> balances = std::make_shared<Balances>();
  std::shared_ptr<Cycles> cycles = std::make_shared<Cycles>();
  std::shared_ptr<VirtualPurchase> purchase = std::make_shared<VirtualPurchase>();
  std::shared_ptr<Store> store = std::make_shared<Store>();
  std::shared_ptr<View> view = std::make_shared<View>();
  std::vector<std::shared_ptr<ProductTrackPresenter>> bound;
};

// The span is 604'800 seconds, seven days of 86'400, although just four days have a product. 8101
// and 8102 share priority 0 and are ordered by id.
std::shared_ptr<Dictionary> WalkTrack() {
  return Entry(Value(std::string("UnlockByTime")), 1'000'000, 1'604'800,
               Products({{"8101", 0, true}, {"8102", 0, true}, {"8103", 1, true}, {"8104", 2, true}}));
}

TEST_F(ProductTrackTest, ATimeTrackOnItsThirdDayOpensTheUntakenDaysUpToTodayWithCumulativeRequirements) {
  Take(8101);
  // 194'400 seconds after the start is 2.25 days, so the day at index 2, 8103, is today.
  const auto track = MapAt(1'194'400, WalkTrack());  // 2.25 days after the start
  ASSERT_EQ(track->productTrackProducts.size(), 4u);
  EXPECT_EQ(track->totalDays, 7);
  EXPECT_EQ(track->mode, Mode::UnlockByTime);
  EXPECT_EQ(track->startTimestamp, 1'000'000);
  EXPECT_EQ(track->backgroundRemoteImageUrl, "https://images.invalid/track.png");
  struct Expected {
    std::int64_t product;
    bool taken, open, current, today, next;
    std::int64_t required;
    bool canPurchase;
  };
  // The required amount is a running sum over the open, untaken days. 8101 is taken and adds
  // nothing, 8102 needs 15, and 8103 needs 15 + 20 = 35. 8104 is not open yet, so its 25 is left
  // out and it stays at 35. With a balance of 20, 8102 can be bought. The current day is the first
  // open untaken one, which need not be today.
  const std::vector<Expected> expected{
      {8101, true, false, false, false, false, 0, false},
      {8102, false, true, true, false, false, 15, true},
      {8103, false, true, false, true, false, 35, false},
      {8104, false, false, false, false, true, 35, false},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].product);
    const auto& day = *track->productTrackProducts[i];
    EXPECT_EQ(day.product->id, expected[i].product);
    EXPECT_EQ(day.isPurchased, expected[i].taken);
    EXPECT_EQ(day.isAvailable, expected[i].open);
    EXPECT_EQ(day.isCurrent, expected[i].current);
    EXPECT_EQ(day.isCurrentDay, expected[i].today);
    EXPECT_EQ(day.isNextDay, expected[i].next);
    EXPECT_EQ(day.requiredBalanceAmountForPurchase, expected[i].required);
    EXPECT_EQ(day.CanPurchase(), expected[i].canPurchase);
    EXPECT_FALSE(day.isFree);
    // Compares pointers, not amounts: all the days must share one balance, so that a change to it
    // is seen by each of them.
    EXPECT_EQ(day.balance, track->productTrackProducts[0]->balance) << "one balance object for the track";
  }
  EXPECT_EQ(track->productTrackProducts[1]->balance->amount, 20);
  // Present because the refill cycle names the same balance id; the refill timer has nothing to
  // count without it.
  ASSERT_NE(track->productTrackProducts[1]->balance->replenishment, nullptr);
}

TEST_F(ProductTrackTest, ModesShiftOpenAndOrderTheDays) {
  struct Case {
    std::string name;
    Value mode;
    std::int64_t start, end, now;
    std::vector<std::string> order;
    std::vector<bool> open;
    std::int32_t current;  // index, -1: none
    std::int32_t today, next;
    std::int64_t shiftedStart, shiftedEnd;
    std::int32_t totalDays;
  };
  const std::vector<std::string> three{"8101", "8102", "8103"};
  // Half a day before the start is -43'200 / 86'400 = -0.5, which must round down to day -1.
  // Rounding toward zero would give day 0 and open the first product early. With day -1 nothing is
  // open and index 0 is the next day. Login tracks add the user's creation time to both ends, so
  // 86'405 seconds after creation is day 1, opening indexes 0 and 1. A missing, empty or unknown
  // mode falls back to an always-open track.
  const std::vector<Case> cases{
      {"always", Value(0), 0, 0, 5'000'000, three, {true, true, true}, 0, -1, -1, 0, 0, 0},
      {"before the start", Value(1), 1'000'000, 1'604'800, 1'000'000 - 43'200, three, {false, false, false}, -1, -1, 0,
       1'000'000, 1'604'800, 7},
      {"login by number", Value(2), 0, 1'209'600, 1'700'000'000 + 100, three, {true, false, false}, 0, 0, 1,
       1'700'000'000, 1'701'209'600, 14},
      {"login by name", Value(std::string("UnlockByLogin")), 0, 1'209'600, 1'700'000'000 + 86'400 + 5, three,
       {true, true, false}, 0, 1, 2, 1'700'000'000, 1'701'209'600, 14},
      {"missing mode", Value(), 0, 0, 0, three, {true, true, true}, 0, -1, -1, 0, 0, 0},
      {"empty mode", Value(std::string("")), 0, 0, 0, three, {true, true, true}, 0, -1, -1, 0, 0, 0},
      {"unknown mode", Value(std::string("Sometimes")), 0, 0, 0, three, {true, true, true}, 0, -1, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The products go in out of order and with equal priorities, so the expected order can only
    // come from comparing ids.
    auto entry = Entry(c.mode, c.start, c.end, Products({{"8103", 0, true}, {"8101", 0, true}, {"8102", 0, true}}));
    // Entry sets the key even for a null value. Removing it makes this the case of an absent mode,
    // not of a null one.
    if (c.mode.IsNull()) entry->Remove("Mode");
    const auto track = MapAt(c.now, entry);
    ASSERT_EQ(track->productTrackProducts.size(), 3u);
    EXPECT_EQ(track->startTimestamp, c.shiftedStart);
    EXPECT_EQ(track->endTimestamp, c.shiftedEnd);
    EXPECT_EQ(track->totalDays, c.totalDays);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto& day = *track->productTrackProducts[i];
      EXPECT_EQ(std::to_string(day.product->id), c.order[i]) << "equal priorities follow the numeric ids";
      EXPECT_EQ(day.isAvailable, c.open[i]);
      EXPECT_EQ(day.isCurrent, static_cast<std::int32_t>(i) == c.current);
      EXPECT_EQ(day.isCurrentDay, static_cast<std::int32_t>(i) == c.today);
      EXPECT_EQ(day.isNextDay, static_cast<std::int32_t>(i) == c.next);
    }
  }
}

TEST_F(ProductTrackTest, AStoreDayIsFreeOnlyInAnAlwaysTrackAndADayWithoutLimitIsNeverTaken) {
  // The metadata exists but says the product is not bought through the store. Together with the
  // always-open mode this is what makes 8102 free.
  products->GetByIdentifier(8102)->definition->metadata.GetOrCreateMetadata<ProductDefinitionIAPMetadata>()->isIAP = false;
  // The purchase of 8101 recorded below is real, but without a limit it must not mark the day as
  // taken.
  products->GetByIdentifier(8101)->settings.limit.reset();
  Take(8101);
  for (const auto& [mode, free] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}}) {
    SCOPED_TRACE(mode);
    // Three full days after the start the time track has reached index 3, past its last product,
    // so all three days are open in both modes.
    const auto track = MapAt(1'000'000 + 3 * 86'400, Entry(Value(mode), 1'000'000, 1'604'800,
                                                          Products({{"8101", 0, true}, {"8102", 1, true}, {"8103", 2, true}})));
    EXPECT_EQ(track->productTrackProducts[1]->isFree, free);
    EXPECT_FALSE(track->productTrackProducts[2]->isFree) << "no store metadata";
    // Without a limit 8101 stays the current day, holding back the days behind it.
    EXPECT_FALSE(track->productTrackProducts[0]->isPurchased);
    EXPECT_TRUE(track->productTrackProducts[0]->isCurrent);
    EXPECT_FALSE(track->productTrackProducts[1]->isCurrent);
    // 10 + 15 + 20 = 45 in both modes: 8101 still counts because it is not taken, and 8102 keeps
    // its price in the sum even where it is free.
    EXPECT_EQ(track->productTrackProducts[2]->requiredBalanceAmountForPurchase, 45);
  }
}

TEST_F(ProductTrackTest, MappingRefusesWhatItCannotShow) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::shared_ptr<Dictionary> products;
  };
  // One bad key refuses the whole track: the valid 8101 next to "day-two" does not rescue it. Each
  // case must end in the engine's InvalidOperationException, so a number-parsing error of the
  // standard library may not escape as it is.
  const std::vector<Case> cases{
      {"no balance in the track currency", [this] { balanceList->front()->currencyId = kCoins; }, Products({{"8101", 0, true}})},
      {"a product key that is no number", [] {}, Products({{"8101", 0, true}, {"day-two", 0, true}})},
      {"an unknown product", [] {}, Products({{"9999", 0, true}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before arrange, which may alter the balance. The first case moves it to another
    // currency, and without this reset that change would leak into the next ones.
    SetBalance(20);
    c.arrange();
    EXPECT_THROW(MapAt(1'000'000, Entry(Value(0), 0, 0, c.products)), Engine::InvalidOperationException);
  }
}

// --- the presenter ---

TEST_F(ProductTrackTest, ALoadKeepsTheEnabledProductsAndShowsTheTrack) {
  remote->tracks = Variable(Entry(Value(1), 1'000'000, 1'604'800,
                                  Products({{"8101", 0, true}, {"8102", 0, true}, {"8103", 1, true}, {"8104", 2, true},
                                            {"8105", 3, false}})));
  auto presenter = MakePresenter();
  // Has to live across the load, since the presenter runs the mapper itself and the time is read
  // then.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'194'400, Engine::DateTimeKind::Utc)};
  presenter->LoadDataAsync(kTrackCurrency).Result();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"loaded 4"})) << "8105 is disabled";
  // A load asks for the balances and the refill cycles once each.
  EXPECT_EQ(balances->calls, 1);
  EXPECT_EQ(cycles->calls, 1);
}

TEST_F(ProductTrackTest, LoadsThatCannotShowATrackTellTheView) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::string outcome;
  };
  // Two outcomes are kept apart. "no data" is for a track or balances that are simply absent,
  // "failed" for data that is there but cannot be mapped or read. An empty balance list is the
  // first kind, a list without the track's currency the second.
  const std::vector<Case> cases{
      {"no balances at all", [this] { balanceList = std::make_shared<std::vector<Orvex::Economy::BalancePtr>>(); }, "no data"},
      {"no balance in the track currency", [this] { balanceList->front()->currencyId = kCoins; }, "failed"},
      {"a product key that is no number",
       [this] {
         remote->tracks = Variable(Entry(Value(0), 0, 0, Products({{"8101", 0, true}, {"x8102", 0, true}})));
       },
       "failed"},
      {"the balances cannot be read",
       [this] {
         balances->answer = [] {
           return Engine::Task<Orvex::Economy::BalanceList>::FromException(
               std::make_exception_ptr(Engine::InvalidOperationException("offline")));
         };
       },
       "failed"},
      // Before: these failed the load before the view heard anything, leaving no way out.
      {"no group for the currency", [this] { remote->tracks = std::make_shared<Dictionary>(); }, "no data"},
      {"a group without a track",
       [this] {
         remote->tracks = std::make_shared<Dictionary>();
         // The text form of kTrackCurrency: the group is found, but holds no "ProductTrack" entry.
         remote->tracks->Set("22", Value(std::make_shared<Dictionary>()));
       },
       "no data"},
      {"no variable at all", [this] { remote->tracks = nullptr; }, "no data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings back the balances, the products and the answers that the previous case changed. The
    // track and the view's log are not part of SetUp, so the next two lines renew them.
    SetUp();
    // An always-open track does not depend on the time, so no clock is set here.
    remote->tracks = Variable(Entry(Value(0), 0, 0, Products({{"8101", 0, true}})));
    view->calls.clear();
    c.arrange();
    auto presenter = MakePresenter();
    // Result would rethrow a failure held by the task. The presenter has to turn each failure into
    // a message to the view and let the task end normally.
    EXPECT_NO_THROW(presenter->LoadDataAsync(kTrackCurrency).Result());
    EXPECT_EQ(view->calls, (std::vector<std::string>{c.outcome}));
    // Otherwise this presenter would still hear about purchases while later cases run.
    presenter->Unbind();
  }
}

TEST_F(ProductTrackTest, BuyingTheCurrentDayRoutesItsGrantsAndFailuresTellTheView) {
  auto listener = std::make_shared<Routed>();
  bus->Subscribe(listener);
  auto& routed = listener->messages;
  auto presenter = MakePresenter();
  auto context = std::make_shared<Dictionary>();
  presenter->PurchaseProductAsync(8102, 81021, kTrackCurrency, context).Result();
  ASSERT_EQ(purchase->inputs.size(), 1u);
  // The owner is the current franchise, set to id 9 in SetUp, and not something the caller passes
  // in.
  EXPECT_EQ(purchase->inputs[0].ownerId, 9);
  EXPECT_EQ(purchase->inputs[0].productId, 8102);
  EXPECT_EQ(purchase->inputs[0].priceId, 81021);
  ASSERT_EQ(routed.size(), 1u);
  EXPECT_EQ(routed[0].entityReferences->size(), 1u);
  EXPECT_FALSE(routed[0].onComplete);
  // The caller's context is not passed on to the router, even though one was given.
  EXPECT_EQ(routed[0].context, nullptr);
  // A successful purchase says nothing to the view; the grants go out through the bus instead.
  EXPECT_TRUE(view->calls.empty());

  // Null grants and a refused purchase look the same to the view, one "not bought" each, and
  // neither routes a message. In both cases the task itself completes without throwing.
  purchase->answer = [] { return Engine::Task<Grants>::FromResult(nullptr); };
  presenter->PurchaseProductAsync(8102, 81021, kTrackCurrency, context).Result();
  purchase->answer = [] {
    return Engine::Task<Grants>::FromException(std::make_exception_ptr(Engine::InvalidOperationException("refused")));
  };
  presenter->PurchaseProductAsync(8102, 81021, kTrackCurrency, context).Result();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"not bought", "not bought"}));
  EXPECT_EQ(routed.size(), 1u);

  // The store purchase follows the same rule as the virtual one: grants are routed, and an empty
  // list counts as a failed purchase.
  store->grants = SomeGrants();
  presenter->BuyProductIAPAsync(products->GetByIdentifier(8106), context).Result();
  EXPECT_EQ(store->purchases, (std::vector<std::int64_t>{8106}));
  EXPECT_EQ(routed.size(), 2u);
  store->grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  presenter->BuyProductIAPAsync(products->GetByIdentifier(8106), context).Result();
  EXPECT_EQ(view->calls.back(), "not bought");
}

TEST_F(ProductTrackTest, TheRouterEndingAndNewLimitedPurchasesReloadTheLastEntry) {
  auto presenter = MakePresenter();
  bus->Publish(Progression::RewardHandlingStoppedMessage{});
  EXPECT_EQ(view->calls, (std::vector<std::string>{"no data"})) << "a reload before any load";
  // Without an entry from an earlier load there is nothing to map, so the reload stops before it
  // asks for balances.
  EXPECT_EQ(balances->calls, 0);

  remote->tracks = Variable(Entry(Value(0), 0, 0, Products({{"8101", 0, true}, {"8102", 1, true}, {"8103", 2, false}})));
  presenter->LoadDataAsync(kTrackCurrency).Result();
  // The remote value changes afterwards: reloads keep the entry of the last load.
  remote->tracks = std::make_shared<Dictionary>();
  // A fresh load from the now empty variable would report "no data". The answers are already
  // completed tasks, so the reload has finished by the time Publish returns.
  bus->Publish(Progression::RewardHandlingStoppedMessage{});
  ASSERT_EQ(view->calls.size(), 3u);
  EXPECT_EQ(view->calls[2], "loaded 2");
  // The purchase alone triggers the reload, with no message on the bus. The new model has 8101
  // taken, which makes 8102 the current day.
  Take(8101);
  ASSERT_EQ(view->calls.size(), 4u);
  EXPECT_EQ(view->calls[3], "loaded 2");
  EXPECT_TRUE(view->model->productTrackProducts[0]->isPurchased);
  EXPECT_TRUE(view->model->productTrackProducts[1]->isCurrent);

  // Must end both subscriptions, to the purchases and to the bus; one source of each kind is tried
  // next.
  presenter->Unbind();
  Take(8102);
  bus->Publish(Progression::RewardHandlingStoppedMessage{});
  EXPECT_EQ(view->calls.size(), 4u) << "an unbound presenter no longer listens";
}

// --- the bindings ---

class Seconds final : public Orvex::Localization::ITimeSpanFormatter {
 public:
  using Options = Orvex::Localization::TimeSpanFormatOptions;
  void SetDefaultFormatOptions(Options) override {}
  // Prints the raw number of seconds, so the tests can check a binding's arithmetic without real
  // time formatting. The TimeSpan and time-remaining overloads return empty results, so a binding
  // that used those would show no such number.
  std::string Format(std::int64_t s) override { return std::to_string(s) + "s"; }
  std::string Format(std::int64_t s, Options) override { return Format(s); }
  std::string FormatWithAdditionalOptions(std::int64_t s, Options) override { return Format(s); }
  std::string Format(Engine::TimeSpan) override { return {}; }
  std::string Format(Engine::TimeSpan, Options) override { return {}; }
  std::string FormatWithAdditionalOptions(Engine::TimeSpan, Options) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t, Options) override { return {}; }
  std::pair<std::string, std::int32_t> FormatTimeRemainingWithAdditionalOptions(std::int64_t, Options) override { return {}; }
};

// The object goes into the caller's list so that it stays owned for as long as the test uses the
// returned component.
template <class T>
std::shared_ptr<T> Component(std::vector<std::shared_ptr<Engine::GameObject>>& objects) {
  auto object = Engine::GameObject::Create("Component");
  Engine::RectTransform::GetOrAdd(*object);
  objects.push_back(object);
  return object->AddComponent<T>();
}

TEST_F(ProductTrackTest, TheTimersCountToTheEndAndToTheNextRefillOfTheFirstUntakenDay) {
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  auto text = Component<Orvex::UI::UITextView>(objects);
  Take(8101);
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'194'400, Engine::DateTimeKind::Utc)};
  // Calls the mapper directly and not through MapAt, because the timers read the clock again when
  // they are bound and need it to be still in force.
  const auto track = mapper->MapSingle(WalkTrack(), balanceList, cycleList);
  ProductTrackDurationTimerTextBinding duration;
  duration.Constructor(std::make_shared<Seconds>());
  duration.Bind(text, track);
  // From now to the end of the track: 1'604'800 - 1'194'400 = 410'400.
  EXPECT_EQ(text->text(), "410400s");

  ProductTrackNextClaimableProductTimerTextBinding next;
  next.Constructor(std::make_shared<Seconds>());
  // The cycle lasts 3'600 seconds, so it ends at 1'194'000 + 3'600 = 1'197'600, which is 3'200
  // seconds from now. Writing through day 1 is enough, as the days share one balance.
  track->productTrackProducts[1]->balance->replenishment->cycleStartTimestamp = 1'194'000;
  next.Bind(text, track);
  EXPECT_EQ(text->text(), "3200s");
  text->SetText("kept");
  track->mode = Mode::UnlockAlways;
  next.Bind(text, track);
  EXPECT_EQ(text->text(), "kept") << "an always-open track leaves the text alone";
}

TEST_F(ProductTrackTest, TheNextClaimableMarkShowsWhenTheFirstUntakenDayCostsMoreThanTheBalance) {
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  auto group = Component<Engine::CanvasGroup>(objects);
  Take(8101);
  struct Case {
    std::int64_t balance;
    bool takeAll;
    bool on;
  };
  // The first untaken day is 8102 at 15.
  for (const Case c : {Case{14, false, true}, Case{15, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(c.balance);
    // Must come before MapAt, which passes on whatever balance list is set at that moment.
    SetBalance(c.balance);
    if (c.takeAll) {
      for (const std::int64_t id : {8102, 8103, 8104}) Take(id);
    }
    const auto track = MapAt(1'194'400, WalkTrack());
    ProductTrackNextClaimableProductCanvasGroupBinding().Bind(group, track);
    EXPECT_EQ(group->alpha(), c.on ? 1.0f : 0.0f);
    EXPECT_EQ(group->interactable(), c.on);
  }
}

TEST_F(ProductTrackTest, TheTitleFollowsTheModeWithTheDayCountWhenAsked) {
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  auto text = Component<Orvex::UI::UITextView>(objects);
  // Localization settings are shared by the whole process, so a locale or table from another test
  // must not answer for this one.
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Track", "en");
  table->AddEntry("Always", "Take them all");
  table->AddEntry("Daily", "{0} daily rewards");
  table->AddEntry("Total", "{0} days");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);

  // The extra 5 seconds check that only whole days count: 604'805 / 86'400 gives 7. With two
  // products, the number of entries and the number of days also differ, so the texts below cannot
  // mix them up.
  const auto track = MapAt(0, Entry(Value(1), 0, 7 * 86'400 + 5, Products({{"8101", 0, true}, {"8102", 0, true}})));
  ProductTrackTitleLocalizedTextBinding title;
  // The last field asks for the count to be passed to the string. It is the number of products,
  // hence "2 daily rewards" on a seven-day track.
  title._data = {{Mode::UnlockAlways, Engine::LocalizedString("Track", "Always"), false},
                 {Mode::UnlockByTime, Engine::LocalizedString("Track", "Daily"), true}};
  title.Bind(text, track);
  EXPECT_EQ(text->text(), "2 daily rewards");
  track->mode = Mode::UnlockAlways;
  title.Bind(text, track);
  EXPECT_EQ(text->text(), "Take them all");
  // The table has no row for this mode, so the previous title must stay and not be cleared.
  track->mode = Mode::UnlockByLogin;
  title.Bind(text, track);
  EXPECT_EQ(text->text(), "Take them all") << "no entry for the mode: unchanged";

  ProductTrackTotalDaysTextBinding total;
  total._formatLocalizedString = Engine::LocalizedString("Track", "Total");
  // The total was worked out when the track was mapped, so the mode changes above do not affect
  // it.
  total.Bind(text, track);
  EXPECT_EQ(text->text(), "7 days");
}

}  // namespace
}  // namespace VNT::Shop
