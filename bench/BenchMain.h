#pragma once
// A benchmark main that runs every benchmark, then prints "measured / baseline" ratios, the figures
// later changes are held to, and checks each goal given.
//
//   VNT_BENCH_RATIOS({{"Measured", "Baseline"}, {"Measured", "Baseline", 2.0},
//                     VNT::Bench::CounterGoal("Measured", "ratio", 4.0), ...})
//
// A ratio with a goal, or a counter goal, prints one line "goal <what> <value> <= <goal> met|MISSED"
// (scripts/bench gathers these lines into its table).
#include <string>
#include <utility>
#include <vector>

namespace VNT::Bench {

struct Ratio {
  Ratio(std::string measuredName, std::string baselineName, double atMost = 0)
      : measured(std::move(measuredName)), baseline(std::move(baselineName)), goal(atMost) {}

  std::string measured;
  std::string baseline;  // empty for a counter goal
  double goal = 0;       // at most this; 0 without a goal (a counter goal of 0 is `zero`)
  std::string counter;   // a counter of `measured` held to `goal`, in place of a ratio
  bool zero = false;     // the counter's goal is exactly 0 (allocations)
};

// A goal on a counter the benchmark reports itself (an alternating "ratio", "allocs/frame"), or on
// its time per iteration ("real time ms").
inline Ratio CounterGoal(std::string benchmark, std::string counter, double goal) {
  Ratio ratio(std::move(benchmark), {}, goal);
  ratio.counter = std::move(counter);
  ratio.zero = goal == 0;
  return ratio;
}

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace VNT::Bench

#define VNT_BENCH_RATIOS(...) \
  int main(int argc, char** argv) { return ::VNT::Bench::RunWithRatios(argc, argv, __VA_ARGS__); }
