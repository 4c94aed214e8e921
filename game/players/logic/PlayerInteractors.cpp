/*
 * Spends one owned consumable on a card, optionally after a video purchase that grants it. Both
 * public methods hand a copy of the collaborators to a static coroutine, whose frame keeps them
 * alive across each wait even if the interactor is destroyed meanwhile. The video path ends in the
 * same Apply as the direct one.
 */
#include "game/players/logic/PlayerInteractors.h"

#include "engine/base/Exceptions.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Players {

Engine::Task<UserPlayerPtr> PlayerConsumableApplyInteractor::ApplyItemAsync(std::int64_t itemId, std::int64_t franchiseId, std::int64_t playerId) {
  return Apply(_with, itemId, franchiseId, playerId);
}

Engine::Task<UserPlayerPtr> PlayerConsumableApplyInteractor::WatchVideoAsync(Orvex::Economy::ProductDefinitionPtr product, std::int64_t priceId,
                                                                             std::string placement, std::int64_t franchiseId,
                                                                             std::int64_t playerId) {
  return Watch(_with, std::move(product), priceId, std::move(placement), franchiseId, playerId);
}

Engine::Task<UserPlayerPtr> PlayerConsumableApplyInteractor::Apply(Collaborators with, std::int64_t itemId, std::int64_t franchiseId,
                                                                   std::int64_t playerId) {
  auto owned = co_await with.consumables->ProcessAsync();
  if (!owned) co_return nullptr;
  Orvex::Content::UserConsumablePtr unit;
  // itemId is a content id, while the server is sent the id of the owned unit. For itemId 5 and
  // units 11 (content 4), 12 and 13 (both content 5), unit 12 is used.
  for (const auto& candidate : *owned)
    if (candidate && candidate->baseId == itemId) {
      unit = candidate;
      break;
    }
  if (!unit) co_return nullptr;
  Orvex::Content::UserConsumableApplyByIdInput input{franchiseId, unit->id, playerId};
  const std::int64_t applied = co_await with.apply->ProcessAsync(input);
  if (applied == 0) co_return nullptr;
  // Read only after the apply has answered, so the card returned comes from the list as it stands
  // after the change.
  auto players = co_await with.players->GetAllAsync();
  if (!players) co_return nullptr;
  co_return PlayerCollection::GetById(*players, playerId);
}

Engine::Task<UserPlayerPtr> PlayerConsumableApplyInteractor::Watch(Collaborators with, Orvex::Economy::ProductDefinitionPtr product,
                                                                   std::int64_t priceId, std::string placement,
                                                                   std::int64_t franchiseId, std::int64_t playerId) {
  // Checked before the input is built, because that reads product->id.
  if (!product) throw Engine::ArgumentNullException("product");
  Orvex::Economy::ProductVideoPurchaseInput input{franchiseId, product->id, priceId, std::move(placement)};
  auto granted = co_await with.video->ProcessAsync(input);
  // Nothing granted (the video not watched, or an empty answer): an error, never a read of an empty list.
  if (!granted || granted->empty() || !granted->front() || !granted->front()->entity)
    throw Engine::InvalidOperationException("The video purchase of product " + std::to_string(product->id) + " granted nothing.");
  // Only the first grant is used. Its entity id is treated as a content id, so Apply still has to
  // find an owned unit of it and returns none if there is none.
  const std::int64_t itemId = granted->front()->entity->id;
  co_return co_await Apply(with, itemId, franchiseId, playerId);
}

}  // namespace VNT::Players
