// Rich-text parsing of hostile markup: runs of unmatched "<", of "<abc " (tags that never close)
// and of nested tags, each at 10 KB and at 1 MB. The 1 MB / 10 KB ratios show how the time grows
// with the input (linear: near 100; quadratic: near 10,000). Run: scripts/bench
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench/BenchMain.h"
#include "engine/ui/RichTextParser.h"

namespace {

std::string Repeat(const std::string& unit, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + unit.size());
  while (text.size() < bytes) text += unit;
  text.resize(bytes);
  return text;
}

// Nested tags: every opening first, then every closing.
std::string Nested(std::size_t bytes) {
  const std::string open = "<b><i><color=#f00><size=50%>", close = "</size></color></i></b>";
  const std::size_t count = bytes / (open.size() + close.size() + 1);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += open;
  text += 'x';
  for (std::size_t i = 0; i < count; ++i) text += close;
  return text;
}

void Parse(benchmark::State& state, const std::string& text) {
  // A 1 MB text parses into some 64 MB of elements. Left to itself, malloc maps and unmaps such a
  // block on every run and the kernel's zeroing of fresh pages swamps the parse; keeping freed
  // memory for reuse makes both sizes measure the parser.
  static const bool kept = [] {
    mallopt(M_MMAP_THRESHOLD, 512 << 20);
    mallopt(M_TRIM_THRESHOLD, 1024 << 20);
    return true;
  }();
  benchmark::DoNotOptimize(kept);
  for (auto _ : state) {
    Engine::ParsedRichText parsed = Engine::RichTextParser::Parse(text, true);
    benchmark::DoNotOptimize(parsed.elements.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void LessThanRun(benchmark::State& state) {
  Parse(state, Repeat("<", static_cast<std::size_t>(state.range(0))));
}
void OpenTagRun(benchmark::State& state) {
  Parse(state, Repeat("<abc ", static_cast<std::size_t>(state.range(0))));
}
void NestedTags(benchmark::State& state) {
  Parse(state, Nested(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(LessThanRun)->Arg(10 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenTagRun)->Arg(10 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(NestedTags)->Arg(10 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({{"LessThanRun/1048576", "LessThanRun/10240"},
                  {"OpenTagRun/1048576", "OpenTagRun/10240"},
                  {"NestedTags/1048576", "NestedTags/10240"}})
