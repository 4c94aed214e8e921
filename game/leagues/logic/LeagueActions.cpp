#include "game/leagues/logic/LeagueActions.h"

namespace VNT::Leagues {

Engine::Task<LeaguePtr> LeagueGetByFranchiseAction::GenerateOutputAsync(std::int64_t) {
  return Engine::Task<LeaguePtr>::FromResult(LeaguePtr{});
}

Engine::Task<Modes::MatchWithParticipants> MatchInteractor::GetMatchWithParticipantsAsync(std::int64_t, std::int64_t,
                                                                                          std::int32_t) {
  return Engine::Task<Modes::MatchWithParticipants>::FromResult(Modes::MatchWithParticipants{});
}

}  // namespace VNT::Leagues
