#pragma once
// The standings' actions.
//   IStandingGetAllAction (league id)   the source's list copied into a new list (the same
//                                       standing objects), none when the source had none
//   IStandingGetAllInLeagueByFranchiseAction ((league id, franchise id), declared with the
//                                       league actions)  runs IStandingGetAllAction through its
//                                       whole pipeline, then the franchise's first standing
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/leagues/data/StandingDataSources.h"
#include "game/leagues/logic/LeagueActions.h"

namespace VNT::Leagues {

class IStandingGetAllAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, StandingList> {};

class StandingGetAllAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, StandingList>,
                                   public IStandingGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IStandingDataSource>;
  explicit StandingGetAllAction(std::shared_ptr<IStandingDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<StandingList> GenerateOutputAsync(std::int64_t leagueId) override;

 private:
  std::shared_ptr<IStandingDataSource> _dataSource;
};

class StandingGetAllInLeagueByFranchiseAction final
    : public Orvex::Actions::ScriptableActionInputOutput<LeagueFranchiseInput, StandingPtr>,
      public IStandingGetAllInLeagueByFranchiseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IStandingGetAllAction>;
  explicit StandingGetAllInLeagueByFranchiseAction(std::shared_ptr<IStandingGetAllAction> getAll) : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<StandingPtr> GenerateOutputAsync(LeagueFranchiseInput input) override;

 private:
  std::shared_ptr<IStandingGetAllAction> _getAll;
};

}  // namespace VNT::Leagues
