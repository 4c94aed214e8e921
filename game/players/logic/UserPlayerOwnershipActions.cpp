/*
 * Turns grants, removals and sales of owned cards into edits of one cache entry, the list under
 * AllKey. A grant looks up its content card, builds a new owned card and passes it to the assign
 * action, which appends it. Both removal routes use PutBackWithout, and the sale's handler then
 * publishes a message as well. The quick sell runs in a fixed order: find the pair, sell, remove.
 */
#include "game/players/logic/UserPlayerOwnershipActions.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "game/content/VNTEntityType.h"
#include "game/players/data/PlayerDataSources.h"

namespace VNT::Players {

namespace {

using Orvex::Content::VNTEntityType;

// The key is built once, on first use, and the returned reference stays valid afterwards. It comes
// from the cached data source itself, so the edits here and that source agree on the entry.
const std::string& AllKey() {
  static const std::string key = UserPlayerCachedDataSource::GetCacheKey();
  return key;
}

// The cached list of every owned card, or none when it is not cached.
SharedUserPlayerList Cached(Orvex::Core::ICache& cache) { return cache.Get<SharedUserPlayerList>(AllKey()); }

// A copy of `list` without the cards of `id`, put back in place of the cached one.
void PutBackWithout(Orvex::Core::ICache& cache, const UserPlayerList& list, std::int64_t id) {
  auto kept = std::make_shared<UserPlayerList>();
  kept->reserve(list.size());
  // Null entries stay and duplicates of the id all go: ids 4, 7, null, 7 without 7 become 4, null.
  // When nothing matches, an equal copy is still put back.
  for (const auto& card : list)
    if (!card || card->id != id) kept->push_back(card);
  cache.Update(AllKey(), kept);
}

Engine::Task<void> AssignFromReference(std::shared_ptr<IPlayerGetAction> playerGetAction,
                                       std::shared_ptr<IAssignPlayerAction> assignPlayerAction,
                                       std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                       Orvex::Content::UserEntityReferenceAssignInput input) {
  if (!input.reference || !input.reference->entity)
    throw Engine::ArgumentNullException("reference", "A granted player needs its entity.");
  // Named, not temporaries: gcc 12 loses temporaries bound to references across co_await.
  const std::int64_t cardId = input.reference->entity->id;
  PlayerPtr card = co_await playerGetAction->ProcessAsync(cardId);
  if (!card)
    throw Engine::KeyNotFoundException("No player card " + std::to_string(input.reference->entity->id) + " for the grant " +
                                       std::to_string(input.reference->id) + ".");
  auto owned = std::make_shared<UserPlayer>();
  // Two ids meet here: the reference's own id names the owned card, its entity's id the content
  // card. A reference 900 to entity 12 gives id 900 and baseId 12.
  owned->id = input.reference->id;
  owned->baseId = card->id;
  // Nothing reads it; the owner the grant names.
  owned->userId = input.ownerId;
  owned->acquiredTimestamp = serverDateTime->GetCurrentTimestamp();
  owned->acquiredPrice = 0;
  owned->focus = 100;
  // The behaviour is optional; without one the id is 0.
  owned->behaviourId = input.reference->behaviour ? input.reference->behaviour->id : 0;
  owned->location = UserPlayer::Location::Unassigned;
  // The owner id goes in as the franchise id, so the assign step writes it to franchiseId too. The
  // input is a named local for the same reason as cardId above.
  AssignPlayerInput assign{owned, input.ownerId};
  co_await assignPlayerAction->ProcessAsync(assign);
}

Engine::Task<QuickSellPlayerResult> QuickSell(std::shared_ptr<IRemovePlayerAction> removePlayerAction,
                                              std::shared_ptr<Orvex::Economy::IEntitySellAction> entitySellAction,
                                              std::shared_ptr<IUserPlayerGetAllWithContentAction> withContent,
                                              QuickSellPlayerInput input) {
  UserPlayerWithContentList pairs = co_await withContent->ProcessAsync();
  auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const UserPlayerWithContent& p) {
    return std::get<0>(p) && std::get<0>(p)->id == input.userPlayerId;
  });
  if (pair == pairs.end())
    throw Engine::InvalidOperationException("Player " + std::to_string(input.userPlayerId) + " is not among the owned players.");
  // Both pointers are copied out of the pair, and the owned card is checked by the search already.
  // The content card can still be null, and the sale needs its id.
  UserPlayerPtr owned = std::get<0>(*pair);
  PlayerPtr card = std::get<1>(*pair);
  if (!card)
    throw Engine::InvalidOperationException("Player " + std::to_string(input.userPlayerId) + " has no player card " +
                                            std::to_string(owned->baseId) + ".");
  // The content card's id comes first, the owned card's second; both are plain integers, so the
  // compiler would not notice a swap.
  const Orvex::Economy::EntitySellInput sell{card->id, owned->id, static_cast<std::int32_t>(VNTEntityType::Player)};
  Orvex::Economy::SellResult sale = co_await entitySellAction->ProcessAsync(sell);
  // Runs only after the sale has succeeded. If the sale's own remove step has already taken the
  // card out, this finds no match and leaves the entries as they are.
  co_await removePlayerAction->ProcessAsync(owned);
  // Names which currency the sale paid, not how much.
  auto currency = std::make_shared<Orvex::Content::EntityReference>();
  currency->id = sale.currencyId;
  currency->typeId = static_cast<std::int32_t>(VNTEntityType::Currency);
  co_return QuickSellPlayerResult{owned, currency};
}

}  // namespace

