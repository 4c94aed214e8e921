#pragma once
// Joining a league; each action's work is one call of ILeagueDataSource.
//   ILeagueJoinAction       a league the server places the franchise in (matchmaking)
//   ILeagueJoinByIdAction   the league of that id (an inviter's)
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/leagues/data/LeagueDataSources.h"

namespace VNT::Leagues {

class ILeagueJoinAction : public virtual Orvex::Actions::IScriptableActionOutput<LeaguePtr> {};
class ILeagueJoinByIdAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, LeaguePtr> {};

class LeagueJoinAction final : public Orvex::Actions::ScriptableActionOutput<LeaguePtr>, public ILeagueJoinAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILeagueDataSource>;
  explicit LeagueJoinAction(std::shared_ptr<ILeagueDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<LeaguePtr> GenerateOutputAsync() override { return _dataSource->JoinAsync(); }

 private:
  std::shared_ptr<ILeagueDataSource> _dataSource;
};

class LeagueJoinByIdAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, LeaguePtr>,
                                   public ILeagueJoinByIdAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILeagueDataSource>;
  explicit LeagueJoinByIdAction(std::shared_ptr<ILeagueDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<LeaguePtr> GenerateOutputAsync(std::int64_t leagueId) override { return _dataSource->JoinByIdAsync(leagueId); }

 private:
  std::shared_ptr<ILeagueDataSource> _dataSource;
};

}  // namespace VNT::Leagues
