#pragma once
// The plain pack screens' assign screen: an overlay with presenter (raising `onFinalize` when it is
// disposed), with the views of the assign list (the experience's PackAssignViews.h holds what both
// sets share).
//
// PackAssignViewController
//   ViewDidLoad   after the overlay base: the continue button's click → HandleOnContinue; the
//                 collection's onWatchVideo → the presenter's WatchVideoAsync (not awaited); then the
//                 presenter's LoadDataAsync with the context's "entities" (none: an empty list) and
//                 "productId" (0 when absent). `_onComplete` = the context's "onComplete".
//   HandleOnContinue   as the experience's: busy indicator, the collection's list, {"origin"}.
//   destroyed     the base first (the presenter is unbound), then the handlers are removed while the
//                 view and its collection still exist, then `_onComplete` runs, once.
// PackAssignView: as the experience's view, with these differences: the toolbar off at wake and
//   the view interactable from the start (no appear sequence); DidLoadData keeps the product id in
//   the collection; the reveal after a watched video happens in the currency cell at the path.
// Cells: coin stacks and currencies → currency cell (a video slot for the product that
//   "PackRewardedVideo" names for the collection's product id, its watch raising (product, path,
//   first price id, {"origin"}); else the item through its entity-reference view), players →
//   player cell, items → item cell, the rest → generic cell. Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIComponent.h"
#include "game/packs/experience/presentation/PackAssignViews.h"
#include "game/packs/presentation/PackAssign.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Packs {

class PackAssignPlayerCollectionViewCell final : public PackAssignPlayerCell<PackAssignViewModel, UI::BaseButton> {
 public:
  // Shown when the disabled quick-sell button is tapped (a non-sellable player).
  Engine::LocalizedString _nonSellableLocalizedString;

 protected:
  std::string ToastPrefix() const override { return "PackAssignPlayerCollectionViewCell"; }
  void DidApplyQuickSell(UI::BaseButton& button) override { button.SetNonInteractableToastLocalization(_nonSellableLocalizedString, {}); }
};

// A coin stack or currency: a video slot when the pack's content id has a rewarded-video offer,
// else the granted item.
class PackAssignCurrencyCollectionViewCell final : public Orvex::CollectionView::BaseCollectionViewCell<PackAssignViewModelPtr>,
                                                   public PackAssignVideoSlot {
 public:
  using WatchVideo = std::function<void(Orvex::Economy::ProductViewModelPtr, Orvex::CollectionView::IndexPath, std::int64_t,
                                        std::shared_ptr<Orvex::Core::Dictionary>)>;
  using BaseCollectionViewCell::Configure;
  void Configure(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear, std::int64_t productId,
                 WatchVideo onWatchVideo);
  const Orvex::Economy::ProductViewModelPtr& videoProduct() const noexcept { return _videoProduct; }

  Engine::ComponentRef<Engine::CanvasGroup> _normalCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _videoCanvasGroup;
  Engine::ComponentRef<Orvex::Content::EntityReferenceBindableView> _entityReferenceBindableView;

 protected:
  void Awake() override;

 private:
  void Watch();
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _productViewModelCollection;
  Orvex::Economy::ProductViewModelPtr _videoProduct;
  WatchVideo _onWatchVideo;
};

class PackAssignItemCollectionViewCell final : public Orvex::CollectionView::BaseCollectionViewCell<PackAssignViewModelPtr> {
 public:
  void Configure(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  Engine::ComponentRef<Orvex::Content::EntityReferenceBindableView> _entityReferenceBindableView;
};

class PackAssignGenericCollectionViewCell final : public Orvex::CollectionView::BaseCollectionViewCell<PackAssignViewModelPtr> {};

class PackAssignCollectionView
    : public PackAssignCollectionLogic<Orvex::CollectionView::BaseCollectionView<std::int32_t, PackAssignViewModelPtr>, PackAssignViewModel,
                                       PackAssignPlayerCollectionViewCell> {
 public:
  // (video product, the cell's index path, the product's first price id, {"origin"})
  Engine::Event<Orvex::Economy::ProductViewModelPtr, Orvex::CollectionView::IndexPath, std::int64_t, std::shared_ptr<Orvex::Core::Dictionary>>
      onWatchVideo;

  using PackAssignCollectionLogic::SetDataSource;
  // The list as the one section, with the "productId" the assign screen received (0: none).
  void SetDataSource(PackAssignViewModelList dataSource, std::int64_t productId) {
    _productId = productId;
    SetDataSource(std::make_shared<ItemList>(std::move(dataSource)));
  }
  std::int64_t productId() const noexcept { return _productId; }
  // Puts `model` at the row of `indexPath` (a row past the end appends it).
  void PutItem(PackAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath);

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  std::int64_t _productId = 0;
};

class PackAssignView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackAssignView {
 public:
  std::shared_ptr<UI::BaseButton> _continueButton;
  Engine::ComponentRef<Engine::CanvasGroup> _toolBarCanvasGroup;
  std::shared_ptr<PackAssignCollectionView> _collectionView;
  Engine::ComponentRef<Orvex::UI::UITextView> _collectionDescriptionTextView;
  Engine::LocalizedString _collectionDescriptionLocalizedString;

  const std::shared_ptr<UI::BaseButton>& continueButton() const noexcept { return _continueButton; }
  const std::shared_ptr<PackAssignCollectionView>& collectionView() const noexcept { return _collectionView; }

  void DidLoadData(PackAssignViewModelList models, std::int64_t productId) override;
  void DidWatchVideo(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) override;
  void DidFailToWatchVideo() override;
  void DidNotConfirmQuickSellDialog() override;

  void AddListeners() override;
  void RemoveListeners() override;

 protected:
  void Awake() override;

 private:
  void UpdateDescription();
  Engine::Event<>::Token _updatedToken = 0;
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
