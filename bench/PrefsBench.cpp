// Stored preferences through the facade beside a plain in-memory map. Run: scripts/bench
//
// Each write to the store is its own durable transaction (one fsync), so the set figure mostly
// measures the disk; the get figure is the cost of a read through SQLite.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/content/PlayerPrefs.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace {

constexpr int kKeys = 1000;

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    for (int i = 0; i < kKeys; ++i) made.push_back("bench.key." + std::to_string(i));
    return made;
  }();
  return keys;
}

// A preferences database in its own temporary folder, open for the benchmark's life.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vnt-bench-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    Engine::PlayerPrefs::Open(folder_ + "/playerprefs.sqlite");
  }
  ~TempStore() {
    Engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

}  // namespace

static void PrefsSetLong1000Keys(benchmark::State& state) {
  TempStore store;
  Orvex::Core::PlayerPrefWrapper prefs;
  int64_t value = 0;
  for (auto _ : state)
    for (const auto& key : Keys()) prefs.SetLong(key, ++value);
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(PrefsSetLong1000Keys)->Unit(benchmark::kMillisecond);

static void BaselineMapSet1000Keys(benchmark::State& state) {
  std::unordered_map<std::string, std::string> map;
  int64_t value = 0;
  for (auto _ : state) {
    for (const auto& key : Keys()) map[key] = std::to_string(++value);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BaselineMapSet1000Keys)->Unit(benchmark::kMillisecond);

static void PrefsGetLong1000Keys(benchmark::State& state) {
  TempStore store;
  Orvex::Core::PlayerPrefWrapper prefs;
  for (int i = 0; i < kKeys; ++i) prefs.SetLong(Keys()[i], i);
  for (auto _ : state) {
    int64_t sum = 0;
    for (const auto& key : Keys()) sum += prefs.GetLong(key);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(PrefsGetLong1000Keys)->Unit(benchmark::kMillisecond);

static void BaselineMapGet1000Keys(benchmark::State& state) {
  std::unordered_map<std::string, std::string> map;
  for (int i = 0; i < kKeys; ++i) map[Keys()[i]] = std::to_string(i);
  for (auto _ : state) {
    int64_t sum = 0;
    for (const auto& key : Keys()) sum += std::stoll(map.find(key)->second);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BaselineMapGet1000Keys)->Unit(benchmark::kMillisecond);

VNT_BENCH_RATIOS({
    {"PrefsSetLong1000Keys", "BaselineMapSet1000Keys"},
    {"PrefsGetLong1000Keys", "BaselineMapGet1000Keys"},
})
