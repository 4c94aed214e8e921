// The economy's load step: 20 currencies and N products (3 prices and 4 granted entities each)
// mapped by the two map handlers (clear, map on a worker, back on the main thread), then 10,000
// product lookups by id, at 500, 5,000 and 50,000 products to show the growth. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/testing/EngineHarness.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"

namespace {

using namespace Orvex::Economy;

// Builds a synthetic catalogue once, then times repeated runs of mapping currencies, mapping
// products and looking products up by id. Stub actions hand the prepared lists to the two map
// handlers, which fill collections that live across iterations. Currencies come first because the
// product mapper reads from the currency collection. The engine harness has to run frames for
// either mapping to complete.
constexpr int kCurrencies = 20;
constexpr int kLookups = 10'000;

// Joins the output base to whichever action interface a handler expects, so one class serves
// currencies, currency settings and products. The task it returns is already complete, which
// leaves no fetching time in the measurement.
template <class TInterface, class TList>
class Prepared : public Orvex::Actions::ScriptableActionOutput<TList>, public TInterface {
 public:
  explicit Prepared(TList list) : list_(std::move(list)) {}

 protected:
  Engine::Task<TList> GenerateOutputAsync() override { return Engine::Task<TList>::FromResult(list_); }

 private:
  TList list_;
};

// Uses the type id itself as the sort order, so no order table is needed. The cast keeps that
// order only for ids that fit in 32 bits.
class InOrder final : public Orvex::Content::IEntityReferenceSorter {
 public:
  std::int32_t GetSortOrder(std::int64_t typeId) const override { return static_cast<std::int32_t>(typeId); }
};
class Known final : public Orvex::Content::IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t) const override { return true; }
};

ProductList Products(int count) {
  auto list = std::make_shared<std::vector<ProductPtr>>();
  for (int i = 0; i < count; ++i) {
    auto product = std::make_shared<Product>();
    product->id = 10'000 + i;
    // Every tenth product points at 10,000, the id of the first product; the rest hold 0.
    product->mainId = i % 10 == 0 ? 10'000 : 0;
    product->tags = {"Shop:Offer"};
    // The first value is unique across products, and the second stays within 1 to 20, the ids
    // given to the currencies. For i = 19 the three prices use 20, 1 and 2.
    for (int p = 0; p < 3; ++p) product->prices.push_back({i * 3 + p, 1 + (i + p) % kCurrencies, 100});
    for (int e = 0; e < 4; ++e)
      product->entities.push_back(std::make_shared<Orvex::Content::EntityReference>(
          Orvex::Content::EntityReference{e + 1, "entity", (e % 3) + 1, nullptr}));
    list->push_back(product);
  }
  return list;
}

// Runs frames until the task completes: the mapping goes to a worker, and a large one outlasts any
// fixed number of idle frames. False when it takes more than a minute.
bool Finish(Engine::Testing::EngineHarness& engine, const Engine::Task<void>& task) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!task.IsCompleted()) {
    // Runs in bounded batches so that the clock is checked between them; the wait can therefore
    // overrun the minute by up to one batch.
    engine.RunUntil([&] { return task.IsCompleted(); }, 100'000, 0.0);
    if (std::chrono::steady_clock::now() > giveUp) return false;
  }
  // True means only that the task ended, perhaps with a failure, so callers still have to check
  // for success.
  return true;
}

void EconomyMapAndLookup(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  const int count = static_cast<int>(state.range(0));
  auto currencyList = std::make_shared<std::vector<std::shared_ptr<Currency>>>();
  auto settingsList = std::make_shared<std::vector<std::shared_ptr<CurrencySettings>>>();
  for (int i = 1; i <= kCurrencies; ++i) {
    currencyList->push_back(std::make_shared<Currency>(Currency{i, "Currency", {"Currency:Soft"}}));
    auto settings = std::make_shared<CurrencySettings>();
    // Settings ids run from 101 to 120, apart from the currency ids 1 to 20, and currencyId makes
    // the link.
    settings->id = 100 + i;
    settings->currencyId = i;
    settingsList->push_back(settings);
  }
  auto currencyDefinitions = std::make_shared<CurrencyDefinitionCollection>();
  currencyDefinitions->_fallbackDefinition = std::make_shared<CurrencyDefinition>();
  auto productDefinitions = std::make_shared<ProductDefinitionCollection>();
  productDefinitions->_fallbackDefinition = std::make_shared<ProductDefinition>();
  auto currencies = std::make_shared<CurrencyViewModelCollection>();
  auto products = std::make_shared<ProductViewModelCollection>();
  auto entityMapper = std::make_shared<Orvex::Content::EntityReferenceViewModelMapper>(
      std::make_shared<Orvex::Content::BehaviourViewModelMapper>(), std::make_shared<InOrder>(), std::make_shared<Known>());
  CurrencyViewModelCollectionMapHandler currencyHandler(
      currencies, std::make_shared<Prepared<ICurrencyGetAllAction, CurrencyList>>(currencyList),
      std::make_shared<Prepared<ICurrencySettingsGetAllAction, CurrencySettingsList>>(settingsList),
      std::make_shared<CurrencyViewModelMapper>(currencyDefinitions));
  ProductViewModelCollectionMapHandler productHandler(
      products, std::make_shared<Prepared<IProductGetAllAction, ProductList>>(Products(count)),
      std::make_shared<ProductViewModelMapper>(currencies, entityMapper, productDefinitions));

  for (auto _ : state) {
    auto mapCurrencies = currencyHandler.HandleAsync();
    // If the currencies never finish, their task stands in for the product task, and the check
    // below then reports the failure.
    auto mapProducts = Finish(engine, mapCurrencies) ? productHandler.HandleAsync() : mapCurrencies;
    if (!Finish(engine, mapProducts) || !mapProducts.IsCompletedSuccessfully() || products->ViewModels().size() != static_cast<std::size_t>(count))
      state.SkipWithError("mapping failed");
    // Since 7919 shares no factor with the product counts used, the lookups scatter over the whole
    // range and always hit an existing id. With 500 products, i = 1 gives 7919 % 500 = 419, so id
    // 10,419, and each product is read 20 times.
    for (int i = 0; i < kLookups; ++i)
      benchmark::DoNotOptimize(products->GetByIdentifier(10'000 + static_cast<std::int64_t>(i) * 7919 % count));
  }
  // Counts products mapped; the time of the lookups is included in the rate.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(EconomyMapAndLookup)->Arg(500)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace

// Each pair differs by ten times the products, while the lookup count stays fixed, so linear
// mapping should grow by no more than about ten.
VNT_BENCH_RATIOS({
    {"EconomyMapAndLookup/50000", "EconomyMapAndLookup/5000"},
    {"EconomyMapAndLookup/5000", "EconomyMapAndLookup/500"},
})
