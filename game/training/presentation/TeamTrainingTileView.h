#pragma once
// The view of the tile that opens team training. It has nothing of its own: its style states,
// title, task-notification badge and deep link come from the editor and the tile base. Main thread.
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "game/training/presentation/ITeamTrainingTileView.h"

namespace VNT::Training {

class TeamTrainingTileView : public Orvex::Presentation::TileViewControllerView, public ITeamTrainingTileView {
 public:
  void DidLoadNoData() override { TileViewControllerView::DidLoadNoData(); }
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
};

}  // namespace VNT::Training
