#pragma once
// The leaderboard screens: the list with its pinned own row, its rows and their data handlers and
// bindings, the overview tile, the plain tile and the overview modal.
//
// LeaderboardView: the own row's canvas group is off at wake (alpha 0, no input). DidLoadData hands
// the rows to the list (which ends its refreshing state) and shows the own row's group when there
// is an own entry (0.2 s in-out-sine after 0.1 s), else hides it (0.2 s); a present own entry
// configures the pinned cell (index path 0,0, no appear animation). The no-data and failure hooks
// change nothing.
//
// LeaderboardCollectionView: one section; rows take LeaderboardCollectionViewCell without appear
// animation, as wide as the layout's usable width and OrvexSettings::defaultCellHeight high. The
// own row is neither pressed, released nor selected; a click on another item row raises
// onLeaderboardEntrySelected with its row.
//
// LeaderboardCollectionViewCell::Configure: the styled cell's configure, the Highlighted style for
// the own row and Default for others, franchise, user and the row bound into the three bindable
// views, then onDataChanged with the row (the editor wires the data handlers to it).
//
// LeaderboardViewController: when the screen loads, LoadDataAsync with its tracked definition's id;
// each onRefresh of the list asks again (the next page). A selected row opens the comparison deep
// link (animated, not forced) with "franchiseId" (the current franchise), "otherFranchiseId" (the
// row's franchise) and "matchType" 2 (QuickGame), all 64-bit.
//
// LeaderboardOverviewTileView: DidLoadData writes the rank through `_rankLocalizedString` with the
// rank formatted "{0:N0}" and the score "{0:N0}", fades the content in and raises onDataChanged
// with the score; DidLoadNoData writes "-" twice and fades the content in.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/BaseCollectionViewScrollRefresh.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/leaderboards/presentation/LeaderboardPresenters.h"
#include "game/progression/leaderboards/presentation/LeaderboardViewModels.h"
#include "game/progression/presentation/leaderboards/LeaderboardDataHandler.h"
#include "game/ui/rating/RatingView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leaderboards {

// The match mode the comparison opens with (QuickGame).
inline constexpr std::int64_t kCompareMatchType = 2;

class LeaderboardEntryBindableView : public Orvex::Presentation::BaseBindableView<LeaderboardEntryViewModel> {};
class LeaderboardSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<LeaderboardEntryViewModel> {};
class LeaderboardTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<LeaderboardEntryViewModel> {};

// Ranks 1 to 3 only: the medal at rank − 1 of `_rankingSprites`; other ranks hide the image.
class LeaderboardRankSpriteBinding : public Orvex::Presentation::SpriteBinding<LeaderboardEntryViewModel> {
 public:
  std::vector<std::shared_ptr<Engine::Sprite>> _rankingSprites;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<LeaderboardEntryViewModel> model) override;
};
// Empty for ranks 1 to 3, else "{0:N0}" of the rank.
class LeaderboardRankTextBinding : public Orvex::Presentation::TextBinding<LeaderboardEntryViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<LeaderboardEntryViewModel> model) override;
};
// "{0:N0}" of the score.
class LeaderboardScoreTextBinding : public Orvex::Presentation::TextBinding<LeaderboardEntryViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<LeaderboardEntryViewModel> model) override;
};
// The score icon of the row's leaderboard definition.
class LeaderboardTypeSpriteBinding : public Orvex::Presentation::SpriteBinding<LeaderboardEntryViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<LeaderboardEntryViewModel> model) override;
};

class LeaderboardCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<LeaderboardEntryViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(LeaderboardEntryViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<LeaderboardEntryBindableView> _leaderboardEntryBindableView;
  Engine::Event<LeaderboardEntryViewModelPtr> onDataChanged;
};

