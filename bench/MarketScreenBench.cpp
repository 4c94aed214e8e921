// Pushing the market's search results (the market screens' "MarketList" template: the list, its
// cells with the card and the listing's texts, the filter button and the sort drop-down) onto the
// navigation stack with its data and popping it again. Run: scripts/bench
//
//   MarketListPushPop   one screen made as the registered template makes it, added unanimated with
//                       the frames until its completion and its load (the presenter answers at once
//                       with 25 listings, the stand-in's result limit, so the list ends with its
//                       footer row) and the frames until the rows in view stop growing ("rows":
//                       the listing cells shown), then removed with the frames until that
//                       completion and the copy's disposal
//   InstantiateMarketList  the making and destruction of the same screen alone
//   MarketStatusTabPushPop  the own market area ("MarketStatusTab": the tab bar and its four pages
//                       from their templates) pushed the same way, until the Active page shows its
//                       eight listings (the maximum; the Expired and Sold pages' presenters answer
//                       with two each when they load, the Sell page's with none), then popped
//   InstantiateMarketStatusTab  the making and destruction of that screen alone
// Goal, for each push and pop: ≤ 2 ms and ≤ 2,000 allocations ("allocs/cycle"); the ratios printed
// are each push and pop against its instantiation alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Screen.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/market/screens/list/MarketListScreen.h"
#include "game/market/screens/status/MarketStatusScreens.h"
#include "game/market/screens/status/MarketStatusSellScreen.h"
#include "game/market/screens/templates/MarketTemplates.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace {

using Engine::GameObject;
using Orvex::Presentation::UINavigationController;
using namespace VNT::Market;

constexpr std::int64_t kNow = 1'800'000'000;
constexpr int kListings = 25;

class NoTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

// Answers every search at once with the same listings.
class Presenter final : public IMarketListPresenter {
 public:
  void Bind(std::shared_ptr<IMarketListView> shown) override { view = shown; }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync(VNT::Players::PlayerFilterViewModelPtr) override {
    if (auto shown = view.lock()) {
      shown->DidLoadData(listings);
      ++loads;
    }
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyPlayerAsync(MarketPlayerViewModelPtr, std::int64_t) override { return Engine::CompletedTask(); }
  void SetLimit(std::int32_t) override {}

  std::weak_ptr<IMarketListView> view;
  std::vector<MarketPlayerViewModelPtr> listings;
  int loads = 0;
};

struct MarketListScene {
  MarketListScene() {
    Engine::Screen::SetSize(1080, 2400);
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    // The string tables a run loads at start: the screens' texts are found, as in vnt.
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicker>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    container.RegisterSingleton<IMarketListPresenter>(presenter);
    container.RegisterSingleton<VNT::Players::IPlayerViewModelCollection>(std::make_shared<VNT::Players::PlayerViewModelCollection>());
    auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
    auto limit = std::make_shared<Orvex::Content::SettingViewModel>();
    limit->name = "MarketSearchResultLimit";
    limit->value = kListings;
    settings->Add(limit->name, limit);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    auto coins = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    coins->id = 1;
    coins->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    coins->definition->format = "<sprite name=\"coin\">{0:N0}";
    auto currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
    currencies->Add(1, coins);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    for (int i = 0; i < kListings; ++i) {
      auto content = std::make_shared<VNT::Players::PlayerViewModel>();
      content->fullName = "Listed Player " + std::to_string(i);
      content->ratings = {60 + i % 30, 60, 60, 60};
      auto owned = std::make_shared<VNT::Players::UserPlayerViewModel>(VNT::Players::UserPlayer::Location::Market, false);
      owned->id = 100 + i;
      owned->content = content;
      auto model = std::make_shared<MarketPlayerViewModel>();
      model->id = 1 + i;
      model->price = 1'000 + 137 * i;
      model->expirationTimestamp = kNow + 30 + 3'700 * i;
      model->userPlayer = owned;
      presenter->listings.push_back(model);
    }

    stack = VNT::Bench::MakeNavigationWindow(window);
  }
  ~MarketListScene() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
    Engine::Screen::Reset();
  }

