#pragma once
// The league reads the shell asks for: a franchise's format entry and standing in a league, and its
// league match of a week. Contracts only; none when the server has no entry.
#include <cstdint>
#include <tuple>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "game/leagues/data/LeagueStandings.h"
#include "game/modes/logic/MatchActions.h"

namespace VNT::Leagues {

// (league id, franchise id).
using LeagueFranchiseInput = std::tuple<std::int64_t, std::int64_t>;

class IFranchiseFormatGetAllInLeagueByFranchiseAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr> {};
class IStandingGetAllInLeagueByFranchiseAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<LeagueFranchiseInput, StandingPtr> {};

class IMatchInteractor {
 public:
  virtual ~IMatchInteractor() = default;
  // The franchise's league match of `week` with its participants; `match` none when there is none.
  virtual Engine::Task<Modes::MatchWithParticipants> GetMatchWithParticipantsAsync(std::int64_t leagueId,
                                                                                   std::int64_t franchiseId,
                                                                                   std::int32_t week) = 0;
};

}  // namespace VNT::Leagues
