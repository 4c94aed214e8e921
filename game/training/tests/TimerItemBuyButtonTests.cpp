// The instant-finish button of a training slot: which product it offers for the time left, when it
// chooses again, its price and title, and the currency check before its click action. The server
// clock is fixed at N; the products are worth 1,800, 7,200 and 28,800 seconds in that order.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "game/training/presentation/TimerItemBuyButton.h"

namespace VNT::Training {
namespace {

using Orvex::Core::DependencyContainer;
using Orvex::Economy::ProductViewModel;

// Both the fixed device clock and the timers are built from this moment, so every expected
// timestamp can be written as N plus seconds.
constexpr std::int64_t N = 1'700'000'000;
constexpr std::int64_t kCoins = 5;

// Each test gets a fresh container, cache and set of collections, filled with three priced
// products. Tests build a button over some product ids, configure it with a timer, and then drive
// it by hand through the clock, Tick and pointer clicks.
class TimerItemBuyButtonTest : public ::testing::Test {
 protected:
  TimerItemBuyButtonTest() {
    Engine::Application::SetPlaying(true);
    // The server clock is a shared instance, so an offset left by another test would carry over.
    // With offset 0 it follows the device clock, which the clock member has already fixed at N.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto& container = DependencyContainer::Instance();
    // The container is process-wide: it is emptied before registering here and again in the
    // destructor, so no test sees the services of another.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<Orvex::Content::IConsumableViewModelCollection>(consumables);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);

    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = kCoins;
    currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    // Together with the en-US culture member this gives the titles the tests expect, such as 2,500
    // becoming "2,500 coins".
    currency->definition->format = "{0:N0} coins";
    currencies->Add(kCoins, currency);
    // The button reads the cached balance at each tap; the test edits it in place.
    coins = std::make_shared<Orvex::Economy::Balance>(1, kCoins);
    // The list holds the same pointer as the coins member, which is why changing its amount later
    // changes the cached balance. One hour is 3,600 seconds, longer than the 3,200 seconds the
    // tests advance the clock.
    cache->AddOrUpdate("Balance",
                       std::make_shared<std::vector<Orvex::Economy::BalancePtr>>(std::vector<Orvex::Economy::BalancePtr>{coins}),
                       std::chrono::hours(1));
    // The ids follow a pattern the assertions rely on: the consumable id is the product id plus
    // 90, and the price id is the product id plus 100. Product 11 thus has consumable 101 and
    // price 111.
    Item(11, 101, 1'800, 500);
    Item(12, 102, 7'200, 2'500);
    Item(13, 103, 28'800, 9'000);
  }
  ~TimerItemBuyButtonTest() override {
    // The objects are released while the services are still registered; the container is emptied
    // only afterwards.
    objects.clear();
    DependencyContainer::Instance().ClearAll();
  }

  // A product granting consumable `consumableId` (worth `value`; 0: not in the collection) for `price`
  // coins (0: no price).
  void Item(std::int64_t productId, std::int64_t consumableId, std::int32_t value, std::int64_t price) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = productId;
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
    // The currency is looked up at this moment, so it must be in the collection before any item is
    // made; the constructor adds it first.
    if (price > 0) product->prices->push_back({productId + 100, price, currencies->GetByIdentifier(kCoins)});
    auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    entity->id = consumableId;
    product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(
        std::vector<Orvex::Content::EntityReferenceViewModelPtr>{entity});
    products->Add(productId, product);
    // The product names its consumable in either case. With value 0 only the collection entry is
    // left out, so the reference leads nowhere.
    if (value > 0) {
      auto consumable = std::make_shared<Orvex::Content::ConsumableViewModel>();
      consumable->id = consumableId;
      consumable->value = value;
      consumables->Add(consumableId, consumable);
    }
  }

