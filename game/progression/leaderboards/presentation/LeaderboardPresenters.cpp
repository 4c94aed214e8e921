/*
 * Turns leaderboard entries into what the screen and the tile show. Each load starts its requests
 * through the actions and hands callbacks to ExecuteAsync. The callbacks ask for the view again
 * when they run and skip it if there is none.
 */
#include "game/progression/leaderboards/presentation/LeaderboardPresenters.h"

#include <algorithm>
#include <functional>

namespace VNT::Leaderboards {

namespace {

std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& current = franchise ? franchise->current() : nullptr;
  return current ? current->id : 0;
}

}  // namespace

// The next start changes in the success callback alone, so loading again after a failure or an
// empty page asks from the same position.
Engine::Task<void> LeaderboardPresenter::LoadDataAsync(std::int64_t id) {
  const std::int64_t franchiseId = CurrentFranchiseId(_franchise);
  const GetLeaderboardInput pageInput{id, _currentIndex, VNTLeaderboardsConstants::limit};
  const GetLeaderboardEntryInput ownInput{id, franchiseId};
  auto page = _getLeaderboard->ProcessAsync(pageInput);
  auto own = _getEntry->ProcessAsync(ownInput);
  std::function<void(const LeaderboardEntryList&, const LeaderboardEntryPtr&)> onLoaded =
      [this, id](const LeaderboardEntryList& entries, const LeaderboardEntryPtr& ownEntry) {
        if (!entries || entries->empty()) {
          if (auto view = _view()) view->DidLoadNoData();
          return;
        }
        LeaderboardEntryViewModelList rows = _mapper->MapMany(entries, id);
        LeaderboardEntryViewModelPtr ownRow = ownEntry ? _mapper->MapSingle(ownEntry, id) : nullptr;
        // The answer holds the whole list so far, so its size gives the next start: 20 rows lead
        // to 21, 40 rows to 41. Adding the size to the old start would skip entries.
        _currentIndex = static_cast<std::int32_t>(rows.size()) + 1;
        // The source answers in the order of fetching, so the rows need sorting. Rows with equal
        // rank keep that order.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const LeaderboardEntryViewModelPtr& a, const LeaderboardEntryViewModelPtr& b) { return a->rank < b->rank; });
        if (auto view = _view()) view->DidLoadData(rows, ownRow);
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(page, own, onLoaded, onFailed);
}

Engine::Task<void> LeaderboardOverviewTilePresenter::LoadDataAsync(std::int64_t leaderboardId) {
  // Kept before the request starts, so a tier points message during the load asks for the same
  // leaderboard.
  _trackedLeaderboardId = leaderboardId;
  const GetLeaderboardEntryInput input{leaderboardId, CurrentFranchiseId(_franchise)};
  auto own = _getEntry->ProcessAsync(input);
  std::function<void(const LeaderboardEntryPtr&)> onLoaded = [this](const LeaderboardEntryPtr& entry) {
    auto view = _view();
    if (!view) return;
    // An entry without a score line has no rank or score to show, so it counts as missing.
    if (!entry || !entry->entry) {
      view->DidLoadNoData();
      return;
    }
    view->DidLoadData(entry->entry->rank, entry->entry->score);
  };
  // A failure shows like a missing entry.
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidLoadNoData();
  };
  co_await ExecuteAsync(own, onLoaded, onFailed);
}

void LeaderboardOverviewTilePresenter::OnMessage(const Progression::TierPointsChangedMessage&) {
  LoadDataAsync(_trackedLeaderboardId).Forget();
}

}  // namespace VNT::Leaderboards
