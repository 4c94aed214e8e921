/*
 * Runs the registered benchmarks through a console reporter that also stores times and counters by
 * benchmark name, then prints ratios and goal verdicts from those maps. The run has to finish
 * first, since the lookups depend on what the reporter collected. Benchmarks that were not run are
 * skipped, while those that stopped with an error count as missed goals and alone make the exit
 * status 1.
 */
#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>

namespace VNT::Bench {

namespace {
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  std::map<std::string, std::map<std::string, double>> counters;
  std::set<std::string> failed;  // stopped with an error: their figures mean nothing
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      // In seconds: benchmarks of one program may report in different units.
      if (run.run_type == Run::RT_Iteration && run.error_occurred) {
        failed.insert(run.benchmark_name());
      } else if (run.run_type == Run::RT_Iteration) {
        // The multiplier is the number of units in a second: 250 microseconds / 1e6 is 0.00025 s,
        // stored below as 0.25 ms. Aggregate rows are left out, and a repeated run overwrites the
        // earlier one.
        seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [name, counter] : run.counters) counters[run.benchmark_name()][name] = counter.value;
        counters[run.benchmark_name()]["real time ms"] = seconds[run.benchmark_name()] * 1e3;
      }
    ConsoleReporter::ReportRuns(runs);
  }
};

void PrintGoal(const std::string& what, double value, const Ratio& ratio, const char* unit) {
  // A zero goal demands exactly 0; any other goal is an inclusive upper limit.
  const bool met = ratio.zero ? value == 0 : value <= ratio.goal;
  std::printf("goal  %-70s %10.3f%s  <= %.3f%s  %s\n", what.c_str(), value, unit, ratio.goal, unit,
              met ? "met" : "MISSED");
}
}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nratios (measured / baseline):\n");
  for (const Ratio& ratio : ratios) {
    if (!ratio.counter.empty()) continue;
    auto m = reporter.seconds.find(ratio.measured), b = reporter.seconds.find(ratio.baseline);
    // A filtered run may lack either side, and a baseline of zero can't be divided by.
    if (m == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) continue;
    std::printf("  %-45s %6.2fx  %s\n", ratio.measured.c_str(), m->second / b->second, ratio.baseline.c_str());
  }
  std::printf("\n");
  for (const Ratio& ratio : ratios) {
    // Checked before the lookups because a failed run leaves no time behind and would otherwise be
    // skipped silently.
    if (reporter.failed.count(ratio.measured) || reporter.failed.count(ratio.baseline)) {
      const std::string what = ratio.counter.empty() ? ratio.measured + " / " + ratio.baseline
                                                     : ratio.measured + " [" + ratio.counter + "]";
      std::printf("goal  %-70s MISSED (the benchmark stopped with an error)\n", what.c_str());
      continue;
    }
    if (ratio.counter.empty()) {
      if (ratio.goal <= 0) continue;
      auto m = reporter.seconds.find(ratio.measured), b = reporter.seconds.find(ratio.baseline);
      if (m == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) continue;
      PrintGoal(ratio.measured + " / " + ratio.baseline, m->second / b->second, ratio, "x");
    } else {
      auto run = reporter.counters.find(ratio.measured);
      if (run == reporter.counters.end()) continue;
      auto counter = run->second.find(ratio.counter);
      if (counter == run->second.end()) continue;
      PrintGoal(ratio.measured + " [" + ratio.counter + "]", counter->second, ratio, "");
    }
  }
  benchmark::Shutdown();
  return reporter.failed.empty() ? 0 : 1;
}

}  // namespace VNT::Bench
