/*
 * Reads the formats of a league and lets a franchise leave it, with a caching layer over the API
 * calls. Reads go through the cache under a key per league. A leave goes to the server first and
 * touches the cache only after the answer.
 */
#include "game/leagues/data/FranchiseFormatDataSources.h"

#include "framework/core/api/ApiClient.h"
#include "game/leagues/data/LeagueCacheKeys.h"

namespace VNT::Leagues {

Engine::Task<FranchiseFormatList> FranchiseFormatDataSource::GetAllAsync(std::int64_t leagueId) {
  return _apiClient->GetAsync<FranchiseFormatList>("api/v1/leagues/" + std::to_string(leagueId) + "/format");
}

// The ids are unnamed because the request does not use them. The caching layer needs them to build
// its keys.
Engine::Task<FranchiseFormatPtr> FranchiseFormatDataSource::LeaveAsync(std::int64_t, std::int64_t) {
  return _apiClient->PutAsync<FranchiseFormatPtr>("api/v1/leagues/leave");
}

std::string FranchiseFormatCachedDataSource::GetCacheKeyByLeague(std::int64_t leagueId) {
  return LeagueCacheKeys::OfLeague(leagueId, "FranchiseFormat");
}
std::string FranchiseFormatCachedDataSource::GetCacheKeyForLeagueByFranchise(std::int64_t franchiseId) {
  return LeagueCacheKeys::FranchiseLeague(franchiseId);
}

Engine::Task<FranchiseFormatList> FranchiseFormatCachedDataSource::GetAllAsync(std::int64_t leagueId) {
  // The lambda captures the inner source itself, so the fetch does not go through this object.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<FranchiseFormatList>(GetCacheKeyByLeague(leagueId),
                                                     [inner, leagueId] { return inner->GetAllAsync(leagueId); },
                                                     LeagueCacheKeys::kLifetime);
}

Engine::Task<FranchiseFormatPtr> FranchiseFormatCachedDataSource::LeaveAsync(std::int64_t leagueId, std::int64_t franchiseId) {
  return LeaveThenForgetAsync(leagueId, franchiseId);
}

Engine::Task<FranchiseFormatPtr> FranchiseFormatCachedDataSource::LeaveThenForgetAsync(std::int64_t leagueId,
                                                                                      std::int64_t franchiseId) {
  // A failed call throws here, so the lines below never run and the cache stays as it was. This
  // object is used again after the wait and must outlive the task.
  FranchiseFormatPtr left = co_await _innerComponent->LeaveAsync(leagueId, franchiseId);
  // The list is put back with Update: an absent list stays absent and a present one keeps its expiry.
  if (left) RemoveFromCollectionInCache<FranchiseFormatPtr>(GetCacheKeyByLeague(leagueId), left);
  // Outside the check on purpose: an empty answer also drops the key. For franchise 41 that is
  // League/Franchise/41.
  RemoveFromCache(GetCacheKeyForLeagueByFranchise(franchiseId));
  co_return left;
}

}  // namespace VNT::Leagues
