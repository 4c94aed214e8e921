// One frame of many animated texts: tickers (four 30-character copies each) and auto-scroll labels
// mid-scroll, beside a bare loop shifting as many vertices in plain arrays. Run: scripts/bench
//
// The counting allocator (bench/CountingAllocator.h) replaces operator new, so each frame benchmark
// reports the allocations of a steady-state frame ("allocs/frame"), which should be 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/text/UITextViewAutoScrollText.h"
#include "framework/ui/text/UITextViewInfiniteScrollText.h"

namespace {

using Engine::GameObject;
using Engine::Testing::EngineHarness;
using Orvex::UI::UITextView;

constexpr const char* kThirty = "TRADE WINDOW OPEN FOR ALL TEAM";  // 30 characters, 26 visible

std::shared_ptr<GameObject> MakeCanvas() {
  auto canvas = GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Engine::Canvas>();
  return canvas;
}

std::shared_ptr<UITextView> MakeText(GameObject& canvas, float width) {
  auto o = GameObject::Create("text", &canvas);
  Engine::RectTransform::GetOrAdd(*o).SetSizeDelta({width, 40});
  auto text = o->AddComponent<UITextView>();
  text->SetEnableWordWrapping(false);
  text->SetFontSize(20);
  text->SetText(kThirty);
  return text;
}

long VisibleVertices(const std::vector<std::shared_ptr<UITextView>>& texts) {
  long vertices = 0;
  for (const auto& t : texts)
    for (const auto& c : t->textInfo().characterInfo) vertices += c.isVisible ? 4 : 0;
  return vertices;
}

void MeasureFrames(benchmark::State& state, EngineHarness& engine, long vertices) {
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long before = VNT::Bench::Allocations();
    engine.runtime().Step(EngineHarness::kFrame);
    allocations += VNT::Bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["vertices"] = static_cast<double>(vertices);
  state.SetItemsProcessed(state.iterations() * state.range(0));  // items: texts
}

// Tickers: a 250-wide box, 300-wide copies with a 32 gap, four copies by the minimum.
void FrameTickers(benchmark::State& state) {
  EngineHarness engine;
  auto canvas = MakeCanvas();
  std::vector<std::shared_ptr<UITextView>> texts;
  for (long i = 0; i < state.range(0); ++i) {
    auto text = MakeText(*canvas, 250);
    auto ticker = text->GetGameObject()->AddComponent<Orvex::UI::UITextViewInfiniteScrollText>();
    ticker->textView = text.get();
    ticker->_minimumRepetitions = 4;
    ticker->_bufferRepetitions = 0;
    engine.RunFrames(1);
    ticker->Play();
    texts.push_back(text);
  }
  engine.RunFrames(3);
  MeasureFrames(state, engine, VisibleVertices(texts));
}
BENCHMARK(FrameTickers)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Auto-scroll labels 200 wide with a 300-wide text, in the middle of their forward scroll.
void FrameAutoScroll(benchmark::State& state) {
  EngineHarness engine;
  Engine::Screen::SetRefreshRate({.numerator = 60, .denominator = 1});
  auto canvas = MakeCanvas();
  std::vector<std::shared_ptr<UITextView>> texts;
  std::vector<std::shared_ptr<Orvex::UI::UITextViewAutoScrollText>> scrollers;
  for (long i = 0; i < state.range(0); ++i) {
    auto text = MakeText(*canvas, 200);
    auto scroller = text->GetGameObject()->AddComponent<Orvex::UI::UITextViewAutoScrollText>();
    scroller->textView = text.get();
    scroller->_scrollCharactersPerSecond = 0.01f;  // 1 character a second: a long forward scroll
    scroller->_initialWait = 0;
    texts.push_back(text);
    scrollers.push_back(scroller);
  }
  engine.RunFrames(1);
  for (auto& s : scrollers) s->Play();
  engine.Advance(5);  // well into the ~10 s forward scroll
  MeasureFrames(state, engine, VisibleVertices(texts));
}
BENCHMARK(FrameAutoScroll)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: as many quads (four 26-visible-character copies, or one, per text) shifted in plain
// arrays and copied into a second array, as the walk and the push do.
void BaselineShiftVertices(benchmark::State& state, long quadsPerText) {
  const long n = state.range(0) * quadsPerText * 4;
  std::vector<Engine::Vector3> cached(static_cast<size_t>(n)), pushed(static_cast<size_t>(n));
  float shift = 0.5f;
  for (auto _ : state) {
    for (long i = 0; i < n; i += 4)
      for (long k = i; k < i + 4; ++k) cached[static_cast<size_t>(k)].x -= shift;
    for (long i = 0; i < n; ++i) pushed[static_cast<size_t>(i)] = cached[static_cast<size_t>(i)];
    benchmark::DoNotOptimize(pushed.data());
    benchmark::ClobberMemory();
    shift = -shift;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BaselineShiftTickerVertices(benchmark::State& state) { BaselineShiftVertices(state, 4 * 26); }
void BaselineShiftLabelVertices(benchmark::State& state) { BaselineShiftVertices(state, 26); }
BENCHMARK(BaselineShiftTickerVertices)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaselineShiftLabelVertices)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"FrameTickers/1000", "BaselineShiftTickerVertices/1000"},
    {"FrameAutoScroll/1000", "BaselineShiftLabelVertices/1000"},
    {"FrameTickers/1000", "FrameTickers/100", 11.0},
    {"FrameAutoScroll/1000", "FrameAutoScroll/100"},
})
