/*
 * Turns one granted reference into something owned, by kind of grant. Each GenerateOutputAsync
 * hands its dependencies and the input to a static coroutine, Assign, which checks the input,
 * looks the content up by entity id and then awaits the add or balance action. The lookup comes
 * first because the type, value, currency or amount to record is read from its result.
 */
#include "game/shop/GrantedEntitySteps.h"

#include "engine/base/Exceptions.h"
#include "framework/economy/logic/MoneyChecks.h"

namespace VNT::Shop {

using namespace Orvex::Content;

namespace {
// Guards both pointers before a step reads the id. A reference without an entity throws under the
// same name as a missing reference.
const EntityReference& EntityOf(const UserEntityReferenceAssignInput& input) {
  if (!input.reference || !input.reference->entity) throw Engine::ArgumentNullException("reference");
  return *input.reference->entity;
}
}  // namespace

// Assign is static and takes its pointers by value, so the coroutine frame holds its own copies
// and does not need this action to outlive the awaits.
Engine::Task<void> ConsumableAssignFromUserEntityReferenceAction::GenerateOutputAsync(UserEntityReferenceAssignInput input) {
  return Assign(_cache, _getAction, _addAction, std::move(input));
}

Engine::Task<void> ConsumableAssignFromUserEntityReferenceAction::Assign(std::shared_ptr<Orvex::Core::ICache> cache,
                                                                         std::shared_ptr<IConsumableGetAction> getAction,
                                                                         std::shared_ptr<IUserConsumableAddAction> addAction,
                                                                         UserEntityReferenceAssignInput input) {
  const std::int64_t entityId = EntityOf(input).id;
  ConsumablePtr consumable = co_await getAction->ProcessAsync(entityId);
  if (!consumable) {
    cache->Delete(UserConsumableCachedDataSource::GetCacheKey());
    cache->Delete(UserCollectibleCachedDataSource::GetCacheKey());
    // The step ends normally here, so no exception tells the caller that nothing was recorded.
    co_return;
  }
  // The owned id is the reference's, not the content's: reference 900 for entity 12 with value 50
  // gives {900, 12, type, 50}.
  auto owned = std::make_shared<UserConsumable>(UserConsumable{input.reference->id, entityId, consumable->type, consumable->value});
  co_await addAction->ProcessAsync(owned);
}

Engine::Task<void> CollectibleAssignFromUserEntityReferenceAction::GenerateOutputAsync(UserEntityReferenceAssignInput input) {
  return Assign(_getAction, _addAction, std::move(input));
}

Engine::Task<void> CollectibleAssignFromUserEntityReferenceAction::Assign(std::shared_ptr<ICollectibleGetAction> getAction,
                                                                          std::shared_ptr<IUserCollectibleAddAction> addAction,
                                                                          UserEntityReferenceAssignInput input) {
  const std::int64_t entityId = EntityOf(input).id;
  CollectiblePtr collectible = co_await getAction->ProcessAsync(entityId);
  if (!collectible) {
    throw Engine::InvalidOperationException("The granted collectible " + std::to_string(entityId) + " is not in the content.");
  }
  auto owned = std::make_shared<UserCollectible>(UserCollectible{input.reference->id, collectible->id, collectible->type});
  co_await addAction->ProcessAsync(owned);
}

Engine::Task<void> CoinStackAssignFromUserEntityReferenceAction::GenerateOutputAsync(UserEntityReferenceAssignInput input) {
  return Assign(_getAction, _balanceAssignAction, std::move(input));
}

Engine::Task<void> CoinStackAssignFromUserEntityReferenceAction::Assign(
    std::shared_ptr<ICoinStackGetAction> getAction, std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balanceAssignAction,
    UserEntityReferenceAssignInput input) {
  const std::int64_t entityId = EntityOf(input).id;
  CoinStackPtr stack = co_await getAction->ProcessAsync(entityId);
  // Without the content there is no currency or amount to credit; the step fails like the others.
  if (!stack) {
    throw Engine::InvalidOperationException("The granted coin stack " + std::to_string(entityId) + " is not in the content.");
  }
  // Only currency and amount are passed on, not the reference id. CheckedCredit runs before the
  // balance action is called, so an exception from it means no credit is requested.
  Orvex::Economy::BalanceAssignInput credit{
      stack->currencyId, Orvex::Economy::CheckedCredit(stack->stackSize, "The coin stack " + std::to_string(entityId))};
  co_await balanceAssignAction->ProcessAsync(credit);
}

}  // namespace VNT::Shop