// The score on the row's rating badge.
class LeaderboardCollectionViewCellRatingDataHandler : public Progression::LeaderboardDataHandler<LeaderboardEntryViewModelPtr> {
 public:
  void HandleOnDataChanged(LeaderboardEntryViewModelPtr data) override;
  Engine::ComponentRef<UI::RatingView> _ratingView;
};
// The row's tier definition (none allowed) into the tier view.
class LeaderboardCollectionViewCellTierDataHandler : public Progression::LeaderboardDataHandler<LeaderboardEntryViewModelPtr> {
 public:
  void HandleOnDataChanged(LeaderboardEntryViewModelPtr data) override;
  Engine::ComponentRef<Orvex::Content::TierDefinitionBindableView> _tierBindableView;
};

class LeaderboardCollectionView : public Orvex::CollectionView::BaseCollectionViewScrollRefresh<std::int32_t, LeaderboardEntryViewModelPtr> {
 public:
  using ScrollRefresh = Orvex::CollectionView::BaseCollectionViewScrollRefresh<std::int32_t, LeaderboardEntryViewModelPtr>;
  using ScrollRefresh::SetDataSource;
  Engine::Event<LeaderboardEntryViewModelPtr> onLeaderboardEntrySelected;

  void SetDataSource(const LeaderboardEntryViewModelList& entries);

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void WillSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidUnselectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  bool IsOwnRow(const Orvex::CollectionView::IndexPath& indexPath) const;
};

class LeaderboardView : public Orvex::Presentation::BaseViewControllerView, public virtual ILeaderboardView {
 public:
  void DidLoadData(const LeaderboardEntryViewModelList& entries, const LeaderboardEntryViewModelPtr& ownEntry) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<LeaderboardCollectionView> collectionView;
  Engine::ComponentRef<LeaderboardCollectionViewCell> leaderboardCollectionViewTierCell;
  Engine::ComponentRef<Engine::CanvasGroup> _ownEntryCanvasGroup;

 protected:
  void Awake() override;
};

class LeaderboardViewController : public Orvex::Presentation::ViewController<LeaderboardView, ILeaderboardView, ILeaderboardPresenter> {
 public:
  using Base = Orvex::Presentation::ViewController<LeaderboardView, ILeaderboardView, ILeaderboardPresenter>;
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleOnLeaderboardEntrySelected(const LeaderboardEntryViewModelPtr& entry);

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<LeaderboardDefinition> _trackedLeaderboardDefinition;
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _compareDeeplinkDefinition;

 private:
  void Load();
  std::shared_ptr<LeaderboardCollectionView> _list;
  Engine::Event<>::Token _refreshToken = 0;
  Engine::Event<LeaderboardEntryViewModelPtr>::Token _selectedToken = 0;
};

class LeaderboardOverviewTileView : public Orvex::Presentation::TileViewControllerView, public virtual ILeaderboardOverviewTileView {
 public:
  void DidLoadData(std::int64_t ownRank, double ownPoints) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _rankTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _pointsText;
  Engine::LocalizedString _rankLocalizedString;
  Engine::Event<double> onDataChanged;
};

class LeaderboardOverviewTileViewController
    : public Orvex::Presentation::TileViewController<LeaderboardOverviewTileView, ILeaderboardOverviewTileView, ILeaderboardOverviewTilePresenter> {
  using Base =
      Orvex::Presentation::TileViewController<LeaderboardOverviewTileView, ILeaderboardOverviewTileView, ILeaderboardOverviewTilePresenter>;

 public:
  void ViewDidLoad() override;
  std::shared_ptr<LeaderboardDefinition> _trackedLeaderboardDefinition;
};

class LeaderboardTileView : public Orvex::Presentation::TileViewControllerView, public virtual ILeaderboardTileView {
 public:
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
};
class LeaderboardTileViewController
    : public Orvex::Presentation::TileViewController<LeaderboardTileView, ILeaderboardTileView, ILeaderboardTilePresenter> {};

class LeaderboardOverviewView : public Orvex::Presentation::BaseViewControllerView {};
class LeaderboardOverviewViewController : public Orvex::Presentation::ModalViewController<LeaderboardOverviewView> {};

}  // namespace VNT::Leaderboards
