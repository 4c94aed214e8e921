/*
 * Carries out the training actions: reads hand out copies of the cached lists, start and claim go
 * through the session data source, and claim then announces each result on the message bus. Boost
 * and reduce only prepare a purchase; both hand it to the shared purchase-and-apply step, which
 * finds the timer, buys, looks up the granted consumable and applies it, strictly in that order.
 * Delete works on the cache alone.
 */
#include "game/training/logic/PlayerTrainingActions.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/logic/PlayerTrainingMessages.h"

namespace VNT::Training {

namespace {

// The copy is shallow: a caller may sort or trim the new vector without touching the source list,
// but the elements are the same shared objects, so editing one is seen by both. An empty list
// gives an empty vector, and only a missing list gives null.
template <class TItem>
std::shared_ptr<std::vector<TItem>> AsArray(const std::shared_ptr<std::vector<TItem>>& list) {
  if (!list) return nullptr;
  return std::make_shared<std::vector<TItem>>(*list);
}

// Takes the task by value, so the coroutine frame owns it until the read has finished.
Engine::Task<PlayerTrainingSessionArray> SessionsAsArray(Engine::Task<SharedPlayerTrainingSessionList> read) {
  SharedPlayerTrainingSessionList sessions = co_await read;
  co_return AsArray(sessions);
}

Engine::Task<TimerArray> TimersAsArray(Engine::Task<SharedTimerList> read) {
  SharedTimerList timers = co_await read;
  co_return AsArray(timers);
}

}  // namespace

// ---- reads ----------------------------------------------------------------------------------------

Engine::Task<PlayerTrainingSessionArray> PlayerTrainingSessionGetAllAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return SessionsAsArray(_dataSource->GetAllAsync(franchiseId));
}

Engine::Task<TimerArray> TimerGetAllAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return TimersAsArray(_dataSource->GetAllAsync(franchiseId));
}

// The input is moved into the coroutine because its type list must outlive this call.
Engine::Task<TimerArray> TimerGetByTypeAction::GenerateOutputAsync(TimerGetByTypeInput input) { return Filter(_getAll, std::move(input)); }

// Null entries are dropped and the rest keep their order. An empty type list yields an empty
// array, while null is kept for a missing timer list, so callers can tell the two apart. Naming a
// type twice does not return a timer twice.
Engine::Task<TimerArray> TimerGetByTypeAction::Filter(std::shared_ptr<ITimerGetAllAction> getAll, TimerGetByTypeInput input) {
  TimerArray all = co_await getAll->ProcessAsync(input.franchiseId);
  if (!all) co_return nullptr;
  auto kept = std::make_shared<std::vector<TimerPtr>>();
  for (const auto& timer : *all)
    if (timer && std::find(input.types.begin(), input.types.end(), timer->entityType) != input.types.end()) kept->push_back(timer);
  co_return kept;
}

// ---- start and claim ------------------------------------------------------------------------------

Engine::Task<PlayerTrainingSessionStartOutput> PlayerTrainingSessionStartAction::GenerateOutputAsync(PlayerTrainingSessionStartInput input) {
  return Start(_dataSource, input);
}

Engine::Task<PlayerTrainingSessionStartOutput> PlayerTrainingSessionStartAction::Start(
    std::shared_ptr<IPlayerTrainingSessionDataSource> dataSource, PlayerTrainingSessionStartInput input) {
  StartPlayerTrainingResultPtr answer =
      co_await dataSource->StartPlayerTrainingAsync(input.franchiseId, input.playerId, input.baseTrainingId, input.slot);
  // Both fields stay null when the server gives no answer, so callers must test them before use.
  PlayerTrainingSessionStartOutput output;
  if (answer) {
    output.training = answer->playerTraining;
    output.timer = answer->timer;
  }
  co_return output;
}

Engine::Task<PlayerTrainingSessionClaimOutput> PlayerTrainingSessionClaimAction::GenerateOutputAsync(PlayerTrainingSessionClaimInput input) {
  return Claim(_dataSource, _messageBus, std::move(input));
}

