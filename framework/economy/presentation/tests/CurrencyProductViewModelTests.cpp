/*
 * Scripts JSON answers for the content endpoints, loads the view model collections from them and
 * checks how records become linked currency and product view models. Routes and definitions have
 * to be in place before LoadViewModels, because the expectations read what that load produced.
 * Tests that script no answer work on the data set's own records. The later ones run the product
 * map handler with helpers that note thread ids, and check settings windows against a fixed clock.
 */
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/Exceptions.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;

class CurrencyProductViewModels : public EconomyPresentationTest {
 protected:
  void ServeCurrencies(const std::string& json) {
    // The handler captures the body by value, since a request can arrive after this method has
    // returned and its reference argument is gone.
    server.Route("GET", "api/v2/content/currencies",
                 [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }
  void ServeProducts(const std::string& json) {
    server.Route("GET", "api/v2/content/products",
                 [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }
  // Looks the collection up on each call and returns the shared pointer, so the tests can compare
  // links by identity.
  ProductViewModelPtr Product(std::int64_t id) { return Get<IProductViewModelCollection>()->GetByIdentifier(id); }
};

// Currency 1 appears twice in both answers. The first record (tag Currency:Soft) and the first
// settings row (maxAmount 250) must win over "Again" and 999.
TEST_F(CurrencyProductViewModels, ACurrencyWithoutSettingsHasEveryRuleZeroAndTheFirstRecordOfACurrencyApplies) {
  ServeCurrencies(R"([{"id": 1, "name": "Coins", "tags": ["Currency:Soft"]}, {"id": 5, "name": "Bare", "tags": []},
                      {"id": 1, "name": "Again", "tags": []}])");
  ServeCurrencySettings(R"([{"id": 11, "currencyId": 1, "maxAmount": 250, "replenishmentPerCycle": 2, "replenishmentMaximum": 9,
                             "replenishmentCycleDuration": 60, "startAmount": 7, "scheduleOffset": 30},
                            {"id": 12, "currencyId": 1, "maxAmount": 999}])");
  // Added before loading so that mapping can attach it to currency 1. Currency 5 has no definition
  // of its own and ends with the fallback.
  auto definition = std::make_shared<CurrencyDefinition>();
  definition->id = 1;
  currencyDefinitions->definitions().push_back(definition);
  LoadViewModels();

  auto collection = Get<ICurrencyViewModelCollection>();
  ASSERT_EQ(collection->ViewModels().size(), 2u);  // the second currency 1 is dropped
  auto coins = collection->GetByIdentifier(1);
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->tags, TagList{"Currency:Soft"});
  // The braces follow the struct's field order, not the JSON's: start amount 7, cycle duration 60,
  // 2 per cycle, replenishment maximum 9, maxAmount 250, schedule offset 30.
  const CurrencyViewModel::CurrencySettingsViewModel expected{7, 60, 2, 9, 250, 30};
  EXPECT_EQ(coins->settings, expected);
  EXPECT_TRUE(coins->settings.canReplenish());
  EXPECT_TRUE(coins->settings.hasMaxAmount());
  EXPECT_EQ(coins->definition, definition);
  auto bare = collection->GetByIdentifier(5);
  ASSERT_TRUE(bare);
  // No settings row names currency 5, so its settings must equal a value-initialized struct, which
  // can neither replenish nor cap.
  EXPECT_EQ(bare->settings, CurrencyViewModel::CurrencySettingsViewModel{});
  EXPECT_FALSE(bare->settings.canReplenish());
  EXPECT_FALSE(bare->settings.hasMaxAmount());
  EXPECT_EQ(bare->definition, currencyDefinitions->GetFallback());
  EXPECT_EQ(collection->GetByIdentifier(99), nullptr);
}

