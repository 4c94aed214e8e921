/*
 * Feeds the two season-end screens. One hands the current user and franchise straight to its view;
 * the other, after the rewards, awaits the league results and binds the first one.
 */
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"

#include "game/leagues/screens/presentation/LeagueResultPresenters.h"

namespace VNT::Leagues {

void LeagueWorldChampionPresenter::LoadData() {
  auto view = _view();
  if (!view) return;
  view->DidLoadData(_user->current(), _franchise->current());
}

Engine::Task<void> LeagueRewardClaimPresenter::OnRewardsLoaded(Progression::UserRewardsById) {
  // Keeps the presenter alive across the await, because both callbacks capture a plain this.
  auto keepAlive = Self();
  auto results = _leagueResultGetAllAction->ProcessAsync(OwnFranchiseId(*_franchise));
  co_await ExecuteAsync(
      results,
      [this](const LeagueResultList& list) {
        if (!list) {  // a missing list is a failed load
          CloseRewardClaimView();
          return;
        }
        auto view = _view();
        // The view can be gone by the time the results arrive.
        if (!view) return;
        // The newest result: the season that has just ended.
        auto result = list->empty() ? std::make_shared<LeagueResult>() : list->front();
        view->DidLoadData(_leagueResultViewModelMapper->MapSingle(result));
      },
      [this](std::exception_ptr) { CloseRewardClaimView(); });
}

}  // namespace VNT::Leagues