  // Builds a button over the given products, in the given order and without checking that they
  // exist, so a test can pass an unknown id or none.
  std::shared_ptr<TimerItemBuyButton> Button(const std::vector<std::int64_t>& productIds) {
    auto object = Engine::GameObject::Create("Instant");
    Engine::RectTransform::GetOrAdd(*object);
    objects.push_back(object);
    // Kept inactive while the component is added and its fields are filled, so that activation
    // below finds the products, currency and title in place.
    object->SetActive(false);
    auto button = object->AddComponent<TimerItemBuyButton>();
    for (auto id : productIds) {
      Orvex::Economy::ProductIdentifier identifier;
      identifier.identifier = id;
      button->_products.push_back(identifier);
    }
    button->_currency.identifier = kCoins;
    auto title = Engine::GameObject::Create("Title", object.get());
    Engine::RectTransform::GetOrAdd(*title);
    // The button gets a plain pointer. The title object is a child of the button's object, which
    // the fixture's list keeps alive.
    button->_titleTextView = title->AddComponent<Orvex::UI::UITextView>().get();
    button->_hasTitle = true;
    object->SetActive(true);
    return button;
  }

  // The start lies 600 seconds before N, so even the case of -90 seconds left has an end, N - 90,
  // that comes after its start.
  static TimerViewModelPtr Timer(std::int64_t secondsLeft) {
    auto timer = std::make_shared<TimerViewModel>();
    timer->startTimestamp = N - 600;
    timer->endTimestamp = N + secondsLeft;
    return timer;
  }
  // Returns -1 when no product is chosen; the product ids used here are positive, so the two
  // cannot be confused.
  static std::int64_t Offered(const TimerItemBuyButton& button) {
    return button.currentPriceData().product ? button.currentPriceData().product->id : -1;
  }
  static std::string Title(const TimerItemBuyButton& button) { return button._titleTextView.get()->text(); }

