// Pushing the shop screen (the shop module's Store tab template) onto the navigation stack with its
// data and popping it again. Run: scripts/bench
//
//   ShopScreenPushPop  one screen made as the registered template makes it, added unanimated with the frames until
//                      its completion and its load (the presenter answers at once with the data
//                      set's shape: 2 packs, 2 premium packs, 2 gold bars, energy, a consumable,
//                      4 promotions, the 4 multistep steps and the free video, each with a price),
//                      then removed with the frames until that completion and the copy's disposal
//   InstantiateShop    the making and destruction of the same screen alone
// Goal: a push and pop with its data ≤ 2 ms and ≤ 2,000 allocations ("allocs/cycle"); the ratio
// printed is the push and pop against the instantiation alone.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/services/IRemoteTextureDataSource.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ShopPresenter.h"
#include "game/shop/presentation/ShopScreenTemplates.h"
#include "game/shop/presentation/ShopView.h"

namespace {

using Engine::GameObject;
using Orvex::Economy::ProductViewModel;
using Orvex::Economy::ProductViewModelPtr;
using Orvex::Presentation::UINavigationController;
using VNT::Shop::ShopLocation;

// Both tasks are already complete when returned, and GetStoreProduct gives null for every id, so a
// product is shown with only the prices set in Product below.
class Store final : public Orvex::Economy::IStoreProvider {
 public:
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Orvex::Economy::UserEntityReferenceList> InitiatePurchaseAsync(std::int64_t) override {
    return Engine::Task<Orvex::Economy::UserEntityReferenceList>::FromResult(Orvex::Economy::UserEntityReferenceList{});
  }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t) const override { return nullptr; }
};

// Listeners are neither called nor kept: no tick adds work to the measured frames, and no shared
// pointer held here can outlive a popped screen.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Null for every name and type, so each lookup ends without a configured value.
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};

// Every picture request completes at once with null, which keeps loading and decoding of images
// out of the measured times.
class Pictures final : public Orvex::Services::IRemoteTextureDataSource {
 public:
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>>::FromResult(nullptr);
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Engine::Texture2D>>::FromResult(nullptr);
  }
};

// Builds a product with one price of 1000 in the shared currency. The price's id is derived from
// the product's, so product 100 has price 1000 and product 101 has price 1010, and no two products
// share a price id.
ProductViewModelPtr Product(std::int64_t id, const Orvex::Economy::CurrencyViewModelPtr& coins, bool promotion = false) {
  auto product = std::make_shared<ProductViewModel>();
  product->id = id;
  product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
  // The vector type is spelled out because make_shared cannot deduce a bare braced list.
  product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>(
      std::vector<ProductViewModel::PriceViewModel>{{.id = id * 10, .amount = 1000, .currency = coins}});
  // An empty list, not a null pointer, so code that walks the entities finds none.
  product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>();
  // Called for its effect on the definition; the returned metadata is not needed. Only the
  // products of the Promotions section get it.
  if (promotion) product->definition->metadata.GetOrCreateMetadata<VNT::Shop::ProductDefinitionPromotionMetadata>();
  return product;
}

