/*
 * Registers the standings in two separate steps: the cached source with its two read actions, and
 * the presenters with their mapper. The data step needs the API client and the cache in the
 * container first, while the presentation step resolves nothing itself.
 */
#include "game/leagues/bootstrap/StandingsRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/data/StandingDataSources.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/StandingPresenters.h"
#include "game/leagues/presentation/StandingViewModel.h"

namespace VNT::Leagues {

using Orvex::Core::DependencyScope;

void VNTModesLeagueStandingsDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The interface leads to the caching layer, and the API source is reachable only through it.
  container.RegisterSingleton<IStandingDataSource>(
      std::make_shared<StandingCachedDataSource>(std::make_shared<StandingDataSource>(apiClient), cache));
  container.Register<IStandingGetAllAction, StandingGetAllAction>(DependencyScope::Singleton);
  container.Register<IStandingGetAllInLeagueByFranchiseAction, StandingGetAllInLeagueByFranchiseAction>(
      DependencyScope::Singleton);
}

void VNTModesLeagueStandingsPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // Each resolve gives a new presenter, so several tiles can be shown at once, each with its own.
  // The mapper is shared.
  container.Register<IStandingListPresenter, StandingListPresenter>(DependencyScope::PerResolve);
  container.Register<IStandingTilePresenter, StandingTilePresenter>(DependencyScope::PerResolve);
  container.Register<IStandingViewModelMapper, StandingViewModelMapper>(DependencyScope::Singleton);
}

}  // namespace VNT::Leagues
