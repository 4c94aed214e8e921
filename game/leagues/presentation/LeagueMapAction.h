#pragma once
// The league preload group's handler: fills the session league `ILeague` once the group's members
// have cached the league. Runs the franchise's league (a cache hit after the preload); none leaves
// `ILeague` as it was. Otherwise the league's franchises, then `ILeague` set to the mapped league
// (its listeners are told now, while `franchiseCount` is still 0), then the number of franchises
// written into that same view model without a second notification. A failing action fails the
// handler and with it the group's run; `ILeague` is then not set.
#include <memory>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

class LeagueMapAction final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, ILeagueGetByFranchiseAction, IFranchiseGetAllInLeagueAction,
                                         ILeagueViewModelMapper, ILeague>;
  LeagueMapAction(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ILeagueGetByFranchiseAction> leagueGetByFranchise,
                  std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAllInLeague,
                  std::shared_ptr<ILeagueViewModelMapper> mapper, std::shared_ptr<ILeague> league)
      : _franchise(std::move(franchise)),
        _leagueGetByFranchise(std::move(leagueGetByFranchise)),
        _franchiseGetAllInLeague(std::move(franchiseGetAllInLeague)),
        _mapper(std::move(mapper)),
        _league(std::move(league)) {}

  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeagueGetByFranchiseAction> _leagueGetByFranchise;
  std::shared_ptr<IFranchiseGetAllInLeagueAction> _franchiseGetAllInLeague;
  std::shared_ptr<ILeagueViewModelMapper> _mapper;
  std::shared_ptr<ILeague> _league;
};

}  // namespace VNT::Leagues
