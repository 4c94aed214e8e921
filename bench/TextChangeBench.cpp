// A shown text whose content changes while its length and style stay: a match clock ("mm:ss"),
// a balance beside its currency sprite, a wrapped two-line label. Run: scripts/bench
//
//   TextChange/<kind>      one SetText of the next content and the frame that re-lays it out,
//                          its mesh rebuilt
//   TextSetAgain/<kind>    the same with the content it already shows set again: the same layout
//                          and mesh work, no new characters (the baseline)
// Each reports its allocations per change ("allocs/change", goal 0: the text's parse, layout,
// text info and meshes reuse their buffers).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextGraphic.h"

namespace {

using namespace Engine;

enum Kind { kClock, kBalance, kWrapped };

// Two contents of each kind, alike in length and markup.
std::array<std::string, 2> Contents(Kind kind) {
  switch (kind) {
    case kClock: return {"14:59", "14:58"};
    case kBalance: return {"<sprite name=\"SC\"> 1,250", "<sprite name=\"SC\"> 1,190"};
    case kWrapped: return {"Next match against the Ada Aces in 3 days", "Next match against the Bea Bears in 2 days"};
  }
  return {};
}

void Run(benchmark::State& state, bool change) {
  const auto kind = static_cast<Kind>(state.range(0));
  Testing::EngineHarness engine;
  Screen::SetSize(600, 1000);
  auto canvas = GameObject::Create("Canvas");
  RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Canvas>();
  auto object = GameObject::Create("Text", canvas.get());
  RectTransform::GetOrAdd(*object).SetSizeDelta({kind == kWrapped ? 260.0f : 400.0f, 80});
  auto text = object->AddComponent<TextGraphic>();
  text->SetFontSize(24);
  const auto contents = Contents(kind);
  // Both contents once, so every buffer has grown to what either needs.
  for (const auto& content : contents) {
    text->SetText(content);
    engine.RunFrames(1);
  }
  VNT::Bench::AllocationTally tally;
  std::size_t next = 0;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    if (change) next ^= 1;
    text->SetText(contents[next]);
    engine.RunFrames(1);
  }
  tally.Report(state, "allocs/change");
  Screen::Reset();
}

void TextChange(benchmark::State& state) { Run(state, true); }
void TextSetAgain(benchmark::State& state) { Run(state, false); }
BENCHMARK(TextChange)->ArgName("kind")->DenseRange(kClock, kWrapped)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextSetAgain)->ArgName("kind")->DenseRange(kClock, kWrapped)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"TextChange/kind:0", "TextSetAgain/kind:0"},
    {"TextChange/kind:1", "TextSetAgain/kind:1"},
    {"TextChange/kind:2", "TextSetAgain/kind:2"},
})
