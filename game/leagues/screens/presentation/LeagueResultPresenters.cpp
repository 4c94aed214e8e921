/*
 * Both loads request the results for the own franchise's id and hand them to ExecuteAsync with a
 * success and a failure callback. Each callback fetches the view afresh, since it may have been
 * unbound while the request ran.
 */
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"

namespace VNT::Leagues {

std::int64_t OwnFranchiseId(const Account::IFranchise& franchise) {
  const auto& current = franchise.current();
  return current ? current->id : 0;
}

Engine::Task<void> LeagueResultPresenter::LoadDataAsync() {
  // The callbacks capture a bare this, so the coroutine holds its own reference to the presenter
  // until the co_await has finished.
  auto keepAlive = Self();
  auto results = _leagueResultGetAllAction->ProcessAsync(OwnFranchiseId(*_franchise));
  co_await ExecuteAsync(
      results,
      [this](const LeagueResultList& list) {
        auto view = _view();
        if (!view) return;
        if (!list || list->empty()) {
          view->DidLoadNoData();
          return;
        }
        view->DidLoadData(_mapper->MapMany(*list));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

Engine::Task<void> LeagueResultTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  auto results = _leagueResultGetAllAction->ProcessAsync(OwnFranchiseId(*_franchise));
  co_await ExecuteAsync(
      results,
      [this](const LeagueResultList& list) {
        auto view = _view();
        if (!view) return;
        if (!list || list->empty()) {
          view->DidLoadData(0, 0, 0);
          return;
        }
        // Ranks 1, 8 and 20 give 1, 2 and 3: a rank of 1 counts as a play-off result too, and the
        // total is the list's size whatever the ranks.
        std::int32_t champions = 0, playoffs = 0;
        for (const auto& result : *list) {
          if (!result) continue;
          if (result->rank == 1) ++champions;
          if (result->rank < 15) ++playoffs;
        }
        view->DidLoadData(champions, playoffs, static_cast<std::int32_t>(list->size()));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidLoadData(0, 0, 0);
      });
}

}  // namespace VNT::Leagues