Engine::Task<PlayerTrainingSessionClaimOutput> PlayerTrainingSessionClaimAction::Claim(
    std::shared_ptr<IPlayerTrainingSessionDataSource> dataSource, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    PlayerTrainingSessionClaimInput input) {
  // Only the ids go into the request, in the order of the input.
  std::vector<std::int64_t> ids;
  ids.reserve(input.sessions.size());
  for (const auto& session : input.sessions) ids.push_back(session.playerTrainingId);
  PlayerTrainingSessionClaimOutput answer = co_await dataSource->ClaimPlayerTrainingAsync(input.franchiseId, std::move(ids));
  // Without a result list there is nothing to announce, and the missing list is passed on as it
  // is.
  if (!answer) co_return answer;
  for (const auto& result : *answer) {
    if (!result) continue;
    PlayerTrainingClaimedMessage claimed;
    // A player returned with focus 40 and a gain of 3 is published with 37 as the focus before
    // training.
    claimed.userPlayer = result->player;
    // The player arrives with the gain already added.
    claimed.focusBeforeTraining = (result->player ? result->player->focus : 0) - result->gain;
    claimed.quality = result->trainingQuality;
    messageBus->Publish(claimed);
  }
  // A second pass rather than one joint loop: for results A and B the order is claimed A, claimed
  // B, modified A, modified B. Merging the loops would let a modified message overtake a later
  // claim.
  for (const auto& result : *answer) {
    if (!result) continue;
    Players::UserPlayerModifiedMessage modified;
    modified.userPlayer = result->player;
    messageBus->Publish(modified);
  }
  co_return answer;
}

// ---- buying time ----------------------------------------------------------------------------------

Engine::Task<std::int64_t> PlayerTrainingSessionPurchaseItemAndApplyToTimerAction::GenerateOutputAsync(
    PlayerTrainingSessionPurchaseItemAndApplyToTimerInput input) {
  return PurchaseAndApply(_with, std::move(input));
}

// A missing timer list ends quietly with 0, but a list without a matching timer throws. The timer
// found here is held by shared pointer across the awaits below, so it stays valid even if the
// cached list is replaced during the purchase.
Engine::Task<std::int64_t> PlayerTrainingSessionPurchaseItemAndApplyToTimerAction::PurchaseAndApply(
    Collaborators with, PlayerTrainingSessionPurchaseItemAndApplyToTimerInput input) {
  TimerGetByTypeInput byType;
  byType.franchiseId = input.franchiseId;
  byType.types = {Timer::Type::Training};
  TimerArray timers = co_await with.timers->ProcessAsync(std::move(byType));
  if (!timers) co_return 0;
  TimerPtr timer;
  for (const auto& candidate : *timers)
    if (candidate && candidate->foreignId == input.playerTrainingId) {
      timer = candidate;
      break;
    }
  // Checked before buying, so nothing is bought for a session without a timer.
  if (!timer)
    throw Engine::InvalidOperationException("No training timer for player training " + std::to_string(input.playerTrainingId) + ".");
  if (!input.transactionFactory) throw Engine::ArgumentNullException("transactionFactory");

  // The purchase starts here and not earlier, since the factory is only a recipe until it is
  // called. Only the first granted entry is looked at below.
  Orvex::Content::UserEntityReferenceList granted = co_await input.transactionFactory();
  if (!granted || granted->empty() || !granted->front() || !granted->front()->entity)
    throw Engine::InvalidOperationException("The purchase for player training " + std::to_string(input.playerTrainingId) +
                                            " granted nothing.");
  const std::int64_t contentId = granted->front()->entity->id;

  // Read after the purchase has finished, as the list has to contain what was just granted.
  Orvex::Content::UserConsumableList owned = co_await with.consumables->ProcessAsync();
  Orvex::Content::UserConsumablePtr consumable;
  if (owned)
    for (const auto& candidate : *owned)
      if (candidate && candidate->baseId == contentId) {
        consumable = candidate;
        break;
      }
  if (!consumable)
    throw Engine::InvalidOperationException("The granted consumable " + std::to_string(contentId) + " is not among the owned ones.");

  // Three different ids meet here. If the granted content has id 7 and the player owns a
  // consumable with id 501 and baseId 7, then 7 only serves to find the record, 501 is what gets
  // applied, and the timer's own id, not the training's, is the subject.
  Orvex::Content::UserConsumableApplyByIdInput apply;
  apply.ownerId = input.franchiseId;
  apply.userConsumableId = consumable->id;
  apply.subjectId = timer->id;
  co_await with.apply->ProcessAsync(apply);
  // The value comes from the owned record, not from comparing the timer before and after. A failed
  // apply throws at the await, so this line is not reached.
  co_return consumable->value;
}

