// The standings table's view-model half: mapping a league's standings with their franchises and
// owners into rows, sorting them by winning percentage then net score, and formatting the rows a
// screen shows (12), for a league of 32 and a 10,000-row table. Baseline: std::sort over a flat
// array of the same keys plus the same formatting. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace {

using namespace VNT;

// An upper bound: the loops take the smaller of this and the number of rows, so a shorter table is
// formatted whole.
constexpr std::size_t kVisible = 12;

// Row i has its standing and its user at index i, but its franchise at the mirrored index, because
// MakeTable reverses that list. StandingsFlatSort relies on this layout.
struct Table {
  std::vector<Leagues::StandingPtr> standings;
  std::vector<Account::FranchisePtr> franchises;
  std::vector<Account::UserPtr> users;
};

// Fills the table by arithmetic alone, so every run gets the same data. Ids link the lists: row 5
// has standing 6, franchise 7005 and user 3005.
Table MakeTable(int rows) {
  Table table;
  for (int i = 0; i < rows; ++i) {
    auto standing = std::make_shared<Leagues::Standing>();
    standing->id = 1 + i;
    standing->franchiseId = 7000 + i;
    standing->leagueId = 12;
    standing->conferenceId = 1 + i % 2;
    standing->divisionId = 1 + (i / 2) % 4;
    standing->seed = 1 + i % 16;
    // Wins run from 0 to 18 in scattered order: rows 0 to 3 have 0, 7, 14 and 2. With only 19
    // different values, about 526 of 10,000 rows share each percentage, so the net score often
    // decides the order.
    standing->wins = (i * 7) % 19;
    standing->losses = 18 - standing->wins;
    // Both scores stay within 200 to 499. Row 5 gets 385 for and 465 against.
    standing->pointsScored = 200 + (i * 37) % 300;
    standing->pointsAgainst = 200 + (i * 53) % 300;
    // The 18.0 forces floating-point division: 9 wins give 0.5. Equal wins give exactly equal
    // values, so the comparators can test percentages with !=.
    standing->winningPercentage = standing->wins / 18.0;
    table.standings.push_back(standing);
    auto franchise = std::make_shared<Account::Franchise>();
    franchise->id = 7000 + i;
    franchise->userId = 3000 + i;
    franchise->name = "Franchise " + std::to_string(i);
    // Reversed below, so the lookups are not in list order.
    table.franchises.push_back(franchise);
    auto user = std::make_shared<Account::User>();
    user->id = 3000 + i;
    user->name = "Coach " + std::to_string(i);
    table.users.push_back(user);
  }
  std::reverse(table.franchises.begin(), table.franchises.end());
  return table;
}

// The record reads wins-ties-losses, and only a positive net gets an added sign: rank 1 with 16,
// 0, 2 and -80 gives "1. 16-0-2 -80", while a net of zero stands bare.
std::string Line(std::int32_t rank, std::int32_t wins, std::int32_t ties, std::int32_t losses, std::int32_t net) {
  return std::to_string(rank) + ". " + std::to_string(wins) + "-" + std::to_string(ties) + "-" + std::to_string(losses) + " " +
         (net > 0 ? "+" : "") + std::to_string(net);
}

void StandingsViewModel(benchmark::State& state) {
  const Table table = MakeTable(static_cast<int>(state.range(0)));
  Leagues::StandingViewModelMapper mapper(
      std::make_shared<Account::FranchiseViewModelMapper>(std::make_shared<Account::FranchiseSessionVariable>()),
      std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>()));
  // Holds just what the comparison needs plus the row's index before sorting, so little memory
  // moves in a swap.
  struct RowKey {
    double percentage;
    std::int32_t net;
    std::uint32_t row;
  };
  // Both buffers live outside the loop, so their capacity carries over between iterations.
  std::vector<RowKey> keys;
  std::vector<Leagues::StandingViewModelPtr> sorted;
  for (auto _ : state) {
    // Mapped anew each time, because the sort below moves the rows out of the result. Franchise
    // 7005 is row 5, present at both table sizes.
    auto rows = mapper.MapMany(table.standings, table.franchises, table.users, 7005);
    // Sorted by their keys taken out once: the rows are then moved into place, not chased through
    // their pointers at every comparison.
    keys.clear();
    for (std::uint32_t i = 0; i < rows->size(); ++i) keys.push_back({(*rows)[i]->winningPercentage, (*rows)[i]->totalNetScore, i});
    // Higher percentage first, then higher net. Rows equal in both compare false either way, and
    // std::sort leaves their order unspecified.
    std::sort(keys.begin(), keys.end(), [](const RowKey& a, const RowKey& b) {
      if (a.percentage != b.percentage) return a.percentage > b.percentage;
      return a.net > b.net;
    });
    sorted.clear();
    // Each index occurs once among the keys, so no pointer is moved twice. Until the swap below,
    // the mapped vector holds only emptied pointers.
    for (const RowKey& key : keys) sorted.push_back(std::move((*rows)[key.row]));
    // The mapped vector's old buffer goes to sorted, which clears and refills it in the next
    // iteration.
    rows->swap(sorted);
    std::size_t length = 0;
    for (std::size_t i = 0; i < std::min(kVisible, rows->size()); ++i) {
      const auto& row = *(*rows)[i];
      length += Line(static_cast<std::int32_t>(i + 1), row.wins, row.ties, row.losses, row.totalNetScore).size();
      length += row.franchiseViewModel->name.size() + row.userViewModel->name.size();
    }
    // Using the summed length keeps the compiler from dropping the formatting.
    benchmark::DoNotOptimize(length);
  }
}

void StandingsFlatSort(benchmark::State& state) {
  const Table table = MakeTable(static_cast<int>(state.range(0)));
  struct Key {
    double percentage;
    std::int32_t net;
    std::int32_t wins, ties, losses;
    std::uint32_t row;
  };
  // Built once outside the timed loop, so the baseline pays for neither mapping nor key
  // extraction.
  std::vector<Key> source;
  for (std::uint32_t i = 0; i < table.standings.size(); ++i) {
    const auto& s = *table.standings[i];
    source.push_back({s.winningPercentage, Leagues::NetScore(s.pointsScored, s.pointsAgainst), s.wins, s.ties, s.losses, i});
  }
  for (auto _ : state) {
    // A fresh copy each time; sorting the source in place would give later iterations input that
    // is already sorted.
    std::vector<Key> keys = source;
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      if (a.percentage != b.percentage) return a.percentage > b.percentage;
      return a.net > b.net;
    });
    std::size_t length = 0;
    for (std::size_t i = 0; i < std::min(kVisible, keys.size()); ++i) {
      const Key& key = keys[i];
      length += Line(static_cast<std::int32_t>(i + 1), key.wins, key.ties, key.losses, key.net).size();
      // Undoes the reversal of the franchises: with 32 rows, row 5 is at index 26. Users are still
      // in row order.
      length += table.franchises[table.franchises.size() - 1 - key.row]->name.size() + table.users[key.row]->name.size();
    }
    benchmark::DoNotOptimize(length);
  }
}

}  // namespace

// Each argument reaches the function as state.range(0) and becomes part of the benchmark's name,
// as in "/32" and "/10000" in the ratios below.
BENCHMARK(StandingsViewModel)->Arg(32)->Arg(10'000);
BENCHMARK(StandingsFlatSort)->Arg(32)->Arg(10'000);

VNT_BENCH_RATIOS({
    {"StandingsViewModel/32", "StandingsFlatSort/32", 2.0},
    {"StandingsViewModel/10000", "StandingsFlatSort/10000", 2.0},
})
