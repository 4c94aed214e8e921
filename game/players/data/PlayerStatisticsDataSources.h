#pragma once
// An owned card's statistics in a league: GET "api/v1/leagues/{league}/players/{card}/statistics"
// (404: none), cached under "League/{league}/UserPlayer/{card}/PlayerStatistics" for 365 days. Nothing
// drops the key by name, so a card's statistics in a league are fetched once per run; an absent
// answer is not stored and is asked for again.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/players/data/PlayerStatistics.h"

namespace VNT::Players {

class IPlayerStatisticsDataSource {
 public:
  virtual ~IPlayerStatisticsDataSource() = default;
  virtual Engine::Task<PlayerStatisticsPtr> GetAsync(std::int64_t leagueId, std::int64_t playerId) = 0;
};

class PlayerStatisticsDataSource final : public Orvex::Core::BaseApiDataSource, public IPlayerStatisticsDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<PlayerStatisticsPtr> GetAsync(std::int64_t leagueId, std::int64_t playerId) override;
};

class PlayerStatisticsCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IPlayerStatisticsDataSource>,
                                               public IPlayerStatisticsDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IPlayerStatisticsDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(std::int64_t leagueId, std::int64_t playerId);
  Engine::Task<PlayerStatisticsPtr> GetAsync(std::int64_t leagueId, std::int64_t playerId) override;
};

}  // namespace VNT::Players
