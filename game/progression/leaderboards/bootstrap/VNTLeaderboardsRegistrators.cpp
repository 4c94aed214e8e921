/*
 * Wires the leaderboards into the dependency container and ties them to account changes. The data
 * registrator resolves IApiClient and ICache at once, so both must be registered before it runs.
 * The cached sources built here share that one cache. The message listeners look up their services
 * when a message arrives, not when they are registered.
 */
#include "game/progression/leaderboards/bootstrap/VNTLeaderboardsRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/progression/leaderboards/logic/LeaderboardActions.h"
#include "game/progression/leaderboards/presentation/LeaderboardPresenters.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leaderboards {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;

namespace {

// Resolves the franchise and the action anew on each call, so the id is the one current when the
// message arrives. Without a current franchise the id is 0, the same fallback the presenters use,
// and the refresh still deletes the entry list of every leaderboard.
void StartRefresh() {
  auto& container = DependencyContainer::Instance();
  const auto& franchise = container.Resolve<Account::IFranchise>()->current();
  container.Resolve<IRefreshLeaderBoardAction>()->ProcessAsync(franchise ? franchise->id : 0).Forget();
}

}  // namespace

void VNTLeaderboardsDependencyRegistrator::Register(DependencyContainer& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // Built first because the leaderboard content source takes it as an argument. The entry source
  // below takes just the API client, so its requests do not depend on the content version.
  std::shared_ptr<Orvex::Content::IVersionDataSource> version = std::make_shared<Orvex::Content::VersionCachedDataSource>(
      std::make_shared<Orvex::Content::VersionDataSource>(apiClient), cache);
  container.RegisterSingleton<IBaseLeaderboardDataSource>(
      std::make_shared<BaseLeaderboardCachedDataSource>(std::make_shared<BaseLeaderboardDataSource>(apiClient, version), cache));
  container.RegisterSingleton<ILeaderboardDataSource>(
      std::make_shared<LeaderboardCachedDataSource>(std::make_shared<LeaderboardDataSource>(apiClient), cache));
  container.Register<IBaseLeaderboardGetAllAction, BaseLeaderboardGetAllAction>(DependencyScope::Singleton);
  container.Register<IGetLeaderboardAction, GetLeaderboardAction>(DependencyScope::Singleton);
  container.Register<IGetLeaderboardEntryAction, GetLeaderboardEntryAction>(DependencyScope::Singleton);
  container.Register<IRefreshLeaderBoardAction, RefreshLeaderBoardAction>(DependencyScope::Singleton);
}

void VNTLeaderboardsPresentationDependencyRegistrator::Register(DependencyContainer& container) {
  // A collection that is already registered is kept, so one with real definitions has to be in the
  // container before this check.
  if (!container.IsRegistered(Engine::TypeOf<ILeaderboardDefinitionCollection>()))
    container.RegisterSingleton<ILeaderboardDefinitionCollection>(std::make_shared<LeaderboardDefinitionCollection>());
  // A presenter holds its own view and next start index, so two screens sharing one would mix up
  // their paging.
  container.Register<ILeaderboardPresenter, LeaderboardPresenter>(DependencyScope::PerResolve);
  container.Register<ILeaderboardEntryViewModelMapper, LeaderboardEntryViewModelMapper>(DependencyScope::Singleton);
}

void VNTLeaderboardsPresentationScriptableActionHandlerRegistrator::RegisterHandlers(DependencyContainer&) {
  namespace Actions = Orvex::Actions;
  Actions::CreateScriptableEventListener<Account::UserUpdatedMessage>(this, [](const Account::UserUpdatedMessage&) { StartRefresh(); });
  Actions::CreateScriptableEventListener<Account::FranchiseUpdatedMessage>(this,
                                                                            [](const Account::FranchiseUpdatedMessage&) { StartRefresh(); });
}

}  // namespace VNT::Leaderboards
