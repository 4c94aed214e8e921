// Collection view costs beside plain baselines. Run: scripts/bench
//
//   ScrollFrame/N            a vertical list of N rows of 100 in a 1000-high viewport (about ten
//                            visible) under a RectMask2D, each cell an image with an icon image:
//                            the content moves 150 units, the scroll notification runs a visibility
//                            pass, which releases the rows that left and binds the rows that entered
//                            (cells recycled through the pool), and the UI passes clip and rebuild
//                            what moved (Canvas::ForceUpdateCanvases), as the frame would
//   ScrollEngineFrame/N      the same move followed by a whole engine frame (the scroll view's late
//                            update announces it), everything else of the frame included
// Frame benchmarks report their steady frame's allocations ("allocs/frame", goal 0).
//   BaselineBandWalk/N       the band test over every one of N cached rectangles in a plain loop:
//                            what an entering step that walks every element costs at the least
//   ReloadData/N             one full reload (release, layout of every element, content size,
//                            visibility pass), with the frame that runs it
//   BaselineLayoutArray/N    the same element rectangles stacked into a plain array
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/CollectionViewBenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"

using namespace Orvex::CollectionView;

namespace {

class BenchCell : public UICollectionViewCell<int> {};

class BenchList : public UICollectionView<std::int32_t, int> {
 public:
  using UICollectionView::_cells;
  using UICollectionView::_layout;
  using UICollectionView::OnScrollChanged;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override {
    auto cell = Dequeue<BenchCell>(path);
    if (cell) cell->Configure(GetValue(path), path);
    return cell;
  }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

// A list of `rows` rows of 100, pools filled and reloaded.
struct ListScene : VNT::Bench::CollectionViewBenchScene<BenchList, BenchCell> {
  explicit ListScene(int rows) : CollectionViewBenchScene(16) {
    scroll->GetGameObject()->AddComponent<Engine::RectMask2D>();
    Engine::GameObject& cell = *view->_cells.front().template_->GetGameObject();
    cell.AddComponent<Engine::Image>();
    auto icon = Engine::GameObject::Create("Icon", &cell);
    Engine::RectTransform::GetOrAdd(*icon).SetSizeDelta({60, 60});
    icon->AddComponent<Engine::Image>();
    view->GetGameObject()->SetActive(true);
    auto items = std::make_shared<std::vector<int>>();
    for (int i = 0; i < rows; ++i) items->push_back(i);
    view->SetDataSource(items);
    Reload();
    length = 100.0f * static_cast<float>(rows) - 1000;
  }
};

void ScrollFrame(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.content->SetAnchoredPosition({0, scene.NextOffset()});
    scene.view->OnScrollChanged(scene.scroll->normalizedPosition());
    Engine::Canvas::ForceUpdateCanvases();
  }
  tally.Report(state);
}
BENCHMARK(ScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ScrollEngineFrame(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.content->SetAnchoredPosition({0, scene.NextOffset()});
    scene.engine.RunFrames(1);
  }
  tally.Report(state);
}
BENCHMARK(ScrollEngineFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BaselineBandWalk(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<Engine::Rect> rects;
  for (std::size_t i = 0; i < n; ++i) rects.emplace_back(300.0f, -50.0f - 100.0f * static_cast<float>(i), 600.0f, 100.0f);
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 100.0f * static_cast<float>(n) - 1000 ? 0 : offset + 150;
    std::size_t touching = 0;
    for (const auto& rect : rects) {
      const float low = std::fabs(rect.y) + rect.height * 0.5f;
      const float high = std::fabs(rect.y) - rect.height * 0.5f;
      touching += (offset <= low && low <= offset + 1000) || (offset <= high && high <= offset + 1000);
    }
    benchmark::DoNotOptimize(touching);
  }
}
BENCHMARK(BaselineBandWalk)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ReloadData(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.Reload();
  }
  tally.Report(state, "allocs/reload");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReloadData)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BaselineLayoutArray(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<Engine::Rect> rects;
  for (auto _ : state) {
    rects.clear();
    Engine::Rect previous{};
    for (std::size_t i = 0; i < n; ++i) {
      previous = Engine::Rect(300.0f, -(std::fabs(previous.y) + previous.height * 0.5f + 50.0f), 600.0f, 100.0f);
      rects.push_back(previous);
    }
    benchmark::DoNotOptimize(rects.data());
  }
}
BENCHMARK(BaselineLayoutArray)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 100 insertions spread over the list in one unanimated batch (the batch that removes them again
// is not timed).
void BatchInsert100(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  ListScene scene(n);
  for (auto _ : state) {
    scene.view->UpdateDataSource([n](auto& changes) {
      for (std::int32_t i = 0; i < 100; ++i)
        changes.Insert(IndexPath{.section = 0, .row = i * (n / 100), .type = UICollectionViewCellType::Cell}, -i);
    }, {}, false);
    state.PauseTiming();
    scene.view->UpdateDataSource([](auto& changes) {
      for (std::int32_t i = 0; i < 100; ++i)
        changes.Remove(IndexPath{.section = 0, .row = i, .type = UICollectionViewCellType::Cell});
    }, {}, false);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BatchInsert100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// One animated swap of two visible rows, through its 0.4 s of frames to its completion.
void AnimatedMove(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bool done = false;
    scene.view->UpdateDataSource([](auto& changes) {
      changes.Move(IndexPath{.section = 0, .row = 1, .type = UICollectionViewCellType::Cell},
                   IndexPath{.section = 0, .row = 3, .type = UICollectionViewCellType::Cell});
    }, [&done] { done = true; });
    while (!done) scene.engine.RunFrames(1);
  }
}
BENCHMARK(AnimatedMove)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ReloadDataAtInitialIndexPath(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  ListScene scene(n);
  std::int64_t iteration = 0;
  for (auto _ : state) {
    int reloads = 0;
    auto token = scene.view->OnDidReloadData.Add([&] { ++reloads; });
    const std::int32_t row = ++iteration % 2 == 0 ? n / 2 : n / 3;  // alternating, so it always scrolls
    scene.view->ReloadData(false, IndexPath{.section = 0, .row = row, .type = UICollectionViewCellType::Cell},
                           UICollectionViewScrollPosition::Center);
    scene.engine.RunUntil([&] { return reloads > 0; }, 50);
    scene.view->OnDidReloadData.Remove(token);
  }
}
BENCHMARK(ReloadDataAtInitialIndexPath)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Frames of a list flung by drags and left to coast: a drag whenever the content has come to rest.
void DragInertiaFrame(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  scene.scroll->inertia = true;
  scene.scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  float direction = 1;
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    if (std::fabs(scene.scroll->velocity().y) < 50) {
      const float y = scene.scroll->verticalNormalizedPosition();
      if (y < 0.1f) direction = -1;
      if (y > 0.9f) direction = 1;
      Engine::PointerEventData data;
      data.position = {300, 500};
      data.pressPosition = data.position;
      scene.scroll->OnInitializePotentialDrag(data);
      scene.scroll->OnBeginDrag(data);
      for (int step = 0; step < 4; ++step) {
        data.delta = {0, direction * 120};
        data.position = data.position + data.delta;
        scene.scroll->OnDrag(data);
        scene.engine.RunFrames(1);
      }
      scene.scroll->OnEndDrag(data);
    }
    scene.engine.RunFrames(1);
  }
  tally.Report(state);
}
BENCHMARK(DragInertiaFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"BatchInsert100/10000", "ReloadData/10000"},
    {"BatchInsert100/100000", "BatchInsert100/10000"},
    {"AnimatedMove/10000", "ScrollEngineFrame/10000"},
    {"ReloadDataAtInitialIndexPath/10000", "ReloadData/10000"},
    {"DragInertiaFrame/100000", "DragInertiaFrame/1000"},
    {"DragInertiaFrame/10000", "ScrollEngineFrame/10000"},
    {"ScrollFrame/1000", "BaselineBandWalk/1000"},
    {"ScrollFrame/10000", "BaselineBandWalk/10000"},
    {"ScrollFrame/100000", "BaselineBandWalk/100000"},
    {"ScrollFrame/100000", "ScrollFrame/1000"},
    {"ScrollFrame/100000", "ScrollFrame/100"},
    {"ScrollEngineFrame/10000", "ScrollFrame/10000"},
    {"ReloadData/10000", "BaselineLayoutArray/10000"},
    {"ReloadData/100000", "ReloadData/10000"},
    {"ReloadData/10000", "ReloadData/1000"},
    {"ReloadData/100000", "ReloadData/1000"},
})
