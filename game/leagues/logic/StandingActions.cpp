/*
 * Serves a league's standings as a list and as one franchise's entry, the second built on the
 * first.
 */
#include "game/leagues/logic/StandingActions.h"

#include <vector>

namespace VNT::Leagues {

Engine::Task<StandingList> StandingGetAllAction::GenerateOutputAsync(std::int64_t leagueId) {
  StandingList standings = co_await _dataSource->GetAllInLeagueAsync(leagueId);
  if (!standings) co_return nullptr;
  // A fresh vector lets callers reorder or trim their list without touching the source's; changes
  // to a standing itself are still shared.
  co_return std::make_shared<std::vector<StandingPtr>>(*standings);
}

Engine::Task<StandingPtr> StandingGetAllInLeagueByFranchiseAction::GenerateOutputAsync(LeagueFranchiseInput input) {
  const auto [leagueId, franchiseId] = input;
  StandingList standings = co_await _getAll->ProcessAsync(leagueId);
  co_return StandingCollection::GetByFranchiseId(standings, franchiseId);
}

}  // namespace VNT::Leagues