Engine::Task<UserPlayerPtr> AssignPlayerAction::GenerateOutputAsync(AssignPlayerInput input) {
  // This method is not a coroutine, so a throw would leave the call itself. The failed task
  // delivers the error where the caller awaits it.
  if (!input.userPlayer) return Engine::Task<UserPlayerPtr>::FromException(
      std::make_exception_ptr(Engine::ArgumentNullException("userPlayer")));
  // Changes the caller's object, not a copy, and does so before the cache lookup, so the franchise
  // is set even when no list is cached.
  input.userPlayer->franchiseId = input.franchiseId;
  // An equal card already listed is not looked for: a second assign lists it twice.
  if (SharedUserPlayerList list = Cached(*_cache)) {
    auto grown = std::make_shared<UserPlayerList>(*list);
    grown->push_back(input.userPlayer);
    _cache->Update(AllKey(), grown);
  }
  return Engine::Task<UserPlayerPtr>::FromResult(input.userPlayer);
}

Engine::Task<void> PlayerAssignFromUserEntityReferenceAction::GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput input) {
  return AssignFromReference(_playerGetAction, _assignPlayerAction, _serverDateTime, std::move(input));
}

Engine::Task<UserPlayerPtr> RemovePlayerAction::GenerateOutputAsync(UserPlayerPtr player) {
  // A null player skips the cache and comes back as null. Matching is by id, so the object passed
  // in need not be the one listed.
  if (player)
    if (SharedUserPlayerList list = Cached(*_cache)) PutBackWithout(*_cache, *list, player->id);
  return Engine::Task<UserPlayerPtr>::FromResult(std::move(player));
}

Engine::Task<void> UserPlayerRemoveHandler::GenerateOutputAsync(std::int64_t userPlayerId) {
  SharedUserPlayerList list = Cached(*_cache);
  if (!list) return Engine::CompletedTask();
  UserPlayerPtr removed;
  for (const auto& card : *list)
    if (card && card->id == userPlayerId) {
      // Holds its own share of the card, which the message still needs once the list has been
      // replaced.
      removed = card;
      break;
    }
  if (!removed) return Engine::CompletedTask();
  // The cache is changed before the message goes out. Delivery is synchronous, so a subscriber
  // that reads the cached list during Publish already finds the card gone.
  PutBackWithout(*_cache, *list, userPlayerId);
  UserPlayerRemovedMessage message;
  message.userPlayer = removed;
  _messageBus->Publish(message);
  return Engine::CompletedTask();
}

Engine::Task<QuickSellPlayerResult> QuickSellPlayerAction::GenerateOutputAsync(QuickSellPlayerInput input) {
  return QuickSell(_removePlayerAction, _entitySellAction, _userPlayerGetAllWithContentAction, std::move(input));
}

}  // namespace VNT::Players
