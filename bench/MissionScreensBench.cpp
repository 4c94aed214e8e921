// The mission screens' per-second cost: every tick of the session list announces ends and starts
// (empty here), and each bound mission presenter refreshes its view on both.
// Run: scripts/bench (in the sanitised build the counting allocator needs
// ASAN_OPTIONS=alloc_dealloc_mismatch=0)
//
//   TickRefreshes   one tick of the session list with the overview's and the tile's presenters
//                   bound over 500 missions in 10 collections: four refreshes (the overview's
//                   dictionary, the tile's order), the views doing nothing
//   Selection       the presenter base's selection and order of the same 500 missions, alone
// Goal: TickRefreshes within 3 × Selection ("ratio"); the allocations of a tick stay the same over
// 1,000 ticks ("allocs/tick" of the first and the last hundred ticks, "growth" their difference).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionOverviewTilePresenter.h"

namespace {

using namespace VNT::Missions;

constexpr int kMissions = 500;
constexpr int kCollections = 10;

class OverviewSink final : public IMissionOverviewView {
 public:
  void DidLoadData(const MissionsByCollection& models) override { benchmark::DoNotOptimize(models.size()); }
  void DidFailToClaimMission(const UserMissionViewModelPtr&) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};
class TileSink final : public IMissionOverviewTileView {
 public:
  void DidLoadData(const std::vector<UserMissionViewModelPtr>& missions) override { benchmark::DoNotOptimize(missions.size()); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

struct Scene {
  std::shared_ptr<Orvex::Core::IMessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<UserMissions> userMissions = std::make_shared<UserMissions>();
  std::shared_ptr<MissionCollectionViewModelCollection> collections = std::make_shared<MissionCollectionViewModelCollection>();
  std::shared_ptr<Orvex::Core::IServerDateTime> clock = Orvex::Core::ServerDateTime::Instance();
  std::shared_ptr<OverviewSink> overviewView = std::make_shared<OverviewSink>();
  std::shared_ptr<TileSink> tileView = std::make_shared<TileSink>();
  std::shared_ptr<MissionOverviewPresenter> overview;
  std::shared_ptr<MissionOverviewTilePresenter> tile;

  Scene() {
    for (int c = 0; c < kCollections; ++c) {
      auto collection = std::make_shared<MissionCollectionViewModel>();
      collection->id = 100 + c;
      collection->collectionGroupId = c < 8 ? 1 : 3;  // eight Default collections, two Path ones
      collection->definition = std::make_shared<MissionCollectionDefinition>();
      collections->Add(collection->id, collection);
    }
    for (int i = 0; i < kMissions; ++i) {
      auto mission = std::make_shared<UserMissionViewModel>();
      mission->id = 10'000 + i;
      mission->content = std::make_shared<MissionViewModel>();
      mission->content->id = 20'000 + i;
      mission->content->collection = collections->GetByIdentifier(100 + i % kCollections);
      mission->content->threshold = 1 + i % 9;
      mission->content->isGroup = i % 25 == 0;
      mission->content->groupMissionId = i % 25 == 0 ? 0 : (i % 5 == 0 ? 20'000 + (i / 25) * 25 : 0);
      mission->content->definition = std::make_shared<MissionDefinition>();
      mission->progress = i % 7;
      mission->claimedTimestamp = i % 11 == 0 ? 1 : 0;
      userMissions->AddMission(mission);
    }
    overview = std::make_shared<MissionOverviewPresenter>(userMissions, bus, nullptr, nullptr, nullptr, nullptr, clock, collections);
    tile = std::make_shared<MissionOverviewTilePresenter>(userMissions, bus, nullptr, clock, nullptr, collections);
    overview->Bind(overviewView);
    tile->Bind(tileView);
    overview->LoadDataAsync().Forget();
    tile->LoadDataAsync().Forget();
  }
  ~Scene() {
    overview->Unbind();
    tile->Unbind();
  }
};

void TickRefreshes(benchmark::State& state) {
  Scene scene;
  const std::int64_t now = scene.clock->GetCurrentTimestamp();
  for (auto _ : state) scene.userMissions->Tick(now);
  VNT::Bench::AllocationTally first;
  VNT::Bench::AllocationTally last;
  for (int tick = 0; tick < 1'000; ++tick) {
    VNT::Bench::AllocationTally& tally = tick < 100 ? first : last;
    if (tick >= 100 && tick < 900) {
      scene.userMissions->Tick(now);
      continue;
    }
    VNT::Bench::CountedStep step(tally);
    scene.userMissions->Tick(now);
  }
  first.Report(state, "allocs/tick");
  state.counters["growth"] = static_cast<double>(last.allocations - first.allocations) / 100.0;
}

void Selection(benchmark::State& state) {
  Scene scene;
  const MissionCollectionTypes types = std::vector{VNTMissionCollectionType::Default};
  for (auto _ : state) benchmark::DoNotOptimize(SelectMissions(*scene.userMissions->current(), types, std::nullopt, *scene.clock));
}

BENCHMARK(TickRefreshes);
BENCHMARK(Selection);

}  // namespace

VNT_BENCH_RATIOS({{"TickRefreshes", "Selection"}})
