/*
 * Loads the roster's players and shows how many of them are not fit. The controller starts the
 * first load and the presenter repeats it when owned players change; both end in the view's
 * DidLoadData, which counts and writes the text.
 */
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"

#include <utility>

namespace VNT::Training {

Players::PlayerPreFilter RosterPlayersOnly() {
  return [](const Players::UserPlayer& owned, const Players::Player&) { return owned.location == Players::UserPlayer::Location::Roster; };
}

Engine::Task<void> PlayerTrainingReplenishmentTilePresenter::DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) {
  if (auto view = _view()) view->DidLoadData(std::move(players));
  return Engine::CompletedTask();
}

// The changed players passed in are ignored: the count covers the whole roster, so it is all
// loaded again.
void PlayerTrainingReplenishmentTilePresenter::UpdatePlayers(const Players::UserPlayerList&) { LoadDataAsync(-1, RosterPlayersOnly(), nullptr).Forget(); }

void PlayerTrainingReplenishmentTileView::Awake() {
  TileViewControllerView::Awake();
  if (auto* status = _statusTextView.get()) status->SetText(std::string());
}

void PlayerTrainingReplenishmentTileView::DidLoadData(std::vector<Players::UserPlayerViewModelPtr> players) {
  std::int64_t unfit = 0;
  // Null entries are skipped, and without a calculator nobody counts as unfit, so the text shows
  // 0.
  for (const auto& player : players)
    if (player && _fitnessCalculator && !_fitnessCalculator->CalculateIsFit(player->fitnessReplenishedTimestamp)) ++unfit;
  if (auto* status = _statusTextView.get()) status->SetText(_tilePlayerCountTitleLocalizedString.GetLocalizedString({Engine::FormatArg(unfit)}));
}

void PlayerTrainingReplenishmentTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync(-1, RosterPlayersOnly(), nullptr).Forget();
}

}  // namespace VNT::Training
