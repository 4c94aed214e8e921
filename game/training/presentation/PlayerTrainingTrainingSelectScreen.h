#pragma once
// The training select screen: the context player's card and one cell per training type (the cell
// binds the whole model, its training and its player). Choosing a cell closes both selection
// screens through the presenter and then, when the context holds one, calls the completion with
// the context's player and the chosen type's id. Main thread.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/training/presentation/PlayerTrainingCenterCollectionView.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"

namespace VNT::Training {

class PlayerTrainingTrainingSelectCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<PlayerTrainingTrainingSelectViewModelPtr> {
 public:
  void Configure(PlayerTrainingTrainingSelectViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerTrainingTrainingSelectBindableView> playerTrainingTrainingSelectBindableView;
  Engine::ComponentRef<PlayerTrainingBindableView> playerTrainingBindableView;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
};

class PlayerTrainingTrainingSelectCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, PlayerTrainingTrainingSelectViewModelPtr> {
 public:
  Engine::Event<PlayerTrainingTrainingSelectViewModelPtr> onTrainingSelected;

  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 protected:
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

class PlayerTrainingTrainingSelectView : public Orvex::Presentation::BaseViewControllerView, public IPlayerTrainingTrainingSelectView {
 public:
  void DidLoadData(const std::vector<PlayerTrainingTrainingSelectViewModelPtr>& models) override;
  void SetPlayer(const Players::UserPlayerViewModelPtr& player);

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerTrainingTrainingSelectCollectionView> collectionView;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
};

class PlayerTrainingTrainingSelectViewController
    : public Players::PlayerModalViewController<PlayerTrainingTrainingSelectView, IPlayerTrainingTrainingSelectView,
                                                IPlayerTrainingTrainingSelectPresenter> {
 public:
  void ViewDidLoad() override;
  void HandleOnTrainingSelected(const PlayerTrainingTrainingSelectViewModelPtr& model);

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Players::UserPlayerViewModelPtr ContextPlayer() const;

  Engine::Event<PlayerTrainingTrainingSelectViewModelPtr>::Token _selectToken = 0;
  PlayerTrainingTrainingSelectCollectionView* _subscribed = nullptr;
};

}  // namespace VNT::Training