  // The screen as the registered template makes it (the template's maker, awake).
  static std::shared_ptr<GameObject> Make() {
    auto object = MakeMarketListTemplate();
    object->SetActive(true);
    return object;
  }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
  std::shared_ptr<GameObject> window;
  std::shared_ptr<UINavigationController> stack;
};

void MarketListPushPop(benchmark::State& state) {
  MarketListScene scene;
  VNT::Bench::AllocationTally tally;
  std::size_t shown = 0;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    const int loads = scene.presenter->loads;
    auto object = scene.Make();
    auto screen = object->GetComponent<MarketListViewController>();
    VNT::Bench::PushScreen(scene.engine, *scene.stack, screen);
    scene.engine.RunUntil([&] { return scene.presenter->loads > loads; }, 20);
    // The list lays its rows out at the end of the frame of its data and makes its cells a few a
    // frame: the frames until every row in view is shown.
    auto* list = screen->view ? screen->view->collectionView() : nullptr;
    const auto rows = [&] {
      return list ? list->GetGameObject()->GetComponentsInChildren<MarketPlayerCollectionViewListCell>(false).size() : 0;
    };
    VNT::Bench::RunUntilRowsSettle(scene.engine, rows);
    shown = rows();
    VNT::Bench::PopScreen(scene.engine, *scene.stack, screen);
  }
  if (scene.presenter->loads == 0 || shown == 0) state.SkipWithError("the search results did not show their listings");
  state.counters["rows"] = static_cast<double>(shown);
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(MarketListPushPop)->Unit(benchmark::kMicrosecond);

void InstantiateMarketList(benchmark::State& state) {
  MarketListScene scene;
  VNT::Bench::MakeAndDestroyEachStep(state, scene.engine, [&] { return scene.Make(); });
}
BENCHMARK(InstantiateMarketList)->Unit(benchmark::kMicrosecond);

// The status tabs' presenters: each answers its load at once with its listings.
template <class TPresenter, class TView>
class StatusPresenter : public TPresenter {
 public:
  void Bind(std::shared_ptr<TView> shown) override { view = shown; }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    if (auto shown = view.lock()) {
      shown->DidLoadData(listings);
      ++loads;
    }
    return Engine::CompletedTask();
  }

  std::weak_ptr<TView> view;
  std::vector<VNT::Players::MarketStatusViewModelPtr> listings;
  int loads = 0;
};

class ActivePresenter final : public StatusPresenter<IMarketStatusActivePresenter, IMarketStatusActiveView> {
 public:
  void HandleOnPlayerSelected(VNT::Players::MarketStatusViewModelPtr) override {}
};
class ExpiredPresenter final : public StatusPresenter<IMarketStatusExpiredPresenter, IMarketStatusExpiredView> {
 public:
  Engine::Task<void> RelistAllAsync() override { return Engine::CompletedTask(); }
  Engine::Task<void> RemoveAllExpiredAsync() override { return Engine::CompletedTask(); }
  void HandleOnPlayerSelected(VNT::Players::MarketStatusViewModelPtr) override {}
};
class SoldPresenter final : public StatusPresenter<IMarketStatusSoldPresenter, IMarketStatusSoldView> {
 public:
  Engine::Task<void> DismissAllAsync() override { return Engine::CompletedTask(); }
};
class SellPresenter final : public IMarketStatusSellPresenter {
 public:
  void Bind(std::shared_ptr<IMarketStatusSellView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t, VNT::Players::PlayerPreFilter, VNT::Players::PlayerFilterViewModelPtr) override {
    return Engine::CompletedTask();
  }
  void HandleOnPlayerSelected(VNT::Players::UserPlayerViewModelPtr) override {}
};

