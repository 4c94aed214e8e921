#include "game/progression/leaderboards/bootstrap/LeaderboardsModule.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/progression/leaderboards/presentation/LeaderboardPresenters.h"

namespace VNT::Leaderboards {

void LeaderboardsModule::RegisterPresentation(Container& container) {
  using Orvex::Core::DependencyScope;
  container.Register<ILeaderboardTilePresenter, LeaderboardTilePresenter>(DependencyScope::PerResolve);
  container.Register<ILeaderboardOverviewTilePresenter, LeaderboardOverviewTilePresenter>(DependencyScope::PerResolve);
}

void RegisterLeaderboardAssetTypes() {
  Orvex::Core::ConfigAssetRegistry::RegisterType<LeaderboardDefinition>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<LeaderboardDefinitionCollection>();
}

void LeaderboardsModule::RegisterAssetTypes() { RegisterLeaderboardAssetTypes(); }

}  // namespace VNT::Leaderboards
