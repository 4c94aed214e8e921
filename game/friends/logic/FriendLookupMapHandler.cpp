/*
 * Rebuilds the friend look-up in one of two ways: from a fresh read of the signed-in user's
 * friends, or straight from ids the caller hands over. Both replace the whole list through Update.
 */
#include "game/friends/logic/FriendLookupMapHandler.h"

namespace VNT::Friends {

namespace {

Engine::Task<void> Refill(std::shared_ptr<IFriendGetAllAction> friendGetAll, std::shared_ptr<IFriendLookUp> lookUp,
                          std::int64_t userId) {
  FriendList friends = co_await friendGetAll->ProcessAsync(userId);
  auto ids = std::make_shared<std::vector<std::int64_t>>();
  // A null friend list still reaches Update with an empty vector, so the look-up is emptied.
  if (friends)
    for (const auto& entry : *friends)
      if (entry && entry->user) ids->push_back(entry->user->id);
  lookUp->Update(std::move(ids));
}

}  // namespace

Engine::Task<void> FriendLookupMapHandler::HandleAsync() {
  const auto& current = _user->current();
  if (!current) return Engine::CompletedTask();
  return Refill(_friendGetAll, _lookUp, current->id);
}

Engine::Task<void> FriendLookupMapHandler::HandleAsync(std::vector<std::int64_t> output) {
  _lookUp->Update(std::make_shared<std::vector<std::int64_t>>(std::move(output)));
  return Engine::CompletedTask();
}

}  // namespace VNT::Friends
