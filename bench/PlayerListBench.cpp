// The owned-player list load (pre-filter, filter, the position dictionary, the content lookup by id
// and the flag mapping) of 100, 1,000 and 10,000 owned cards over 14 positions with a 53-card
// roster, and the content-card refill's mapping of 2,000 and 20,000 cards.
//
// Baselines in the same run: for the load, a plain loop copying the same owned records into a
// vector of structs with one probe of a bare hash map per card (the content card by its id); for
// the refill, a plain copy of the same content records. Goals: the load of 10,000 cards within 4x
// its baseline, the cost per card at 10,000 within 1.3x that at 1,000, at most 2 allocations per
// card ("allocs/card", the result's release included). The *VsPlainCopy and *Growth benchmarks
// alternate the two runs they compare and report the median ratio ("ratio", "per-card growth"),
// which a loaded machine disturbs far less than separate runs. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace {

using namespace VNT::Players;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kPersons = 3'000;

struct Collection {
  std::shared_ptr<PlayerViewModelCollection> content = std::make_shared<PlayerViewModelCollection>();
  UserPlayerWithContentList pairs;
};

PlayerPtr MakeCard(std::int64_t id) {
  auto card = std::make_shared<Player>();
  card->id = id;
  card->mainId = 1 + id % kPersons;
  card->position = static_cast<Player::Position>(1 + id % 14);
  card->ratings = {static_cast<std::int32_t>(40 + (id * 37) % 60), 50, 60, 70};
  card->birthTimestamp = static_cast<std::int32_t>(600'000'000 + id * 1000);
  card->fullName = "Player " + std::to_string(id);
  return card;
}

Collection MakeCollection(std::int64_t owned) {
  Collection c;
  PlayerViewModelMapper mapper;
  for (std::int64_t i = 0; i < owned; ++i) {
    auto card = MakeCard(1 + i);
    c.content->Add(card->id, mapper.MapSingle(card));
    auto player = std::make_shared<UserPlayer>();
    player->id = 10'000'000 + i;
    player->baseId = card->id;
    player->franchiseId = 5;
    player->location = i < 53 ? UserPlayer::Location::Roster : UserPlayer::Location::Collection;
    c.pairs.emplace_back(player, card);
  }
  return c;
}

// One list load as the list presenters run it, the result released.
class ListLoad {
 public:
  explicit ListLoad(std::int64_t owned)
      : _c(MakeCollection(owned)),
        _franchise(std::make_shared<VNT::Account::FranchiseSessionVariable>()),
        _mapper(_franchise, _c.content, std::make_shared<Orvex::Content::BehaviourViewModelCollection>()) {
    auto current = std::make_shared<VNT::Account::FranchiseViewModel>();
    current->id = 5;
    _franchise->SetCurrent(current);
    _filter.minPrimaryRating = 45;
    _filter.maxPrimaryRating = 99;
    for (const auto& [player, card] : _c.pairs) _contentById.emplace(card->id, card.get());
  }

  void Run() {
    auto models = PlayerListFilter::Select(_c.pairs, _notOnMarket, &_filter, _mapper);
    benchmark::DoNotOptimize(models.data());
  }

  // The baseline: each owned record copied with its content card found by one hash probe. The rows
  // keep their memory between runs, so the load's heap traffic before it does not slow it down.
  void RunPlainCopy() {
    _rows.clear();
    _rows.reserve(_c.pairs.size());
    for (const auto& [owned, card] : _c.pairs) {
      const auto found = _contentById.find(owned->baseId);
      _rows.push_back({*owned, found != _contentById.end() ? found->second : nullptr});
    }
    benchmark::DoNotOptimize(_rows.data());
  }

  std::size_t size() const { return _c.pairs.size(); }

 private:
  struct Row {
    UserPlayer owned;
    const Player* content;
  };
  Collection _c;
  std::shared_ptr<VNT::Account::FranchiseSessionVariable> _franchise;
  UserPlayerViewModelMapper _mapper;
  PlayerFilterViewModel _filter;
  const PlayerPreFilter _notOnMarket = [](const UserPlayer& u, const Player&) { return u.location != UserPlayer::Location::Market; };
  std::unordered_map<std::int64_t, const Player*> _contentById;
  std::vector<Row> _rows;
};

