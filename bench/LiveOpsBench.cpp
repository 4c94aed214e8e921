// A remote dictionary variable on a change notice: the marketing service's dictionary converted to
// the client's (ConvertToStringBasedDictionary), then written as the JSON text that is stored
// (NestedDictionaryConverter::Write), and the stored text read back at the next start
// (ReadDictionary). 5,000 and 50,000 entries, each a small nested dictionary; the 50k/5k ratios show
// the growth (linear: near 10). The write was quadratic (5-6 s at 50,000 entries on the main thread).
// Run: scripts/bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/BenchMain.h"
#include "engine/platform/CleverTap.h"
#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace {

using Engine::CleverTapValue;
using VNT::LiveOps::NestedDictionaryConverter;
using VNT::LiveOps::RemoteConfigDictionaryVariable;

// {"entry0": {"isEnabled": true, "order": 0, "title": "Entry 0"}, ...}
CleverTapValue::Dictionary ServiceDictionary(int entries) {
  CleverTapValue::Dictionary dictionary;
  dictionary.reserve(static_cast<std::size_t>(entries));
  for (int i = 0; i < entries; ++i) {
    CleverTapValue::Dictionary entry;
    entry.emplace_back("isEnabled", CleverTapValue(i % 2 == 0));
    entry.emplace_back("order", CleverTapValue(static_cast<std::int64_t>(i)));
    entry.emplace_back("title", CleverTapValue("Entry " + std::to_string(i)));
    dictionary.emplace_back("entry" + std::to_string(i), CleverTapValue(std::move(entry)));
  }
  return dictionary;
}

void ChangeNotice(benchmark::State& state) {
  const CleverTapValue::Dictionary service = ServiceDictionary(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto converted = RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(service);
    std::string text = NestedDictionaryConverter::Write(*converted);
    benchmark::DoNotOptimize(text.size());
  }
}
BENCHMARK(ChangeNotice)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void Write(benchmark::State& state) {
  const auto dictionary =
      RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(ServiceDictionary(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::string text = NestedDictionaryConverter::Write(*dictionary);
    benchmark::DoNotOptimize(text.size());
  }
}
BENCHMARK(Write)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void Read(benchmark::State& state) {
  const std::string text = NestedDictionaryConverter::Write(
      *RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(ServiceDictionary(static_cast<int>(state.range(0)))));
  for (auto _ : state) {
    auto dictionary = NestedDictionaryConverter::ReadDictionary(text);
    benchmark::DoNotOptimize(dictionary->Count());
  }
}
BENCHMARK(Read)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

VNT_BENCH_RATIOS({{"ChangeNotice/50000", "ChangeNotice/5000"},
                  {"Write/50000", "Write/5000"},
                  {"Read/50000", "Read/5000"}})
