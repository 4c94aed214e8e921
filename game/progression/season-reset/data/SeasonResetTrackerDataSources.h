#pragma once
// The trackers' data sources: an API source per resource, each wrapped by a cached one that reads
// through the shared cache.
//
//   ISeasonResetTrackerDataSource         GET "api/v1/user/seasontrackers", cached as
//                                         "SeasonResetTracker" for 5 seconds
//   ISeasonResetHistoryTrackerDataSource  GET "/api/v1/user/seasontrackers/history/{year}" (the
//                                         leading slash is the server's path as given), cached as
//                                         "SeasonResetHistoryTracker_{year}" for 365 days
//
// Nothing is caught: a failure passes to the caller and nothing is stored; an empty array is a
// result like any other and is kept. Two overlapping loads of one key both reach the server.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/progression/season-reset/data/SeasonResetTrackerModels.h"

namespace VNT::SeasonReset {

class ISeasonResetTrackerDataSource {
 public:
  virtual ~ISeasonResetTrackerDataSource() = default;
  virtual Engine::Task<SeasonResetTrackerList> GetAsync() = 0;
};

class ISeasonResetHistoryTrackerDataSource {
 public:
  virtual ~ISeasonResetHistoryTrackerDataSource() = default;
  virtual Engine::Task<SeasonResetHistoryTrackerList> GetAsync(std::int32_t seasonYear) = 0;
};

class SeasonResetTrackerDataSource : public Orvex::Core::BaseApiDataSource, public ISeasonResetTrackerDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SeasonResetTrackerList> GetAsync() override;
};

class SeasonResetTrackerHistoryDataSource : public Orvex::Core::BaseApiDataSource, public ISeasonResetHistoryTrackerDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SeasonResetHistoryTrackerList> GetAsync(std::int32_t seasonYear) override;
};

class SeasonResetTrackerCachedDataSource : public Orvex::Core::BaseCachedDataSource<ISeasonResetTrackerDataSource>,
                                           public ISeasonResetTrackerDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ISeasonResetTrackerDataSource>::BaseCachedDataSource;
  static constexpr std::chrono::seconds kLifetime{5};
  static std::string GetCacheKey() { return "SeasonResetTracker"; }
  Engine::Task<SeasonResetTrackerList> GetAsync() override;
};

class SeasonResetTrackerHistoryCachedDataSource
    : public Orvex::Core::BaseCachedDataSource<ISeasonResetHistoryTrackerDataSource>,
      public ISeasonResetHistoryTrackerDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ISeasonResetHistoryTrackerDataSource>::BaseCachedDataSource;
  static constexpr std::chrono::hours kLifetime{365 * 24};
  static std::string GetCacheKey(std::int32_t seasonYear) { return "SeasonResetHistoryTracker_" + std::to_string(seasonYear); }
  Engine::Task<SeasonResetHistoryTrackerList> GetAsync(std::int32_t seasonYear) override;
};

}  // namespace VNT::SeasonReset
