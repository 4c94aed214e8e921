#pragma once
// The leagues' actions other modules run. Least forms: the franchise's league (answers no league,
// sends nothing) and the league preload group run with a league id. Contracts only: a franchise's
// format entry and standing in a league (none when the server has no entry).
#include <cstdint>
#include <tuple>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionGroup.h"
#include "game/leagues/data/League.h"
#include "game/leagues/data/LeagueStandings.h"

namespace VNT::Leagues {

class ILeagueGetByFranchiseAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, LeaguePtr> {};

class LeagueGetByFranchiseAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, LeaguePtr>,
                                         public ILeagueGetByFranchiseAction {
 protected:
  Engine::Task<LeaguePtr> GenerateOutputAsync(std::int64_t franchiseId) override;
};

class ILeaguePreloadGroup : public virtual Orvex::Actions::IScriptableActionGroupInputVoid<std::int64_t> {};
class LeaguePreloadGroupAction final : public Orvex::Actions::ScriptableActionGroupInputVoid<std::int64_t>,
                                       public ILeaguePreloadGroup {};

// (league id, franchise id).
using LeagueFranchiseInput = std::tuple<std::int64_t, std::int64_t>;

class IFranchiseFormatGetAllInLeagueByFranchiseAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr> {};
class IStandingGetAllInLeagueByFranchiseAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<LeagueFranchiseInput, StandingPtr> {};

}  // namespace VNT::Leagues
