/*
 * Connects the leaderboards to the start-up by passing their types to registries. The presenters
 * go into the container handed in, while the view type and asset types go to static registries, so
 * those registrations need no container.
 */
#include "game/progression/leaderboards/bootstrap/LeaderboardsModule.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/progression/leaderboards/presentation/LeaderboardPresenters.h"
#include "game/progression/leaderboards/presentation/LeaderboardScreens.h"
#include "game/progression/leaderboards/presentation/LeaderboardTemplates.h"

namespace VNT::Leaderboards {

void LeaderboardsModule::RegisterPresentation(Container& container) {
  using Orvex::Core::DependencyScope;
  // Per resolve means that each request for a presenter makes a new one, so two tiles on screen
  // don't share one presenter's state.
  container.Register<ILeaderboardTilePresenter, LeaderboardTilePresenter>(DependencyScope::PerResolve);
  container.Register<ILeaderboardOverviewTilePresenter, LeaderboardOverviewTilePresenter>(DependencyScope::PerResolve);
  // The routed view type of the leaderboard screen.
  Orvex::Presentation::ViewTypeRegistry::Register<LeaderboardView, ILeaderboardView>();
}

void LeaderboardsModule::RegisterTemplates() { RegisterLeaderboardTemplates(); }

void RegisterLeaderboardAssetTypes() {
  Orvex::Core::ConfigAssetRegistry::RegisterType<LeaderboardDefinition>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<LeaderboardDefinitionCollection>();
}

void LeaderboardsModule::RegisterAssetTypes() { RegisterLeaderboardAssetTypes(); }

}  // namespace VNT::Leaderboards
