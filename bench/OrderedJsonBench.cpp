// Reading large flat objects into ordered JSON: the reader of string tables, locales and
// configuration assets (ParseOrdered) and the conversion of error bodies (ToOrdered over a parsed
// Document), each beside the bare parse of the same bytes by its parser. Every text is about 1 MB,
// once as 10,000 members and once as 100,000, so the 100k/10k ratios show how the time grows with
// the number of members at a fixed size (linear: near 1; quadratic: near 100). Run: scripts/bench
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench/BenchMain.h"
#include "engine/json/Document.h"
#include "engine/json/OrderedJson.h"

namespace {

constexpr std::size_t kTextBytes = 1 << 20;

// {"k0":"xxxx…","k1":"xxxx…",…}: `members` members whose values pad the text to about 1 MB.
const std::string& FlatObject(int members) {
  static std::string texts[2];
  std::string& text = texts[members > 10000 ? 1 : 0];
  if (text.empty()) {
    const std::size_t per = kTextBytes / static_cast<std::size_t>(members);
    text = "{";
    for (int i = 0; i < members; ++i) {
      if (i) text += ',';
      std::string member = "\"k" + std::to_string(i) + "\":";
      if (per > member.size() + 3)
        member += '"' + std::string(per - member.size() - 3, 'x') + '"';
      else
        member += '0';
      text += member;
    }
    text += '}';
  }
  return text;
}

void Finish(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void ParseOrdered(benchmark::State& state) {
  const std::string& text = FlatObject(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    nlohmann::ordered_json json = Engine::Json::ParseOrdered(text, 8, [] { throw std::runtime_error("deep"); });
    benchmark::DoNotOptimize(json.size());
  }
  Finish(state, text);
}
BENCHMARK(ParseOrdered)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bare parser of ParseOrdered: nlohmann's own reading into its plain (std::map) tree.
void NlohmannParse(benchmark::State& state) {
  const std::string& text = FlatObject(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    nlohmann::json json = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(json.size());
  }
  Finish(state, text);
}
BENCHMARK(NlohmannParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// nlohmann's parser reading without building anything: the least any reader of the bytes does.
void NlohmannAccept(benchmark::State& state) {
  const std::string& text = FlatObject(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::accept(text));
  Finish(state, text);
}
BENCHMARK(NlohmannAccept)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void ToOrdered(benchmark::State& state) {
  const std::string& text = FlatObject(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const Engine::Json::Document document = Engine::Json::Parse(text);
    nlohmann::ordered_json json = Engine::Json::ToOrdered(document.Root());
    benchmark::DoNotOptimize(json.size());
  }
  Finish(state, text);
}
BENCHMARK(ToOrdered)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bare parser of ToOrdered: the facade's parse alone.
void FacadeParse(benchmark::State& state) {
  const std::string& text = FlatObject(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const Engine::Json::Document document = Engine::Json::Parse(text);
    benchmark::DoNotOptimize(document.Root().Size());
  }
  Finish(state, text);
}
BENCHMARK(FacadeParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

VNT_BENCH_RATIOS({{"ParseOrdered/10000", "NlohmannParse/10000"},
                  {"ParseOrdered/100000", "NlohmannParse/100000"},
                  {"ParseOrdered/10000", "NlohmannAccept/10000"},
                  {"ParseOrdered/100000", "NlohmannAccept/100000"},
                  {"ToOrdered/10000", "NlohmannParse/10000"},
                  {"ToOrdered/100000", "NlohmannParse/100000"},
                  {"ToOrdered/10000", "FacadeParse/10000"},
                  {"ToOrdered/100000", "FacadeParse/100000"},
                  {"ParseOrdered/100000", "ParseOrdered/10000"},
                  {"ToOrdered/100000", "ToOrdered/10000"}})
