// The pointer raycast through a canvas of 1,000 and 10,000 graphics, beside a plain loop of
// rectangle tests over the same screen rectangles. Run: scripts/bench
//
// The graphics sit in a grid of 20 × 20 cells, so a point hits one; each raycast takes the canvas's
// graphics in drawing order (kept while the hierarchy stays), asks each one whether the point hits
// it (rect, canvas groups and filters up its chain), then ranks the hits.
//   UiRaycast/N            a still screen: transforms keep their world matrices between raycasts
//   UiRaycastAfterMove/N   one cell moves before each raycast, so every transform computes its
//                          geometry afresh (what the first pointer event after an animation step pays)
//   UiRaycastAfterReorder/N  one cell changes sibling order before each raycast: the drawing order
//                          and all geometry are computed afresh
// Each reports the allocations of one raycast ("allocs/cast", goal 0 for a still screen).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/base/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

constexpr float kCell = 20;
constexpr int kColumns = 50;  // a 1000-pixel-wide screen

struct Scene {
  std::unique_ptr<Engine::Testing::EngineHarness> engine;
  std::shared_ptr<Engine::GameObject> system, canvas;
  std::vector<Engine::Rect> rects;
};

Scene Build(int graphics) {
  Scene scene;
  scene.engine = std::make_unique<Engine::Testing::EngineHarness>();
  Engine::Screen::SetSize(1000, 4000);
  scene.system = Engine::GameObject::Create("EventSystem");
  scene.system->AddComponent<Engine::EventSystem>();
  scene.system->AddComponent<Engine::PointerInputModule>();
  scene.canvas = Engine::GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*scene.canvas);
  scene.canvas->AddComponent<Engine::Canvas>();
  scene.canvas->AddComponent<Engine::GraphicRaycaster>();
  for (int i = 0; i < graphics; ++i) {
    auto cell = Engine::GameObject::Create("Cell", scene.canvas.get());
    auto& rt = Engine::RectTransform::GetOrAdd(*cell);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetSizeDelta({kCell, kCell});
    const float x = (i % kColumns) * kCell, y = (i / kColumns) * kCell;
    rt.SetAnchoredPosition({x + kCell / 2, y + kCell / 2});
    cell->AddComponent<Engine::Graphic>();
    scene.rects.push_back({x, y, kCell, kCell});
  }
  scene.engine->RunFrames(1);
  return scene;
}

void UiRaycast(benchmark::State& state) {
  Scene scene = Build(static_cast<int>(state.range(0)));
  Engine::EventSystem* system = Engine::EventSystem::current();
  Engine::PointerEventData data(system);
  data.position = {105, 105};
  std::vector<Engine::RaycastResult> hits;
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    system->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  tally.Report(state, "allocs/cast");
  if (hits.size() != 1) state.SkipWithError("expected exactly one hit");
  Engine::Screen::Reset();
}
BENCHMARK(UiRaycast)->Arg(1000)->Arg(10000);

void UiRaycastAfterMove(benchmark::State& state) {
  Scene scene = Build(static_cast<int>(state.range(0)));
  Engine::EventSystem* system = Engine::EventSystem::current();
  Engine::PointerEventData data(system);
  data.position = {105, 105};
  std::vector<Engine::RaycastResult> hits;
  // A far cell (not the one hit) moves by a pixel and back.
  auto& moved = *Engine::RectTransform::Of(scene.canvas->Children().back().get());
  const Engine::Vector2 at = moved.anchoredPosition();
  int flip = 0;
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    moved.SetAnchoredPosition(at + Engine::Vector2{static_cast<float>(++flip & 1), 0});
    system->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  tally.Report(state, "allocs/cast");
  if (hits.size() != 1) state.SkipWithError("expected exactly one hit");
  Engine::Screen::Reset();
}
BENCHMARK(UiRaycastAfterMove)->Arg(1000)->Arg(10000);

void UiRaycastAfterReorder(benchmark::State& state) {
  Scene scene = Build(static_cast<int>(state.range(0)));
  Engine::EventSystem* system = Engine::EventSystem::current();
  Engine::PointerEventData data(system);
  data.position = {105, 105};
  std::vector<Engine::RaycastResult> hits;
  for (auto _ : state) {
    // The last cell becomes the first (cells keep their places; only the drawing order turns).
    scene.canvas->Children().back()->SetAsFirstSibling();
    system->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  if (hits.size() != 1) state.SkipWithError("expected exactly one hit");
  Engine::Screen::Reset();
}
BENCHMARK(UiRaycastAfterReorder)->Arg(1000)->Arg(10000);

void BaselineRectLoop(benchmark::State& state) {
  std::vector<Engine::Rect> rects;
  for (int i = 0; i < state.range(0); ++i)
    rects.push_back({(i % kColumns) * kCell, (i / kColumns) * kCell, kCell, kCell});
  const Engine::Vector2 point{105, 105};
  for (auto _ : state) {
    int hits = 0;
    for (const auto& r : rects) hits += r.Contains(point) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BaselineRectLoop)->Arg(1000)->Arg(10000);

}  // namespace

VNT_BENCH_RATIOS({
    {"UiRaycast/1000", "BaselineRectLoop/1000"},
    {"UiRaycast/10000", "BaselineRectLoop/10000"},
    {"UiRaycast/10000", "UiRaycast/1000"},
    {"UiRaycastAfterMove/1000", "BaselineRectLoop/1000"},
    {"UiRaycastAfterMove/10000", "UiRaycastAfterMove/1000"},
    {"UiRaycastAfterReorder/10000", "UiRaycastAfterReorder/1000"},
})
