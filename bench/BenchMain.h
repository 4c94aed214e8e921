#pragma once
// A benchmark main that runs every benchmark, then prints "measured / baseline" ratios, the figures
// later changes are held to.
//
//   VNT_BENCH_RATIOS({{"Measured", "Baseline"}, ...})
#include <string>
#include <utility>
#include <vector>

namespace VNT::Bench {
int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& ratios);
}

#define VNT_BENCH_RATIOS(...) \
  int main(int argc, char** argv) { return ::VNT::Bench::RunWithRatios(argc, argv, __VA_ARGS__); }
