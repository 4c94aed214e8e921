/*
 * Answers what an item is worth in the book, which group it belongs to and whether the user holds
 * it. The tables come from the book's groups and the held set from the user's records, which are
 * translated through those tables. SetupCaches therefore has to run before SetupCollection.
 */
#include "game/progression/collection-book/presentation/UserScrapbookCollection.h"

#include <string>

#include "engine/base/Exceptions.h"

namespace VNT::Progression {

namespace {

// emplace leaves an existing entry untouched and reports it, so a repeated key throws instead of
// silently keeping the first value.
template <class TMap, class TKey, class TValue>
void AddUnique(TMap& table, const TKey& key, TValue value) {
  if (!table.emplace(key, std::move(value)).second)
    throw Engine::ArgumentException("An item with the same key has already been added.");
}

}  // namespace

// Null groups and entities are skipped. The group id is taken from the entity itself, not from the
// group that lists it. The held set is not rebuilt here.
void UserScrapbookCollection::SetupCaches(const GroupArray& groups) {
  std::vector<CollectibleEntityPtr> entities;
  for (const auto& group : groups)
    if (group)
      for (const auto& entity : group->collectibleEntities)
        if (entity) entities.push_back(entity);
  // Built aside so that a refused set-up leaves the tables as they were.
  std::map<Key, std::int64_t> points, groupIds, collectibles;
  std::map<std::int64_t, CollectibleEntityPtr> byId;
  for (const auto& entity : entities) AddUnique(points, Key{entity->entityType, entity->entityId}, entity->points);
  for (const auto& entity : entities) AddUnique(groupIds, Key{entity->entityType, entity->entityId}, entity->groupId);
  for (const auto& entity : entities) AddUnique(collectibles, Key{entity->entityType, entity->entityId}, entity->id);
  for (const auto& entity : entities) AddUnique(byId, entity->id, entity);
  _pointsCache = std::move(points);
  _groupCache = std::move(groupIds);
  _collectibleEntityCache = std::move(collectibles);
  _baseCollectibleEntityCache = std::move(byId);
}

// Replaces the whole set, including ids added through AddCollection. A record with baseId 7 is
// looked up as collectible 7, and that collectible's entityId is what gets stored; records whose
// collectible is not in the table are dropped.
void UserScrapbookCollection::SetupCollection(const CollectedArray& collected) {
  _collected.clear();
  for (const auto& record : collected) {
    if (!record) continue;
    auto found = _baseCollectibleEntityCache.find(record->baseId);
    if (found != _baseCollectibleEntityCache.end()) _collected.insert(found->second->entityId);
  }
}

void UserScrapbookCollection::SetCollection(const std::vector<std::int64_t>& contentIds) {
  _collected.clear();
  _collected.insert(contentIds.begin(), contentIds.end());
}

// A missing key and a stored 0 give the same answer, so callers cannot tell them apart.
std::int64_t UserScrapbookCollection::Find(const std::map<Key, std::int64_t>& table, Key key) {
  auto found = table.find(key);
  return found == table.end() ? 0 : found->second;
}

// The type matters only for the first test; the set is then asked by content id alone.
bool UserScrapbookCollection::IsCollected(Orvex::Content::VNTEntityType type, std::int64_t entityId) const {
  if (GetCollectibleEntity(type, entityId) == 0) return true;
  return _collected.contains(entityId);
}

std::int64_t UserScrapbookCollection::GetPointsByEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId) const {
  return Find(_pointsCache, {type, entityId});
}

std::int64_t UserScrapbookCollection::GetCollectibleEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId) const {
  return Find(_collectibleEntityCache, {type, entityId});
}

// The table yields just a group id; the group itself comes from the array passed in. The result is
// null if either lookup misses.
BaseCollectibleGroupPtr UserScrapbookCollection::GetGroupByEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId,
                                                                  const GroupArray& groups) const {
  auto found = _groupCache.find({type, entityId});
  if (found == _groupCache.end()) return nullptr;
  for (const auto& group : groups)
    if (group && group->id == found->second) return group;
  return nullptr;
}

}  // namespace VNT::Progression
