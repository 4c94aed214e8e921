/*
 * Fetches the mission lists from the API and puts a read-through cache in front of each. The API
 * sources build the requests, and the cached ones run their inner source when the cache has no
 * entry. Content missions also pass through a marking step before they reach the cache, so a
 * cached list already carries its group flags.
 */
#include "game/missions/core/data/MissionDataSources.h"

#include "framework/content/core/VersionDataSource.h"

namespace VNT::Missions {

void MarkGroupMissions(const MissionList& missions) {
  if (!missions) return;
  for (const auto& member : *missions) {
    if (!member || member->groupMissionId <= 0) continue;
    // Changes the shared mission object in place. With missions 1 and 2 both naming 3, mission 3
    // is flagged twice, which is harmless because the flag is only ever set.
    if (auto group = Orvex::Content::FindFirstById(missions, member->groupMissionId)) group->isGroup = true;
  }
}

Engine::Task<MissionList> MissionDataSource::GetAllAsync() {
  return Load(ExecuteAsync<MissionList>("api/v3/content/missions"));
}

// Static, with the request passed by value, so the coroutine never touches the data source after
// it suspends.
Engine::Task<MissionList> MissionDataSource::Load(Engine::Task<MissionList> request) {
  MissionList missions = co_await request;
  MarkGroupMissions(missions);
  co_return missions;
}

Engine::Task<MissionCollectionList> MissionCollectionDataSource::GetAllAsync() {
  return ExecuteAsync<MissionCollectionList>("api/v3/content/missioncollections");
}

Engine::Task<UserMissionList> UserMissionDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserMissionList>("api/v2/user/missions", false);
}

Engine::Task<Orvex::Content::UserEntityReferenceList> UserMissionDataSource::ClaimAsync(std::int64_t missionId) {
  return _apiClient->PutAsync<Orvex::Content::UserEntityReferenceList>("api/v2/user/missions/" + std::to_string(missionId) +
                                                                       "/claim");
}

Engine::Task<MissionList> IMissionCachedDataSource::GetAllAsync() {
  // The lambda captures this copy rather than `this`, so a fetch that runs later does not read the
  // wrapper's members.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<MissionList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                             Orvex::Content::kContentLifetime);
}

Engine::Task<MissionCollectionList> IMissionCollectionCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<MissionCollectionList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                       Orvex::Content::kContentLifetime);
}

Engine::Task<UserMissionList> UserMissionCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  // A list may be served for five minutes, so a mission can expire while cached;
  // UserMissionGetAllAction filters by time on each run for that reason.
  return GetOrAddFromCacheAsync<UserMissionList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kLifetime);
}

Engine::Task<Orvex::Content::UserEntityReferenceList> UserMissionCachedDataSource::ClaimAsync(std::int64_t missionId) {
  return _innerComponent->ClaimAsync(missionId);
}

}  // namespace VNT::Missions
