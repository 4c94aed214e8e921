#pragma once
// The experience's assign screen: a screen embedded in the pack experience screen (sharing its
// context), with the views of the assign list (PackAssignViews.h holds what both sets share).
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
// PackExperienceAssignView
//   wake         not interactable; the toolbar off at once; the initial sequence played and
//                completed (the view starts in its end pose).
//   DidLoadData  the list as the collection's one section, the description, the toolbar on (0.2 s).
//   description  the format smart-formatted with the number of players bound for the collection;
//                after a load, every destination change and a video reveal.
//   DidWatchVideo   the video cell at the path reveals the new player; at the reveal's end the
//                entry takes the row, the row reloads and the description is counted again.
//   DidFailToWatchVideo   the whole list reloads (the slot stays a video slot).
//   WillAppear   a running appear sequence killed (not completed), a new one built and kept; its
//                end raises onCompleteAppearCollectionView. DidAppear: interactable.
// Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/ui/buttons/OrvexButton.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UIComponent.h"
#include "game/packs/experience/presentation/PackAssignViews.h"
#include "game/packs/experience/presentation/PackExperienceAssign.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Packs {

class PackExperiencePlayerMainStatDifferenceIndicator final : public Players::PlayerMainStatDifferenceIndicator {};

class PackExperienceAssignPlayerCollectionViewCell final : public PackAssignPlayerCell<PackExperienceAssignViewModel, Orvex::UI::OrvexButton> {
 protected:
  std::string ToastPrefix() const override { return "PackExperienceAssignPlayerCollectionViewCell"; }
};

// A coin stack of the video currency: watching a video draws an extra player into the slot.
class PackExperienceAssignVideoCollectionViewCell final
    : public Orvex::CollectionView::BaseCollectionViewCell<PackExperienceAssignViewModelPtr>,
      public PackAssignVideoSlot {
 public:
  using WatchVideo = std::function<void(PackExperienceAssignViewModelPtr, Orvex::CollectionView::IndexPath)>;
  using BaseCollectionViewCell::Configure;

  PackExperienceAssignVideoCollectionViewCell() = default;
  // A cell copied from its template appears through its own sequence.
  PackExperienceAssignVideoCollectionViewCell(const PackExperienceAssignVideoCollectionViewCell& other)
      : BaseCollectionViewCell(other), PackAssignVideoSlot(other), _appearSequence(other._appearSequence),
        _appearDelayPerCard(other._appearDelayPerCard), _onWatchVideo(other._onWatchVideo), _appearPlaying(other._appearPlaying) {
    Engine::RepointSharedInterfaceOnCopy(_appearSequence);
  }

  void Configure(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                 WatchVideo onWatchVideo);

  PackAssignSequencer _appearSequence;
  float _appearDelayPerCard = 0.15f;

 protected:
  void Awake() override;

 private:
  void Watch();
  WatchVideo _onWatchVideo;
  Engine::Sequence _appearPlaying;
};

class PackExperienceAssignEntityReferenceCollectionViewCell final
    : public Orvex::CollectionView::BaseCollectionViewCell<PackExperienceAssignViewModelPtr> {
 public:
  void Configure(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  Engine::ComponentRef<Orvex::Content::EntityReferenceBindableView> _entityReferenceBindableView;
};

class PackExperienceAssignGenericCollectionViewCell final
    : public Orvex::CollectionView::BaseCollectionViewCell<PackExperienceAssignViewModelPtr> {};

// The assign list: one section (key 0) of the presenter's entries, a cell per entry's type.
class PackExperienceAssignCollectionView
    : public PackAssignCollectionLogic<Orvex::CollectionView::OrvexCollectionView<std::int32_t, PackExperienceAssignViewModelPtr>,
                                       PackExperienceAssignViewModel, PackExperienceAssignPlayerCollectionViewCell>,
      public Orvex::Core::IInjectable {
 public:
  Engine::Event<PackExperienceAssignViewModelPtr, Orvex::CollectionView::IndexPath> onWatchVideo;

  void Constructor(std::shared_ptr<Orvex::Content::ICoinStackViewModelCollection> coinStackViewModelCollection) {
    _coinStackViewModelCollection = std::move(coinStackViewModelCollection);
  }
  PackAssignCellKind CellKindOf(const PackExperienceAssignViewModelPtr& entry) const;
  // Puts `model` at the row of `indexPath` (a row past the end appends it).
  void PutItem(PackExperienceAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath);

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Economy::CurrencyIdentifier _videoCurrencyIdentifier;

 protected:
  void Awake() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&PackExperienceAssignCollectionView::Constructor);
  }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  std::shared_ptr<Orvex::Content::ICoinStackViewModelCollection> _coinStackViewModelCollection;
};

class PackExperienceAssignView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackExperienceAssignView {
 public:
  std::shared_ptr<Engine::CanvasGroup> _canvasGroup;
  std::shared_ptr<UI::BaseButton> _continueButton;
  Engine::ComponentRef<Engine::CanvasGroup> _toolBarCanvasGroup;
  std::shared_ptr<PackExperienceAssignCollectionView> _collectionView;
  Engine::ComponentRef<Orvex::UI::UITextView> _collectionDescriptionTextView;
  Engine::LocalizedString _collectionDescriptionLocalizedString;
  PackAssignSequencer _initialSequence;
  PackAssignSequencer _appearSequence;
  Engine::Event<> onCompleteAppearCollectionView;

  const std::shared_ptr<UI::BaseButton>& continueButton() const noexcept { return _continueButton; }
  const std::shared_ptr<PackExperienceAssignCollectionView>& collectionView() const noexcept { return _collectionView; }
  const Engine::Sequence& sequence() const noexcept { return _sequence; }

  void DidLoadData(PackExperienceAssignViewModelList models) override;
  void DidWatchVideo(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) override;
  void DidFailToWatchVideo() override;
  void DidNotConfirmQuickSellDialog() override;
  void WillAppear() override;
  void DidAppear() override;

  void AddListeners() override;
  void RemoveListeners() override;

 protected:
  void Awake() override;

 private:
  void UpdateDescription();

  Engine::Sequence _sequence;
  Engine::Event<>::Token _updatedToken = 0;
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
