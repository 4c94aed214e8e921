/*
 * Fetches the community mission list from the server, with a cached source that wraps the plain
 * one and hands it to the cache as the way to load a list.
 */
#include "game/missions/community/data/CommunityMissionDataSources.h"

#include <chrono>

namespace VNT::Missions::Community {

namespace {
constexpr std::chrono::hours kLifetime{365 * 24};
}

Engine::Task<CommunityMissionList> CommunityMissionDataSource::GetAllAsync() {
  return _apiClient->GetAsync<CommunityMissionList>("api/v1/content/missions/community");
}

Engine::Task<CommunityMissionList> CommunityMissionCachedDataSource::GetAllAsync() {
  // The lambda holds its own copy of the inner source, so it does not reach through this object
  // when it runs.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<CommunityMissionList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kLifetime);
}

}  // namespace VNT::Missions::Community
