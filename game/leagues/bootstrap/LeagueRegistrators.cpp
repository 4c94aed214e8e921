/*
 * Fills the container with the league's data sources and actions, then attaches follow-up work to
 * actions that change a league or its members. Each source is a caching layer around an API
 * source, and they share the one client and one cache resolved at the start. The handler half
 * touches no source itself: it ties messages and list updates to the join, rename and logo
 * actions, some of which belong to the account module.
 */
#include "game/leagues/bootstrap/LeagueRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/data/LeagueMemberDataSources.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueCacheHandlers.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/logic/LeagueMessages.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "startup/account/logic/AccountActionInputs.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"

namespace VNT::Leagues {

using Orvex::Core::DependencyScope;

// The client and the cache are resolved here and not on first use, so both must already be in the
// container when this runs.
void VNTModesLeagueDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The API source is handed only to its caching layer, and the interface is bound to that layer.
  // Whoever resolves the interface therefore goes through the cache. The five sources below follow
  // the same pattern.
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

  // Actions are registered by type, unlike the sources above, which are ready-made instances. With
  // singleton scope, any state an action keeps is shared by all who resolve it.
  container.Register<IFranchiseGetAllInLeagueAction, FranchiseGetAllInLeagueAction>(DependencyScope::Singleton);
  container.Register<ILeagueResultGetAllAction, LeagueResultGetAllAction>(DependencyScope::Singleton);
  container.Register<ILeagueMatchGetAllAction, LeagueMatchGetAllAction>(DependencyScope::Singleton);
  container.Register<ILeagueRunTimerGetAction, LeagueRunTimerGetAction>(DependencyScope::Singleton);
  container.Register<ILeagueGetByIdAction, LeagueGetByIdAction>(DependencyScope::Singleton);
  container.Register<ILeagueGetByFranchiseAction, LeagueGetByFranchiseAction>(DependencyScope::Singleton);
  container.Register<ILeagueJoinAction, LeagueJoinAction>(DependencyScope::Singleton);
  container.Register<ILeagueJoinByIdAction, LeagueJoinByIdAction>(DependencyScope::Singleton);
  container.Register<IUserGetAllInLeagueAction, UserGetAllInLeagueActionAction>(DependencyScope::Singleton);
}

void VNTModesLeagueScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  using Orvex::Actions::AddHandlers;
  // This join takes no input, so the only type after the action pair is its result, which the
  // lambda puts into the message.
  AddHandlers<ILeagueJoinAction, LeagueJoinAction, LeaguePtr>(this).AddPublishMessageHandler<LeagueJoinedMessage>(
      [](LeagueJoinedMessage& message, const LeaguePtr& league) { message.league = league; });
  // The extra std::int64_t is the input type. Publishing the same message type as the other join
  // lets one subscription cover both.
  AddHandlers<ILeagueJoinByIdAction, LeagueJoinByIdAction, std::int64_t, LeaguePtr>(this)
      .AddPublishMessageHandler<LeagueJoinedMessage>(
          [](LeagueJoinedMessage& message, const LeaguePtr& league) { message.league = league; });
  // The account module's action is extended from here, so the account code needs no knowledge of
  // leagues.
  AddHandlers<Account::IUserChangeNameAction, Account::UserChangeNameAction, Account::UserChangeNameInput, Account::UserPtr>(this)
      .AddHandler<UpdateUserInLeagueHandler>();
  AddHandlers<Account::IFranchiseChangeNameAction, Account::FranchiseChangeNameAction, Account::FranchiseChangeNameInput,
              Account::FranchisePtr>(this)
      .AddHandler<UpdateFranchiseInLeagueHandler>();
  // The list handler is added before the message, so subscribers hear of the new logo after that
  // handler had its turn. Keep this order.
  AddHandlers<Account::IUserLogoChangeAction, Account::UserLogoChangeAction, Account::UserLogoChangeInput, Account::UserPtr>(this)
      .AddHandler<UpdateUserInLeagueHandler>()
      .AddPublishMessageHandler<Account::UserUpdatedMessage>(
          [](Account::UserUpdatedMessage& message, const Account::UserPtr& user) { message.user = user; });
}

}  // namespace VNT::Leagues
