/*
 * Registers the tier-point stack services and ties follow-up work to the assign action. Its result
 * drives two steps: stale leaderboard entries leave the cache, and a TierPointsChangedMessage
 * carries the totals and the gain to the listeners, among them the progression module's, which
 * updates the franchise and the tier.
 */
#include "game/progression/bootstrap/VNTTierPointStacksRegistrators.h"

#include <string>

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/progression/logic/TierMessages.h"
#include "game/progression/logic/TierPointStackActions.h"
#include "game/progression/presentation/RewardClaimScreens.h"
#include "game/progression/presentation/TierPointStackViewModel.h"

namespace VNT::Progression {

using Orvex::Core::DependencyScope;

void VNTTierPointStacksDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IAssignTierPointStackAction, AssignTierPointStackAction>(DependencyScope::Singleton);
  container.Register<ITierPointStackAssignFromUserEntityReferenceAction, TierPointStackAssignFromUserEntityReferenceAction>(
      DependencyScope::Singleton);
}

void VNTTierPointStacksPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ITierPointStackViewModelMapper, TierPointStackViewModelMapper>(DependencyScope::Singleton);
  container.Register<ITierPointStackGetAllAction, TierPointStackGetAllAction>(DependencyScope::Singleton);
  container.Register<ITierPointStackViewModelCollection, TierPointStackViewModelCollection>(DependencyScope::Singleton);
}

void VNTTierPointStacksScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // The handlers are attached to the action by its interface and work from its result alone; the
  // container parameter is not needed.
  Orvex::Actions::AddHandlers<IAssignTierPointStackAction, AssignTierPointStackAction, std::int64_t, AssignTierPointStackResult>(this)
      .AddCacheUpdateHandler([](Orvex::Core::ICache& cache, const AssignTierPointStackResult& result) {
        // Leaderboard 1 ranks by tier points: it and the franchise's own entry are read again.
        cache.Delete("LeaderboardEntry/1");
        // A franchise with id 42 drops "LeaderboardEntry/1/Franchise/42". The key must match the
        // one the entry was cached under, or the old rank stays; without a franchise only the
        // shared entry is dropped.
        if (result.franchise) cache.Delete("LeaderboardEntry/1/Franchise/" + std::to_string(result.franchise->id));
      })
      .AddPublishMessageHandler<TierPointsChangedMessage>([](TierPointsChangedMessage& message, const AssignTierPointStackResult& result) {
        // Without a franchise in the result, both totals keep the message's defaults, while the
        // gain below is still filled in.
        if (result.franchise) {
          message.tierPoints = result.franchise->tierPoints;
          message.highestTierPoints = result.franchise->highestTierPoints;
        }
        message.tierPointsGained = result.points;
      });
}

// Per resolve, unlike the singletons above, so each claim presentation gets its own presenter.
void VNTTiersPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ITierUpRewardClaimPresenter, TierUpRewardClaimPresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Progression
