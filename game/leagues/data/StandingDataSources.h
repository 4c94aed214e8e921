#pragma once
// A league's table from the server:
//   IStandingDataSource.GetAllInLeagueAsync(leagueId)  GET "api/v1/leagues/{id}/standings"
// 404 gives no value. The cached source reads through League/<id>/Standing (365 days); an empty
// answer is not stored.
#include <cstdint>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/leagues/data/Standing.h"

namespace VNT::Leagues {

class IStandingDataSource {
 public:
  virtual ~IStandingDataSource() = default;
  virtual Engine::Task<StandingList> GetAllInLeagueAsync(std::int64_t leagueId) = 0;
};

class StandingDataSource final : public Orvex::Core::BaseApiDataSource, public IStandingDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<StandingList> GetAllInLeagueAsync(std::int64_t leagueId) override;
};

class StandingCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IStandingDataSource>,
                                       public IStandingDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<StandingList> GetAllInLeagueAsync(std::int64_t leagueId) override;
};

}  // namespace VNT::Leagues
