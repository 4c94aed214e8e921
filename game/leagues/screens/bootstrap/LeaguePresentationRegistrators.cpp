/*
 * Binds the league presentation interfaces to their implementations in the dependency container,
 * split over two registrators. Presenters are created anew for each resolve, while the mappers and
 * the session league are shared by everyone who resolves them.
 */
#include "game/leagues/screens/bootstrap/LeaguePresentationRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"

namespace VNT::Leagues {

using Orvex::Core::DependencyScope;

void VNTModesLeaguePresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // A presenter is bound to one view, so two screens open together must not receive the same
  // instance.
  container.Register<ILeagueResultPresenter, LeagueResultPresenter>(DependencyScope::PerResolve);
  container.Register<ILeagueWorldChampionPresenter, LeagueWorldChampionPresenter>(DependencyScope::PerResolve);
  container.Register<ILeagueResultViewModelMapper, LeagueResultViewModelMapper>(DependencyScope::Singleton);
  container.Register<ILeagueRunTimerViewModelMapper, LeagueRunTimerViewModelMapper>(DependencyScope::Singleton);
  container.Register<ILeagueViewModelMapper, LeagueViewModelMapper>(DependencyScope::Singleton);
  // Has to be a singleton: readers such as FranchiseComparePresenter take the league's id and week
  // from current(), and separate instances could disagree.
  container.Register<ILeague, LeagueSessionVariable>(DependencyScope::Singleton);
}

void VNTModesLeagueRewardPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ILeagueRewardClaimPresenter, LeagueRewardClaimPresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Leagues
