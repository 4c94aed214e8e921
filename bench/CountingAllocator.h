#pragma once
// A counting allocator: linking bench/CountingAllocator.cpp into a benchmark program replaces its
// global operator new, so a benchmark can report the allocations of a steady-state step (which
// should be 0). Counts are per thread: a frame benchmark counts what its own (the main) thread
// allocates.
//
//   for (auto _ : state) {
//     VNT::Bench::CountedStep step(counted);
//     Step();
//   }
//   counted.Report(state);  // "allocs/frame"
#include <benchmark/benchmark.h>

namespace VNT::Bench {
long Allocations();

// The allocations of the measured steps of one benchmark, reported as a per-step counter.
struct AllocationTally {
  long allocations = 0;
  long steps = 0;
  void Report(benchmark::State& state, const char* name = "allocs/frame") const {
    state.counters[name] = steps ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0;
  }
};

// Counts what the enclosing step allocates into `tally`.
class CountedStep {
 public:
  explicit CountedStep(AllocationTally& tally) : tally_(tally), before_(Allocations()) {}
  ~CountedStep() {
    tally_.allocations += Allocations() - before_;
    ++tally_.steps;
  }
  CountedStep(const CountedStep&) = delete;
  CountedStep& operator=(const CountedStep&) = delete;

 private:
  AllocationTally& tally_;
  long before_;
};
}  // namespace VNT::Bench
