// The in-memory cache beside a plain hash map of shared objects. Run: scripts/bench
//
// Every cache read and write also reads the device's local clock (expiry is wall-clock time), which
// the baseline does not; that clock read is part of the figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchMain.h"
#include "framework/core/storage/InMemoryCache.h"

namespace {

// Each timed loop wraps its index at this count, so Keys(), MissingKeys() and Records() must all
// hold this many entries: index 9,999 is followed by 0.
constexpr int kKeys = 10'000;

struct Record {
  long id = 0;
};

std::vector<std::string> MakeKeys(const char* prefix) {
  std::vector<std::string> keys;
  keys.reserve(kKeys);
  for (int i = 0; i < kKeys; ++i) keys.push_back(prefix + std::to_string(i));
  return keys;
}

// The list is built on the first call and returned by reference after that. The timed loops call
// this on each pass, so the small cost of the static's check falls on the cache and on the
// baseline alike.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = MakeKeys("Franchise/");
  return keys;
}

// The prefix differs from the one in Keys(), so no key here is in the filled cache or the filled
// map, and each lookup with one misses.
const std::vector<std::string>& MissingKeys() {
  static const std::vector<std::string> keys = MakeKeys("Missing/");
  return keys;
}

const std::vector<std::shared_ptr<Record>>& Records() {
  static const std::vector<std::shared_ptr<Record>> records = [] {
    std::vector<std::shared_ptr<Record>> made;
    for (int i = 0; i < kKeys; ++i) made.push_back(std::make_shared<Record>(Record{i}));
    return made;
  }();
  return records;
}

// Built once and shared by the hit and miss benchmarks, which only read it. The 24-hour lifetime
// far outlasts a run, so no entry expires midway and turns a hit into a miss.
Orvex::Core::InMemoryCache& FilledCache() {
  static Orvex::Core::InMemoryCache cache = [] {
    Orvex::Core::InMemoryCache made;
    for (int i = 0; i < kKeys; ++i) made.AddOrUpdate(Keys()[i], Records()[i], std::chrono::hours(24));
    return made;
  }();
  return cache;
}

using BaselineMap = std::unordered_map<std::string, std::shared_ptr<void>>;

// Holds the same record objects as the cache, under the same keys. The value type is erased to
// void, so readers have to cast back to Record, the type that was stored.
BaselineMap& FilledMap() {
  static BaselineMap map = [] {
    BaselineMap made;
    for (int i = 0; i < kKeys; ++i) made[Keys()[i]] = Records()[i];
    return made;
  }();
  return map;
}

}  // namespace

static void CacheGetHit(benchmark::State& state) {
  auto& cache = FilledCache();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.Get<std::shared_ptr<Record>>(Keys()[i]));
    i = (i + 1) % kKeys;
  }
}
BENCHMARK(CacheGetHit);

static void BaselineMapHit(benchmark::State& state) {
  auto& map = FilledMap();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto found = map.find(Keys()[i]);
    // There is no test for end() because the map was filled from the same Keys(). The cast makes a
    // new owning pointer, so the reference count update is part of the figure.
    benchmark::DoNotOptimize(std::static_pointer_cast<Record>(found->second));
    i = (i + 1) % kKeys;
  }
}
BENCHMARK(BaselineMapHit);

// A hit's fair floor: the map lookup plus the one wall-clock read the expiry check needs.
static void BaselineMapHitPlusClockRead(benchmark::State& state) {
  auto& map = FilledMap();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto found = map.find(Keys()[i]);
    // Nothing uses the time read here; DoNotOptimize stops the compiler from dropping the call.
    benchmark::DoNotOptimize(std::chrono::system_clock::now());
    benchmark::DoNotOptimize(std::static_pointer_cast<Record>(found->second));
    i = (i + 1) % kKeys;
  }
}
BENCHMARK(BaselineMapHitPlusClockRead);

static void CacheGetMiss(benchmark::State& state) {
  auto& cache = FilledCache();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.Get<std::shared_ptr<Record>>(MissingKeys()[i]));
    i = (i + 1) % kKeys;
  }
}
BENCHMARK(CacheGetMiss);

static void BaselineMapMiss(benchmark::State& state) {
  auto& map = FilledMap();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto found = map.find(MissingKeys()[i]);
    // The key sets are disjoint, so the empty pointer is the result here; the other branch keeps
    // the expression valid for a key that is found.
    benchmark::DoNotOptimize(found == map.end() ? std::shared_ptr<Record>() : std::static_pointer_cast<Record>(found->second));
    i = (i + 1) % kKeys;
  }
}
BENCHMARK(BaselineMapMiss);

// Replaces the entries of 10,000 keys in turn (the first pass adds them).
static void CacheAddOrUpdate(benchmark::State& state) {
  // Starts empty on each call of the function, so the first 10,000 passes add entries and later
  // ones replace them.
  Orvex::Core::InMemoryCache cache;
  std::size_t i = 0;
  for (auto _ : state) {
    cache.AddOrUpdate(Keys()[i], Records()[i], std::chrono::minutes(5));
    i = (i + 1) % kKeys;
  }
}
BENCHMARK(CacheAddOrUpdate);

static void BaselineMapAssign(benchmark::State& state) {
  BaselineMap map;
  std::size_t i = 0;
  for (auto _ : state) {
    // Inserts while the key is new, which copies the string and allocates a node; afterwards only
    // the shared pointer is assigned.
    map.insert_or_assign(Keys()[i], Records()[i]);
    i = (i + 1) % kKeys;
  }
}
BENCHMARK(BaselineMapAssign);

// The names are plain strings and must match the registered functions, so renaming a benchmark
// means changing its pairs here too.
VNT_BENCH_RATIOS({
    {"CacheGetHit", "BaselineMapHit"},
    {"CacheGetHit", "BaselineMapHitPlusClockRead"},
    {"CacheGetMiss", "BaselineMapMiss"},
    {"CacheAddOrUpdate", "BaselineMapAssign"},
})
