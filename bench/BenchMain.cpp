#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace VNT::Bench {

namespace {
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      // In seconds: benchmarks of one program may report in different units.
      if (run.run_type == Run::RT_Iteration)
        seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};
}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& ratios) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nratios (measured / baseline):\n");
  for (const auto& [measured, baseline] : ratios) {
    auto m = reporter.seconds.find(measured), b = reporter.seconds.find(baseline);
    if (m == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) continue;
    std::printf("  %-45s %6.2fx  %s\n", measured.c_str(), m->second / b->second, baseline.c_str());
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace VNT::Bench
