#pragma once
// The league server source, least form: joining. Both POSTs send no body and raise
// NotFoundException on 404 (no franchise, an unknown league); the cache is neither read nor
// written, so the source is registered without a cached wrapper until a cached read comes.
//   JoinAsync()              POST "api/v1/leagues/join"       the league the server placed the franchise in
//   JoinByIdAsync(leagueId)  POST "api/v1/leagues/{id}/join"  the league joined
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "game/leagues/data/League.h"

namespace Orvex::Core {
class IApiClient;
}

namespace VNT::Leagues {

class ILeagueDataSource {
 public:
  virtual ~ILeagueDataSource() = default;
  virtual Engine::Task<LeaguePtr> JoinAsync() = 0;
  virtual Engine::Task<LeaguePtr> JoinByIdAsync(std::int64_t leagueId) = 0;
};

class LeagueDataSource final : public ILeagueDataSource {
 public:
  explicit LeagueDataSource(std::shared_ptr<Orvex::Core::IApiClient> apiClient) : _apiClient(std::move(apiClient)) {}
  Engine::Task<LeaguePtr> JoinAsync() override;
  Engine::Task<LeaguePtr> JoinByIdAsync(std::int64_t leagueId) override;

 private:
  std::shared_ptr<Orvex::Core::IApiClient> _apiClient;
};

}  // namespace VNT::Leagues
