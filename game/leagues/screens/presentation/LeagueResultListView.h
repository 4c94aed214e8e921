#pragma once
// The league results list: a modal screen with one row per past league result of the own
// franchise, newest first (the presenter's order), in one section.
//
//   LeagueResultCollectionView  no press animation on cells; item rows LeagueResultCollectionViewCell
//                               (the base's background and appear animation, then the row's
//                               bindable view bound to its result); header rows, if a section
//                               asks for one, the empty LeagueResultCollectionViewHeaderCell;
//                               width = the layout's inset width, height 96 for items
//                               (OrvexSettings::defaultCellHeight), 70 for others
//   LeagueResultListView        DidLoadData sets the list as the collection view's one section;
//                               no data or a failed load shows the collection view's empty state
//   LeagueResultListViewController  LoadDataAsync after the base load
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "game/leagues/screens/presentation/LeagueResultBindings.h"
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"

namespace VNT::Leagues {

class LeagueResultCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<LeagueResultViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(LeagueResultViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<LeagueResultBindableView> _bindableView;
};

class LeagueResultCollectionViewHeaderCell : public Orvex::CollectionView::BaseCollectionViewCell<std::int32_t> {};

class LeagueResultCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, LeagueResultViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, LeagueResultViewModelPtr>;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};

class LeagueResultListView : public Orvex::Presentation::BaseViewControllerView, public ILeagueResultListView {
 public:
  void DidLoadData(std::vector<LeagueResultViewModelPtr> leagueResults) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<LeagueResultCollectionView> collectionView;
};

class LeagueResultListViewController
    : public Orvex::Presentation::ModalViewController<LeagueResultListView, ILeagueResultListView, ILeagueResultPresenter> {
  using Base = Orvex::Presentation::ModalViewController<LeagueResultListView, ILeagueResultListView, ILeagueResultPresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Leagues

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Leagues::LeagueResultViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Leagues::LeagueResultViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Leagues::LeagueResultViewModelPtr>;
}  // namespace Orvex::CollectionView
