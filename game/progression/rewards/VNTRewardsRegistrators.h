#pragma once
// The rewards' handlers: after IUserRewardRefreshAllAction, UserRewardsRefreshedMessage with the
// refreshed rewards; after IUserRewardClaimAction, UserRewardsClaimedMessage with the claimed
// rewards only (the granted references go to the reward router through the claiming presenter).
#include "framework/actions/ScriptableAction.h"

namespace VNT::Progression {

class VNTRewardsScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Progression
