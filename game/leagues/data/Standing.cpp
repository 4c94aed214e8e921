/*
 * Searches a league's table by franchise: one lookup finds the franchise's own row, and the other
 * uses that row to collect its division.
 */
#include "game/leagues/data/Standing.h"

namespace VNT::Leagues {

StandingPtr StandingCollection::GetByFranchiseId(const std::vector<StandingPtr>& standings, std::int64_t franchiseId) {
  for (const auto& standing : standings)
    if (standing && standing->franchiseId == franchiseId) return standing;
  return nullptr;
}

StandingList StandingCollection::GetAllInDivisionByFranchiseId(const StandingList& standings, std::int64_t franchiseId) {
  if (!standings) return nullptr;
  auto division = std::make_shared<std::vector<StandingPtr>>();
  const StandingPtr own = GetByFranchiseId(*standings, franchiseId);
  if (!own) return division;
  // Both ids must match, as division numbers repeat in each conference: division 3 of conference 1
  // is not division 3 of conference 2.
  for (const auto& standing : *standings)
    if (standing && standing->conferenceId == own->conferenceId && standing->divisionId == own->divisionId)
      division->push_back(standing);
  return division;
}

}  // namespace VNT::Leagues
