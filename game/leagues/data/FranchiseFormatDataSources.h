#pragma once
// The formats of a league's franchises, and leaving the league.
//
//   IFranchiseFormatDataSource
//     GetAllAsync(leagueId)              GET "api/v1/leagues/{id}/format"   League/<id>/FranchiseFormat
//     LeaveAsync(leagueId, franchiseId)  PUT "api/v1/leagues/leave", no body (neither id is sent)
//
// The GET answered 404 gives none; the PUT raises NotFoundException on 404. A leave answered with a
// format removes that format (same id and franchise) from the cached list, kept only while the key
// lives and with its expiry unchanged; whatever the answer, League/Franchise/<franchise id> is
// dropped, so the next read of the franchise's league asks the server. A failed leave changes
// nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/leagues/data/FranchiseFormat.h"

namespace VNT::Leagues {

class IFranchiseFormatDataSource {
 public:
  virtual ~IFranchiseFormatDataSource() = default;
  virtual Engine::Task<FranchiseFormatList> GetAllAsync(std::int64_t leagueId) = 0;
  virtual Engine::Task<FranchiseFormatPtr> LeaveAsync(std::int64_t leagueId, std::int64_t franchiseId) = 0;
};

class FranchiseFormatDataSource final : public Orvex::Core::BaseApiDataSource, public IFranchiseFormatDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<FranchiseFormatList> GetAllAsync(std::int64_t leagueId) override;
  Engine::Task<FranchiseFormatPtr> LeaveAsync(std::int64_t leagueId, std::int64_t franchiseId) override;
};

class FranchiseFormatCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IFranchiseFormatDataSource>,
                                              public IFranchiseFormatDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<FranchiseFormatList> GetAllAsync(std::int64_t leagueId) override;
  Engine::Task<FranchiseFormatPtr> LeaveAsync(std::int64_t leagueId, std::int64_t franchiseId) override;

  // "League/<league id>/FranchiseFormat": other modules read a league's formats straight from the cache.
  static std::string GetCacheKeyByLeague(std::int64_t leagueId);
  // "League/Franchise/<franchise id>": the cached league of a franchise.
  static std::string GetCacheKeyForLeagueByFranchise(std::int64_t franchiseId);

 private:
  Engine::Task<FranchiseFormatPtr> LeaveThenForgetAsync(std::int64_t leagueId, std::int64_t franchiseId);
};

}  // namespace VNT::Leagues
