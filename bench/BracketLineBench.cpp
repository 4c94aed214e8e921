// One mesh build of a bracket line renderer: its image quad plus 64 or 512 linked lines (re-read
// from their boxes and regenerated at every build, as with continuous updates), or as many static
// lines after AnimateLine (their quads only appended), beside a plain copy of as many vertices.
// Run: scripts/bench
//
// The counting allocator (bench/CountingAllocator.h) replaces operator new, so each build
// reports its allocations after the first ("allocs/build"), which should be 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIVertex.h"
#include "framework/ui/bracket/BracketLineLinked.h"
#include "framework/ui/bracket/BracketLineRenderer.h"
#include "framework/ui/bracket/BracketLineStatic.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Testing::EngineHarness;
using Orvex::UI::BracketLineRenderer;

struct Scene {
  EngineHarness engine;
  std::shared_ptr<GameObject> canvas = GameObject::Create("Canvas");
  std::shared_ptr<GameObject> rendererObject;
  std::shared_ptr<BracketLineRenderer> renderer;
  std::vector<std::shared_ptr<GameObject>> boxes;

  Scene() {
    Engine::Screen::SetSize(1080, 1920);
    RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    rendererObject = GameObject::Create("Renderer", canvas.get());
    auto& rt = RectTransform::GetOrAdd(*rendererObject);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    renderer = rendererObject->AddComponent<BracketLineRenderer>();
  }
  RectTransform& Box(float x, float y) {
    auto o = GameObject::Create("Box", canvas.get());
    auto& rt = RectTransform::GetOrAdd(*o);
    rt.SetSizeDelta({60, 24});
    rt.SetAnchoredPosition({x - 540, y - 960});
    boxes.push_back(o);
    return rt;
  }
  // Line i runs from a box in the left column to one in the right, rows 3 apart.
  std::pair<float, float> Row(long i) const { return {40.0f + static_cast<float>(i % 64) * 29.0f, 3.0f * static_cast<float>(i / 64)}; }
};

void MeasureBuilds(benchmark::State& state, BracketLineRenderer& renderer) {
  renderer.UpdateGeometryNow();  // the first build sizes the buffers
  long allocations = 0, builds = 0;
  for (auto _ : state) {
    const long before = VNT::Bench::Allocations();
    renderer.UpdateGeometryNow();
    allocations += VNT::Bench::Allocations() - before;
    ++builds;
  }
  benchmark::DoNotOptimize(renderer.mesh().vertices.data());
  state.counters["allocs/build"] = static_cast<double>(allocations) / static_cast<double>(builds);
  state.counters["vertices"] = static_cast<double>(renderer.mesh().vertices.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));  // items: lines
}

void MeshBuildLinkedLines(benchmark::State& state) {
  Scene scene;
  for (long i = 0; i < state.range(0); ++i) {
    const auto [y, shift] = scene.Row(i);
    auto& start = scene.Box(200 + shift, y);
    auto& end = scene.Box(700 + shift, y + 40 + static_cast<float>(i % 3) * 10);
    scene.renderer->AddLineRender(std::make_shared<Orvex::UI::BracketLineLinked>(
        RectTransform::Of(scene.rendererObject.get()), 10, 0.5f, true, Engine::Color::white(), &start,
        &end));
  }
  scene.renderer->_continuousUpdates = true;
  scene.engine.RunFrames(2);
  MeasureBuilds(state, *scene.renderer);
}
BENCHMARK(MeshBuildLinkedLines)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

void MeshBuildStaticLines(benchmark::State& state) {
  Scene scene;
  auto& rt = *RectTransform::Of(scene.rendererObject.get());
  for (long i = 0; i < state.range(0); ++i) {
    const auto [y, shift] = scene.Row(i);
    auto line = std::make_shared<Orvex::UI::BracketLineStatic>(&rt, 10, 0.5f, true, Engine::Color::white(),
                                                               Engine::Vector2{230 + shift, y},
                                                               Engine::Vector2{670 + shift, y + 40});
    scene.renderer->AddLineRender(line);
    line->AnimateLine(0.5f);
  }
  scene.renderer->_continuousUpdates = false;
  scene.engine.RunFrames(2);
  MeasureBuilds(state, *scene.renderer);
}
BENCHMARK(MeshBuildStaticLines)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

// The floor: copying the finished vertices (4 + 12 per line) into a mesh that has the room.
void BaselineCopyVertices(benchmark::State& state) {
  const auto n = static_cast<size_t>(4 + 12 * state.range(0));
  std::vector<Engine::UIVertex> source(n), mesh(n);
  for (size_t i = 0; i < n; ++i) source[i].position = {static_cast<float>(i), 1, 0};
  for (auto _ : state) {
    mesh.assign(source.begin(), source.end());
    benchmark::DoNotOptimize(mesh.data());
    benchmark::ClobberMemory();
  }
  state.counters["vertices"] = static_cast<double>(n);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BaselineCopyVertices)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"MeshBuildLinkedLines/64", "BaselineCopyVertices/64"},
    {"MeshBuildStaticLines/64", "BaselineCopyVertices/64"},
    {"MeshBuildLinkedLines/512", "MeshBuildLinkedLines/64"},
    {"MeshBuildStaticLines/512", "MeshBuildStaticLines/64"},
    {"MeshBuildLinkedLines/512", "BaselineCopyVertices/512"},
})