void ReportAllocationsPerCard(benchmark::State& state, const VNT::Bench::AllocationTally& tally, std::int64_t cards) {
  state.counters["allocs/card"] =
      tally.steps ? static_cast<double>(tally.allocations) / static_cast<double>(tally.steps * cards) : 0.0;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Times `first` then `second` once per iteration; the median of second / first, each per item.
template <class First, class Second>
double AlternatingRatio(benchmark::State& state, First first, double firstItems, Second second, double secondItems) {
  std::vector<double> ratios;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    first();
    const Clock::time_point middle = Clock::now();
    second();
    const Clock::time_point end = Clock::now();
    ratios.push_back((std::chrono::duration<double>(end - middle).count() / secondItems) /
                     (std::chrono::duration<double>(middle - start).count() / firstItems));
  }
  return Median(std::move(ratios));
}

void PlayerListLoad(benchmark::State& state) {
  ListLoad load(state.range(0));
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    load.Run();
  }
  ReportAllocationsPerCard(state, tally, state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlayerListPlainCopy(benchmark::State& state) {
  ListLoad load(state.range(0));
  for (auto _ : state) load.RunPlainCopy();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The load against its baseline, alternating: "ratio" is load / plain copy.
void PlayerListLoadVsPlainCopy(benchmark::State& state) {
  ListLoad load(state.range(0));
  const double n = static_cast<double>(state.range(0));
  state.counters["ratio"] = AlternatingRatio(state, [&] { load.RunPlainCopy(); }, n, [&] { load.Run(); }, n);
}

// 1,000 then 10,000 cards, alternating: "per-card growth" is the cost per card at 10,000 / at 1,000.
void PlayerListLoadGrowth(benchmark::State& state) {
  ListLoad small(1'000), large(10'000);
  state.counters["per-card growth"] = AlternatingRatio(state, [&] { small.Run(); }, 1'000, [&] { large.Run(); }, 10'000);
}

void ContentRefill(benchmark::State& state) {
  PlayerList cards;
  for (std::int64_t i = 0; i < state.range(0); ++i) cards.push_back(MakeCard(1 + i));
  PlayerViewModelMapper mapper;
  PlayerViewModelCollection collection;
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    collection.Clear();
    for (const auto& card : cards) collection.Add(card->id, mapper.MapSingle(card));
    benchmark::DoNotOptimize(collection.ViewModels().data());
  }
  ReportAllocationsPerCard(state, tally, state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ContentPlainCopy(benchmark::State& state) {
  PlayerList cards;
  for (std::int64_t i = 0; i < state.range(0); ++i) cards.push_back(MakeCard(1 + i));
  for (auto _ : state) {
    std::vector<Player> copy;
    copy.reserve(cards.size());
    for (const auto& card : cards) copy.push_back(*card);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(PlayerListLoad)->Arg(100)->Arg(1'000)->Arg(10'000);
BENCHMARK(PlayerListPlainCopy)->Arg(100)->Arg(1'000)->Arg(10'000);
BENCHMARK(PlayerListLoadVsPlainCopy)->Arg(1'000)->Arg(10'000)->MinTime(2);
BENCHMARK(PlayerListLoadGrowth)->MinTime(3);
BENCHMARK(ContentRefill)->Arg(2'000)->Arg(20'000);
BENCHMARK(ContentPlainCopy)->Arg(2'000)->Arg(20'000);

VNT_BENCH_RATIOS({
    {"PlayerListLoad/100", "PlayerListPlainCopy/100"},
    {"PlayerListLoad/1000", "PlayerListPlainCopy/1000"},
    {"PlayerListLoad/10000", "PlayerListPlainCopy/10000"},
    {"PlayerListLoad/10000", "PlayerListLoad/1000"},
    {"ContentRefill/2000", "ContentPlainCopy/2000"},
    {"ContentRefill/20000", "ContentPlainCopy/20000"},
    {"ContentRefill/20000", "ContentRefill/2000"},
    VNT::Bench::CounterGoal("PlayerListLoadVsPlainCopy/10000/min_time:2.000", "ratio", 4.0),
    VNT::Bench::CounterGoal("PlayerListLoadGrowth/min_time:3.000", "per-card growth", 1.3),
    VNT::Bench::CounterGoal("PlayerListLoad/10000", "allocs/card", 2.0),
})
