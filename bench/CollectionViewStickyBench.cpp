// Sticky headers and update animations of the collection view, beside plain baselines. Run:
// scripts/bench
//
//   StickyScrollFrame/N   a vertical list of N rows of 100 in sections of 100 under 80-high headers
//                         (a header every 100 rows), sticky headers on, in a 1000-high viewport:
//                         the content moves 150 units and the scroll notification runs a
//                         visibility pass with the sticky header's repositioning
//   PlainScrollFrame/N    the same list and move with sticky headers off
//   MoveAnimationFrame    one engine frame while a full screen of cells (five swapped pairs of the
//                         ten visible rows) animates; a new batch starts, untimed, when one ends
//   IdleFrame             one engine frame of the same list at rest
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CollectionViewBenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"

using namespace Orvex::CollectionView;

namespace {

class BenchCell : public UICollectionViewCell<int> {};

class SectionedList : public UICollectionView<std::int32_t, int> {
 public:
  using UICollectionView::_cells;
  using UICollectionView::_hasStickyHeaders;
  using UICollectionView::_layout;
  using UICollectionView::OnScrollChanged;

 protected:
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override {
    auto cell = Dequeue<BenchCell>(path);
    if (cell && path.type == UICollectionViewCellType::Cell) cell->Configure(GetValue(path), path);
    return cell;
  }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath& path) override {
    return {600, path.type == UICollectionViewCellType::Header ? 80.0f : 100.0f};
  }
};

// `rows` rows in sections of `perSection`, pools filled and reloaded.
struct SectionedScene : VNT::Bench::CollectionViewBenchScene<SectionedList, BenchCell> {
  SectionedScene(int rows, int perSection, bool sticky) : CollectionViewBenchScene(24) {
    view->_hasStickyHeaders = sticky;
    view->GetGameObject()->SetActive(true);
    auto data = std::make_shared<UICollectionView<std::int32_t, int>::DataSource>();
    for (int s = 0; s * perSection < rows; ++s) {
      auto items = std::make_shared<std::vector<int>>();
      for (int i = 0; i < perSection; ++i) items->push_back(s * perSection + i);
      data->Add(s, items);
    }
    view->SetDataSource(data);
    Reload();
    length = content->rect().height - 1000;
  }
};

void ScrollFrames(benchmark::State& state, bool sticky) {
  SectionedScene scene(static_cast<int>(state.range(0)), 100, sticky);
  for (auto _ : state) {
    scene.content->SetAnchoredPosition({0, scene.NextOffset()});
    scene.view->OnScrollChanged(scene.scroll->normalizedPosition());
  }
}
void StickyScrollFrame(benchmark::State& state) { ScrollFrames(state, true); }
void PlainScrollFrame(benchmark::State& state) { ScrollFrames(state, false); }
BENCHMARK(StickyScrollFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainScrollFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void MoveAnimationFrame(benchmark::State& state) {
  SectionedScene scene(1000, 1000, false);  // one section: header, then rows; rows 0-9 fill the screen
  bool running = false;
  std::int64_t batches = 0;
  auto start = [&] {
    running = true;
    ++batches;
    scene.view->UpdateDataSource([](auto& changes) {
      for (std::int32_t row = 0; row < 10; row += 2)
        changes.Move(IndexPath{.section = 0, .row = row, .type = UICollectionViewCellType::Cell},
                     IndexPath{.section = 0, .row = row + 1, .type = UICollectionViewCellType::Cell});
    }, [&running] { running = false; });
  };
  for (auto _ : state) {
    if (!running) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    scene.engine.RunFrames(1);
  }
  state.counters["frames/batch"] = static_cast<double>(state.iterations()) / static_cast<double>(batches);
}
BENCHMARK(MoveAnimationFrame)->Unit(benchmark::kMicrosecond);

void IdleFrame(benchmark::State& state) {
  SectionedScene scene(1000, 1000, false);
  for (auto _ : state) scene.engine.RunFrames(1);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"StickyScrollFrame/10000", "PlainScrollFrame/10000"},
    {"StickyScrollFrame/100000", "StickyScrollFrame/1000"},
    {"StickyScrollFrame/100000", "PlainScrollFrame/100000"},
    {"MoveAnimationFrame", "IdleFrame"},
})
