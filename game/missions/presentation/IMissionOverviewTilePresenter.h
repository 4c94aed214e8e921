#pragma once
// The mission overview tile: its presenter loads the player's missions and answers its view with
// DidLoadData (the active missions of the Default and Path collections, lowest threshold first,
// then the furthest along), DidLoadNoData or DidFailToLoadData. The presenter is the mission
// screens' MissionOverviewTilePresenter, a new one per resolve.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/missions/presentation/UserMissionViewModel.h"

namespace VNT::Missions {

class IMissionOverviewTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const std::vector<UserMissionViewModelPtr>& missions) = 0;
};

class IMissionOverviewTilePresenter : public virtual Orvex::Presentation::IPresenter<IMissionOverviewTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

}  // namespace VNT::Missions