TEST_F(CurrencyProductViewModels, MainProductsAreLinkedAfterMappingAndTheLastNamingOfAKeptIdDecides) {
  // Product 5 comes twice: the first record supplies limit 2 and both schedules, while the second
  // only moves its main from 1 to 2. Products 2 and 5 name mains that a single pass over the
  // records could meet in any order, hence the linking after mapping.
  ServeProducts(R"([{"id": 1, "prices": [{"id": 71, "currencyId": 1, "amount": 500}, {"id": 72, "currencyId": 77, "amount": 3}]},
                    {"id": 2, "mainId": 1}, {"id": 3, "mainId": 3}, {"id": 4, "mainId": 99},
                    {"id": 5, "mainId": 1, "limit": 2, "startSchedule": "0 6 * * *", "endSchedule": "0 5 * * *"},
                    {"id": 5, "mainId": 2}])");
  LoadViewModels();

  auto collection = Get<IProductViewModelCollection>();
  EXPECT_EQ(collection->ViewModels().size(), 5u);
  EXPECT_EQ(Product(2)->main, Product(1));
  EXPECT_EQ(Product(1)->main, nullptr);
  EXPECT_EQ(Product(3)->main, nullptr);  // its own id
  EXPECT_EQ(Product(4)->main, nullptr);  // names no product
  EXPECT_EQ(Product(5)->main, Product(2));  // the first 5 is kept; the second names main 2 last
  EXPECT_EQ(Product(5)->settings.limit, 2);
  EXPECT_EQ(Product(5)->settings.startSchedule, "0 6 * * *");

  // Prices in order, each with its currency view model (none for a currency the collection lacks).
  auto one = Product(1);
  ASSERT_EQ(one->prices->size(), 2u);
  EXPECT_EQ(one->GetPriceById(72).amount, 3);
  EXPECT_EQ(one->GetPriceById(71).currency, Get<ICurrencyViewModelCollection>()->GetByIdentifier(1));
  EXPECT_EQ(one->GetPriceById(72).currency, nullptr);
  // An unknown price id throws instead of returning an empty price, so callers must know that the
  // id exists.
  EXPECT_THROW(one->GetPriceById(73), Engine::InvalidOperationException);
  EXPECT_EQ(one->GetPriceByCurrency(1).id, 71);
  EXPECT_THROW(one->GetPriceByCurrency(77), Engine::InvalidOperationException);  // its price has no currency view model
  EXPECT_EQ(one->definition, productDefinitions->GetFallback());
  EXPECT_TRUE(one->webSku.empty());
  EXPECT_FALSE(one->hasExternalAppPurchase);
}

TEST_F(CurrencyProductViewModels, ViewModelsCompareByValueWithListsByIdentity) {
  LoadViewModels();  // the data set's currencies
  auto mapper = Get<IProductViewModelMapper>();
  auto products = Await(Get<IProductGetAllAction>()->ProcessAsync()).Result();
  ASSERT_TRUE(products && !products->empty());
  ProductPtr record = products->front();

  // Both results come from one record, so their plain values agree and only the separately
  // allocated lists can make them unequal.
  auto first = mapper->MapSingle(record);
  auto second = mapper->MapSingle(record);
  EXPECT_FALSE(*first == *second);  // new price and entity lists
  // The copy shares the original's list pointers, so it stays equal until a plain value such as
  // the limit changes.
  ProductViewModel copy = *first;
  EXPECT_TRUE(copy == *first);
  copy.settings.limit = 9;
  EXPECT_FALSE(copy == *first);

  auto currencies = Get<ICurrencyViewModelCollection>();
  // Copies the object, not the pointer, so the change to maxAmount below leaves the collection's
  // own view model alone.
  CurrencyViewModel currencyCopy = *currencies->GetByIdentifier(1);
  EXPECT_TRUE(currencyCopy == *currencies->GetByIdentifier(1));
  currencyCopy.settings.maxAmount = 5;
  EXPECT_FALSE(currencyCopy == *currencies->GetByIdentifier(1));
}

