/*
 * Shows the tile as busy on wake, starts the load once the view has loaded, and reveals the
 * content when the counts come in.
 */
#include "game/leagues/screens/presentation/LeagueResultTileView.h"

#include <string>

namespace VNT::Leagues {

void LeagueResultTileView::Awake() {
  TileViewControllerView::Awake();
  if (_indicator) _indicator->SetEnabled(true);
}

void LeagueResultTileView::DidLoadData(std::int32_t worldChampionshipCount, std::int32_t playoffsCount,
                                       std::int32_t totalCount) {
  if (_worldChampionshipCountTextView) _worldChampionshipCountTextView->SetText(std::to_string(worldChampionshipCount));
  if (_playoffsCountTextView) _playoffsCountTextView->SetText(std::to_string(playoffsCount));
  if (_totalCountTextView) _totalCountTextView->SetText(std::to_string(totalCount));
  // Reached with zeros after a failed load too, so the tile doesn't stay busy.
  if (_indicator) _indicator->SetDisabled(true);
  FadeInContent(true);
}

void LeagueResultTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Not awaited: ViewDidLoad returns without the counts, which arrive later through DidLoadData.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Leagues
