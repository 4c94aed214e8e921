// One main-menu tick of a full market search list beside writing the same texts directly.
// Run: scripts/bench
//
// A search list of 25 listings (the stand-in's result limit, so the list ends with its footer row)
// in a 600 × 1000 viewport, 96-unit rows; each visible row's market-player view carries the price
// text and the time-left text bindings through their wrappers:
//   Tick              MarketPlayerCollectionView::UpdateTimestamp: every visible item cell re-binds
//                     its stored listing (the view walks its two wrappers; the price is formatted
//                     with the coins' format found through the currency collection, the time left
//                     takes its colour and is formatted by the timer formatter)
//   BaselineDirect    the same two texts of the same visible rows written straight into the same
//                     text views (the same format calls, the colour applied), no bindings
//   ScrollFrame/N     a search list of N listings (no footer below the limit of 25 only for
//                     N = 25; the others end with it): the content moves 150 units and the
//                     visibility pass releases and binds the rows that left and entered
// Goal: Tick within 2 × BaselineDirect ("ratio"); "allocs/tick" is reported for both. The list of
// 10,000 scrolls within 1.5 × the frame of the list of 100 ("allocs/frame" 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CollectionViewBenchScene.h"
#include "bench/CountingAllocator.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/market/screens/list/MarketListScreen.h"

namespace {

using namespace VNT::Market;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Position = VNT::Players::Player::Position;

constexpr std::int64_t kNow = 1'800'000'000;
constexpr int kListings = 25;
constexpr const char* kCoinFormat = "<sprite name=\"coin\">{0:N0}";

class NoRemote final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};
class NoTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

class List final : public MarketPlayerCollectionView {
 public:
  using MarketPlayerCollectionView::_cells;
  using MarketPlayerCollectionView::_layout;
  using MarketPlayerCollectionView::visibleIndexPaths;
  using MarketPlayerCollectionView::OnScrollChanged;
};
class ListingView final : public MarketPlayerBindableView {
 public:
  using MarketPlayerBindableView::_bindings;
};

// The texts of one visible row, as the baseline writes them.
struct Row {
  MarketPlayerViewModelPtr model;
  std::shared_ptr<Orvex::UI::UITextView> price;
  std::shared_ptr<Orvex::UI::UITextView> timeLeft;
};

struct MarketScene : VNT::Bench::CollectionViewBenchScene<List, MarketPlayerCollectionViewListCell> {
  explicit MarketScene(int listings = kListings) : CollectionViewBenchScene(16) {
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<NoRemote>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicker>());
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
    auto limit = std::make_shared<Orvex::Content::SettingViewModel>();
    limit->name = "MarketSearchResultLimit";
    limit->value = kListings;
    settings->Add(limit->name, limit);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // Coins as the content defines them, so the price binding finds its currency as in the game.
    auto coins = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    coins->id = 1;
    coins->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    coins->definition->format = kCoinFormat;
    auto currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
    currencies->Add(1, coins);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    priceBinding->Initialize();
    timeLeftBinding->Initialize();

