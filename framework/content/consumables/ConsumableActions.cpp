/*
 * Runs the consumable actions over the data sources and the cached owned list. Work that has to
 * wait sits in free or static coroutines that take their dependencies as arguments, and the
 * GenerateOutputAsync methods just pass their members in. The actions build on each other: apply
 * by id reads the owned units, then calls apply, which calls the server, the delete action and the
 * type's handler in turn.
 */
#include "framework/content/consumables/ConsumableActions.h"

#include "engine/base/Exceptions.h"
#include "framework/content/core/OwnedList.h"

namespace Orvex::Content {

namespace {
// The by-value shared_ptr lives in the coroutine frame, so the source stays alive across the await
// even if the action that started it is gone.
Engine::Task<ConsumablePtr> FindConsumable(std::shared_ptr<IConsumableDataSource> dataSource, std::int64_t id) {
  ConsumableList list = co_await dataSource->GetAllAsync();
  co_return FindFirstById(list, id);
}
// The caller gets its own array, so a later add or delete cannot disturb a loop over it.
Engine::Task<UserConsumableList> SnapshotConsumables(std::shared_ptr<IUserConsumableDataSource> dataSource) {
  UserConsumableList list = co_await dataSource->GetAllAsync();
  co_return SnapshotOf(list);
}
}  // namespace

Engine::Task<ConsumablePtr> ConsumableGetAction::GenerateOutputAsync(std::int64_t id) {
  return FindConsumable(_dataSource, id);
}

Engine::Task<UserConsumableList> UserConsumableGetAllAction::GenerateOutputAsync() {
  return SnapshotConsumables(_dataSource);
}

Engine::Task<UserConsumablePtr> UserConsumableAddAction::GenerateOutputAsync(UserConsumablePtr consumable) {
  // Once per owned id: the same unit granted again is the same unit.
  if (consumable) AppendUnlessIdListed(*_cache, UserConsumableCachedDataSource::GetCacheKey(), consumable);
  // The move comes last because the cache call above still needs the pointer; a null input skips
  // the cache and is output as null.
  return Engine::Task<UserConsumablePtr>::FromResult(std::move(consumable));
}

Engine::Task<UserConsumablePtr> UserConsumableDeleteAction::GenerateOutputAsync(UserConsumablePtr consumable) {
  // Equality covers every field: a unit with id 7 and value 10 does not remove a listed one with
  // id 7 and value 20.
  if (consumable) RemoveFirstEqualFromCachedList(*_cache, UserConsumableCachedDataSource::GetCacheKey(), *consumable);
  return Engine::Task<UserConsumablePtr>::FromResult(std::move(consumable));
}

Engine::Task<std::int64_t> UserConsumableApplyAction::GenerateOutputAsync(UserConsumableApplyInput input) {
  return Apply(_dataSource, _deleteAction, _handlers, std::move(input));
}

Engine::Task<std::int64_t> UserConsumableApplyAction::Apply(std::shared_ptr<IUserConsumableDataSource> dataSource,
                                                            std::shared_ptr<IUserConsumableDeleteAction> deleteAction,
                                                            std::shared_ptr<UserConsumableApplyHandlerTable> handlers,
                                                            UserConsumableApplyInput input) {
  if (!input.consumable) throw Engine::ArgumentNullException("consumable");
  std::int64_t result = co_await dataSource->ApplyAsync(input.consumable->id, input.subjectId);
  // Awaited before the handler, so a handler that reads the owned units no longer finds this one.
  co_await deleteAction->ProcessAsync(input.consumable);
  if (auto handler = handlers->GetAction(input.consumable->type)) {
    UserConsumableApplyHandlerInput handled{input.ownerId, input.consumable, input.subjectId, result};
    co_await handler->ProcessAsync(handled);
  }
  co_return result;
}

Engine::Task<std::int64_t> UserConsumableApplyByIdAction::GenerateOutputAsync(UserConsumableApplyByIdInput input) {
  return ApplyById(_getAllAction, _applyAction, input);
}

Engine::Task<std::int64_t> UserConsumableApplyByIdAction::ApplyById(std::shared_ptr<IUserConsumableGetAllAction> getAllAction,
                                                                    std::shared_ptr<IUserConsumableApplyAction> applyAction,
                                                                    UserConsumableApplyByIdInput input) {
  UserConsumableList owned = co_await getAllAction->ProcessAsync();
  // This is the listed record itself, not a rebuilt one, so the delete action's field-by-field
  // comparison can match it.
  UserConsumablePtr unit = FindFirstById(owned, input.userConsumableId);
  // Thrown before the apply action is called, so an unknown id sends no apply request.
  if (!unit) {
    throw Engine::InvalidOperationException("No owned consumable has the id " + std::to_string(input.userConsumableId) + ".");
  }
  UserConsumableApplyInput apply{input.ownerId, unit, input.subjectId};
  std::int64_t result = co_await applyAction->ProcessAsync(apply);
  co_return result;
}

}  // namespace Orvex::Content
