// UI toolkit costs beside plain baselines. Run: scripts/bench
//
//   LayoutRebuildVertical/N         one forced rebuild of a vertical group of N children (one child's
//                                   preferred height changed before each), against the same stacking
//                                   done on a plain array
//   FrameStepIdleCanvas/N           one engine frame with a canvas of N image objects, nothing dirty,
//                                   against the same tree of objects holding two plain components each
//                                   (the engine's own walk over components; the difference is the UI's)
//   UiPassesIdle/N                  the UI's own share of that frame: its layout and graphics passes
//                                   and the will-render event (Canvas::ForceUpdateCanvases)
//   FrameStepIdleScreen/N           one engine frame of a realistic still screen: an event system with
//                                   its pointer module, a canvas with a raycaster, N objects in ten
//                                   panels each under a RectMask2D, images and texts, nothing changing
//
// Every frame benchmark reports the allocations of its steady frame ("allocs/frame", goal 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;

static void LayoutRebuildVertical(benchmark::State& state) {
  Testing::EngineHarness engine;
  auto canvas = GameObject::Create("Canvas");
  RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Canvas>();
  auto list = GameObject::Create("List", canvas.get());
  auto& listRect = RectTransform::GetOrAdd(*list);
  auto group = list->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(2);
  group->SetChildForceExpandHeight(false);
  std::vector<LayoutElement*> elements;
  for (int i = 0; i < state.range(0); ++i) {
    auto item = GameObject::Create("Item", list.get());
    RectTransform::GetOrAdd(*item);
    auto e = item->AddComponent<LayoutElement>();
    e->SetPreferredHeight(40);
    elements.push_back(e.get());
  }
  engine.RunFrames(1);
  int flip = 0;
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    elements[static_cast<size_t>(flip) % elements.size()]->SetPreferredHeight((flip & 1) ? 40.0f : 44.0f);
    ++flip;
    LayoutRebuilder::ForceRebuildLayoutImmediate(listRect);
  }
  tally.Report(state, "allocs/rebuild");
  benchmark::DoNotOptimize(listRect.GetChild(0)->anchoredPosition());
}
BENCHMARK(LayoutRebuildVertical)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BaselineStackArray(benchmark::State& state) {
  std::vector<float> heights(static_cast<size_t>(state.range(0)), 40.0f), positions(heights.size());
  int flip = 0;
  for (auto _ : state) {
    heights[static_cast<size_t>(flip) % heights.size()] = (flip & 1) ? 40.0f : 44.0f;
    ++flip;
    float pos = 0;
    for (size_t i = 0; i < heights.size(); ++i) {
      positions[i] = -pos - heights[i] * 0.5f;
      pos += heights[i] + 2;
    }
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BaselineStackArray)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

namespace {
class PlainComponent : public Component {};

void BuildObjects(GameObject& root, int count, bool ui) {
  // Rows of ten under containers, as screens nest their elements.
  GameObject* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      auto r = GameObject::Create("Row", &root);
      if (ui) RectTransform::GetOrAdd(*r);
      row = r.get();
    }
    auto o = GameObject::Create("Item", row);
    if (ui) {
      RectTransform::GetOrAdd(*o);
      o->AddComponent<Image>();
    } else {
      o->AddComponent<PlainComponent>();
      o->AddComponent<PlainComponent>();
    }
  }
}
}  // namespace

