/*
 * Applies one newly gained item to the book's cached state and announces the result. The reads
 * come first, the index then decides whether the item counts, and the checks that can turn it down
 * run before the first write. The user, the user's group list and the index are edited in place
 * through pointers, so no copy is handed back.
 */
#include "game/progression/collection-book/presentation/ScrapbookTrackAction.h"

#include <algorithm>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "game/progression/collection-book/data/ScrapbookDataSources.h"
#include "game/progression/collection-book/presentation/ScrapbookMessages.h"

namespace VNT::Progression {

namespace {

// Searches the user's records rather than the index's set of held ids. The list is dereferenced
// unchecked, so the caller has to rule out null first.
bool HoldsCollectible(const CollectionGroupList& userGroups, std::int64_t collectibleId) {
  for (const auto& group : *userGroups)
    if (group)
      for (const auto& record : group->collectedEntities)
        if (record && record->baseId == collectibleId) return true;
  return false;
}

// Both parameters are taken by value: they live in the coroutine's frame and stay valid across
// each co_await, whatever happens to the action meanwhile.
Engine::Task<Account::UserPtr> Track(ScrapbookTrackAction::Parts parts, ScrapbookTrackInput input) {
  auto reading = parts.groups->ProcessAsync();
  BaseCollectibleGroupList groups = co_await reading;
  auto both = Engine::WhenAll(parts.userGetCurrent->ProcessAsync(), parts.collectionGroups->ProcessAsync());
  auto results = co_await both;
  auto user = std::get<0>(results);
  auto userGroups = std::get<1>(results);
  if (!userGroups) throw Engine::InvalidOperationException("The user's collection groups are missing.");

  const std::int64_t collectibleId = parts.collection->GetCollectibleEntity(input.type, input.id);
  if (collectibleId == 0) co_return user;
  if (HoldsCollectible(userGroups, collectibleId)) co_return user;
  std::int64_t gained = parts.collection->GetPointsByEntity(input.type, input.id);
  const IUserScrapbookCollection::GroupArray none;
  BaseCollectibleGroupPtr group = parts.collection->GetGroupByEntity(input.type, input.id, groups ? *groups : none);
  if (!group) co_return user;

  const auto& entities = group->collectibleEntities;
  auto collectible = std::find_if(entities.begin(), entities.end(), [&input](const CollectibleEntityPtr& entity) {
    return entity && entity->entityId == input.id && entity->entityType == input.type;
  });
  // Content changed since the index was built: nothing is touched.
  if (collectible == entities.end())
    throw Engine::InvalidOperationException("Collection group " + std::to_string(group->id) + " does not hold the collectible.");
  // The early returns above pass a null user through; from here on one is required, because the
  // record takes its id.
  if (!user) throw Engine::InvalidOperationException("There is no current user.");

  auto record = std::make_shared<CollectedEntity>(
      CollectedEntity{.id = 0, .userId = user->id, .baseId = (*collectible)->id, .groupId = group->id});
  auto own = std::find_if(userGroups->begin(), userGroups->end(),
                          [&group](const CollectionGroupPtr& candidate) { return candidate && candidate->baseId == group->id; });
  if (own != userGroups->end()) {
    CollectionGroup& userGroup = **own;
    userGroup.collectedEntities.push_back(record);
    // With three entries listed and two held, the append makes 3 >= 3: an item worth 10 in a group
    // worth 50 then gains 60. The zero timestamp test keeps the bonus from being paid again.
    if (userGroup.collectedEntities.size() >= entities.size() && userGroup.completedTimestamp == 0) {
      userGroup.completedTimestamp = parts.serverDateTime->GetCurrentTimestamp();
      CollectionGroupCompletedMessage completed;
      completed.id = userGroup.baseId;
      parts.messageBus->Publish(completed);
      gained += group->points;
    }
  } else {
    userGroups->push_back(std::make_shared<CollectionGroup>(
        CollectionGroup{.baseId = group->id, .userId = user->id, .collectedEntities = {record}, .completedTimestamp = 0}));
  }
  parts.cache->Update(CollectionGroupCachedDataSource::GetByCacheKey(), userGroups);
  parts.collection->AddCollection(input.id);
  user->collectionPoints += gained;
  CollectionPointsUpdatedMessage points;
  // The total is already raised, so the old one is worked back: 160 after a gain of 60 gives 100.
  points.previousPoints = user->collectionPoints - gained;
  points.currentPoints = user->collectionPoints;
  parts.messageBus->Publish(points);
  co_return user;
}

}  // namespace

Engine::Task<Account::UserPtr> ScrapbookTrackAction::GenerateOutputAsync(ScrapbookTrackInput input) { return Track(_parts, input); }

}  // namespace VNT::Progression
