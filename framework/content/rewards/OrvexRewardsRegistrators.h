#pragma once
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers, in this order: the catalogue source over the container's IVersionDataSource (the
// content core registers it first), in its cached source, as IRewardDataSource; the waiting-reward
// source in its cached source as IUserRewardDataSource; then IRewardGetAllAction,
// IRewardGetAllByTagsAction, IUserRewardGetAllAction, IUserRewardRefreshAllAction,
// IUserRewardClaimAction and IUserRewardAutoClaimAction, all singletons.
class OrvexRewardsDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// Publishes UserRewardsRefreshedMessage after the refresh and UserRewardsClaimedMessage (the claimed
// part) after every claim. The application lists exactly one registrator that attaches these, so
// each message goes out once per run.
class OrvexRewardsScriptableActionHandlerRegistrator final : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