static void FrameStepIdleCanvas(benchmark::State& state) {
  Testing::EngineHarness engine;
  auto canvas = GameObject::Create("Canvas");
  RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Canvas>();
  BuildObjects(*canvas, static_cast<int>(state.range(0)), true);
  engine.RunFrames(2);  // everything built and rebuilt once
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    engine.runtime().Step(1.0 / 60);
  }
  tally.Report(state);
}
BENCHMARK(FrameStepIdleCanvas)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void UiPassesIdle(benchmark::State& state) {
  Testing::EngineHarness engine;
  auto canvas = GameObject::Create("Canvas");
  RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Canvas>();
  BuildObjects(*canvas, static_cast<int>(state.range(0)), true);
  engine.RunFrames(2);
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    Canvas::ForceUpdateCanvases();
  }
  tally.Report(state);
}
BENCHMARK(UiPassesIdle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void FrameStepIdleScreen(benchmark::State& state) {
  Testing::EngineHarness engine;
  Screen::SetSize(1000, 2000);
  auto system = GameObject::Create("EventSystem");
  system->AddComponent<EventSystem>();
  system->AddComponent<PointerInputModule>();
  auto canvas = GameObject::Create("Canvas");
  RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();
  const int perPanel = static_cast<int>(state.range(0)) / 10;
  for (int p = 0; p < 10; ++p) {
    auto panel = GameObject::Create("Panel", canvas.get());
    auto& panelRect = RectTransform::GetOrAdd(*panel);
    panelRect.SetSizeDelta({900, 180});
    panelRect.SetAnchoredPosition({0, 800.0f - 180.0f * static_cast<float>(p)});
    panel->AddComponent<RectMask2D>();
    GameObject* row = nullptr;
    for (int i = 0; i < perPanel; ++i) {
      if (i % 10 == 0) {
        auto r = GameObject::Create("Row", panel.get());
        RectTransform::GetOrAdd(*r).SetSizeDelta({900, 40});
        row = r.get();
      }
      auto o = GameObject::Create("Item", row);
      auto& rt = RectTransform::GetOrAdd(*o);
      rt.SetSizeDelta({80, 30});
      rt.SetAnchoredPosition({-405.0f + 90.0f * static_cast<float>(i % 10), 0});
      if (i % 4 == 3) {
        auto text = o->AddComponent<TextGraphic>();
        text->SetFontSize(18);
        text->SetText("Row " + std::to_string(i));
      } else {
        o->AddComponent<Image>();
      }
    }
  }
  engine.RunFrames(3);  // everything built, laid out, clipped and rebuilt
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    engine.runtime().Step(1.0 / 60);
  }
  tally.Report(state);
  Screen::Reset();
}
BENCHMARK(FrameStepIdleScreen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BaselineFrameStepPlainComponents(benchmark::State& state) {
  Testing::EngineHarness engine;
  auto root = GameObject::Create("Root");
  BuildObjects(*root, static_cast<int>(state.range(0)), false);
  engine.RunFrames(2);
  for (auto _ : state) engine.runtime().Step(1.0 / 60);
}
BENCHMARK(BaselineFrameStepPlainComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BaselineFrameStepEmpty(benchmark::State& state) {
  Testing::EngineHarness engine;
  engine.RunFrames(2);
  for (auto _ : state) engine.runtime().Step(1.0 / 60);
}
BENCHMARK(BaselineFrameStepEmpty)->Unit(benchmark::kMicrosecond);

VNT_BENCH_RATIOS({
    {"LayoutRebuildVertical/1000", "BaselineStackArray/1000"},
    {"LayoutRebuildVertical/10000", "BaselineStackArray/10000"},
    {"LayoutRebuildVertical/10000", "LayoutRebuildVertical/1000", 11.0},
    {"FrameStepIdleCanvas/1000", "BaselineFrameStepPlainComponents/1000"},
    {"FrameStepIdleCanvas/10000", "BaselineFrameStepPlainComponents/10000"},
    {"FrameStepIdleCanvas/10000", "FrameStepIdleCanvas/1000"},
    {"UiPassesIdle/10000", "UiPassesIdle/1000"},
    {"UiPassesIdle/10000", "BaselineFrameStepEmpty"},
    {"FrameStepIdleScreen/1000", "BaselineFrameStepEmpty"},
    {"FrameStepIdleScreen/10000", "FrameStepIdleScreen/1000"},
})