// Answers every load at once with the same sections.
class Presenter final : public VNT::Shop::IShopPresenter {
 public:
  // A map iterates by the order of its keys, so sections are delivered in the order of the
  // ShopLocation values, whatever the order in which ShopScene adds them.
  std::map<ShopLocation, std::vector<ProductViewModelPtr>> sections;
  // Weak because the scene keeps one presenter through all the iterations: a strong pointer would
  // hold a view alive until Unbind ran.
  std::weak_ptr<VNT::Shop::IShopView> view;
  // Only ever rises. A caller notes it before making a screen and waits for a larger value.
  int loads = 0;
  void Bind(std::shared_ptr<VNT::Shop::IShopView> shown) override { view = shown; }
  void Unbind() override { view.reset(); }
  // The requested location is ignored and every section is delivered before the call returns.
  // Without a live view nothing is delivered and the count stays, but the task still completes.
  // The locked pointer keeps the view alive through the whole delivery.
  Engine::Task<void> LoadDataAsync(ShopLocation) override {
    if (auto shown = view.lock()) {
      shown->PrepareForReuse();
      std::int32_t priority = 0;
      // Priorities count up in map order: 0 to 7 for the eight sections ShopScene fills.
      for (const auto& [location, products] : sections) shown->DidLoadProducts(location, products, priority++);
      shown->DidLoadRewards({});
      shown->DidLoadData();
      // Raised after the last call to the view, so whoever sees the new count knows the whole data
      // set has been handed over.
      ++loads;
    }
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyProductVirtualAsync(ProductViewModelPtr, std::int64_t, VNT::Shop::ShopContext) override {
    return Engine::CompletedTask();
  }
  Engine::Task<void> WatchVideoProductAsync(ProductViewModelPtr, std::int64_t, VNT::Shop::ShopContext) override {
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyProductIAPAsync(ProductViewModelPtr, VNT::Shop::ShopContext) override { return Engine::CompletedTask(); }
  Engine::Task<void> BuyProductExternalPurchaseAsync(ProductViewModelPtr, VNT::Shop::ShopContext) override {
    return Engine::CompletedTask();
  }
  void OpenPackAsync(VNT::Shop::ShopRewardPack) override {}
  void OpenExternalShop() override {}
};

// The surroundings of one benchmark run: the screen size, the services in the container, the data
// set and the navigation stack. The container and the screen size are global, so two scenes must
// not be alive at once.
struct ShopScene {
  ShopScene() {
    Engine::Screen::SetSize(1080, 2400);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so registrations left by an earlier scene are
    // dropped first.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ICache>(std::make_shared<Orvex::Core::InMemoryCache>());
    container.RegisterSingleton<Orvex::Economy::IStoreProvider>(std::make_shared<Store>());
    container.RegisterSingleton<Orvex::Economy::IUserBalances>(std::make_shared<Orvex::Economy::UserBalances>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<Ticker>());
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<RemoteVariables>());
    container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(std::make_shared<Pictures>());
    // The scene's own presenter is registered, so the count the benchmark reads is the one raised
    // by the screen's load.
    container.RegisterSingleton<VNT::Shop::IShopPresenter>(presenter);
    auto coins = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    coins->id = 1;
    coins->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    coins->definition->format = "{0}";
    std::int64_t id = 100;
    // The id is captured by reference and runs on across sections: Packs get 100 and 101,
    // PremiumPacks 102 and 103, and the single Free product, the last of 17, gets 116.
    const auto add = [&](ShopLocation location, int count, bool promotion = false) {
      for (int i = 0; i < count; ++i) presenter->sections[location].push_back(Product(id++, coins, promotion));
    };
    add(ShopLocation::Packs, 2);
    add(ShopLocation::PremiumPacks, 2);
    add(ShopLocation::GoldBars, 2);
    add(ShopLocation::Energy, 1);
    add(ShopLocation::Consumables, 1);
    add(ShopLocation::Promotions, 4, true);
    add(ShopLocation::Multistep, 4);
    add(ShopLocation::Free, 1);

    // Comes last, so the services and the data are in place before the navigation stack exists.
    stack = VNT::Bench::MakeNavigationWindow(window);
  }
  // The body runs before the members are destroyed, so the container lets go of the services while
  // the engine is still there.
  ~ShopScene() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  // The screen as the registered template makes it (the template's maker, awake).
  std::shared_ptr<GameObject> Make() const {
    auto object = VNT::Shop::MakeShopTemplate(VNT::Shop::kStoreTabTemplate);
    // Activation belongs to the making, so both benchmarks pay for it and their ratio compares
    // like with like.
    object->SetActive(true);
    return object;
  }

  // Declared first and therefore destroyed last, after the stack, the window and the presenter.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
  std::shared_ptr<GameObject> window;
  std::shared_ptr<UINavigationController> stack;
};

void ShopScreenPushPop(benchmark::State& state) {
  ShopScene scene;
  VNT::Bench::AllocationTally tally;
  // Overwritten in each iteration, so the check after the loop sees the last screen's count.
  std::size_t shownPacks = 0;
  for (auto _ : state) {
    // Declared before the object and the screen, so it is destroyed after them and the release of
    // those handles falls within the counted step.
    VNT::Bench::CountedStep step(tally);
    // Taken before the screen is made, so the wait below is for this screen's load: in the third
    // iteration it goes from 2 to 3.
    const int loads = scene.presenter->loads;
    auto object = scene.Make();
    auto screen = object->GetComponent<VNT::Shop::ShopViewController>();
    VNT::Bench::PushScreen(scene.engine, *scene.stack, screen);
    // The load runs at the end of the screen's first frame; the grids are sized a frame later.
    scene.engine.RunUntil([&] { return scene.presenter->loads > loads; }, 20);
    scene.engine.RunFrames(2);
    // Read before the pop, while the screen still has its cells. A missing view counts as 0 and so
    // fails the check below.
    shownPacks = screen->view ? screen->view->cells(ShopLocation::Packs).size() : 0;
    VNT::Bench::PopScreen(scene.engine, *scene.stack, screen);
  }
  // Guards against timing an empty screen: at least one load must have happened and both products
  // of the Packs section must have a cell.
  if (scene.presenter->loads == 0 || shownPacks != 2) state.SkipWithError("the shop screen did not show its data");
  tally.Report(state, "allocs/cycle");
}
// Reported in microseconds, so the goal of 2 ms reads as 2,000.
BENCHMARK(ShopScreenPushPop)->Unit(benchmark::kMicrosecond);

void InstantiateShop(benchmark::State& state) {
  ShopScene scene;
  // Uses the same scene and the same Make as the push and pop, but never touches the stack, so no
  // data is loaded through it.
  VNT::Bench::MakeAndDestroyEachStep(state, scene.engine, [&] { return scene.Make(); });
}
BENCHMARK(InstantiateShop)->Unit(benchmark::kMicrosecond);

}  // namespace

// The names must match the registered benchmarks exactly.
VNT_BENCH_RATIOS({
    {"ShopScreenPushPop", "InstantiateShop"},
})
