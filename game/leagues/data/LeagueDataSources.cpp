#include "game/leagues/data/LeagueDataSources.h"

#include <string>

#include "framework/core/api/ApiClient.h"

namespace VNT::Leagues {

Engine::Task<LeaguePtr> LeagueDataSource::JoinAsync() { return _apiClient->PostAsync<LeaguePtr>("api/v1/leagues/join"); }

Engine::Task<LeaguePtr> LeagueDataSource::JoinByIdAsync(std::int64_t leagueId) {
  return _apiClient->PostAsync<LeaguePtr>("api/v1/leagues/" + std::to_string(leagueId) + "/join");
}

}  // namespace VNT::Leagues
