// A benchmark that stops with an error, held to a time goal and a ratio: the runner must report
// both goals missed and exit non-zero rather than judging the figures of a run that did not happen.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

static void Stopped(benchmark::State& state) {
  state.SkipWithError("the fixture could not load its data");
  for (auto _ : state) {
  }
}
BENCHMARK(Stopped);

static void Baseline(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(Baseline);

VNT_BENCH_RATIOS({VNT::Bench::CounterGoal("Stopped", "real time ms", 2.0), {"Stopped", "Baseline", 1.5}})
