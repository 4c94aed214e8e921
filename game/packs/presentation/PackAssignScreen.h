#pragma once
// The plain pack screens' assign screen: an overlay with presenter (raising `onFinalize` when it is
// disposed), with least views of the assign list.
//
// PackAssignViewController
//   ViewDidLoad   after the overlay base: the continue button's click → HandleOnContinue; the
//                 collection's onWatchVideo → the presenter's WatchVideoAsync (not awaited); then the
//                 presenter's LoadDataAsync with the context's "entities" (none: an empty list) and
//                 "productId" (0 when absent). `_onComplete` = the context's "onComplete".
//   HandleOnContinue   as the experience's: busy indicator, the collection's list, {"origin"}.
//   destroyed     the base first (the presenter is unbound), then the handlers are removed while the
//                 view and its collection still exist, then `_onComplete` runs, once.
// PackAssignView (least form): DidLoadData keeps the list and the product id in the collection;
//   DidWatchVideo puts the entry at the row; DidNotConfirmQuickSellDialog hides the continue
//   button's indicator. Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIComponent.h"
#include "game/packs/presentation/PackAssign.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Packs {

class PackAssignCollectionView : public Orvex::UI::UIComponent {
 public:
  // (video product, the cell's index path, the product's first price id, {"origin"})
  Engine::Event<Orvex::Economy::ProductViewModelPtr, Orvex::CollectionView::IndexPath, std::int64_t, std::shared_ptr<Orvex::Core::Dictionary>>
      onWatchVideo;

  const PackAssignViewModelList& GetDataSource() const noexcept { return _dataSource; }
  void SetDataSource(PackAssignViewModelList dataSource, std::int64_t productId) {
    _dataSource = std::move(dataSource);
    _productId = productId;
  }
  std::int64_t productId() const noexcept { return _productId; }
  // Puts `model` at the row of `indexPath` (a row past the end appends it).
  void PutItem(PackAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath);

 private:
  PackAssignViewModelList _dataSource;
  std::int64_t _productId = 0;
};

class PackAssignView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackAssignView {
 public:
  std::shared_ptr<UI::BaseButton> _continueButton;
  std::shared_ptr<PackAssignCollectionView> _collectionView;

  const std::shared_ptr<UI::BaseButton>& continueButton() const noexcept { return _continueButton; }
  const std::shared_ptr<PackAssignCollectionView>& collectionView() const noexcept { return _collectionView; }

  void DidLoadData(PackAssignViewModelList models, std::int64_t productId) override;
  void DidWatchVideo(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) override;
  void DidFailToWatchVideo() override {}
  void DidNotConfirmQuickSellDialog() override;
};

class PackAssignViewController
    : public Orvex::Presentation::BaseOverlayViewController<PackAssignView, IPackAssignView, IPackAssignPresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<PackAssignView, IPackAssignView, IPackAssignPresenter>;

 public:
  using Completion = std::shared_ptr<std::function<void()>>;

  void ViewDidLoad() override;
  void OnDestroy() override;
  const Completion& _onComplete() const noexcept { return _completion; }

 private:
  void HandleOnContinue();

  Completion _completion;
  Engine::Event<>::Token _continueToken = 0;
  std::uint64_t _watchToken = 0;
};

// Declares the assign screen's view type for the routes and loaders that name it. Idempotent.
void RegisterPackAssignViewTypes();

}  // namespace VNT::Packs
