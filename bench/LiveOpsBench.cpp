// A remote dictionary variable on a change notice: the marketing service's dictionary converted to
// the client's (ConvertToStringBasedDictionary), then written as the JSON text that is stored
// (NestedDictionaryConverter::Write), and the stored text read back at the next start
// (ReadDictionary). 5,000 and 50,000 entries, each a small nested dictionary; the 50k/5k ratios show
// the growth (linear: near 10), and the *Growth benchmarks measure the same ratios with the two sizes
// alternating (their "growth" counter), which a loaded machine disturbs far less. The write was
// quadratic (5-6 s at 50,000 entries on the main thread); the read grew 20-23x (a hash node per
// entry, a bucket array and a vector regrown for every nested dictionary, a lookup per member that
// waited for memory).
// Run: scripts/bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
    entry.reserve(3);
    // Each value made in its place: gcc 12 at -O2 takes the move of a temporary value's variant
    // for a read of an uninitialised pointer.
    entry.emplace_back(std::piecewise_construct, std::forward_as_tuple("isEnabled"), std::forward_as_tuple(i % 2 == 0));
    entry.emplace_back(std::piecewise_construct, std::forward_as_tuple("order"),
                       std::forward_as_tuple(static_cast<std::int64_t>(i)));
    entry.emplace_back(std::piecewise_construct, std::forward_as_tuple("title"),
                       std::forward_as_tuple("Entry " + std::to_string(i)));
    dictionary.emplace_back(std::piecewise_construct, std::forward_as_tuple("entry" + std::to_string(i)),
                            std::forward_as_tuple(std::move(entry)));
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

std::string StoredText(int entries) {
  return NestedDictionaryConverter::Write(
      *RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(ServiceDictionary(entries)));
}

void Read(benchmark::State& state) {
  const std::string text = StoredText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto dictionary = NestedDictionaryConverter::ReadDictionary(text);
    benchmark::DoNotOptimize(dictionary->Count());
  }
}
BENCHMARK(Read)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The growth itself, timed so that a loaded machine does not decide it: the two sizes alternate,
// one run of each per iteration a few milliseconds apart, each pair gives one ratio, and "growth"
// is their median. Each run follows one of the other size, so both find the heap and the caches as
// the other left them.
template <class Run>
void Growth(benchmark::State& state, Run run) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    run(false);
    const Clock::time_point middle = Clock::now();
    run(true);
    const Clock::time_point end = Clock::now();
    ratios.push_back(std::chrono::duration<double>(end - middle).count() /
                     std::chrono::duration<double>(middle - start).count());
  }
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  state.counters["growth"] = ratios[ratios.size() / 2];
}

void ChangeNoticeGrowth(benchmark::State& state) {
  const CleverTapValue::Dictionary small = ServiceDictionary(5000);
  const CleverTapValue::Dictionary large = ServiceDictionary(50000);
  Growth(state, [&](bool isLarge) {
    auto converted = RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(isLarge ? large : small);
    std::string text = NestedDictionaryConverter::Write(*converted);
    benchmark::DoNotOptimize(text.size());
  });
}
BENCHMARK(ChangeNoticeGrowth)->Unit(benchmark::kMillisecond)->MinTime(3);

void WriteGrowth(benchmark::State& state) {
  const auto small = RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(ServiceDictionary(5000));
  const auto large = RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(ServiceDictionary(50000));
  Growth(state, [&](bool isLarge) {
    std::string text = NestedDictionaryConverter::Write(isLarge ? *large : *small);
    benchmark::DoNotOptimize(text.size());
  });
}
BENCHMARK(WriteGrowth)->Unit(benchmark::kMillisecond)->MinTime(3);

void ReadGrowth(benchmark::State& state) {
  const std::string small = StoredText(5000);
  const std::string large = StoredText(50000);
  Growth(state, [&](bool isLarge) {
    auto dictionary = NestedDictionaryConverter::ReadDictionary(isLarge ? large : small);
    benchmark::DoNotOptimize(dictionary->Count());
  });
}
BENCHMARK(ReadGrowth)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

VNT_BENCH_RATIOS({{"ChangeNotice/50000", "ChangeNotice/5000"},
                  {"Write/50000", "Write/5000"},
                  {"Read/50000", "Read/5000"}})
