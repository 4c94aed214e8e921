/*
 * Fetches a card's league statistics from the server and puts a cache in front of that read, with
 * one cache entry for each pair of league and card.
 */
#include "game/players/data/PlayerStatisticsDataSources.h"

#include "game/players/data/PlayerDataSources.h"

namespace VNT::Players {

Engine::Task<PlayerStatisticsPtr> PlayerStatisticsDataSource::GetAsync(std::int64_t leagueId, std::int64_t playerId) {
  return _apiClient->GetAsync<PlayerStatisticsPtr>("api/v1/leagues/" + std::to_string(leagueId) + "/players/" +
                                                   std::to_string(playerId) + "/statistics");
}

// Both ids are part of the key, so one card's totals in two leagues stay apart: league 7 and card
// 42 give "League/7/UserPlayer/42/PlayerStatistics".
std::string PlayerStatisticsCachedDataSource::GetCacheKey(std::int64_t leagueId, std::int64_t playerId) {
  return "League/" + std::to_string(leagueId) + "/UserPlayer/" + std::to_string(playerId) + "/PlayerStatistics";
}

Engine::Task<PlayerStatisticsPtr> PlayerStatisticsCachedDataSource::GetAsync(std::int64_t leagueId, std::int64_t playerId) {
  // The lambda holds its own copy of the pointer and does not reach through this object.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<PlayerStatisticsPtr>(
      GetCacheKey(leagueId, playerId), [inner, leagueId, playerId] { return inner->GetAsync(leagueId, playerId); },
      kPlayersCacheLifetime);
}

}  // namespace VNT::Players
