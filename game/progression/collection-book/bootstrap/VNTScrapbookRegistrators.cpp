/*
 * Wires the collection book into the application in three parts: data sources with their read
 * actions, then presenters, mappers and the remaining actions, then listeners that react to
 * messages. The API client and the cache are resolved while the first part runs, so both must be
 * registered before it. The listeners look up their services through the global container when a
 * message arrives and start a coroutine that nobody waits for. Tracking a card ends by publishing
 * the mapped user to the session, while the two reward refreshes drop their results.
 */
#include "game/progression/collection-book/bootstrap/VNTScrapbookRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/progression/collection-book/logic/ScrapbookActions.h"
#include "game/progression/collection-book/presentation/ScrapbookMessages.h"
#include "game/progression/collection-book/presentation/ScrapbookPresenter.h"
#include "game/progression/collection-book/presentation/ScrapbookRefreshRewardsAction.h"
#include "game/progression/collection-book/presentation/ScrapbookTrackAction.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollection.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollectionMapHandler.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Progression {

namespace {

using Orvex::Core::DependencyContainer;

template <class T>
std::shared_ptr<T> Resolve() {
  return DependencyContainer::Instance().Resolve<T>();
}

// Runs detached from the message that caused it: the id is taken by value and the action is held
// in a local, so both live in the coroutine until the request ends. If tracking fails, the await
// throws and the current user stays as it was.
Engine::Task<void> TrackNewCard(std::int64_t cardId) {
  auto action = Resolve<IScrapbookTrackAction>();
  auto tracking = action->ProcessAsync(ScrapbookTrackInput{Orvex::Content::VNTEntityType::Player, cardId});
  Account::UserPtr user = co_await tracking;
  auto mapped = Resolve<Account::IUserViewModelMapper>()->MapSingle(user);
  Resolve<Account::IUser>()->SetCurrent(mapped);
}

Engine::Task<void> RefreshRewards(std::int64_t previous, std::int64_t current) {
  auto action = Resolve<IScrapbookRefreshRewardsAction>();
  auto refreshing = action->ProcessAsync(ScrapbookRefreshRewardsInput{previous, current});
  co_await refreshing;
}

}  // namespace

void VNTScrapbookDependencyRegistrator::Register(DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // This version source goes straight to the group source below and is not registered here, so it
  // lives as long as its holders do.
  std::shared_ptr<Orvex::Content::IVersionDataSource> version = std::make_shared<Orvex::Content::VersionCachedDataSource>(
      std::make_shared<Orvex::Content::VersionDataSource>(apiClient), cache);
  // Just the cached wrapper is registered; whoever resolves the interface reads through the cache
  // and does not meet the raw API source.
  container.RegisterSingleton<ICollectionGroupDataSource>(
      std::make_shared<CollectionGroupCachedDataSource>(std::make_shared<CollectionGroupDataSource>(apiClient), cache));
  container.RegisterSingleton<IBaseCollectibleGroupDataSource>(std::make_shared<BaseCollectibleGroupCachedDataSource>(
      std::make_shared<BaseCollectibleGroupDataSource>(apiClient, version), cache));
  container.Register<IBaseCollectibleGroupGetAllAction, BaseCollectibleGroupGetAllAction>(DependencyScope::Singleton);
  container.Register<ICollectionGroupGetAllAction, CollectionGroupGetAllAction>(DependencyScope::Singleton);
}

void VNTScrapbookPresentationDependencyRegistrator::Register(DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // Presenters are made anew for each resolve, so two tiles do not share one. The index further
  // down is a single object, so its users all see the same state.
  container.Register<IScrapbookPresenter, ScrapbookPresenter>(DependencyScope::PerResolve);
  container.Register<IScrapbookTilePresenter, ScrapbookTilePresenter>(DependencyScope::PerResolve);
  container.Register<IScrapbookTrackAction, ScrapbookTrackAction>(DependencyScope::Singleton);
  container.Register<IScrapbookRefreshRewardsAction, ScrapbookRefreshRewardsAction>(DependencyScope::Singleton);
  container.Register<IScrapbookViewModelMapper, ScrapbookViewModelMapper>(DependencyScope::Singleton);
  container.Register<IScrapbookRewardViewModelMapper, ScrapbookRewardViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUserScrapbookCollection, UserScrapbookCollection>(DependencyScope::Singleton);
  container.Register<UserScrapbookCollectionMapHandler, UserScrapbookCollectionMapHandler>(DependencyScope::PerResolve);
}

void VNTScrapbookPresentationScriptableActionHandlerRegistrator::RegisterHandlers(DependencyContainer&) {
  namespace Actions = Orvex::Actions;
  Actions::CreateScriptableEventListener<Players::UserPlayerCreatedMessage>(this, [](const Players::UserPlayerCreatedMessage& m) {
    // A message without a player is skipped, because the id is read through that pointer.
    if (m.userPlayer) TrackNewCard(m.userPlayer->baseId).Forget();
  });
  Actions::CreateScriptableEventListener<CollectionPointsUpdatedMessage>(
      this, [](const CollectionPointsUpdatedMessage& m) { RefreshRewards(m.previousPoints, m.currentPoints).Forget(); });
  // The message's content is not looked at: whichever group was completed, all user rewards are
  // refreshed.
  Actions::CreateScriptableEventListener<CollectionGroupCompletedMessage>(this, [](const CollectionGroupCompletedMessage&) {
    Resolve<Orvex::Content::IUserRewardRefreshAllAction>()->ProcessAsync().Forget();
  });
}

}  // namespace VNT::Progression
