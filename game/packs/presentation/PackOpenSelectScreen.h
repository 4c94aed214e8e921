#pragma once
// The pack-open selection screen: a modal reward overlay listing the player's unopened packs; a tap
// opens the pack (the presenter decides how). It is also an overlay of the overlay queues (IOverlay).
//
// PackOpenSelectViewController
//   ViewDidLoad      the reward base (its onFinalize = the context's "onComplete"), then the presenter
//                    loads the context's "UserPackViewModel" (none: an empty list)
//   listeners        the collection view's onPackSelected goes to the presenter's OpenPack while the
//                    screen's listeners are added
//   HandleDestroy    the overlay's onFinalize handlers (the queue's), then the reward base: the
//                    opener's "onComplete", then the release of the screen
// PackOpenSelectView          DidLoadData hands the list to its collection view
// PackOpenSelectCollectionView one section of owned packs; a tap raises onPackSelected with the row
//                    after the base selection handling; cells `_cellWidth` wide (400 unless set) and
//                    as high as the layout's usable cross-axis length
// PackOpenSelectCollectionViewCell  binds its PackBindableView to the row's content pack
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/content/presentation/packs/PackBindings.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/IOverlay.h"
#include "framework/presentation/screens/OverlayFinalizer.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackOpenSelect.h"

namespace VNT::Packs {

class PackOpenSelectCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<Orvex::Content::UserPackViewModelPtr> {
 public:
  // A reference, not an owner: a copy of the cell template points it at its own view.
  Engine::ComponentRef<Orvex::Content::PackBindableView> _packBindableView;

  void Configure(Orvex::Content::UserPackViewModelPtr model, Orvex::CollectionView::IndexPath path,
                 bool shouldAnimateAppear) override;
};

class PackOpenSelectCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, Orvex::Content::UserPackViewModelPtr> {
 public:
  Engine::Event<Orvex::Content::UserPackViewModelPtr> onPackSelected;
  float _cellWidth = 400;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

class PackOpenSelectView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackOpenSelectView {
 public:
  std::shared_ptr<PackOpenSelectCollectionView> collectionView;

  void DidLoadData(std::vector<Orvex::Content::UserPackViewModelPtr> models) override;
};

class PackOpenSelectViewController
    : public BaseRewardOverlayViewController<PackOpenSelectView, IPackOpenSelectView, IPackOpenSelectPresenter>,
      public Orvex::Presentation::IOverlay {
  using Base = BaseRewardOverlayViewController<PackOpenSelectView, IPackOpenSelectView, IPackOpenSelectPresenter>;

 public:
  void ViewDidLoad() override;
  void ViewDidAppear(bool animated) override;
  void HandleDestroy() override;
  void AddOnFinalize(Orvex::Presentation::FinalizeHandler handler) override { _overlayFinalize.Add(std::move(handler)); }
  void RemoveOnFinalize(const Orvex::Presentation::FinalizeHandler& handler) override { _overlayFinalize.Remove(handler); }

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Orvex::Presentation::OverlayFinalizer _overlayFinalize;
  std::weak_ptr<PackOpenSelectCollectionView> _collectionView;
  Engine::Event<Orvex::Content::UserPackViewModelPtr>::Token _selectedToken = 0;
  // A pack was chosen and its screen has not yet come and gone over this one.
  bool _packChosen = false;
};

// Declares the selection's view type for the routes that name it. Idempotent.
void RegisterPackOpenSelectViewTypes();

}  // namespace VNT::Packs

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, Orvex::Content::UserPackViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, Orvex::Content::UserPackViewModelPtr>;
extern template class OrvexCollectionView<std::int32_t, Orvex::Content::UserPackViewModelPtr>;
}  // namespace Orvex::CollectionView
