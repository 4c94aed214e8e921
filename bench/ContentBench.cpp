// The content catalogue's keyed view-model collections beside a bare hash map, and a map handler's
// refill of the whole settings list (clear, map on a worker, back on the main thread). Run:
// scripts/bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/testing/EngineHarness.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"

namespace {

using namespace Orvex::Content;

constexpr int kEntries = 10'000;

struct ItemViewModel {
  std::int64_t id = 0;
};

// Ids spread like content ids, visited in a fixed scrambled order so the lookups miss the cache as
// screens do.
const std::vector<std::int64_t>& Ids() {
  static const std::vector<std::int64_t> ids = [] {
    std::vector<std::int64_t> made;
    for (int i = 0; i < kEntries; ++i) made.push_back(1000 + static_cast<std::int64_t>(i) * 7919 % 1'000'003);
    return made;
  }();
  return ids;
}
const std::vector<std::int64_t>& VisitOrder() {
  static const std::vector<std::int64_t> order = [] {
    std::vector<std::int64_t> made;
    for (int i = 0; i < kEntries; ++i) made.push_back(Ids()[static_cast<std::size_t>(i) * 4099 % kEntries]);
    return made;
  }();
  return order;
}

void ContentCollectionGetByIdentifier(benchmark::State& state) {
  auto collection = std::make_shared<OrvexViewModelCollection<std::int64_t, ItemViewModel>>();
  for (auto id : Ids()) collection->Add(id, std::make_shared<ItemViewModel>(ItemViewModel{id}));
  // Through the interface, as the screens and identifiers read it.
  std::shared_ptr<IViewModelCollection<std::int64_t, ItemViewModel>> lookup = collection;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup->GetByIdentifier(VisitOrder()[i]));
    i = (i + 1) % kEntries;
  }
}
BENCHMARK(ContentCollectionGetByIdentifier);

void BaselineHashMapFind(benchmark::State& state) {
  std::unordered_map<std::int64_t, std::shared_ptr<ItemViewModel>> map;
  for (auto id : Ids()) map.emplace(id, std::make_shared<ItemViewModel>(ItemViewModel{id}));
  std::size_t i = 0;
  for (auto _ : state) {
    auto found = map.find(VisitOrder()[i]);
    std::shared_ptr<ItemViewModel> value = found != map.end() ? found->second : nullptr;
    benchmark::DoNotOptimize(value);
    i = (i + 1) % kEntries;
  }
}
BENCHMARK(BaselineHashMapFind);

// The settings' get-all action, answering a prepared list at once.
class PreparedSettings : public Orvex::Actions::ScriptableActionOutput<BaseSettingList>, public IBaseSettingGetAllAction {
 public:
  PreparedSettings() : list_(std::make_shared<std::vector<BaseSettingPtr>>()) {
    for (int i = 0; i < kEntries; ++i)
      list_->push_back(std::make_shared<BaseSetting>(BaseSetting{i + 1, "Setting_" + std::to_string(i), i}));
  }

 protected:
  Engine::Task<BaseSettingList> GenerateOutputAsync() override { return Engine::Task<BaseSettingList>::FromResult(list_); }

 private:
  BaseSettingList list_;
};

void SettingsMapHandlerRefill(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  auto collection = std::make_shared<SettingViewModelCollection>();
  SettingViewModelCollectionMapHandler handler(collection, std::make_shared<PreparedSettings>(),
                                               std::make_shared<SettingViewModelMapper>());
  for (auto _ : state) {
    auto run = handler.HandleAsync();
    engine.RunUntil([&] { return run.IsCompleted(); }, 1'000'000, 0.0);
    if (!run.IsCompletedSuccessfully() || collection->ViewModels().size() != kEntries) state.SkipWithError("refill failed");
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(SettingsMapHandlerRefill)->Unit(benchmark::kMillisecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"ContentCollectionGetByIdentifier", "BaselineHashMapFind"},
})
