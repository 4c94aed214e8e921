/*
 * Hooks the reward refresh and claim actions up to the message bus: each gets a handler that
 * copies the rewards from the action's output into a message and publishes it.
 */
#include "game/progression/rewards/VNTRewardsRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/rewards/RewardActions.h"

namespace VNT::Progression {

void VNTRewardsScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  namespace Actions = Orvex::Actions;
  namespace Content = Orvex::Content;
  Actions::AddHandlers<Content::IUserRewardRefreshAllAction, Content::UserRewardRefreshAllAction, Content::UserRewardList>(this)
      .AddPublishMessageHandler<Content::UserRewardsRefreshedMessage>(
          [](Content::UserRewardsRefreshedMessage& message, const Content::UserRewardList& output) { message.rewards = output; });
  // Only the `claimed` part of the result is copied; subscribers that need more of the result
  // can't get it from this message.
  Actions::AddHandlers<Content::IUserRewardClaimAction, Content::UserRewardClaimAction, Content::UserRewardClaimInput,
                       Content::UserRewardClaimResult>(this)
      .AddPublishMessageHandler<Content::UserRewardsClaimedMessage>(
          [](Content::UserRewardsClaimedMessage& message, const Content::UserRewardClaimResult& output) { message.rewards = output.claimed; });
}

}  // namespace VNT::Progression
