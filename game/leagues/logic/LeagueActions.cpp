#include "game/leagues/logic/LeagueActions.h"

namespace VNT::Leagues {

Engine::Task<LeaguePtr> LeagueGetByFranchiseAction::GenerateOutputAsync(std::int64_t) {
  return Engine::Task<LeaguePtr>::FromResult(LeaguePtr{});
}

}  // namespace VNT::Leagues
