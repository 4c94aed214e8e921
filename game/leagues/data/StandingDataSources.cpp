/*
 * Gets a league's standings by HTTP request, with a cached source of the same interface that calls
 * the source it wraps when its entry is missing.
 */
#include "game/leagues/data/StandingDataSources.h"

#include <string>

#include "framework/core/api/ApiClient.h"
#include "game/leagues/data/LeagueCacheKeys.h"

namespace VNT::Leagues {

Engine::Task<StandingList> StandingDataSource::GetAllInLeagueAsync(std::int64_t leagueId) {
  return _apiClient->GetAsync<StandingList>("api/v1/leagues/" + std::to_string(leagueId) + "/standings");
}

Engine::Task<StandingList> StandingCachedDataSource::GetAllInLeagueAsync(std::int64_t leagueId) {
  // The lambda keeps its own handle to the wrapped source, so it does not depend on `this`.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<StandingList>(LeagueCacheKeys::OfLeague(leagueId, "Standing"),
                                              [inner, leagueId] { return inner->GetAllInLeagueAsync(leagueId); },
                                              LeagueCacheKeys::kLifetime);
}

}  // namespace VNT::Leagues
