/*
 * Gets a league's franchise formats, and one franchise's format by running the list action and
 * picking from its answer.
 */
#include "game/leagues/logic/FranchiseFormatActions.h"

#include <vector>

namespace VNT::Leagues {

Engine::Task<FranchiseFormatList> FranchiseFormatGetAllInLeagueAction::GenerateOutputAsync(std::int64_t leagueId) {
  FranchiseFormatList formats = co_await _dataSource->GetAllAsync(leagueId);
  if (!formats) co_return nullptr;
  // Only the vector is new; the format records stay shared with the source's list.
  co_return std::make_shared<std::vector<FranchiseFormatPtr>>(*formats);
}

Engine::Task<FranchiseFormatPtr> FranchiseFormatGetAllInLeagueByFranchiseAction::GenerateOutputAsync(LeagueFranchiseInput input) {
  const auto [leagueId, franchiseId] = input;
  FranchiseFormatList formats = co_await _getAll->ProcessAsync(leagueId);
  co_return FranchiseFormatCollection::GetByFranchiseId(formats, franchiseId);
}

}  // namespace VNT::Leagues
