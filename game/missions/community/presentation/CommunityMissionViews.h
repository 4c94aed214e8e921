#pragma once
// The community mission screen (its picture, texts, timers and the list of reward tiers, each cell
// as tall as the list) and the tile that shows the mission in small on another screen.
//
//   Cell size       h = the list's height, × `_notCurrentCellScale` unless the tier is highlighted;
//                   width h × `_cellAspectRatio`
//   Tap             only on the current reward while claimable and not claimed, with a first price:
//                   the cell's indicator on, onProductVirtualPurchase(product, price id, its
//                   currency id, the cell's rectangle); anything else starts nothing
//   Screen          loads its context's "id" (−1 without) when its view has loaded; purchases carry
//                   {"origin": the tapped cell's rectangle}; a failed claim reloads the list from its
//                   first index path without animation; taps while a claim runs start nothing
//   Tile            its context's "id": −1 (absent) hides it and loads nothing; its deep-link
//                   parameters are {"id": the shown mission's id}
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/missions/community/presentation/CommunityMissionBindings.h"
#include "game/missions/community/presentation/CommunityMissionPresenters.h"

namespace VNT::Missions::Community {

// The size of a tier's cell in a list `listHeight` high.
Engine::Vector2 CommunityMissionCellSize(float listHeight, const CommunityMissionProductViewModel* tier, float cellAspectRatio,
                                         float notCurrentCellScale) noexcept;
// The price a tap on the tier claims with, or none when the tap starts nothing.
std::optional<Orvex::Economy::ProductViewModel::PriceViewModel> ClaimPriceOf(const CommunityMissionProductViewModel* tier);

class CommunityMissionCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<CommunityMissionProductViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(CommunityMissionProductViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void EnableActivityIndicator();

  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _productBindableView;
  Engine::ComponentRef<CommunityMissionProductBindableView> _communityMissionProductBindableView;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
};

class CommunityMissionCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, CommunityMissionProductViewModelPtr> {
 public:
  float _cellAspectRatio = 0.9f;
  float _notCurrentCellScale = 0.9f;
  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, std::int64_t, Engine::RectTransform*> onProductVirtualPurchase;

  Engine::Vector2 GetSizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath);
  // The tap on a shown cell (after the base selection).
  void Select(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) { DidSelectItem(cell, indexPath); }

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override {
    return GetSizeForItemAtIndexPath(indexPath);
  }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

class CommunityMissionView : public Orvex::Presentation::BaseViewControllerView, public virtual ICommunityMissionView {
 public:
  void DidLoadData(CommunityMissionViewModelPtr viewModel) override;
  void DidFailToBuyProduct() override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void ToggleContent(bool isVisible);

  Engine::ComponentRef<CommunityMissionCollectionView> _communityMissionCollectionView;
  Engine::ComponentRef<CommunityMissionBindableView> _communityMissionBindableView;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _claimedProductBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _loaderCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _footerCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;

 protected:
  void Awake() override;
};

class CommunityMissionViewController
    : public Orvex::Presentation::ViewController<CommunityMissionView, ICommunityMissionView, ICommunityMissionPresenter> {
 public:
  void ViewDidLoad() override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  static Engine::Task<void> PurchaseOnceAsync(std::weak_ptr<CommunityMissionViewController> weak, Engine::Task<void> purchase);

  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, std::int64_t, Engine::RectTransform*>::Token _purchaseToken = 0;
  bool _listening = false;
  // A claim under way: further taps start no second one.
  bool _purchasing = false;
};

class CommunityMissionTileView : public Orvex::Presentation::TileViewControllerView, public virtual ICommunityMissionTileView {
 public:
  void DidLoadData(CommunityMissionViewModelPtr viewModel) override;
  void SetStyleByState(State state) override;
  void SetReward(Orvex::Economy::ProductViewModelPtr viewModel) override;
  void SetActive(bool isActive) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  Engine::ComponentRef<CommunityMissionBindableView> _bindableView;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _statusCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _timerCanvasGroup;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _productBindableView;

 protected:
  void Awake() override;

 private:
  CommunityMissionViewModelPtr _viewModel;
};

class CommunityMissionTileViewController
    : public Orvex::Presentation::TileViewController<CommunityMissionTileView, ICommunityMissionTileView, ICommunityMissionTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<CommunityMissionTileView, ICommunityMissionTileView, ICommunityMissionTilePresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Missions::Community

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Missions::Community::CommunityMissionProductViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Missions::Community::CommunityMissionProductViewModelPtr>;
extern template class OrvexCollectionView<std::int32_t, VNT::Missions::Community::CommunityMissionProductViewModelPtr>;
}  // namespace Orvex::CollectionView
