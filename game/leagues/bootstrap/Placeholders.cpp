/*
 * Registers the league's cached sources, the actions that read or join a league, and the session's
 * league as one shared object. The sources are built at once from the resolved client and cache,
 * while the actions and the session variable are registered by type.
 */
#include "game/leagues/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/data/LeagueMemberDataSources.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"

namespace VNT::Leagues {

void VNTModesLeagueDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // Both must be registered beforehand. The same two pointers go into all six sources, so the
  // sources work on one common cache.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The caching layer sits outside and the API source inside, so a read can be answered from the
  // cache before the server is asked. Swapping a source means replacing the inner object and
  // keeping the layer.
  container.RegisterSingleton<IFranchiseDataSource>(
      std::make_shared<FranchiseCachedDataSource>(std::make_shared<FranchiseDataSource>(apiClient), cache));
  container.RegisterSingleton<ILeagueMatchDataSource>(
      std::make_shared<LeagueMatchCachedDataSource>(std::make_shared<LeagueMatchDataSource>(apiClient), cache));
  container.RegisterSingleton<ILeagueDataSource>(
      std::make_shared<LeagueCachedDataSource>(std::make_shared<LeagueDataSource>(apiClient), cache));
  container.RegisterSingleton<ILeagueResultDataSource>(
      std::make_shared<LeagueResultCachedDataSource>(std::make_shared<LeagueResultDataSource>(apiClient), cache));
  container.RegisterSingleton<ILeagueRunTimerDataSource>(
      std::make_shared<LeagueRunTimerCachedDataSource>(std::make_shared<LeagueRunTimerDataSource>(apiClient), cache));
  container.RegisterSingleton<IUserDataSource>(
      std::make_shared<UserCachedDataSource>(std::make_shared<UserDataSource>(apiClient), cache));

  container.Register<IUserGetAllInLeagueAction, UserGetAllInLeagueAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueMatchGetAllAction, LeagueMatchGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueRunTimerGetAction, LeagueRunTimerGetAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueGetByFranchiseAction, LeagueGetByFranchiseAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueJoinAction, LeagueJoinAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<ILeagueJoinByIdAction, LeagueJoinByIdAction>(Orvex::Core::DependencyScope::Singleton);
  // Singleton scope matters here: with one instance, what one holder stores as the league is what
  // the others read. A per-resolve scope would give each its own.
  container.Register<ILeague, LeagueSessionVariable>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Leagues
