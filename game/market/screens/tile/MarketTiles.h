#pragma once
// The market's tiles and its grid screen.
//
// MarketStatusTileView / Controller  the controller loads once when its view has loaded (after the
//   tile base's step); each load fades the content in (0.2 s, in-out sine) and shows the sellable
//   count as {0}, the active listings as {0}/{1} with the maximum, the expired and sold counts.
// MarketListTileView / Controller  the same load step; the statistics bind the jittered players-on-
//   market label (drawn afresh each load); the showcase cards bind the player views in order.
//   Mended: only as many cards as there are player views are bound (more cards than views wrote
//   past the views). A tap opens the tile's deep link with {"filter": a new filter with the price
//   criterion available}.
// MarketGridViewController  a grid screen with no code of its own.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "game/market/presentation/MarketBindings.h"
#include "game/market/presentation/MarketTilePresenters.h"
#include "game/players/presentation/PlayerBindableView.h"

namespace VNT::Market {

class MarketStatusTileView : public Orvex::Presentation::TileViewControllerView, public IMarketStatusTileView {
 public:
  void DidLoadData(std::int32_t sellableCount, std::int32_t marketCount, std::int32_t expiredCount, std::int32_t soldCount,
                   std::int32_t maxPlayersOnMarketCount) override;
  void DidLoadNoData() override {}

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _sellablesCountTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _marketCountTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _expiredCountTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _soldCountTextView;
};

class MarketStatusTileViewController
    : public Orvex::Presentation::TileViewController<MarketStatusTileView, IMarketStatusTileView, IMarketStatusTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<MarketStatusTileView, IMarketStatusTileView, IMarketStatusTilePresenter>;

 public:
  void ViewDidLoad() override;
};

class MarketListTileView : public Orvex::Presentation::TileViewControllerView, public IMarketListTileView {
 public:
  void DidLoadData(MarketStatisticsViewModelPtr model) override;
  void DidLoadPlayers(std::vector<Players::PlayerViewModelPtr> players) override;
  void DidLoadNoData() override {}
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<MarketStatisticsBindableView> _marketStatisticsBindable;
  std::vector<Engine::ComponentRef<Players::PlayerBindableView>> _playerBindableViews;
};

class MarketListTileViewController
    : public Orvex::Presentation::TileViewController<MarketListTileView, IMarketListTileView, IMarketListTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<MarketListTileView, IMarketListTileView, IMarketListTilePresenter>;

 public:
  void ViewDidLoad() override;
};

class MarketGridViewController : public Orvex::Presentation::GridViewController {};

}  // namespace VNT::Market
