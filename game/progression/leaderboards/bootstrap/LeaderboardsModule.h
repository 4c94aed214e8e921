#pragma once
// The leaderboards' entry in the start-up: the game's presentation registrator's tile presenters
// (ILeaderboardTilePresenter, ILeaderboardOverviewTilePresenter, per resolve) and the definition
// asset types.
#include "startup/modules/GameModule.h"

namespace VNT::Leaderboards {

class LeaderboardsModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Leaderboards"; }
  void RegisterPresentation(Container& container) override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Leaderboards
