// The frame loop's own cost: frame steps over many objects, idle and with one empty Update per
// object, beside a loop of as many virtual calls on objects of two alternating types; creating and
// destroying many roots. Run: scripts/bench
//
// The counting allocator (bench/CountingAllocator.h) replaces the global operator new of this program, so each frame benchmark
// reports the allocations of a steady-state frame ("allocs/frame"), which should be 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Testing::EngineHarness;

class EmptyUpdate : public Component {
 protected:
  void Update() override {}
};

// Roots of ten objects each (a root and nine children), as a screen's subtrees are.
std::vector<std::shared_ptr<GameObject>> BuildScene(int objects, bool withComponents) {
  std::vector<std::shared_ptr<GameObject>> roots;
  for (int made = 0; made < objects;) {
    auto root = GameObject::Create("root");
    ++made;
    if (withComponents) root->AddComponent<EmptyUpdate>();
    for (int c = 0; c < 9 && made < objects; ++c, ++made) {
      auto child = GameObject::Create("child", root.get());
      if (withComponents) child->AddComponent<EmptyUpdate>();
    }
    roots.push_back(root);
  }
  return roots;
}

void FrameStep(benchmark::State& state, bool withComponents) {
  EngineHarness engine;
  auto roots = BuildScene(static_cast<int>(state.range(0)), withComponents);
  engine.RunFrames(3);  // starts done, lists settled
  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = VNT::Bench::Allocations();
    engine.runtime().Step(EngineHarness::kFrame);
    allocations += VNT::Bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

static void FrameStepIdle(benchmark::State& state) { FrameStep(state, false); }
BENCHMARK(FrameStepIdle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void FrameStepEmptyUpdate(benchmark::State& state) { FrameStep(state, true); }
BENCHMARK(FrameStepEmptyUpdate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

namespace {
struct Behaviour {
  virtual ~Behaviour() = default;
  virtual void Update() = 0;
};
struct First final : Behaviour {
  int ticks = 0;
  void Update() override { ++ticks; }
};
struct Second final : Behaviour {
  int ticks = 0;
  void Update() override { ticks += 2; }
};
}  // namespace

// The floor a frame of N updating components is held to: N virtual calls on objects of two
// alternating types (so the call site cannot settle on one target), each object on the heap.
static void BaselineVirtualCallsTwoTypes(benchmark::State& state) {
  std::vector<std::unique_ptr<Behaviour>> objects;
  for (long i = 0; i < state.range(0); ++i) {
    if (i % 2 == 0) objects.push_back(std::make_unique<First>());
    else objects.push_back(std::make_unique<Second>());
  }
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BaselineVirtualCallsTwoTypes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// For reference: the same calls when every object has one type (the call site always predicts).
static void BaselineVirtualCallsOneType(benchmark::State& state) {
  std::vector<std::unique_ptr<Behaviour>> objects;
  for (long i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<First>());
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BaselineVirtualCallsOneType)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Creates N roots, then destroys them first to last (each removal leaves the root list).
static void CreateDestroyRoots(benchmark::State& state) {
  EngineHarness engine;
  std::vector<std::shared_ptr<GameObject>> roots;
  roots.reserve(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    for (long i = 0; i < state.range(0); ++i) roots.push_back(GameObject::Create("root"));
    for (auto& r : roots) Engine::DestroyImmediate(r.get());
    roots.clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CreateDestroyRoots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

VNT_BENCH_RATIOS({
    {"FrameStepIdle/1000", "BaselineVirtualCallsTwoTypes/1000"},
    {"FrameStepIdle/10000", "BaselineVirtualCallsTwoTypes/10000"},
    {"FrameStepIdle/100000", "BaselineVirtualCallsTwoTypes/100000"},
    {"FrameStepEmptyUpdate/1000", "BaselineVirtualCallsTwoTypes/1000"},
    {"FrameStepEmptyUpdate/10000", "BaselineVirtualCallsTwoTypes/10000"},
    {"FrameStepEmptyUpdate/100000", "BaselineVirtualCallsTwoTypes/100000"},
    {"FrameStepEmptyUpdate/10000", "BaselineVirtualCallsOneType/10000"},
    {"CreateDestroyRoots/100000", "CreateDestroyRoots/10000"},
})