  // Members are initialised in this order and before the constructor body, so the harness, the
  // fixed clock and the culture are in place before the services are created and registered.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc)};
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Orvex::Economy::Testing::RecordingTicker> ticker = std::make_shared<Orvex::Economy::Testing::RecordingTicker>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<Orvex::Content::ConsumableViewModelCollection> consumables = std::make_shared<Orvex::Content::ConsumableViewModelCollection>();
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  Orvex::Economy::BalancePtr coins;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(TimerItemBuyButtonTest, OffersTheSmallestItemCoveringTheTimeLeftAndKnowsWhenToChooseAgain) {
  // The next reload is the timer's end minus the worth of the item to move to. With 5,000 seconds
  // left, 1,800 is too little and 7,200 covers it; the 1,800 item suffices from N + 5,000 - 1,800
  // = N + 3,200. With 40,000 left, the largest item covers the rest from N + 40,000 - 28,800 = N +
  // 11,200. Once the smallest item is offered there is nothing to move to, hence kNever.
  struct Case {
    const char* name;
    std::int64_t secondsLeft, offered, nextReload;
    std::string title;
  } cases[] = {
      {"5,000 s left", 5'000, 12, N + 3'200, "2,500 coins"},
      {"1,200 s left", 1'200, 11, TimerItemBuyButton::kNever, "500 coins"},
      {"exactly the smallest's worth", 1'800, 11, TimerItemBuyButton::kNever, "500 coins"},
      {"ended", 0, 11, TimerItemBuyButton::kNever, "500 coins"},
      {"past its end", -90, 11, TimerItemBuyButton::kNever, "500 coins"},
      // No item covers it: the largest, choosing again once the largest covers it.
      {"longer than every item", 40'000, 13, N + 11'200, "9,000 coins"},
  };
  // One button goes through every case, so each Configure must fully replace the product, title
  // and reload moment of the case before it.
  auto button = Button({11, 12, 13});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button->Configure(Timer(c.secondsLeft), [] {});
    EXPECT_EQ(Offered(*button), c.offered);
    EXPECT_EQ(button->nextReloadTimestamp(), c.nextReload);
    EXPECT_EQ(Title(*button), c.title);
    ASSERT_TRUE(button->currentPriceData().currency);
    EXPECT_EQ(button->currentPriceData().currency->id, kCoins);
    EXPECT_EQ(button->currentPriceData().priceId, c.offered + 100);
    ASSERT_TRUE(button->chosen().second);
    EXPECT_EQ(button->chosen().second->id, c.offered + 90);
  }
}

TEST_F(TimerItemBuyButtonTest, RegistersWithTheTickerAndMovesDownOnceTheNextMomentPasses) {
  auto button = Button({11, 12, 13});
  // Registration is already done here, before any Configure call.
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Orvex::Core::TimestampTickerUpdateMode::Always);
  EXPECT_EQ(button->currencyId(), kCoins);
  EXPECT_EQ(button->validation(), UI::BaseButton::OnClickValidation::Currency);

  int clicks = 0;
  button->Configure(Timer(5'000), [&clicks] { ++clicks; });
  // The clock and the argument to Tick are moved together. At N + 3,199 there are 1,801 seconds
  // left, one more than the smallest item is worth; a second later exactly 1,800 remain and that
  // item covers them.
  clock.AdvanceSeconds(3'199);
  button->Tick(N + 3'199);
  EXPECT_EQ(Offered(*button), 12) << "a second early";
  clock.AdvanceSeconds(1);
  button->Tick(N + 3'200);
  EXPECT_EQ(Offered(*button), 11);
  EXPECT_EQ(button->nextReloadTimestamp(), TimerItemBuyButton::kNever);
  EXPECT_EQ(Title(*button), "500 coins");

  // The click action survives the ticker's own reconfiguration.
  coins->amount = 500;
  // The balance of 500 equals the new price but is far below the former 2,500, so the click runs
  // only if the currency check uses the price of the item chosen by the tick.
  Engine::PointerEventData tap;
  button->OnPointerClick(tap);
  EXPECT_EQ(clicks, 1);

  // The fixture's list still holds a reference to the object, so leaving the ticker has to come
  // from the destruction itself, not from the last reference going away.
  Engine::DestroyImmediate(objects.front().get());
  EXPECT_TRUE(ticker->listeners.empty()) << "destroyed, it leaves the ticker";
}

TEST_F(TimerItemBuyButtonTest, TheClickActionRunsOnlyWhenTheBalanceCoversThePrice) {
  auto button = Button({11, 12, 13});
  int clicks = 0;
  button->Configure(Timer(5'000), [&clicks] { ++clicks; });
  EXPECT_EQ(button->amount(), 2'500);
  Engine::PointerEventData tap;
  // One coin short of the price, then exactly the price: the check lets an equal balance through.
  // The button is not configured again in between, so the balance must be read at the tap.
  coins->amount = 2'499;
  button->OnPointerClick(tap);
  EXPECT_EQ(clicks, 0) << "a balance too low";
  coins->amount = 2'500;
  button->OnPointerClick(tap);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TimerItemBuyButtonTest, PassesOverItemsWithoutConsumableOrPriceAndLeavesItselfAloneWithoutProducts) {
  // Worth 3,600 seconds, this would be the smallest item covering the 2,000 left below, so
  // offering product 12 shows that it was skipped for its missing price.
  Item(21, 121, 3'600, 0);    // no price
  Item(22, 122, 0, 700);      // its consumable is unknown
  auto mixed = Button({21, 22, 99, 12, 13});  // 99: no such product
  mixed->Configure(Timer(2'000), [] {});
  EXPECT_EQ(Offered(*mixed), 12);
  // Product 12 is the smallest usable item in this list, so there is no later moment at which to
  // choose again.
  EXPECT_EQ(mixed->nextReloadTimestamp(), TimerItemBuyButton::kNever);

  auto unusable = Button({21, 22});
  // The title is set before Configure, so finding it unchanged shows that nothing was written when
  // no product qualified.
  unusable->SetTitle("Finish");
  unusable->Configure(Timer(2'000), [] {});
  EXPECT_EQ(Offered(*unusable), -1);
  EXPECT_EQ(Title(*unusable), "Finish");

  auto empty = Button({});
  empty->SetTitle("Finish");
  int clicks = 0;
  empty->Configure(Timer(5'000), [&clicks] { ++clicks; });
  EXPECT_EQ(Title(*empty), "Finish");
  EXPECT_EQ(Offered(*empty), -1);
  EXPECT_EQ(empty->nextReloadTimestamp(), TimerItemBuyButton::kNever);
  Engine::PointerEventData tap;
  // A balance this large rules out lack of coins as the reason the click does nothing.
  coins->amount = 1'000'000;
  empty->OnPointerClick(tap);
  EXPECT_EQ(clicks, 0) << "the click action was not taken";
}

}  // namespace
}  // namespace VNT::Training
