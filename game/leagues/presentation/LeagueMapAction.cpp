/*
 * Resolves the current franchise to its league and publishes that league, mapped to a view model,
 * as the session's league.
 */
#include "game/leagues/presentation/LeagueMapAction.h"

namespace VNT::Leagues {

Engine::Task<void> LeagueMapAction::HandleAsync() {
  const auto& franchise = _franchise->current();
  // No current franchise still asks, with id 0.
  const std::int64_t franchiseId = franchise ? franchise->id : 0;
  LeaguePtr league = co_await _leagueGetByFranchise->ProcessAsync(franchiseId);
  if (!league) co_return;
  const std::int64_t leagueId = league->id;
  Account::FranchiseList franchises = co_await _franchiseGetAllInLeague->ProcessAsync(leagueId);
  LeagueViewModelPtr model = _mapper->MapSingle(league);
  _league->SetCurrent(model);
  // A null list counts as 0.
  model->franchiseCount = franchises ? static_cast<std::int32_t>(franchises->size()) : 0;
}

}  // namespace VNT::Leagues