// A mapper of products that notes the thread of each mapping.
class ThreadNotingMapper final : public IProductViewModelMapper {
 public:
  explicit ThreadNotingMapper(std::shared_ptr<IProductViewModelMapper> inner) : inner_(std::move(inner)) {}
  ProductViewModelPtr MapSingle(const ProductPtr& input) override {
    // Guards the set against mappings from several threads. The lock is held across the inner call
    // too, so mappings through this object run one at a time.
    std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
    return inner_->MapSingle(input);
  }
  // Forwards without noting a thread. A handler that mapped through this method would leave the
  // set empty and fail the size check in the test below.
  std::vector<ProductViewModelPtr> MapMany(const std::vector<ProductPtr>& inputs) override { return inner_->MapMany(inputs); }
  std::mutex mutex;
  std::set<std::thread::id> threads;

 private:
  std::shared_ptr<IProductViewModelMapper> inner_;
};
class ClearNotingCollection final : public Content::OrvexViewModelCollection<std::int64_t, ProductViewModel>,
                                    public IProductViewModelCollection {
 public:
  void Clear() override {
    // Noted before the base class does the clearing, on whichever thread made the call.
    clearedOn = std::this_thread::get_id();
    OrvexViewModelCollection::Clear();
  }
  // Default-constructed, this id stands for no thread, so it cannot equal the main thread's id if
  // Clear was never called.
  std::thread::id clearedOn;
};

TEST_F(CurrencyProductViewModels, TheHandlersClearOnTheMainThreadMapOnAWorkerAndCompleteOnTheMainThread) {
  auto mapper = std::make_shared<ThreadNotingMapper>(Get<IProductViewModelMapper>());
  auto collection = std::make_shared<ClearNotingCollection>();
  // A leftover entry that must be gone afterwards, which shows that the handler emptied the
  // collection before filling it.
  collection->Add(42, std::make_shared<ProductViewModel>());
  ProductViewModelCollectionMapHandler handler(collection, Get<IProductGetAllAction>(), mapper);
  const auto main = std::this_thread::get_id();

  auto task = Await(handler.HandleAsync());
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(collection->clearedOn, main);
  EXPECT_EQ(collection->GetByIdentifier(42), nullptr);
  // Has to be an ASSERT, because the next line dereferences the first element of the set.
  ASSERT_EQ(mapper->threads.size(), 1u);
  EXPECT_NE(*mapper->threads.begin(), main);
  // The terms add up to 58. Adding or removing a product in the data set means adjusting the
  // matching term.
  EXPECT_EQ(collection->ViewModels().size(),
            36u  // the data set's products
                + 7u  // the daily track's seven
                + 1u  // the draft's video product 483
                + 5u  // the event shop's four (currency 21) and the triggered offer 4401
                + 1u  // the web shop's product 2003
                + 4u  // the community mission tiers 1470 to 1473
                + 3u  // the path's unlocks 1480 and 1481 and its skip 1482
                + 1u);  // the friend duel's 1170
}

TEST_F(CurrencyProductViewModels, ASettingsWindowIsActiveWithoutSchedulesOrWithOneAndByTheClockWithBoth) {
  // Fix is given whole seconds, so the microseconds are divided by 1,000,000. The clock then
  // stands at 10:00 UTC.
  Fix(Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2026, 12, 30, 10).UnixMicroseconds() / 1'000'000);
  auto clock = Core::ServerDateTime::Instance();
  struct Case {
    const char* name;
    ProductViewModel::ProductSettingsViewModel settings;
    bool active;
  };
  // Settings are listed as limit, start, end. At 10:00 a window opening at 06:00 and closing at
  // 05:00 the next morning is open, while one from 11:00 to 12:00 is not. With either schedule
  // empty the clock does not matter.
  const Case cases[] = {
      {"none", {std::nullopt, "", ""}, true},
      {"start alone", {std::nullopt, "0 6 * * *", ""}, true},
      {"end alone", {std::nullopt, "", "0 5 * * *"}, true},
      {"inside", {std::nullopt, "0 6 * * *", "0 5 * * *"}, true},
      {"outside", {std::nullopt, "0 11 * * *", "0 12 * * *"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.settings.IsActive(*clock), c.active);
  }
}

}  // namespace
}  // namespace Orvex::Economy::Testing
