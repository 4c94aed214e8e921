/*
 * Loads the trackers from the API, with cached variants that call the API source only through the
 * loader they give to the cache helper.
 */
#include "game/progression/season-reset/data/SeasonResetTrackerDataSources.h"

#include "framework/core/api/ApiClient.h"

namespace VNT::SeasonReset {

Engine::Task<SeasonResetTrackerList> SeasonResetTrackerDataSource::GetAsync() {
  return _apiClient->GetAsync<SeasonResetTrackerList>("api/v1/user/seasontrackers");
}

Engine::Task<SeasonResetHistoryTrackerList> SeasonResetTrackerHistoryDataSource::GetAsync(std::int32_t seasonYear) {
  return _apiClient->GetAsync<SeasonResetHistoryTrackerList>("/api/v1/user/seasontrackers/history/" + std::to_string(seasonYear));
}

Engine::Task<SeasonResetTrackerList> SeasonResetTrackerCachedDataSource::GetAsync() {
  // The loader captures a copy of the inner source instead of this, so it needs nothing from the
  // cached object when it runs.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SeasonResetTrackerList>(
      GetCacheKey(), [inner] { return inner->GetAsync(); }, kLifetime);
}

Engine::Task<SeasonResetHistoryTrackerList> SeasonResetTrackerHistoryCachedDataSource::GetAsync(std::int32_t seasonYear) {
  auto inner = _innerComponent;
  // The year is captured by value and also forms the key, so one year's result can't answer for
  // another.
  return GetOrAddFromCacheAsync<SeasonResetHistoryTrackerList>(
      GetCacheKey(seasonYear), [inner, seasonYear] { return inner->GetAsync(seasonYear); }, kLifetime);
}

}  // namespace VNT::SeasonReset