    // The row template's market-player view; its bindings are wired per visible row below.
    auto* cellTemplate = dynamic_cast<MarketPlayerCollectionViewListCell*>(view->_cells.front().template_.get());
    auto listingObject = Engine::GameObject::Create("Listing", cellTemplate->GetGameObject());
    Engine::RectTransform::GetOrAdd(*listingObject);
    cellTemplate->_marketPlayerBindableView = listingObject->AddComponent<ListingView>().get();
    auto footerObject = Engine::GameObject::Create("Footer", canvas.get());
    footerObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*footerObject);
    view->_cells.push_back({.template_ = footerObject->AddComponent<MarketPlayerCollectionViewFooter>(), .initialBufferCapacity = 1});
    view->_settingIdentifier.identifier = "MarketSearchResultLimit";
    defaultColor->color = Engine::Color{1, 1, 1, 1};
    expiredColor->color = Engine::Color{1, 0, 0, 1};
    priceBinding->currencyIdentifier.identifier = 1;
    timeLeftBinding->_defaultTextColor = defaultColor;
    timeLeftBinding->_expiredTextColor = expiredColor;
    view->GetGameObject()->SetActive(true);

    auto data = std::make_shared<List::DataSource>();
    auto items = std::make_shared<List::ItemList>();
    for (int i = 0; i < listings; ++i) {
      auto content = std::make_shared<VNT::Players::PlayerViewModel>();
      content->position = Position::QB;
      auto owned = std::make_shared<VNT::Players::UserPlayerViewModel>(VNT::Players::UserPlayer::Location::Market, false);
      owned->id = 100 + i;
      owned->content = content;
      auto model = std::make_shared<MarketPlayerViewModel>();
      model->id = 1 + i;
      model->price = 1'000 + 137 * i;
      model->expirationTimestamp = kNow + 30 + 3'700 * i;
      model->userPlayer = owned;
      items->push_back(model);
    }
    data->Add(Position::Unknown, items);
    view->SetDataSource(data);
    Reload();
    WireVisibleRows();
    view->UpdateTimestamp(kNow);  // every wrapper bound once
  }
  ~MarketScene() { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Gives each visible row's market-player view its two text bindings and records the row.
  void WireVisibleRows() {
    for (const IndexPath& path : view->visibleIndexPaths()) {
      if (path.type != UICollectionViewCellType::Cell) continue;
      auto cell = view->Dequeue<MarketPlayerCollectionViewListCell>(path);
      auto* listing = static_cast<ListingView*>(cell->_marketPlayerBindableView.get());
      Row row{listing->model, Text(*listing, "Price"), Text(*listing, "TimeLeft")};
      auto price = listing->GetGameObject()->AddComponent<MarketPlayerTextBindingWrapper>();
      price->component = row.price;
      price->binding = priceBinding;
      auto timeLeft = listing->GetGameObject()->AddComponent<MarketPlayerTimeLeftTextBindingWrapper>();
      timeLeft->component = row.timeLeft;
      timeLeft->binding = timeLeftBinding;
      listing->_bindings = {price, timeLeft};
      rows.push_back(std::move(row));
    }
  }
  static std::shared_ptr<Orvex::UI::UITextView> Text(ListingView& listing, const char* name) {
    auto object = Engine::GameObject::Create(name, listing.GetGameObject());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<Orvex::UI::UITextView>();
  }

  // What the tick writes, straight into the rows' text views.
  void WriteDirectly() {
    for (const Row& row : rows) {
      const std::int64_t amount = row.model->price;
      row.price->SetText(Engine::Format(kCoinFormat, {amount}, Engine::Culture::Current()));
      const std::int32_t remaining = row.model->GetTimeRemaining();
      (remaining < 1 ? expiredColor : defaultColor)->ApplyColor(row.timeLeft.get());
      row.timeLeft->SetText(timeLeftBinding->GetFormatTimer(remaining));
    }
  }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<MarketPlayerPriceTextBinding> priceBinding = std::make_shared<MarketPlayerPriceTextBinding>();
  std::shared_ptr<MarketPlayerTimeLeftTextBinding> timeLeftBinding = std::make_shared<MarketPlayerTimeLeftTextBinding>();
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> defaultColor = std::make_shared<Orvex::UI::TextColorStyleDefinition>();
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> expiredColor = std::make_shared<Orvex::UI::TextColorStyleDefinition>();
  std::vector<Row> rows;
};

void Tick(benchmark::State& state) {
  MarketScene scene;
  VNT::Bench::AllocationTally tally;
  std::int64_t now = kNow;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.view->UpdateTimestamp(++now);
  }
  state.counters["rows"] = static_cast<double>(scene.rows.size());
  tally.Report(state, "allocs/tick");
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);

void BaselineDirect(benchmark::State& state) {
  MarketScene scene;
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.WriteDirectly();
  }
  state.counters["rows"] = static_cast<double>(scene.rows.size());
  tally.Report(state, "allocs/tick");
}
BENCHMARK(BaselineDirect)->Unit(benchmark::kMicrosecond);

void ScrollFrame(benchmark::State& state) {
  MarketScene scene(static_cast<int>(state.range(0)));
  const float length = std::max(0.0f, scene.content->sizeDelta().y - 1000);
  VNT::Bench::AllocationTally tally;
  float offset = 0;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    // Down 150 units a frame; back to the top at the end, so every frame moves rows in and out.
    offset = offset + 150 > length ? 0 : offset + 150;
    scene.content->SetAnchoredPosition({0, offset});
    scene.view->OnScrollChanged(scene.scroll->normalizedPosition());
  }
  tally.Report(state, "allocs/frame");
}
BENCHMARK(ScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({{"Tick", "BaselineDirect"}, {"ScrollFrame/10000", "ScrollFrame/100"}})
