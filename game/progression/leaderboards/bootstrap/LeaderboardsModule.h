#pragma once
// The leaderboards' entry in the start-up: the game's presentation registrator's tile presenters
// (ILeaderboardTilePresenter, ILeaderboardOverviewTilePresenter, per resolve), the leaderboard
// screen's view type and template, and the definition
// asset types (also made loadable alone, for a start-up that reads the configuration before the
// modules register theirs).
#include "startup/modules/GameModule.h"

namespace VNT::Leaderboards {

// Makes the board definitions and their collection loadable by their type names (idempotent).
void RegisterLeaderboardAssetTypes();

class LeaderboardsModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Leaderboards"; }
  void RegisterPresentation(Container& container) override;
  void RegisterAssetTypes() override;
  // The leaderboard screen's template and its link.
  void RegisterTemplates() override;
};

}  // namespace VNT::Leaderboards
