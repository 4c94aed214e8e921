/*
 * Binds the five view-model mapper interfaces to their implementations in the given container.
 * With singleton scope, everything resolved from that container shares one instance of each
 * mapper, so state kept in a mapper would be seen by all its users. MatchDriveListPresenter, for
 * one, passes match, plays and players as arguments.
 */
#include "game/match/bootstrap/VNTMatchPresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchStatisticsViewModel.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Match {

void VNTMatchPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IMatchViewModelMapper, MatchViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMatchDriveViewModelMapper, MatchDriveViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMatchPlayViewModelMapper, MatchPlayViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMatchStatisticsViewModelMapper, MatchStatisticsViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMatchDropdownViewModelMapper, MatchDropdownViewModelMapper>(DependencyScope::Singleton);
}

}  // namespace VNT::Match
