#pragma once
// The standings list's table: all standings in sections by the filter, the own row centred.
//
//   SetDataSource(models)  ordered by conference (descending), division, seed (stable), kept, then
//                          regrouped with the current filter (Division until the player picks)
//   SetupDataSource(f)     All: one section 0 (sorting 0); Conference: by conference id in order
//                          of appearance (sorting 1); Division: by division key (division id, + 4
//                          in conference 2; sorting 2); another value keeps the sections and aims
//                          at (0, 0). Reloads at once, centred on the own row. The own standing
//                          must be among the models (InvalidOperationException otherwise).
//   StandingDropdown       when it starts: the editor entries in the one section "standing", row 0
//                          shown (no value change), root alpha 1; a choice raises the entry's index
//   StandingListView       DidLoadData hands the rows to the table; no data / failure: empty state;
//                          a dropdown value becomes the table's filter
//   StandingListViewController  loads after the view loads; a tapped row opens the comparison
//   cells                  every section has a header (its title by the filter, its sort buttons
//                          showing the section's sorting and sorting it); rows 96 high, headers 70,
//                          both as wide as the inset content; the own row styled Highlighted, the
//                          others Default; header rows and the own row take no selection, a click
//                          on another row raises onFranchiseSelected with its franchise.
//   StandingTileView       the own standing, franchise and rank in its division
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/controls/BaseDropdown.h"
#include "framework/collection-view/controls/SortDescriptorView.h"
#include "framework/collection-view/controls/SortableHeaderViewBase.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/collection-view/views/BaseSortableDictionaryCollectionView.h"
#include "game/leagues/presentation/StandingPresenters.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leagues {

class StandingCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<StandingViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(StandingViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<StandingBindableView> _standingBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
};

// The sortable column buttons of a section header.
class StandingSortDescriptorView final : public Orvex::CollectionView::SortDescriptorView<StandingViewModelPtr> {};
class StandingSortableHeaderView final : public Orvex::CollectionView::SortableHeaderViewBase<StandingViewModelPtr> {};

// A section's header row: its title by the filter (a division or conference name by the section
// key, the league's title for All; another filter leaves the title as it was) and its sort buttons.
class StandingCollectionViewHeaderCell : public Orvex::CollectionView::BaseCollectionViewCell<std::int32_t> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(std::int32_t key, StandingFilter filter, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear);

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<DivisionNameCollection> _divisionNameCollection;
  std::shared_ptr<ConferenceNameCollection> _conferenceNameCollection;
  Engine::LocalizedString _leagueLocalizedString;
  std::vector<Engine::ComponentRef<Orvex::UI::LocalizeStringEvent>> _headerNameTextComponents;
  Engine::ComponentRef<StandingSortableHeaderView> standingSortableHeader;
};

class StandingCollectionView : public Orvex::CollectionView::BaseSortableDictionaryCollectionView<std::int32_t, StandingViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseSortableDictionaryCollectionView<std::int32_t, StandingViewModelPtr>;
  using Base::SetDataSource;

  void SetDataSource(ItemListPtr dataSource) override;
  // Before the first table only the filter is kept (there is no own row to aim at yet).
  void SetStandingFilter(StandingFilter filter) {
    if (_hasData) SetupDataSource(filter);
    else _filter = filter;
  }
  void SetupDataSource(StandingFilter filter);

  StandingFilter filter() const noexcept { return _filter; }

  Engine::Event<std::int64_t> onFranchiseSelected;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  bool SectionHasHeader(std::int32_t) override { return true; }
  void WillSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidUnselectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

  std::vector<StandingViewModelPtr> _models;
  StandingFilter _filter = StandingFilter::Division;
  bool _hasData = false;

 private:
  bool TakesSelection(const Orvex::CollectionView::IndexPath& indexPath) const;
};

struct StandingDropdownData {
  Engine::LocalizedString _localizedString;
  std::shared_ptr<Engine::Sprite> sprite;
  std::int64_t index = 0;  // the StandingFilter it selects
  std::string dropdownTile() const { return _localizedString.GetLocalizedString(); }
};

class StandingDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell> {
 public:
  static constexpr const char* kSection = "standing";

  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<StandingDropdownData> _standingDropDownData;

 protected:
  void Start() override;
};

class StandingListView : public Orvex::Presentation::BaseViewControllerView, public virtual IStandingListView {
 public:
  void DidLoadData(std::vector<StandingViewModelPtr> models) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void HandleDropDownOnValueChanged(std::int64_t value);

  StandingCollectionView* collectionView() const { return _collectionView.get(); }
  StandingDropdown* dropdown() const { return _dropdown.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<StandingDropdown> _dropdown;
  Engine::ComponentRef<StandingCollectionView> _collectionView;
};

class StandingListViewController final
    : public Orvex::Presentation::ViewController<StandingListView, IStandingListView, IStandingListPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleFranchiseSelected(std::int64_t franchiseId);

 private:
  std::shared_ptr<StandingCollectionView> _table;
  std::shared_ptr<StandingDropdown> _filters;
  Engine::Event<std::int64_t>::Token _selectToken = 0;
  Engine::Event<std::int64_t>::Token _filterToken = 0;
};

// The dashboard tile: the own standing, its franchise and its rank in the division ("rank" text
// with the rank as argument 0). Loads after it loads; tapping follows the tile's deep link.
class StandingTileView : public Orvex::Presentation::TileViewControllerView, public virtual IStandingTileView {
 public:
  void DidLoadData(StandingViewModelPtr model, std::int32_t rank) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _rankTextView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<StandingBindableView> _standingBindableView;
  Engine::LocalizedString _rankLocalization;
};

class StandingTileViewController final
    : public Orvex::Presentation::TileViewController<StandingTileView, IStandingTileView, IStandingTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<StandingTileView, IStandingTileView, IStandingTilePresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Leagues

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
extern template class BaseSortableDictionaryCollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
}  // namespace Orvex::CollectionView
