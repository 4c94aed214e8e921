// Cold start to the main menu: vnt on a fresh persistent folder against its loopback stand-in, from
// the process start to "main menu started", beside the start's critical path. Run: scripts/bench
//
// The critical path is what the start cannot do faster than its server: the round trips it awaits
// one after another, with their decoding, as the client times them ("server … N ms" lines, from
// the request's start to its decoded answer). Counters per iteration: total_ms, critical_ms and
// ratio = total / critical (goal ≤ 1.5). vnt paces its frames at 60 per second, so every wait for a
// frame is part of the total.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "bench/BenchMain.h"

#ifndef VNT_BINARY
#error "VNT_BINARY names the vnt executable"
#endif

namespace {

struct Run {
  double totalMs = 0;
  double criticalMs = 0;
  bool reached = false;
};

Run ColdStart() {
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(folder);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  const std::string command = std::string("'") + VNT_BINARY + "' --persistent-path '" + folder.string() + "' 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  char line[4096];
  while (std::fgets(line, sizeof line, out)) {
    const std::string text = line;
    if (text.rfind("vnt: server ", 0) == 0) {
      const auto comma = text.rfind(", ");
      if (comma != std::string::npos) run.criticalMs += std::strtod(text.c_str() + comma + 2, nullptr);
    }
    if (!run.reached && text.find("main menu started: ") != std::string::npos) {
      run.reached = true;
      run.totalMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
  }
  pclose(out);
  std::filesystem::remove_all(folder);
  return run;
}

void BM_ColdStartToMainMenu(benchmark::State& state) {
  double total = 0, critical = 0;
  int runs = 0;
  for (auto _ : state) {
    const Run run = ColdStart();
    if (!run.reached) {
      state.SkipWithError("vnt did not reach the main menu");
      return;
    }
    state.SetIterationTime(run.totalMs / 1000.0);
    total += run.totalMs;
    critical += run.criticalMs;
    ++runs;
  }
  if (runs == 0) return;
  state.counters["total_ms"] = total / runs;
  state.counters["critical_ms"] = critical / runs;
  state.counters["ratio"] = critical > 0 ? total / critical : 0;
}
BENCHMARK(BM_ColdStartToMainMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

VNT_BENCH_RATIOS({})