Engine::Task<std::int64_t> PlayerTrainingSessionBoostAction::GenerateOutputAsync(PlayerTrainingSessionBoostInput input) {
  PlayerTrainingSessionPurchaseItemAndApplyToTimerInput forward;
  forward.franchiseId = input.franchiseId;
  forward.playerTrainingId = input.playerTrainingId;
  forward.productId = input.productId;
  // Runs later, after the timer lookup, when this call has already returned. It therefore captures
  // copies of the purchase action and the input; references or this could dangle by then.
  forward.transactionFactory = [purchase = _purchase, input] {
    Orvex::Economy::ProductVirtualPurchaseInput buy;
    buy.ownerId = input.franchiseId;
    buy.productId = input.productId;
    buy.priceId = input.priceId;
    return purchase->ProcessAsync(buy);
  };
  return _purchaseAndApply->ProcessAsync(std::move(forward));
}

Engine::Task<std::int64_t> PlayerTrainingSessionReduceAction::GenerateOutputAsync(PlayerTrainingSessionReduceInput input) {
  PlayerTrainingSessionPurchaseItemAndApplyToTimerInput forward;
  forward.franchiseId = input.franchiseId;
  forward.playerTrainingId = input.playerTrainingId;
  forward.productId = input.productId;
  // Deferred like the boost purchase, so no video purchase starts for a session without a timer.
  // The placement string is copied with the input.
  forward.transactionFactory = [purchase = _purchase, input] {
    Orvex::Economy::ProductVideoPurchaseInput buy;
    buy.ownerId = input.franchiseId;
    buy.productId = input.productId;
    buy.priceId = input.priceId;
    buy.placement = input.placement;
    return purchase->ProcessAsync(std::move(buy));
  };
  return _purchaseAndApply->ProcessAsync(std::move(forward));
}

// ---- delete ---------------------------------------------------------------------------------------

Engine::Task<PlayerTrainingSessionPtr> PlayerTrainingSessionDeleteAction::GenerateOutputAsync(std::int64_t playerId) {
  // Read, edit and write back without awaiting, so deletes started together do not interleave.
  auto sessions = _cache->Get<SharedPlayerTrainingSessionList>(PlayerTrainingSessionCachedDataSource::GetCacheKey());
  if (!sessions) return Engine::Task<PlayerTrainingSessionPtr>::FromResult(nullptr);
  // The edit is made on a copy, so holders of the cached list do not see it change under them.
  auto sessionCopy = std::make_shared<PlayerTrainingSessionList>(*sessions);
  auto found = std::find_if(sessionCopy->begin(), sessionCopy->end(),
                            [playerId](const PlayerTrainingSessionPtr& s) { return s && s->playerId == playerId; });
  if (found == sessionCopy->end()) return Engine::Task<PlayerTrainingSessionPtr>::FromResult(nullptr);
  // Kept before the erase, which invalidates the iterator; the timer filter and the return value
  // still need the session.
  PlayerTrainingSessionPtr removed = *found;
  sessionCopy->erase(found);

  // Timers go first and sessions last. A missing timer list is skipped and does not stop the
  // session from being removed; null entries in the list are carried over unchanged.
  auto timers = _cache->Get<SharedTimerList>(TimerCachedDataSource::GetCacheKey());
  if (timers) {
    auto timerCopy = std::make_shared<TimerList>();
    for (const auto& timer : *timers)
      if (!timer || timer->foreignId != removed->id) timerCopy->push_back(timer);
    _cache->Update(TimerCachedDataSource::GetCacheKey(), timerCopy);
  }
  _cache->Update(PlayerTrainingSessionCachedDataSource::GetCacheKey(), sessionCopy);
  return Engine::Task<PlayerTrainingSessionPtr>::FromResult(removed);
}

}  // namespace VNT::Training
