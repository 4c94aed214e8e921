#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace VNT::Bench {

namespace {
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration) nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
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
    auto m = reporter.nanoseconds.find(measured), b = reporter.nanoseconds.find(baseline);
    if (m == reporter.nanoseconds.end() || b == reporter.nanoseconds.end() || b->second <= 0) continue;
    std::printf("  %-45s %6.2fx  %s\n", measured.c_str(), m->second / b->second, baseline.c_str());
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace VNT::Bench
