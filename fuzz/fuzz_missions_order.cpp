// The mission overview's tab order: the remote value "Missions.Order" read as ids, and the tabs
// built from it over a dictionary of collections.
//
// Input: the value up to the first newline, then bytes that choose the collections, their missions
// and whether each is claimed. The reader fails only with FormatException, and only for a value
// that is not a list of 64-bit integers; the tabs are the collections with an unclaimed mission,
// each once, and the keys hold the tabs first, one slot per collection.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "game/missions/screens/MissionOverviewView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace VNT::Missions;
  std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const std::size_t end = text.find('\n');
  const std::string order(text.substr(0, end));
  const std::string_view rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  FuzzedDataProvider data(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());

  std::vector<std::int64_t> ids;
  if (!Fuzz::Run<Engine::FormatException>("ParseMissionsOrder", [&] { ids = ParseMissionsOrder(order); })) return 0;
  FUZZ_CHECK(!ids.empty());

  MissionsByCollection models;
  const int collections = data.ConsumeIntegralInRange(0, 12);
  for (int c = 0; c < collections; ++c) {
    const std::int64_t id = data.ConsumeBool() && !ids.empty() ? ids[data.ConsumeIntegralInRange<std::size_t>(0, ids.size() - 1)]
                                                                : data.ConsumeIntegralInRange<std::int64_t>(-5, 40);
    auto& missions = models[id];
    const int count = data.ConsumeIntegralInRange(1, 4);
    for (int m = 0; m < count; ++m) {
      auto mission = std::make_shared<UserMissionViewModel>();
      mission->claimedTimestamp = data.ConsumeBool() ? 1 : 0;
      missions.push_back(mission);
    }
  }
  const auto tabs = BuildMissionOverviewTabs(models, ids);
  FUZZ_CHECK(tabs.keys.size() == models.size() && tabs.tabs.size() <= models.size());
  for (std::size_t i = 0; i < tabs.tabs.size(); ++i) {
    FUZZ_CHECK(tabs.keys[i] == tabs.tabs[i]);
    FUZZ_CHECK(std::count(tabs.tabs.begin(), tabs.tabs.end(), tabs.tabs[i]) == 1);
    const auto& missions = models.at(tabs.tabs[i]);
    FUZZ_CHECK(std::any_of(missions.begin(), missions.end(), [](const UserMissionViewModelPtr& m) { return !m->isClaimed(); }));
  }
  return 0;
}
