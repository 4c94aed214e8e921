/*
 * Reads missions and user missions, joins them by id, and handles claims and grants on top of that
 * join. Each action's GenerateOutputAsync hands its dependencies to a free coroutine in the
 * unnamed namespace. Reads build on one another: the time-filtered user missions feed the pairing,
 * which feeds the collection filter and the claim. Lists are rebuilt along the way, but the user
 * mission objects in them stay shared with the cache, so a claim's local edit shows in later
 * reads. The grant actions delete the cache entry before reading again.
 */
#include "game/missions/core/logic/MissionActions.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "framework/core/api/ApiExceptions.h"

namespace VNT::Missions {

namespace {

using Orvex::Content::UserEntityReferenceAssignInput;
using Orvex::Content::UserEntityReferenceList;

// Missions by id; a repeated id fails, as the lookup the pairing stands on cannot hold it.
std::unordered_map<std::int64_t, MissionPtr> MissionsById(const MissionList& missions) {
  std::unordered_map<std::int64_t, MissionPtr> byId;
  // No list yields an empty map, so ContentOf then throws for the first user mission looked up.
  if (!missions) return byId;
  for (const auto& mission : *missions) {
    if (!mission) continue;
    if (!byId.emplace(mission->id, mission).second)
      throw Engine::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(mission->id));
  }
  return byId;
}

// Returns a reference into the map, so `byId` must outlive its use. The pointer is never null,
// because MissionsById skips null entries.
const MissionPtr& ContentOf(const std::unordered_map<std::int64_t, MissionPtr>& byId, std::int64_t baseId) {
  auto found = byId.find(baseId);
  if (found == byId.end())
    throw Engine::KeyNotFoundException("The given key '" + std::to_string(baseId) + "' was not present in the dictionary.");
  return found->second;
}

Engine::Task<MissionList> CopyMissions(std::shared_ptr<IMissionDataSource> dataSource) {
  MissionList missions = co_await dataSource->GetAllAsync();
  if (!missions) co_return nullptr;
  // Copies the vector, not the missions: a caller may reorder or trim its list without disturbing
  // the source's, yet edits to a mission are seen by everyone.
  co_return std::make_shared<std::vector<MissionPtr>>(*missions);
}

Engine::Task<MissionPtr> FindMission(std::shared_ptr<IMissionGetAllAction> getAll, std::int64_t id) {
  MissionList missions = co_await getAll->ProcessAsync();
  co_return Orvex::Content::FindFirstById(missions, id);
}

Engine::Task<UserMissionList> NotExpired(std::shared_ptr<IUserMissionDataSource> dataSource,
                                         std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  UserMissionList cached = co_await dataSource->GetAllAsync();
  // The time after the list arrived: a slow read must not keep a mission that ended meanwhile.
  const std::int64_t now = serverDateTime->GetCurrentTimestamp();
  if (!cached) co_return nullptr;
  // Filtering into a new vector leaves the cached list whole; erasing from it would alter what
  // other readers get.
  auto current = std::make_shared<std::vector<UserMissionPtr>>();
  for (const auto& userMission : *cached)
    if (userMission && userMission->IsNotExpired(now)) current->push_back(userMission);
  co_return current;
}

Engine::Task<UserMissionPtr> FindUserMission(std::shared_ptr<IUserMissionGetAllAction> getAll, std::int64_t id) {
  UserMissionList userMissions = co_await getAll->ProcessAsync();
  co_return Orvex::Content::FindFirstById(userMissions, id);
}

Engine::Task<UserMissionPairList> Pair(std::shared_ptr<IUserMissionGetAllAction> userMissionsAction,
                                       std::shared_ptr<IMissionGetAllAction> missionsAction) {
  auto userMissionsTask = userMissionsAction->ProcessAsync();
  auto missionsTask = missionsAction->ProcessAsync();
  auto both = co_await Engine::WhenAll(userMissionsTask, missionsTask);
  // The names refer to the parts of `both`, in the order the tasks were passed to WhenAll.
  auto& [userMissions, missions] = both;
  // Built before the check for user missions, so a duplicate mission id fails even when there is
  // nothing to pair.
  const auto byId = MissionsById(missions);
  if (!userMissions) co_return nullptr;
  auto pairs = std::make_shared<std::vector<UserMissionPair>>();
  pairs->reserve(userMissions->size());
  // Null entries are dropped, so both halves of every pair are non-null. ByCollectionType and
  // Claim dereference them unchecked on that ground.
  for (const auto& userMission : *userMissions)
    if (userMission) pairs->emplace_back(userMission, ContentOf(byId, userMission->baseId));
  co_return pairs;
}

Engine::Task<UserMissionList> ByCollectionType(std::shared_ptr<IUserMissionGetAllWithContentAction> withContent,
                                               std::shared_ptr<IMissionCollectionGetAllAction> collectionsAction,
                                               std::vector<std::int32_t> types) {
  UserMissionPairList pairs = co_await withContent->ProcessAsync();
  MissionCollectionList collections = co_await collectionsAction->ProcessAsync();
  // Ids of the collections whose group is among the types. For types {2}, with collection 10 in
  // group 2 and 11 in group 3, this holds {10}, and only user missions whose mission has
  // collectionId 10 are selected.
  std::vector<std::int64_t> kept;
  if (collections)
    for (const auto& collection : *collections)
      if (collection && std::find(types.begin(), types.end(), collection->collectionGroupId) != types.end())
        kept.push_back(collection->id);
  // No pairs gives no list, while pairs without a matching collection give an empty one; callers
  // can tell the two apart.
  if (!pairs) co_return nullptr;
  auto selected = std::make_shared<std::vector<UserMissionPtr>>();
  for (const auto& [userMission, mission] : *pairs)
    if (std::find(kept.begin(), kept.end(), mission->collectionId) != kept.end()) selected->push_back(userMission);
  co_return selected;
}

Engine::Task<UserMissionClaimOutput> Claim(std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> assign,
                                           std::shared_ptr<IUserMissionGetAllWithContentAction> withContent,
                                           std::shared_ptr<IUserMissionDataSource> dataSource,
                                           std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                           UserMissionClaimInput input) {
  // Re-binds the trackers before the claim (its handler publishes the loaded message).
  UserMissionPairList pairs = co_await withContent->ProcessAsync();
  // Points into the vector held by `pairs`; null means the id was not found.
  const UserMissionPair* claimed = nullptr;
  if (pairs) {
    auto found = std::find_if(pairs->begin(), pairs->end(),
                              [&input](const UserMissionPair& pair) { return pair.first->id == input.userMissionId; });
    if (found != pairs->end()) claimed = &*found;
  }
  // Mended: a mission the player does not hold now (unknown, expired, or no list at all) has nothing
  // to update locally, so it is not sent to the server either.
  if (!claimed) throw Orvex::Core::NotFoundException();
  // Copies both pointers, so the steps after the awaits do not depend on the list's storage
  // staying unchanged.
  UserMissionPair pair = *claimed;

  // The server goes first: if this throws, neither the local state nor the grants are touched.
  UserEntityReferenceList answer = co_await dataSource->ClaimAsync(input.userMissionId);
  auto granted = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  // No answer becomes an empty list, so the assign step and the output both get a non-null one.
  if (answer) *granted = *answer;

  const UserMissionPtr& userMission = pair.first;
  // Edits the object shared with the cache, since the claim does not drop the cached list. A
  // repeatable mission at progress 7 goes to 0 and keeps its claimedTimestamp; any other keeps the
  // 7 and gets the server time.
  if (pair.second->isRepeatable) userMission->progress = 0;  // counted and claimed again
  else userMission->claimedTimestamp = serverDateTime->GetCurrentTimestamp();

  Orvex::Content::UserEntityReferencesAssignInput grants{granted, input.franchiseId};
  // Runs after the local change because assigning a granted mission or collection deletes the
  // cached user missions and reads them again. The returned pair still holds the objects from
  // before such a reload.
  co_await assign->ProcessAsync(grants);
  co_return UserMissionClaimOutput{pair, granted};
}

Engine::Task<void> AssignMission(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<IUserMissionGetAllAction> userMissions,
                                 std::shared_ptr<Orvex::Core::IMessageBus> messageBus, UserEntityReferenceAssignInput input) {
  // Must come before the read, as the cached list may predate the grant and would not contain the
  // new mission.
  cache->Delete(UserMissionCachedDataSource::GetCacheKey());
  UserMissionList current = co_await userMissions->ProcessAsync();
  // Matches the reference's own id against user mission ids, unlike AssignCollection, which uses
  // the id of the referenced entity. The reread list is time-filtered, so a mission already
  // expired is not found and no message goes out.
  if (auto added = Orvex::Content::FindFirstById(current, input.reference->id)) {
    UserMissionAddedMessage message;
    message.mission = added;
    messageBus->Publish(message);
  }
}

Engine::Task<void> AssignCollection(std::shared_ptr<Orvex::Core::ICache> cache,
                                    std::shared_ptr<IUserMissionGetAllAction> userMissionsAction,
                                    std::shared_ptr<IMissionGetAllAction> missionsAction,
                                    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, UserEntityReferenceAssignInput input) {
  // Has to precede the start of the user missions task, not merely its await, or that task could
  // pick up the old list.
  cache->Delete(UserMissionCachedDataSource::GetCacheKey());
  auto missionsTask = missionsAction->ProcessAsync();
  auto userMissionsTask = userMissionsAction->ProcessAsync();
  auto both = co_await Engine::WhenAll(missionsTask, userMissionsTask);
  auto& [missions, userMissions] = both;
  const auto byId = MissionsById(missions);
  // A reference without an entity gives collection id 0, which is also the id sent in the message.
  const std::int64_t collectionId = input.reference->entity ? input.reference->entity->id : 0;
  auto selected = std::make_shared<std::vector<UserMissionPtr>>();
  if (userMissions)
    for (const auto& userMission : *userMissions)
      if (userMission && ContentOf(byId, userMission->baseId)->collectionId == collectionId) selected->push_back(userMission);
  UserMissionCollectionAddedMessage message;
  message.collectionId = collectionId;
  message.missions = selected;
  messageBus->Publish(message);
}

}  // namespace

