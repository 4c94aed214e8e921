/*
 * Applies a tier-point stack to the franchise held in the cache, and lets the grant assignment
 * trigger this through an entity reference. The reference action only checks its input and passes
 * the entity's id on; the lookups and the change happen in the assign action.
 */
#include "game/progression/logic/TierPointStackActions.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/content/core/ContentList.h"
#include "game/content/GameContent.h"
#include "game/content/GameContentDataSources.h"
#include "startup/account/data/AccountCacheKeys.h"
#include "startup/account/data/User.h"

namespace VNT::Progression {

// The sum stops at the limits instead of wrapping: 2,147,483,640 plus 100 gives 2,147,483,647. One
// operand is widened first so that the addition itself cannot overflow.
std::int32_t AssignTierPointStackAction::AddSaturated(std::int32_t total, std::int32_t points) {
  const std::int64_t sum = static_cast<std::int64_t>(total) + points;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

Engine::Task<AssignTierPointStackResult> AssignTierPointStackAction::GenerateOutputAsync(std::int64_t tierPointStackId) {
  // Whatever is thrown inside becomes a failed task, so callers meet errors in one place, when
  // they await.
  try {
    const auto stacks = _cache->Get<Orvex::Content::BaseTierPointStackList>(Orvex::Content::BaseTierPointStackCachedDataSource::GetCacheKey());
    const auto stack = Orvex::Content::FindFirstById(stacks, tierPointStackId);
    if (!stack) throw Engine::KeyNotFoundException("The tier point stack " + std::to_string(tierPointStackId) + " is not in the content.");
    const auto user = _cache->Get<Account::UserPtr>(Account::AccountCacheKeys::kCurrentUser);
    if (!user) throw Engine::InvalidOperationException("The current user is not loaded.");
    // The key contains the user's id, so the user has to be found before the franchises.
    const auto franchises = _cache->Get<Account::FranchiseList>(Account::AccountCacheKeys::UserFranchises(user->id));
    const Account::FranchisePtr franchise = franchises && !franchises->empty() ? franchises->front() : nullptr;
    if (!franchise) throw Engine::InvalidOperationException("The current user's franchise is not loaded.");
    // All lookups are done by now, so a failure above leaves the franchise as it was.
    franchise->tierPoints = AddSaturated(franchise->tierPoints, stack->points);
    // A loss lowers only the current total: with both at 500, a stack of -20 leaves 480 and a
    // highest of 500.
    franchise->highestTierPoints = std::max(franchise->highestTierPoints, franchise->tierPoints);
    return Engine::Task<AssignTierPointStackResult>::FromResult(AssignTierPointStackResult{franchise, stack->points});
  } catch (...) {
    return Engine::Task<AssignTierPointStackResult>::FromException(std::current_exception());
  }
}

Engine::Task<void> TierPointStackAssignFromUserEntityReferenceAction::GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput input) {
  if (!input.reference || !input.reference->entity)
    return Engine::Task<void>::FromException(std::make_exception_ptr(Engine::ArgumentNullException("reference")));
  return Assign(_assignAction, input.reference->entity->id);
}

// Static, with the action passed by value: the coroutine keeps its own reference, so the action
// outlives a suspension even if the object that started it is gone.
Engine::Task<void> TierPointStackAssignFromUserEntityReferenceAction::Assign(std::shared_ptr<IAssignTierPointStackAction> assignAction,
                                                                            std::int64_t stackId) {
  co_await assignAction->ProcessAsync(stackId);
}

}  // namespace VNT::Progression
