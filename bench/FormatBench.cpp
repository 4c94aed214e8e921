// "{0:N0}" through the engine's composite formatter beside ICU's number formatter called directly
// with the same settings (grouping, no fraction digits, half-up rounding). Run: scripts/bench
//
// Both produce one UTF-8 std::string per number, 10,000 numbers per iteration, in en-US. The
// formatter's part on top of ICU is parsing the composite format, looking the cached formatter up
// and, for doubles, taking the value to 15 significant digits first.
#include <benchmark/benchmark.h>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kNumbers = 10'000;

const std::vector<int64_t>& Integers() {
  static const std::vector<int64_t> values = [] {
    std::vector<int64_t> made;
    uint64_t x = 88172645463325252ULL;
    for (int i = 0; i < kNumbers; ++i) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      made.push_back(static_cast<int64_t>(x % 100'000'000) - 50'000'000);
    }
    return made;
  }();
  return values;
}

const std::vector<double>& Doubles() {
  static const std::vector<double> values = [] {
    std::vector<double> made;
    for (int64_t v : Integers()) made.push_back(static_cast<double>(v) / 100.0);
    return made;
  }();
  return values;
}

const icu::number::LocalizedNumberFormatter& Icu() {
  static const icu::number::LocalizedNumberFormatter formatter =
      icu::number::NumberFormatter::with()
          .precision(icu::number::Precision::fixedFraction(0))
          .roundingMode(UNUM_ROUND_HALFUP)
          .grouping(UNUM_GROUPING_ON_ALIGNED)
          .locale(icu::Locale("en_US"));
  return formatter;
}

void IcuDirectIntegers(benchmark::State& state) {
  for (auto _ : state) {
    for (int64_t v : Integers()) {
      UErrorCode status = U_ZERO_ERROR;
      std::string out;
      Icu().formatInt(v, status).toTempString(status).toUTF8String(out);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(IcuDirectIntegers)->Unit(benchmark::kMillisecond);

void EngineFormatIntegers(benchmark::State& state) {
  const Engine::Culture english("en-US");
  for (auto _ : state) {
    for (int64_t v : Integers()) {
      std::string out = Engine::Format("{0:N0}", {v}, english);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(EngineFormatIntegers)->Unit(benchmark::kMillisecond);

void IcuDirectDoubles(benchmark::State& state) {
  for (auto _ : state) {
    for (double v : Doubles()) {
      UErrorCode status = U_ZERO_ERROR;
      std::string out;
      Icu().formatDouble(v, status).toTempString(status).toUTF8String(out);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(IcuDirectDoubles)->Unit(benchmark::kMillisecond);

void EngineFormatDoubles(benchmark::State& state) {
  const Engine::Culture english("en-US");
  for (auto _ : state) {
    for (double v : Doubles()) {
      std::string out = Engine::Format("{0:N0}", {v}, english);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(EngineFormatDoubles)->Unit(benchmark::kMillisecond);

}  // namespace

VNT_BENCH_RATIOS({{"EngineFormatIntegers", "IcuDirectIntegers"}, {"EngineFormatDoubles", "IcuDirectDoubles"}})
