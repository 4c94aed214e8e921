/*
 * Turns each league call into a server request and, for the reads, puts a cache in front of it. A
 * cached source builds a key and hands GetOrAddFromCacheAsync a lambda that asks the inner source;
 * the API source only builds the path and gives back the client's task. Creating a match goes the
 * other way round: the request comes first, and the match is stored once the answer is in.
 */
#include "game/leagues/data/LeagueDataSources.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/api/ApiClient.h"
#include "game/leagues/data/LeagueCacheKeys.h"

namespace VNT::Leagues {

namespace Keys = LeagueCacheKeys;

namespace {
// Path("api/v1/leagues/", 12, "/run") gives "api/v1/leagues/12/run". The number becomes a
// std::string first, which is what lets + join it to plain char pointers.
std::string Path(const char* prefix, std::int64_t id, const char* suffix) { return prefix + std::to_string(id) + suffix; }

// Both parameters are taken by value, so they live in the coroutine's frame: the cache stays alive
// while the answer is awaited, even if the data source that started the call is gone.
Engine::Task<LeagueMatchPtr> StoreCreated(std::shared_ptr<Orvex::Core::ICache> cache, Engine::Task<LeagueMatchPtr> request) {
  LeagueMatchPtr match = co_await request;
  // An empty answer has no id to make a key from; it is passed on to the caller and nothing is
  // stored.
  if (match) cache->AddOrUpdate(Keys::LeagueMatch(match->id), match, Keys::kLifetime);
  co_return match;
}
}  // namespace

// ---- league ---------------------------------------------------------------------------------------

Engine::Task<LeaguePtr> LeagueDataSource::GetAsync(std::int64_t leagueId) {
  return _apiClient->GetAsync<LeaguePtr>(Path("api/v1/leagues/", leagueId, ""));
}
Engine::Task<LeaguePtr> LeagueDataSource::GetByFranchiseAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<LeaguePtr>(Path("api/v1/franchises/", franchiseId, "/league"));
}
// No league id is sent, so the caller learns from the answer which league it joined.
Engine::Task<LeaguePtr> LeagueDataSource::JoinAsync() { return _apiClient->PostAsync<LeaguePtr>("api/v1/leagues/join"); }
Engine::Task<LeaguePtr> LeagueDataSource::JoinByIdAsync(std::int64_t leagueId) {
  return _apiClient->PostAsync<LeaguePtr>(Path("api/v1/leagues/", leagueId, "/join"));
}

Engine::Task<LeaguePtr> LeagueCachedDataSource::GetAsync(std::int64_t leagueId) {
  // The lambda captures this copy and not the source itself, so the fetch does not reach through
  // `this` whenever it runs.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<LeaguePtr>(Keys::League(leagueId), [inner, leagueId] { return inner->GetAsync(leagueId); },
                                           Keys::kLifetime);
}
Engine::Task<LeaguePtr> LeagueCachedDataSource::GetByFranchiseAsync(std::int64_t franchiseId) {
  auto inner = _innerComponent;
  // Franchise ids have their own branch: league 12 is under "League/12", the league of franchise
  // 12 under "League/Franchise/12". One league read both ways thus has two entries, and dropping
  // one leaves the other.
  return GetOrAddFromCacheAsync<LeaguePtr>(Keys::FranchiseLeague(franchiseId),
                                           [inner, franchiseId] { return inner->GetByFranchiseAsync(franchiseId); },
                                           Keys::kLifetime);
}

// ---- league matches -------------------------------------------------------------------------------

Engine::Task<LeagueMatchList> LeagueMatchDataSource::GetAllInLeagueAsync(std::int64_t leagueId) {
  return _apiClient->GetAsync<LeagueMatchList>(Path("api/v1/leagues/", leagueId, "/scheduledmatches"));
}
Engine::Task<LeagueMatchPtr> LeagueMatchDataSource::CreateAsync(std::int64_t franchiseId, std::int64_t opponentFranchiseId) {
  const nlohmann::ordered_json body{{"opponentFranchiseId", opponentFranchiseId}};
  return _apiClient->PostAsync<LeagueMatchPtr>(Path("api/v1/franchises/", franchiseId, "/matches"), &body);
}

Engine::Task<LeagueMatchList> LeagueMatchCachedDataSource::GetAllInLeagueAsync(std::int64_t leagueId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<LeagueMatchList>(Keys::OfLeague(leagueId, "LeagueMatch"),
                                                 [inner, leagueId] { return inner->GetAllInLeagueAsync(leagueId); },
                                                 Keys::kLifetime);
}
Engine::Task<LeagueMatchPtr> LeagueMatchCachedDataSource::CreateAsync(std::int64_t franchiseId, std::int64_t opponentFranchiseId) {
  // The league's schedule stays as it was: the new match is kept under its own id only.
  return StoreCreated(_cache, _innerComponent->CreateAsync(franchiseId, opponentFranchiseId));
}

// ---- results and run timer ------------------------------------------------------------------------

Engine::Task<LeagueResultList> LeagueResultDataSource::GetAllAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<LeagueResultList>(Path("api/v1/franchises/", franchiseId, "/leagueresults"));
}
Engine::Task<LeagueResultList> LeagueResultCachedDataSource::GetAllAsync(std::int64_t franchiseId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<LeagueResultList>(Keys::LeagueResult(franchiseId),
                                                  [inner, franchiseId] { return inner->GetAllAsync(franchiseId); },
                                                  Keys::kLifetime);
}

Engine::Task<LeagueRunTimerPtr> LeagueRunTimerDataSource::GetAsync(std::int64_t leagueId) {
  return _apiClient->GetAsync<LeagueRunTimerPtr>(Path("api/v1/leagues/", leagueId, "/run"));
}
Engine::Task<LeagueRunTimerPtr> LeagueRunTimerCachedDataSource::GetAsync(std::int64_t leagueId) {
  auto inner = _innerComponent;
  // Nothing here refreshes a hit: nextScheduleTimestamp stays as it was fetched for as long as the
  // entry is kept.
  return GetOrAddFromCacheAsync<LeagueRunTimerPtr>(Keys::OfLeague(leagueId, "LeagueRunTimer"),
                                                   [inner, leagueId] { return inner->GetAsync(leagueId); }, Keys::kLifetime);
}

}  // namespace VNT::Leagues
