// The owned-player list load (pre-filter, filter, the position dictionary and the flag mapping) of
// 100, 1,000 and 10,000 owned cards over 14 positions with a 53-card roster, and the content-card
// refill's mapping of 2,000 and 20,000 cards. Baselines: a plain copy of the same records. Goal:
// the cost per card no more than doubles from 1,000 to 10,000 owned cards. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace {

using namespace VNT::Players;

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

void PlayerListLoad(benchmark::State& state) {
  const auto c = MakeCollection(state.range(0));
  auto franchise = std::make_shared<VNT::Account::FranchiseSessionVariable>();
  auto current = std::make_shared<VNT::Account::FranchiseViewModel>();
  current->id = 5;
  franchise->SetCurrent(current);
  UserPlayerViewModelMapper mapper(franchise, c.content, std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  PlayerFilterViewModel filter;
  filter.minPrimaryRating = 45;
  filter.maxPrimaryRating = 99;
  const PlayerPreFilter notOnMarket = [](const UserPlayer& u, const Player&) { return u.location != UserPlayer::Location::Market; };
  for (auto _ : state) benchmark::DoNotOptimize(PlayerListFilter::Select(c.pairs, notOnMarket, &filter, mapper));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlayerListPlainCopy(benchmark::State& state) {
  const auto c = MakeCollection(state.range(0));
  for (auto _ : state) {
    std::vector<UserPlayer> copy;
    copy.reserve(c.pairs.size());
    for (const auto& [owned, card] : c.pairs) copy.push_back(*owned);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ContentRefill(benchmark::State& state) {
  PlayerList cards;
  for (std::int64_t i = 0; i < state.range(0); ++i) cards.push_back(MakeCard(1 + i));
  PlayerViewModelMapper mapper;
  PlayerViewModelCollection collection;
  for (auto _ : state) {
    collection.Clear();
    for (const auto& card : cards) collection.Add(card->id, mapper.MapSingle(card));
    benchmark::DoNotOptimize(collection.ViewModels().data());
  }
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
BENCHMARK(ContentRefill)->Arg(2'000)->Arg(20'000);
BENCHMARK(ContentPlainCopy)->Arg(2'000)->Arg(20'000);

VNT_BENCH_RATIOS({
    {"PlayerListLoad/1000", "PlayerListPlainCopy/1000"},
    {"PlayerListLoad/10000", "PlayerListPlainCopy/10000"},
    {"ContentRefill/20000", "ContentPlainCopy/20000"},
})
