#pragma once
// The book's index: one entry per group and the index page that fills its entries; and the book's
// tile in the main menu.
//
// ScrapbookIndexPageCellView::Configure(group or none, jump): binds the group and its completion
// reward (none without a group or reward); without a group it stops there, keeping its earlier
// jump, group and style. Otherwise it keeps both and styles itself Selected (complete), else
// Highlighted (claimable), else Default; its button's tap (attached exactly once) jumps to
// (Collection, the group id cut to 32 bits).
//
// ScrapbookIndexPagePoolAbleView::Configure(page, start, jump): the page number (the base), then
// entry i gets the page's group start + i, or none past the page's groups.
//
// ScrapbookTileViewController: a remote-content tile that loads its presenter whenever its content
// turns out available or unavailable; ScrapbookTileView shows the claimable style (Highlighted)
// when a book reward waits, else Default. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/progression/collection-book/presentation/ScrapbookPoolAbleView.h"
#include "game/progression/collection-book/presentation/ScrapbookPresenter.h"
#include "startup/screens/RemoteContentTileViewController.h"

namespace VNT::Progression {

class ScrapbookIndexPageCellView : public Orvex::UI::UIView {
 public:
  void Configure(ScrapbookViewModelPtr model, JumpAction onClick);
  void LinkToSection();
  const ScrapbookViewModelPtr& viewModel() const noexcept { return _viewModel; }

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  Engine::ComponentRef<ScrapbookBindableView> _scrapbookBindableView;
  Engine::ComponentRef<Orvex::UI::UIButton> _linkToSectionButton;
  JumpAction _onClickAction;
  ScrapbookViewModelPtr _viewModel;

 protected:
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _linkToken = 0;
  bool _linked = false;
};

class ScrapbookIndexPagePoolAbleView : public BaseScrapbookPoolAblePageView {
 public:
  void Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick) override;

  std::vector<std::shared_ptr<ScrapbookIndexPageCellView>> _scrapbookBindableViews;
};

class ScrapbookTileView : public Orvex::Presentation::TileViewControllerView, public IScrapbookTileView {
 public:
  void DidLoadData(bool hasUnclaimedRewards) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
};

class ScrapbookTileViewController
    : public Startup::RemoteContentTileViewController<ScrapbookTileView, IScrapbookTileView, IScrapbookTilePresenter> {
 protected:
  void OnRemoteContentAvailable() override;
  void OnRemoteContentUnavailable() override;
};

}  // namespace VNT::Progression
