#include "game/leagues/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"

namespace VNT::Leagues {

void VNTModesLeagueDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IUserGetAllInLeagueAction, UserGetAllInLeagueAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueMatchGetAllAction, LeagueMatchGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IStandingGetAllAction, StandingGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueRunTimerGetAction, LeagueRunTimerGetAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueGetByFranchiseAction, LeagueGetByFranchiseAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueJoinAction, LeagueJoinAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueJoinByIdAction, LeagueJoinByIdAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeague, LeagueSessionVariable>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Leagues
