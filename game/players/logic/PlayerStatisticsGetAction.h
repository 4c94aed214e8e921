#pragma once
// An owned card's statistics in a league, through the cached statistics source; none when the server
// has none. No validators, no handlers.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/data/PlayerStatisticsDataSources.h"

namespace VNT::Players {

struct PlayerStatisticsGetInput {
  std::int64_t leagueId = 0;
  std::int64_t playerId = 0;  // the owned card
};

class IPlayerStatisticsGetAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<PlayerStatisticsGetInput, PlayerStatisticsPtr> {};
class PlayerStatisticsGetAction final
    : public Orvex::Actions::ScriptableActionInputOutput<PlayerStatisticsGetInput, PlayerStatisticsPtr>,
      public IPlayerStatisticsGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerStatisticsDataSource>;
  explicit PlayerStatisticsGetAction(std::shared_ptr<IPlayerStatisticsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<PlayerStatisticsPtr> GenerateOutputAsync(PlayerStatisticsGetInput input) override {
    return _dataSource->GetAsync(input.leagueId, input.playerId);
  }

 private:
  std::shared_ptr<IPlayerStatisticsDataSource> _dataSource;
};

}  // namespace VNT::Players
