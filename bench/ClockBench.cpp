// Reading the device clock beside reading the system clock directly. Run: scripts/bench
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>

#include "bench/BenchMain.h"
#include "engine/time/DeviceClock.h"

// DoNotOptimize keeps each reading alive although nothing uses it, so the loop times the call
// itself.
static void DeviceClockNow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Engine::DeviceClock::Now());
}
BENCHMARK(DeviceClockNow);

static void DeviceClockUtcNow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Engine::DeviceClock::UtcNow());
}
BENCHMARK(DeviceClockUtcNow);

static void BaselineSystemClockNow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(std::chrono::system_clock::now());
}
BENCHMARK(BaselineSystemClockNow);

// Both device clock readings are set against the same direct read, so their two ratios can be
// compared with each other.
VNT_BENCH_RATIOS({
    {"DeviceClockNow", "BaselineSystemClockNow"},
    {"DeviceClockUtcNow", "BaselineSystemClockNow"},
})
