#pragma once
// The experience's assign screen: a screen embedded in the pack experience screen (sharing its
// context), with least views of the assign list.
//
// PackExperienceAssignViewController
//   ViewDidLoad   after the base: the view's onCompleteAppearCollectionView → the presenter's
//                 DidAppear; the continue button's click → HandleOnContinue; the collection's
//                 onWatchVideo → the presenter's WatchVideoAsync (not awaited). `_onComplete` = the
//                 context's "onComplete".
//   HandleOnContinue   the continue button's busy indicator (it takes no taps until hidden), the
//                 collection's own list, a context {"origin": the button's rectangle}, and the
//                 presenter's ProcessAsync (not awaited).
//   destroyed     the base first (the presenter is unbound), then the handlers are removed while the
//                 view and its collection still exist, then `_onComplete` runs, once.
// PackExperienceAssignView (least form): DidLoadData keeps the list in the collection;
//   DidWatchVideo puts the entry at the row; DidNotConfirmQuickSellDialog hides the continue
//   button's indicator; WillAppear raises onCompleteAppearCollectionView at once; DidAppear makes
//   the whole view interactable (it wakes not interactable).
// Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UIComponent.h"
#include "game/packs/experience/presentation/PackExperienceAssign.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Packs {

// The assign list of one section, as the view shows it; the entries are the presenter's own objects.
class PackExperienceAssignCollectionView : public Orvex::UI::UIComponent {
 public:
  Engine::Event<PackExperienceAssignViewModelPtr, Orvex::CollectionView::IndexPath> onWatchVideo;

  const PackExperienceAssignViewModelList& GetDataSource() const noexcept { return _dataSource; }
  void SetDataSource(PackExperienceAssignViewModelList dataSource) { _dataSource = std::move(dataSource); }
  // Puts `model` at the row of `indexPath` (a row past the end appends it).
  void PutItem(PackExperienceAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath);

 private:
  PackExperienceAssignViewModelList _dataSource;
};

class PackExperienceAssignView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackExperienceAssignView {
 public:
  std::shared_ptr<Engine::CanvasGroup> _canvasGroup;
  std::shared_ptr<UI::BaseButton> _continueButton;
  std::shared_ptr<PackExperienceAssignCollectionView> _collectionView;
  Engine::Event<> onCompleteAppearCollectionView;

  const std::shared_ptr<UI::BaseButton>& continueButton() const noexcept { return _continueButton; }
  const std::shared_ptr<PackExperienceAssignCollectionView>& collectionView() const noexcept { return _collectionView; }

  void DidLoadData(PackExperienceAssignViewModelList models) override;
  void DidWatchVideo(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) override;
  void DidFailToWatchVideo() override {}
  void DidNotConfirmQuickSellDialog() override;
  void WillAppear() override { onCompleteAppearCollectionView.Raise(); }
  void DidAppear() override;

 protected:
  void Awake() override;
};

class PackExperienceAssignViewController
    : public Orvex::Presentation::EmbeddedViewController<PackExperienceAssignView, IPackExperienceAssignView, IPackExperienceAssignPresenter> {
  using Base = Orvex::Presentation::EmbeddedViewController<PackExperienceAssignView, IPackExperienceAssignView, IPackExperienceAssignPresenter>;

 public:
  using Completion = std::shared_ptr<std::function<void()>>;

  void ViewDidLoad() override;
  void OnDestroy() override;
  const Completion& _onComplete() const noexcept { return _completion; }

 private:
  void HandleOnContinue();

  Completion _completion;
  Engine::Event<>::Token _appearToken = 0;
  Engine::Event<>::Token _continueToken = 0;
  Engine::Event<PackExperienceAssignViewModelPtr, Orvex::CollectionView::IndexPath>::Token _watchToken = 0;
};

// Declares the assign screen's view type for the routes and loaders that name it. Idempotent.
void RegisterPackExperienceAssignViewTypes();

}  // namespace VNT::Packs
