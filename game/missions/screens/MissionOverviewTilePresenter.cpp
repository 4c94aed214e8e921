/*
 * Feeds the tile view one ordered mission list, on load and after each change the base class
 * reports. LoadDataAsync selects through the base class, then filters by the server's current
 * second and sorts; Refresh sorts the tracked missions again without that filter. Both paths use
 * OrderMissionsByProgress, so the view gets the same order from either.
 */
#include "game/missions/screens/MissionOverviewTilePresenter.h"

#include <algorithm>

namespace VNT::Missions {

std::vector<UserMissionViewModelPtr> OrderMissionsByProgress(const std::vector<UserMissionViewModelPtr>& missions,
                                                             std::optional<std::int64_t> activeAt) {
  std::vector<UserMissionViewModelPtr> ordered;
  ordered.reserve(missions.size());
  // Entries without content are dropped here because the comparator below reads content->threshold
  // unchecked.
  for (const auto& mission : missions)
    if (mission && mission->content && (!activeAt || mission->IsActiveAndAvailable(*activeAt))) ordered.push_back(mission);
  std::stable_sort(ordered.begin(), ordered.end(), [](const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) {
    if (a->content->threshold != b->content->threshold) return a->content->threshold < b->content->threshold;
    // The ratio decides only between equal thresholds: progress 1 of 5, 2 of 10 and 8 of 10 come
    // out as 1/5, 8/10, 2/10.
    return MissionProgressRatio(a->progress, a->content->threshold) > MissionProgressRatio(b->progress, b->content->threshold);
  });
  return ordered;
}

MissionOverviewTilePresenter::MissionOverviewTilePresenter(
    std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    std::shared_ptr<Orvex::Core::ITimestampTicker>, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
    std::shared_ptr<IUserMissionViewModelMapper> mapper, std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection)
    : MissionTimestampTickPresenter(std::move(userMissions), std::move(messageBus), std::move(serverDateTime), std::move(mapper),
                                    std::move(missionCollectionViewModelCollection)) {}

Engine::Task<void> MissionOverviewTilePresenter::LoadDataAsync() {
  using List = std::vector<UserMissionViewModelPtr>;
  auto load = LoadAllMissionsAsync(std::vector{VNTMissionCollectionType::Default, VNTMissionCollectionType::Path});
  auto done = ExecuteAsync<List>(
      load,
      [this](const List& missions) {
        auto view = _view();
        if (!view) return;
        if (IsDataEmpty(missions)) {
          view->DidLoadNoData();
          return;
        }
        auto ordered = OrderMissionsByProgress(missions, _serverDateTime->GetCurrentTimestamp());
        // Missions may have been selected with none of them active at this second, so emptiness is
        // tested again after the filter.
        if (ordered.empty()) {
          view->DidLoadNoData();
        } else {
          view->DidLoadData(ordered);
        }
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await done;
}

void MissionOverviewTilePresenter::Refresh() {
  if (auto view = _view()) view->DidLoadData(OrderMissionsByProgress(_trackedMissions, std::nullopt));
}

}  // namespace VNT::Missions
