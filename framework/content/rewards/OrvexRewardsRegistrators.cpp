/*
 * Connects the reward sources and actions to the dependency container and attaches the messages
 * sent after a refresh or a claim. Sources are built at once from services resolved from the
 * container, and the actions are registered by type on top of them.
 */
#include "framework/content/rewards/OrvexRewardsRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/rewards/RewardActions.h"

namespace Orvex::Content {

void OrvexRewardsDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  using Core::DependencyScope;
  // These are resolved immediately, so the API client, cache and version source must be registered
  // before this method runs.
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  auto version = registrator.Resolve<IVersionDataSource>();
  // The network source is wrapped before registration, so whoever resolves the interface reads
  // through the cache. The user source below is wrapped likewise but takes no version source.
  registrator.RegisterSingleton<IRewardDataSource>(
      std::make_shared<RewardCachedDataSource>(std::make_shared<RewardDataSource>(apiClient, version), cache));
  registrator.RegisterSingleton<IUserRewardDataSource>(
      std::make_shared<UserRewardCachedDataSource>(std::make_shared<UserRewardDataSource>(apiClient), cache));
  registrator.Register<IRewardGetAllAction, RewardGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IRewardGetAllByTagsAction, RewardGetAllByTagsAction>(DependencyScope::Singleton);
  registrator.Register<IUserRewardGetAllAction, UserRewardGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IUserRewardRefreshAllAction, UserRewardRefreshAllAction>(DependencyScope::Singleton);
  registrator.Register<IUserRewardClaimAction, UserRewardClaimAction>(DependencyScope::Singleton);
  registrator.Register<IUserRewardAutoClaimAction, UserRewardAutoClaimAction>(DependencyScope::Singleton);
}

void OrvexRewardsScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  Actions::AddHandlers<IUserRewardRefreshAllAction, UserRewardRefreshAllAction, UserRewardList>(this)
      .AddPublishMessageHandler<UserRewardsRefreshedMessage>(
          [](UserRewardsRefreshedMessage& message, const UserRewardList& output) { message.rewards = output; });
  // Only the claimed part is published, not the granted references. It is null when no requested
  // id was waiting, so subscribers must accept a null list.
  Actions::AddHandlers<IUserRewardClaimAction, UserRewardClaimAction, UserRewardClaimInput, UserRewardClaimResult>(this)
      .AddPublishMessageHandler<UserRewardsClaimedMessage>(
          [](UserRewardsClaimedMessage& message, const UserRewardClaimResult& output) { message.rewards = output.claimed; });
}

}  // namespace Orvex::Content