struct MarketStatusScene : MarketListScene {
  MarketStatusScene() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IMarketStatusActivePresenter>(active);
    container.RegisterSingleton<IMarketStatusExpiredPresenter>(expired);
    container.RegisterSingleton<IMarketStatusSoldPresenter>(sold);
    container.RegisterSingleton<IMarketStatusSellPresenter>(std::make_shared<SellPresenter>());
    // The pages come from their templates by key.
    RegisterMarketTemplates();
    auto own = [](int i, std::int64_t expiry) {
      auto listing = std::make_shared<VNT::Players::MarketStatusViewModel>();
      auto content = std::make_shared<VNT::Players::PlayerViewModel>();
      content->fullName = "Own Player " + std::to_string(i);
      content->ratings = {60 + i, 60, 60, 60};
      listing->userPlayer = std::make_shared<VNT::Players::UserPlayerViewModel>(VNT::Players::UserPlayer::Location::Market, false);
      listing->userPlayer->id = 500 + i;
      listing->userPlayer->content = content;
      listing->marketPlayerId = 900 + i;
      listing->price = 2'000 + 250 * i;
      listing->netPrice = listing->price - listing->price / 20;
      listing->acquiredPrice = 1'000;
      listing->expirationTimestamp = expiry;
      return listing;
    };
    for (int i = 0; i < 8; ++i) active->listings.push_back(own(i, kNow + 600 + 3'600 * i));
    for (int i = 8; i < 10; ++i) expired->listings.push_back(own(i, kNow - 600 * i));
    for (int i = 10; i < 12; ++i) sold->listings.push_back(own(i, kNow - 60 * i));
  }
  ~MarketStatusScene() { Engine::AssetRegistry::Clear(); }

  static std::shared_ptr<GameObject> MakeStatus() {
    auto object = MakeMarketStatusTabTemplate();
    object->SetActive(true);
    return object;
  }

  std::shared_ptr<ActivePresenter> active = std::make_shared<ActivePresenter>();
  std::shared_ptr<ExpiredPresenter> expired = std::make_shared<ExpiredPresenter>();
  std::shared_ptr<SoldPresenter> sold = std::make_shared<SoldPresenter>();
};

void MarketStatusTabPushPop(benchmark::State& state) {
  MarketStatusScene scene;
  VNT::Bench::AllocationTally tally;
  std::size_t shown = 0;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    const int loads = scene.active->loads;
    auto object = scene.MakeStatus();
    auto screen = object->GetComponent<MarketStatusTabViewController>();
    // The frames until the Active page's rows in view stop growing.
    shown = VNT::Bench::PushUntilShownThenPop(
        scene.engine, *scene.stack, screen, [&] { return scene.active->loads > loads; },
        [&] { return object->GetComponentsInChildren<MarketStatusCollectionViewListCell>(false).size(); });
  }
  if (scene.active->loads == 0 || shown == 0) state.SkipWithError("the Active page did not show its listings");
  state.counters["rows"] = static_cast<double>(shown);
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(MarketStatusTabPushPop)->Unit(benchmark::kMicrosecond);

void InstantiateMarketStatusTab(benchmark::State& state) {
  MarketStatusScene scene;
  VNT::Bench::MakeAndDestroyEachStep(state, scene.engine, [&] { return scene.MakeStatus(); });
}
BENCHMARK(InstantiateMarketStatusTab)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"MarketListPushPop", "InstantiateMarketList"},
    {"MarketStatusTabPushPop", "InstantiateMarketStatusTab"},
    VNT::Bench::CounterGoal("MarketListPushPop", "real time ms", 2.0),
    VNT::Bench::CounterGoal("MarketListPushPop", "allocs/cycle", 2000),
    VNT::Bench::CounterGoal("MarketStatusTabPushPop", "real time ms", 2.0),
    VNT::Bench::CounterGoal("MarketStatusTabPushPop", "allocs/cycle", 2000),
})
