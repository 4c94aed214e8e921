#pragma once
// The dashboard tile of the own franchise's past leagues: world championships won, play-off
// appearances and leagues played. Busy from its wake until the counts arrive; then the counts as
// plain integers, the indicator hidden and the content faded in. Tapping follows the tile's deep
// link (the tile base). Main thread.
#include <cstdint>
#include <memory>

#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"

namespace VNT::Leagues {

class LeagueResultTileView : public Orvex::Presentation::TileViewControllerView, public ILeagueResultTileView {
 public:
  void Awake() override;
  void DidLoadData(std::int32_t worldChampionshipCount, std::int32_t playoffsCount, std::int32_t totalCount) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  std::shared_ptr<Orvex::UI::UITextView> _worldChampionshipCountTextView;
  std::shared_ptr<Orvex::UI::UITextView> _playoffsCountTextView;
  std::shared_ptr<Orvex::UI::UITextView> _totalCountTextView;
  std::shared_ptr<Orvex::UI::UIActivityIndicator> _indicator;
};

class LeagueResultTileViewController
    : public Orvex::Presentation::TileViewController<LeagueResultTileView, ILeagueResultTileView, ILeagueResultTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<LeagueResultTileView, ILeagueResultTileView, ILeagueResultTilePresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Leagues