// The shared pointers are passed by value here and in the forwarders below, so each coroutine
// keeps its dependencies alive without relying on the action object.
Engine::Task<MissionList> MissionGetAllAction::GenerateOutputAsync() { return CopyMissions(_dataSource); }

Engine::Task<MissionPtr> MissionGetByIdAction::GenerateOutputAsync(std::int64_t id) { return FindMission(_getAll, id); }

Engine::Task<UserMissionList> UserMissionGetAllAction::GenerateOutputAsync() { return NotExpired(_dataSource, _serverDateTime); }

Engine::Task<UserMissionPtr> UserMissionGetByIdAction::GenerateOutputAsync(std::int64_t id) {
  return FindUserMission(_getAll, id);
}

Engine::Task<UserMissionPairList> UserMissionGetAllWithContentAction::GenerateOutputAsync() {
  return Pair(_userMissions, _missions);
}

Engine::Task<UserMissionList> UserMissionGetAllByCollectionTypeAction::GenerateOutputAsync(std::vector<std::int32_t> types) {
  return ByCollectionType(_withContent, _collections, std::move(types));
}

Engine::Task<UserMissionClaimOutput> UserMissionClaimAction::GenerateOutputAsync(UserMissionClaimInput input) {
  return Claim(_assign, _withContent, _dataSource, _serverDateTime, input);
}

Engine::Task<void> UserMissionAssignFromUserEntityReferenceAction::GenerateOutputAsync(UserEntityReferenceAssignInput input) {
  return AssignMission(_cache, _userMissions, _messageBus, std::move(input));
}

Engine::Task<void> UserMissionCollectionAssignFromUserEntityReferenceAction::GenerateOutputAsync(
    UserEntityReferenceAssignInput input) {
  return AssignCollection(_cache, _userMissions, _missions, _messageBus, std::move(input));
}

}  // namespace VNT::Missions
