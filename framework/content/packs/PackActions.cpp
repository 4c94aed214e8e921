/*
 * Runs the pack actions: looking up a catalogue pack, adding to and listing the owned packs,
 * opening one and claiming a pick option. Work that has to wait sits in free or static coroutines
 * that take their dependencies as shared pointers by value. The coroutine frame then owns them, so
 * a suspended call doesn't depend on the action object staying alive. Opening and claiming go
 * through the data source first and hand references to the assign action only after it answers.
 */
#include "framework/content/packs/PackActions.h"

#include "engine/base/Exceptions.h"
#include "framework/content/core/OwnedList.h"

namespace Orvex::Content {

namespace {
Engine::Task<PackPtr> FindPack(std::shared_ptr<IPackDataSource> dataSource, std::int64_t id) {
  PackList list = co_await dataSource->GetAllAsync();
  co_return FindFirstById(list, id);
}
Engine::Task<UserPackList> SnapshotPacks(std::shared_ptr<IUserPackDataSource> dataSource) {
  UserPackList list = co_await dataSource->GetAllAsync();
  co_return SnapshotOf(list);
}
}  // namespace

Engine::Task<PackPtr> PackGetAction::GenerateOutputAsync(std::int64_t id) { return FindPack(_dataSource, id); }

Engine::Task<UserPackPtr> UserPackAddAction::GenerateOutputAsync(UserPackPtr pack) {
  // Uses the cached data source's own key, so the pack lands in the list that source serves. A
  // null pack is passed back without touching the cache.
  if (pack) AppendToCachedList(*_cache, UserPackCachedDataSource::GetCacheKey(), pack);
  return Engine::Task<UserPackPtr>::FromResult(std::move(pack));
}

Engine::Task<UserPackList> UserPackGetAllAction::GenerateOutputAsync() { return SnapshotPacks(_dataSource); }

Engine::Task<UserEntityReferenceList> UserPackOpenAction::GenerateOutputAsync(UserPackOpenInput input) {
  return Open(_getAllAction, _dataSource, _assignAction, _messageBus, input);
}

Engine::Task<UserEntityReferenceList> UserPackOpenAction::Open(std::shared_ptr<IUserPackGetAllAction> getAllAction,
                                                               std::shared_ptr<IUserPackDataSource> dataSource,
                                                               std::shared_ptr<IUserEntityReferencesAssignAction> assignAction,
                                                               std::shared_ptr<Core::IMessageBus> messageBus,
                                                               UserPackOpenInput input) {
  // Must come before the open call: the cached data source drops the pack from its list once the
  // answer arrives, and a later lookup would miss it. If this read throws, nothing has been opened
  // yet.
  UserPackList snapshot = co_await getAllAction->ProcessAsync();
  UserEntityReferenceList granted = co_await dataSource->OpenPackAsync(input.packId);
  UserPackPtr pack = FindFirstById(snapshot, input.packId);
  if (!pack) {
    throw Engine::InvalidOperationException("The opened pack " + std::to_string(input.packId) + " is not among the owned packs.");
  }
  // For other types the references are returned unassigned; a picked option is assigned later, by
  // the claim action.
  if (pack->type == Pack::Type::Default && granted) {
    UserEntityReferencesAssignInput assign{granted, input.ownerId};
    co_await assignAction->ProcessAsync(assign);
  }
  // Published after the assignment has been awaited, so subscribers run once it has finished. If
  // the assignment throws, no message goes out.
  UserPackOpenedMessage message;
  message.pack = pack;
  messageBus->Publish(message);
  co_return granted;
}

Engine::Task<UserEntityReferencePtr> UserPackPickOptionClaimAction::GenerateOutputAsync(UserPackPickOptionClaimInput input) {
  return Claim(_dataSource, _assignAction, input);
}

Engine::Task<UserEntityReferencePtr> UserPackPickOptionClaimAction::Claim(
    std::shared_ptr<IUserPackDataSource> dataSource, std::shared_ptr<IUserEntityReferencesAssignAction> assignAction,
    UserPackPickOptionClaimInput input) {
  UserEntityReferencePtr granted = co_await dataSource->PickOptionAsync(input.packId, input.optionId);
  if (!granted) co_return nullptr;
  // The assign action takes a list, so the single reference is wrapped in a list of one.
  auto one = std::make_shared<std::vector<UserEntityReferencePtr>>(1, granted);
  UserEntityReferencesAssignInput assign{one, input.ownerId};
  co_await assignAction->ProcessAsync(assign);
  co_return granted;
}

}  // namespace Orvex::Content
