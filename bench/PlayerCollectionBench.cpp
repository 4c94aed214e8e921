// The player card grid beside the plain reload of its rows. Run: scripts/bench
//
// A grouping card grid (platoon tabs, four cards a row) of 2,000 owned cards over 14 positions in a
// 600 × 1000 viewport; each step runs the frames until its reload has completed:
//   SetDataSource         a new position dictionary of the same cards (the lists copied), sorted,
//                         the platoon tab re-selected (sections picked again), the tabs rated
//   TabSwitchWithLocation the other platoon tab, then the location filter (the shown lists
//                         filtered into new lists)
//   AddPlayers            one card appended, the whole set-data sequence again (removed again
//                         outside the timing)
//   BaselineReloadData    the collection view's ReloadData of the rows shown (goal: each of the
//                         above within 2 × of it)
//   ScrollFrame/N         a grid of N cards without tabs (one section per position): the content
//                         moves 150 units and the visibility pass releases and binds the cards that
//                         left and entered (goal: 10,000 within 1.5 × of 100, "allocs/frame" 0)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/CollectionViewBenchScene.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"

namespace {

using VNT::Players::Player;
using VNT::Players::UserPlayer;
using VNT::Players::UserPlayerViewModel;
using VNT::Players::UserPlayerViewModelPtr;
using Position = Player::Position;

class NoRemote final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};

class Grid final : public VNT::UI::PlayerCardCollectionView {
 public:
  using PlayerCardCollectionView::_cells;
  using PlayerCardCollectionView::_layout;
  using PlayerCardCollectionView::OnScrollChanged;
};

constexpr int kCards = 2000;
const Position kPositions[] = {Position::QB, Position::RB, Position::WR, Position::TE, Position::C,  Position::OT, Position::OG,
                               Position::DT, Position::DE, Position::LB, Position::CB, Position::S,  Position::K,  Position::P};

UserPlayerViewModelPtr Card(std::int64_t id) {
  auto content = std::make_shared<VNT::Players::PlayerViewModel>();
  content->id = 1000 + id;
  content->position = kPositions[id % 14];
  auto owned = std::make_shared<UserPlayerViewModel>(id % 3 == 0 ? UserPlayer::Location::Market : UserPlayer::Location::Roster, true);
  owned->id = id;
  owned->content = std::move(content);
  return owned;
}

struct GridScene : VNT::Bench::CollectionViewBenchScene<Grid, VNT::UI::PlayerCardCollectionViewCell> {
  explicit GridScene(int count = kCards, bool group = true) : CollectionViewBenchScene(48) {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<NoRemote>());
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
    layout->desiredElementsPerRow = 4;
    layout->desiredAspectRatio = 0.7f;
    view->_layout = layout;
    auto headerObject = Engine::GameObject::Create("Header", canvas.get());
    headerObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*headerObject);
    view->_cells.push_back({.template_ = headerObject->AddComponent<VNT::UI::PlayerCardCollectionViewHeader>(), .initialBufferCapacity = 8});
    tabObject = Engine::GameObject::Create("Tabs", canvas.get());
    Engine::RectTransform::GetOrAdd(*tabObject);
    tabObject->SetActive(false);
    tabs = tabObject->AddComponent<VNT::UI::PlatoonTabBarView>();
    tabs->_setSelectedTabOnAwake = false;
    tabs->_showRating = false;
    tabs->_showCanUpgrade = false;
    tabs->_showIsNew = false;
    for (int i = 0; i < 3; ++i) {
      auto button = Engine::GameObject::Create("Tab", tabObject.get());
      Engine::RectTransform::GetOrAdd(*button);
      buttons.push_back(button->AddComponent<VNT::UI::PlatoonTabBarButton>());
      tabs->_tabButtons.emplace_back(buttons.back().get());
    }
    tabObject->SetActive(true);
    view->_groupByPlatoon = group;
    if (group) view->_tabBarView = tabs.get();
    view->GetGameObject()->SetActive(true);
    for (std::int64_t id = 0; id < count; ++id) cards.push_back(Card(id));
    view->SetDataSource(Data());
    RunReload();
  }
  ~GridScene() { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  std::shared_ptr<Grid::DataSource> Data() const {
    auto data = std::make_shared<Grid::DataSource>();
    for (const Position position : kPositions) data->Add(position, std::make_shared<Grid::ItemList>());
    for (const auto& card : cards) data->At(card->content->position)->push_back(card);
    return data;
  }
  // The frames until the reload asked for has completed.
  void RunReload() {
    int reloads = 0;
    auto token = view->OnDidReloadData.Add([&] { ++reloads; });
    engine.RunUntil([&] { return reloads > 0; }, 50);
    view->OnDidReloadData.Remove(token);
  }

  std::shared_ptr<Engine::GameObject> tabObject;
  std::shared_ptr<VNT::UI::PlatoonTabBarView> tabs;
  std::vector<std::shared_ptr<VNT::UI::PlatoonTabBarButton>> buttons;
  std::vector<UserPlayerViewModelPtr> cards;
};

void SetDataSource(benchmark::State& state) {
  GridScene scene;
  for (auto _ : state) {
    scene.view->SetDataSource(scene.Data());
    scene.RunReload();
  }
}
BENCHMARK(SetDataSource)->Unit(benchmark::kMicrosecond);

void TabSwitchWithLocation(benchmark::State& state) {
  GridScene scene;
  int tab = 0;
  for (auto _ : state) {
    tab = 1 - tab;
    scene.tabs->SetSelectedTab(tab, true);
    scene.view->SetLocationFilter(UserPlayer::Location::Market);
    scene.RunReload();
  }
}
BENCHMARK(TabSwitchWithLocation)->Unit(benchmark::kMicrosecond);

void AddPlayers(benchmark::State& state) {
  GridScene scene;
  std::int64_t id = kCards;
  for (auto _ : state) {
    auto card = Card(id);
    scene.view->AddPlayers({card});
    scene.RunReload();
    state.PauseTiming();
    scene.view->RemovePlayer(card->content->position, id);
    scene.RunReload();
    state.ResumeTiming();
  }
}
BENCHMARK(AddPlayers)->Unit(benchmark::kMicrosecond);

void BaselineReloadData(benchmark::State& state) {
  GridScene scene;
  for (auto _ : state) scene.Reload();
}
BENCHMARK(BaselineReloadData)->Unit(benchmark::kMicrosecond);

void ScrollFrame(benchmark::State& state) {
  GridScene scene(static_cast<int>(state.range(0)), false);
  scene.length = std::max(0.0f, scene.content->sizeDelta().y - 1000);
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.content->SetAnchoredPosition({0, scene.NextOffset()});
    scene.view->OnScrollChanged(scene.scroll->normalizedPosition());
  }
  tally.Report(state);
}
BENCHMARK(ScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"SetDataSource", "BaselineReloadData"},
    {"TabSwitchWithLocation", "BaselineReloadData"},
    {"AddPlayers", "BaselineReloadData"},
    {"ScrollFrame/10000", "ScrollFrame/100"},
})
