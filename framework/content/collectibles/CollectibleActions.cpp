/*
 * Carries out the collectible actions on top of the data sources, the cache and one another. Reads
 * fetch a whole list and then search, filter or copy it on the client. Activation by content id
 * first finds the owned collectible, then hands over to activation by id, which asks the source
 * and runs the handler for the answer's type. The coroutines are free or static functions that
 * take their dependencies by value, so they do not need the action object once started.
 */
#include "framework/content/collectibles/CollectibleActions.h"

#include "engine/base/Exceptions.h"
#include "framework/content/core/OwnedList.h"

namespace Orvex::Content {

namespace {
// Keeps the records of one type in their order and skips null entries. A null list stays null,
// while a list without a match gives an empty one, so callers can tell "not available" from
// "none". Types 4, 1, 4 filtered by 4 give the first and third record.
template <class TList>
TList OfType(const TList& list, std::int32_t type) {
  if (!list) return nullptr;
  auto kept = std::make_shared<typename TList::element_type>();
  for (const auto& record : *list)
    if (record && record->type == type) kept->push_back(record);
  return kept;
}

// No single record is requested: a lookup by id awaits the entire list and searches it.
Engine::Task<CollectiblePtr> FindCollectible(std::shared_ptr<ICollectibleDataSource> dataSource, std::int64_t id) {
  CollectibleList list = co_await dataSource->GetAllAsync();
  co_return FindFirstById(list, id);
}
Engine::Task<CollectibleList> CollectiblesOfType(std::shared_ptr<ICollectibleGetAllAction> getAll, std::int32_t type) {
  CollectibleList list = co_await getAll->ProcessAsync();
  co_return OfType(list, type);
}
Engine::Task<UserCollectibleList> SnapshotCollectibles(std::shared_ptr<IUserCollectibleDataSource> dataSource) {
  UserCollectibleList list = co_await dataSource->GetAllAsync();
  co_return SnapshotOf(list);
}
Engine::Task<UserCollectibleList> OwnedOfType(std::shared_ptr<IUserCollectibleGetAllAction> getAll, std::int32_t type) {
  UserCollectibleList list = co_await getAll->ProcessAsync();
  co_return OfType(list, type);
}
}  // namespace

Engine::Task<CollectiblePtr> CollectibleGetAction::GenerateOutputAsync(std::int64_t id) {
  return FindCollectible(_dataSource, id);
}

Engine::Task<CollectibleList> CollectibleGetAllByTypeAction::GenerateOutputAsync(std::int32_t type) {
  return CollectiblesOfType(_getAllAction, type);
}

Engine::Task<UserCollectibleList> UserCollectibleGetAllAction::GenerateOutputAsync() {
  return SnapshotCollectibles(_dataSource);
}

Engine::Task<UserCollectibleList> UserCollectibleGetAllByTypeAction::GenerateOutputAsync(std::int32_t type) {
  return OwnedOfType(_getAllAction, type);
}

Engine::Task<UserCollectiblePtr> UserCollectibleAddAction::GenerateOutputAsync(UserCollectiblePtr collectible) {
  // A null collectible is not stored and is handed back as null. The append comes before the move
  // below, which empties the pointer.
  if (collectible) AppendToCachedList(*_cache, UserCollectibleCachedDataSource::GetCacheKey(), collectible);
  return Engine::Task<UserCollectiblePtr>::FromResult(std::move(collectible));
}

Engine::Task<UserActiveCollectiblePtr> UserActiveCollectibleSetByIdAction::GenerateOutputAsync(
    UserActiveCollectibleSetByIdInput input) {
  return SetById(_dataSource, _handlers, input);
}

Engine::Task<UserActiveCollectiblePtr> UserActiveCollectibleSetByIdAction::SetById(
    std::shared_ptr<IUserActiveCollectibleDataSource> dataSource, std::shared_ptr<UserCollectibleApplyHandlerTable> handlers,
    UserActiveCollectibleSetByIdInput input) {
  UserActiveCollectiblePtr active = co_await dataSource->SetActiveAsync(input.collectibleId);
  if (!active) co_return nullptr;
  // The handler is chosen by the type in the answer, since the input carries none. It is awaited,
  // so the output arrives only after it has finished.
  if (auto handler = handlers->GetAction(active->type)) {
    UserCollectibleApplyHandlerInput handled{input.ownerId, active};
    co_await handler->ProcessAsync(handled);
  }
  co_return active;
}

Engine::Task<UserActiveCollectiblePtr> UserActiveCollectibleSetByBaseIdAction::GenerateOutputAsync(
    UserActiveCollectibleSetByBaseIdInput input) {
  return SetByBaseId(_getAllAction, _setByIdAction, input);
}

Engine::Task<UserActiveCollectiblePtr> UserActiveCollectibleSetByBaseIdAction::SetByBaseId(
    std::shared_ptr<IUserCollectibleGetAllAction> getAllAction,
    std::shared_ptr<IUserActiveCollectibleSetByIdAction> setByIdAction, UserActiveCollectibleSetByBaseIdInput input) {
  UserCollectibleList owned = co_await getAllAction->ProcessAsync();
  if (!owned) throw Engine::InvalidOperationException("The owned collectibles are not available.");
  UserCollectiblePtr match;
  // Several owned collectibles may share a content id and the first one wins: with (id 11, baseId
  // 5) and (id 12, baseId 5), an input of baseId 5 activates 11.
  for (const auto& collectible : *owned) {
    if (collectible && collectible->baseId == input.baseId) {
      match = collectible;
      break;
    }
  }
  if (!match) co_return nullptr;
  UserActiveCollectibleSetByIdInput set{input.ownerId, match->id};
  UserActiveCollectiblePtr active = co_await setByIdAction->ProcessAsync(set);
  co_return active;
}

}  // namespace Orvex::Content
