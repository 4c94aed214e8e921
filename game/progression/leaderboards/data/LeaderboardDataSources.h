#pragma once
// The leaderboards' data sources, each an API source wrapped by a cached one on the shared cache:
//
//   IBaseLeaderboardDataSource  "api/v1/content/leaderboards?version=…", cached as "BaseLeaderboard"
//                               (365 days)
//   ILeaderboardDataSource      GetAllAsync: POST "api/v1/leaderboards/{id}/franchiseentries/filter"
//                               {"start", "limit"}, an answer cut to "limit" while it is decoded; GetAsync: GET
//                               "api/v1/leaderboards/{id}/franchiseentries?subjectId={franchise}"
//                               (404: no entry)
//
// The cached entry source keeps every entry of a leaderboard fetched within a minute under
// "LeaderboardEntry/{id}" (the lifetime renewed by each page fetch): a start of 1 answers that
// whole list without asking; any other start fetches the page, appends the entries not yet held
// and answers the held entries ranked up to start + limit. One franchise's entry lives under
// "LeaderboardEntry/{id}/Franchise/{franchise}" for a minute; no entry is not stored.
//
// Mended: an entry without its score line (equal to nothing) would be appended again by every page
// and has no rank to show; such entries are left out of the held list, logged.
//
// Server failures pass to the caller unchanged and change nothing held. Main thread.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/progression/leaderboards/data/LeaderboardModels.h"

namespace VNT::Leaderboards {

inline constexpr std::chrono::minutes kLeaderboardEntryLifetime{1};

// "LeaderboardEntry/{id}" and "LeaderboardEntry/{id}/Franchise/{franchise}".
std::string LeaderboardEntryListKey(std::int64_t leaderboardId);
std::string LeaderboardEntryFranchiseKey(std::int64_t leaderboardId, std::int64_t franchiseId);

class IBaseLeaderboardDataSource {
 public:
  virtual ~IBaseLeaderboardDataSource() = default;
  virtual Engine::Task<BaseLeaderboardList> GetAllAsync() = 0;
};

class ILeaderboardDataSource {
 public:
  virtual ~ILeaderboardDataSource() = default;
  virtual Engine::Task<LeaderboardEntryList> GetAllAsync(std::int64_t leaderboardId, std::int32_t startIndex, std::int32_t limit) = 0;
  virtual Engine::Task<LeaderboardEntryPtr> GetAsync(std::int64_t leaderboardId, std::int64_t entryId) = 0;
};

class BaseLeaderboardDataSource : public Orvex::Content::BaseVersionApiDataSource, public IBaseLeaderboardDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<BaseLeaderboardList> GetAllAsync() override;
};

class BaseLeaderboardCachedDataSource : public Orvex::Core::BaseCachedDataSource<IBaseLeaderboardDataSource>,
                                        public IBaseLeaderboardDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IBaseLeaderboardDataSource>::BaseCachedDataSource;
  static std::string GetByCacheKey() { return "BaseLeaderboard"; }
  Engine::Task<BaseLeaderboardList> GetAllAsync() override;
};

class LeaderboardDataSource : public Orvex::Core::BaseApiDataSource, public ILeaderboardDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<LeaderboardEntryList> GetAllAsync(std::int64_t leaderboardId, std::int32_t startIndex, std::int32_t limit) override;
  Engine::Task<LeaderboardEntryPtr> GetAsync(std::int64_t leaderboardId, std::int64_t entryId) override;
};

class LeaderboardCachedDataSource : public Orvex::Core::BaseCachedDataSource<ILeaderboardDataSource>, public ILeaderboardDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ILeaderboardDataSource>::BaseCachedDataSource;
  Engine::Task<LeaderboardEntryList> GetAllAsync(std::int64_t leaderboardId, std::int32_t startIndex, std::int32_t limit) override;
  Engine::Task<LeaderboardEntryPtr> GetAsync(std::int64_t leaderboardId, std::int64_t entryId) override;

 private:
  Engine::Task<LeaderboardEntryList> FetchPage(std::int64_t leaderboardId, std::int32_t startIndex, std::int32_t limit,
                                               LeaderboardEntryList cached);
};

}  // namespace VNT::Leaderboards
