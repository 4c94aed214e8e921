#pragma once
// The friend duels' data sources: the server forms over IApiClient and the cached forms the
// container hands out.
//
//   DuelMatchDataSource
//     GetByIdAsync(f, type, side, duel)      GET  "/api/v1/duels/{duel}" (written with a leading "/",
//                                                 kept; franchise, type and side are not sent)
//     GetAllForSideAsync(f, type, side, n)   GET  "api/v1/franchises/{f}/duels/recent?duelType={type}&side={side}&limit={n}"
//   DuelMatchStatisticsDataSource
//     GetAllAsync(f, type, opponents)        POST "api/v1/franchises/{f}/duels/statistics/filter"
//                                                 {"OpponentFranchiseIds": [...], "DuelType": type}
//
// The GETs answer none on 404; other failures are the client's status policy, passed up unchanged.
//
// Cached forms, over the one shared cache:
//
//   key                                        value                      lifetime
//   "Franchise/{f}/DuelMatch/{Type}/{Side}"    the side's duels           365 days for Home, 5 min otherwise
//   "DuelMatchStatistics/{type number}"        duel records of the type   only ever updated here, never created
//
// A side's list answers whole once it holds `limit` duels (even more than `limit`); otherwise the
// server's answer comes first, then the cached duels it did not hold, each id once. A duel by id is
// answered from the side's list, else fetched and put at its front. Records: see
// DuelMatchStatisticsCachedDataSource. Main thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/modes/data/DuelRecords.h"
#include "game/modes/data/Match.h"

namespace VNT::Modes {

class IDuelMatchDataSource {
 public:
  virtual ~IDuelMatchDataSource() = default;
  // None for a duel the server does not know.
  virtual Engine::Task<DuelMatchPtr> GetByIdAsync(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side,
                                                  std::int64_t duelId) = 0;
  virtual Engine::Task<DuelMatchList> GetAllForSideAsync(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side,
                                                         std::int32_t limit) = 0;
};

class IDuelMatchStatisticsDataSource {
 public:
  virtual ~IDuelMatchStatisticsDataSource() = default;
  virtual Engine::Task<DuelMatchStatisticsList> GetAllAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                            std::vector<std::int64_t> franchiseIds) = 0;
};

// "Friendly", "Away", … (a number without a member is written as its number).
std::string DuelTypeName(DuelMatch::Type type);
std::string DuelSideName(DuelMatch::Side side);

class DuelMatchDataSource final : public Orvex::Core::BaseApiDataSource, public IDuelMatchDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<DuelMatchPtr> GetByIdAsync(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side,
                                          std::int64_t duelId) override;
  Engine::Task<DuelMatchList> GetAllForSideAsync(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side,
                                                 std::int32_t limit) override;
};

class DuelMatchStatisticsDataSource final : public Orvex::Core::BaseApiDataSource, public IDuelMatchStatisticsDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<DuelMatchStatisticsList> GetAllAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                    std::vector<std::int64_t> franchiseIds) override;
};

class DuelMatchCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IDuelMatchDataSource>, public IDuelMatchDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IDuelMatchDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side);
  // Home duels are kept a year; every other side only briefly.
  static std::chrono::microseconds GetExpirationDurationForSide(DuelMatch::Side side);

  Engine::Task<DuelMatchPtr> GetByIdAsync(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side,
                                          std::int64_t duelId) override;
  Engine::Task<DuelMatchList> GetAllForSideAsync(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side,
                                                 std::int32_t limit) override;
};

// Reads the records entry of the type (or nothing), asks the server only for the requested
// opponents (each once) without a listed record, and answers the listed records followed by the
// fetched ones, each once; the merged list is written back with Update, so an absent entry stays
// absent and then exactly the requested opponents' records are answered. When nothing is missing
// the entry is answered as it is, other opponents' records included.
class DuelMatchStatisticsCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IDuelMatchStatisticsDataSource>,
                                                  public IDuelMatchStatisticsDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IDuelMatchStatisticsDataSource>::BaseCachedDataSource;
  // No franchise in the key: one entry per type, whoever asks.
  static std::string GetCacheKey(DuelMatch::Type duelType);

  Engine::Task<DuelMatchStatisticsList> GetAllAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                    std::vector<std::int64_t> franchiseIds) override;
};

}  // namespace VNT::Modes
