// Stored preferences through the facade beside a plain in-memory map, and the store's own write
// (one upsert, its own transaction) under the two durability settings it could use: write-ahead
// log with synchronous=FULL (an fsync per commit) and with synchronous=NORMAL (no fsync per
// commit; the log is synced at checkpoints). Both keep a commit through a killed process; only
// FULL keeps the last commits through a power cut. Run: scripts/bench
#include <benchmark/benchmark.h>
#include <sqlite3.h>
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

// Every benchmark here handles this many keys per iteration, so the pairs at the end can compare
// whole iterations. The registered names spell out 1000, so a new count means renaming the
// benchmarks and their pairs too.
constexpr int kKeys = 1000;

// Built on the first call and kept until the program ends, so later passes pay only for the walk.
// The strings never move afterwards, which the uncopied key binding in SqliteUpserts relies on.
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
    // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable buffer, and the real
    // folder name is known only after it returns.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    // Open and Close take no handle: the store is shared by the whole process, so keep only one
    // TempStore alive at a time.
    Engine::PlayerPrefs::Open(folder_ + "/playerprefs.sqlite");
  }
  ~TempStore() {
    // Closed first, so that the folder is not deleted under an open database. The error_code
    // overload then reports a failed removal instead of throwing out of the destructor.
    Engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

// The store's schema and upsert on a raw connection in `synchronous` mode.
void SqliteUpserts(benchmark::State& state, const char* synchronous) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vnt-bench-sqlite-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string folder = pattern;
  sqlite3* db = nullptr;
  if (sqlite3_open((folder + "/prefs.sqlite").c_str(), &db) != SQLITE_OK) throw std::runtime_error("open failed");
  // The journal mode is recorded in the database file, while synchronous belongs to this
  // connection and has to be set on it.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, (std::string("PRAGMA synchronous=") + synchronous).c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE prefs (key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  // No BEGIN surrounds the writes, so each step commits by itself: 1,000 commits an iteration. The
  // first pass inserts the rows and later passes update them, so the table stays at 1,000 rows.
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs (key, type, value) VALUES (?1, 1, ?2)"
                     " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &put, nullptr);
  // Runs on across passes, so an update always changes the stored value: the first key gets 1,
  // then 1001, then 2001.
  int64_t value = 0;
  for (auto _ : state) {
    for (const auto& key : Keys()) {
      // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key's bytes must
      // outlive the step.
      sqlite3_bind_blob(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int64(put, 2, ++value);
      if (sqlite3_step(put) != SQLITE_DONE) state.SkipWithError("write failed");
      // A stepped statement refuses new bindings until it is reset.
      sqlite3_reset(put);
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
  // Finalized before the close, because sqlite3_close fails with SQLITE_BUSY while a statement is
  // still alive.
  sqlite3_finalize(put);
  sqlite3_close(db);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

static void SqliteWalFull1000Writes(benchmark::State& state) { SqliteUpserts(state, "FULL"); }
BENCHMARK(SqliteWalFull1000Writes)->Unit(benchmark::kMillisecond);

static void SqliteWalNormal1000Writes(benchmark::State& state) { SqliteUpserts(state, "NORMAL"); }
BENCHMARK(SqliteWalNormal1000Writes)->Unit(benchmark::kMillisecond);

static void PrefsSetLong1000Keys(benchmark::State& state) {
  // Declared before the wrapper, so it is destroyed after it and the store is open for the
  // wrapper's whole life.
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
    // The map holds decimal text, so this baseline includes formatting each number, and the read
    // baseline includes parsing it back.
    for (const auto& key : Keys()) map[key] = std::to_string(++value);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BaselineMapSet1000Keys)->Unit(benchmark::kMillisecond);

static void PrefsGetLong1000Keys(benchmark::State& state) {
  TempStore store;
  Orvex::Core::PlayerPrefWrapper prefs;
  // Filled outside the timed loop, so each read finds its key.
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
    // The result of find is used unchecked, which holds because the setup above inserted every
    // key.
    for (const auto& key : Keys()) sum += std::stoll(map.find(key)->second);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BaselineMapGet1000Keys)->Unit(benchmark::kMillisecond);

// Each pair is the first time over the second, matched by registered name. The third sets the
// facade's writes beside raw upserts with an fsync per commit.
VNT_BENCH_RATIOS({
    {"PrefsSetLong1000Keys", "BaselineMapSet1000Keys"},
    {"SqliteWalNormal1000Writes", "SqliteWalFull1000Writes"},
    {"PrefsSetLong1000Keys", "SqliteWalFull1000Writes"},
    {"PrefsGetLong1000Keys", "BaselineMapGet1000Keys"},
})
