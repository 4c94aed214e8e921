#pragma once
// The league's server resources: the league, its schedule, a franchise's past results and the
// league's run timer. Each has an API source (the paths) and a cached source over it (the keys of
// LeagueCacheKeys.h, 365 days); the cached one is registered under the interface.
//
//   ILeagueDataSource
//     GetAsync(leagueId)              GET  "api/v1/leagues/{id}"             League/<id>
//     GetByFranchiseAsync(franchise)  GET  "api/v1/franchises/{id}/league"   League/Franchise/<id>; none: in no league
//     JoinAsync()                     POST "api/v1/leagues/join"             not cached
//     JoinByIdAsync(leagueId)         POST "api/v1/leagues/{id}/join"        not cached
//   ILeagueMatchDataSource
//     GetAllInLeagueAsync(leagueId)   GET  "api/v1/leagues/{id}/scheduledmatches"  League/<id>/LeagueMatch
//     CreateAsync(franchise, opponent) POST "api/v1/franchises/{id}/matches" {"opponentFranchiseId": n}
//                                     always asked; the match stored under LeagueMatch/<its id> only
//   ILeagueResultDataSource
//     GetAllAsync(franchiseId)        GET  "api/v1/franchises/{id}/leagueresults"  LeagueResult/<id>
//   ILeagueRunTimerDataSource
//     GetAsync(leagueId)              GET  "api/v1/leagues/{id}/run"          League/<id>/LeagueRunTimer
//
// GETs answered 404 give no value (nothing stored, asked again next time); the POSTs send no body
// unless shown and raise NotFoundException on 404. A cached read hands out the cached objects.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/leagues/data/League.h"
#include "game/leagues/data/LeagueMatch.h"
#include "game/leagues/data/LeagueResult.h"

namespace VNT::Leagues {

class ILeagueDataSource {
 public:
  virtual ~ILeagueDataSource() = default;
  virtual Engine::Task<LeaguePtr> GetAsync(std::int64_t leagueId) = 0;
  virtual Engine::Task<LeaguePtr> GetByFranchiseAsync(std::int64_t franchiseId) = 0;
  virtual Engine::Task<LeaguePtr> JoinAsync() = 0;
  virtual Engine::Task<LeaguePtr> JoinByIdAsync(std::int64_t leagueId) = 0;
};

class LeagueDataSource final : public Orvex::Core::BaseApiDataSource, public ILeagueDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<LeaguePtr> GetAsync(std::int64_t leagueId) override;
  Engine::Task<LeaguePtr> GetByFranchiseAsync(std::int64_t franchiseId) override;
  Engine::Task<LeaguePtr> JoinAsync() override;
  Engine::Task<LeaguePtr> JoinByIdAsync(std::int64_t leagueId) override;
};

class LeagueCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ILeagueDataSource>, public ILeagueDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<LeaguePtr> GetAsync(std::int64_t leagueId) override;
  Engine::Task<LeaguePtr> GetByFranchiseAsync(std::int64_t franchiseId) override;
  Engine::Task<LeaguePtr> JoinAsync() override { return _innerComponent->JoinAsync(); }
  Engine::Task<LeaguePtr> JoinByIdAsync(std::int64_t leagueId) override { return _innerComponent->JoinByIdAsync(leagueId); }
};

class ILeagueMatchDataSource {
 public:
  virtual ~ILeagueMatchDataSource() = default;
  virtual Engine::Task<LeagueMatchList> GetAllInLeagueAsync(std::int64_t leagueId) = 0;
  virtual Engine::Task<LeagueMatchPtr> CreateAsync(std::int64_t franchiseId, std::int64_t opponentFranchiseId) = 0;
};

class LeagueMatchDataSource final : public Orvex::Core::BaseApiDataSource, public ILeagueMatchDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<LeagueMatchList> GetAllInLeagueAsync(std::int64_t leagueId) override;
  Engine::Task<LeagueMatchPtr> CreateAsync(std::int64_t franchiseId, std::int64_t opponentFranchiseId) override;
};

class LeagueMatchCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ILeagueMatchDataSource>,
                                          public ILeagueMatchDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<LeagueMatchList> GetAllInLeagueAsync(std::int64_t leagueId) override;
  Engine::Task<LeagueMatchPtr> CreateAsync(std::int64_t franchiseId, std::int64_t opponentFranchiseId) override;
};

class ILeagueResultDataSource {
 public:
  virtual ~ILeagueResultDataSource() = default;
  virtual Engine::Task<LeagueResultList> GetAllAsync(std::int64_t franchiseId) = 0;
};

class LeagueResultDataSource final : public Orvex::Core::BaseApiDataSource, public ILeagueResultDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<LeagueResultList> GetAllAsync(std::int64_t franchiseId) override;
};

class LeagueResultCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ILeagueResultDataSource>,
                                           public ILeagueResultDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<LeagueResultList> GetAllAsync(std::int64_t franchiseId) override;
};

class ILeagueRunTimerDataSource {
 public:
  virtual ~ILeagueRunTimerDataSource() = default;
  virtual Engine::Task<LeagueRunTimerPtr> GetAsync(std::int64_t leagueId) = 0;
};

class LeagueRunTimerDataSource final : public Orvex::Core::BaseApiDataSource, public ILeagueRunTimerDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<LeagueRunTimerPtr> GetAsync(std::int64_t leagueId) override;
};

class LeagueRunTimerCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ILeagueRunTimerDataSource>,
                                             public ILeagueRunTimerDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<LeagueRunTimerPtr> GetAsync(std::int64_t leagueId) override;
};

}  // namespace VNT::Leagues
