#pragma once
// The missions tile's presenter: the missions of the Default and Path collections, active now,
// ordered by threshold ascending, then by progress ratio descending (ties keep the selection's
// order). The load reports DidLoadNoData for none; every refresh hook reports the order of the
// tracked missions (no active filter), an empty list too. The ticker is taken and not used.
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/time/ServerDateTime.h"
#include "game/missions/presentation/IMissionOverviewTilePresenter.h"
#include "game/missions/screens/MissionTimestampTickPresenter.h"

namespace VNT::Missions {

// The tile's order over `missions`; `activeAt` set: only the missions active at that second.
std::vector<UserMissionViewModelPtr> OrderMissionsByProgress(const std::vector<UserMissionViewModelPtr>& missions,
                                                             std::optional<std::int64_t> activeAt);

class MissionOverviewTilePresenter final : public MissionTimestampTickPresenter<IMissionOverviewTileView>,
                                           public IMissionOverviewTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissions, Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                                         IUserMissionViewModelMapper, IMissionCollectionViewModelCollection>;
  MissionOverviewTilePresenter(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                               std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                               std::shared_ptr<IUserMissionViewModelMapper> mapper,
                               std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection);

  Engine::Task<void> LoadDataAsync() override;

 protected:
  void OnMissionsAdded(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionCollectionAddedHook(std::int64_t, const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionUpdatedHook(const UserMissionViewModelPtr&) override { Refresh(); }
  void OnMissionsStarted(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionsEnded(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace VNT::Missions
