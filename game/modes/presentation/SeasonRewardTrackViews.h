#pragma once
// The screen side of the season reward track: a horizontal collection of step cards, a progress
// bar under them whose fill stops at the points' place between two cards, rank markers on the bar,
// the final-reward indicator, the dismiss controls (off while a reward can be or is being claimed),
// the step bindings and the view controller that joins them to SeasonRewardTrackPresenter.
//
// Geometry (content coordinates along the flow):
//   step width      spacing × (packs − 1) + (content height − padding top and bottom − layout
//                   insets top and bottom) × aspect ratio × packs + padding left and right, packs
//                   being the entity references of type 1 over the step's rewards
//   sections        start = running width + cell width ÷ 2; the previous section ends there; the
//                   running width grows by the cell width and the layout's item spacing; the last
//                   section's end stays 0
//   bar value       current start + (current end − start) ÷ (max − min) × (points − min); just the
//                   start when min and max are equal
// Every configuration of the bar starts afresh: earlier sections are dropped and earlier rank
// markers destroyed. A track without steps scrolls nowhere and leaves the bar's value alone; its
// final reward is the definition's fallback. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ImageViewBinding.h"
#include "framework/presentation/binding/wrappers/ImageViewBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SlicedFilledImageBinding.h"
#include "framework/presentation/binding/wrappers/SlicedFilledImageBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SliderBinding.h"
#include "framework/presentation/binding/wrappers/SliderBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/dismiss/BackgroundDismissComponent.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/ui/kit/KitComponents.h"

namespace VNT::Modes {

struct ProgressSection {
  float start = 0;
  float end = 0;
};

namespace SeasonRewardTrackLayout {
// The pack entity references (type 1) over all rewards of the step.
std::int32_t PackCount(const SeasonRewardTrackRewardViewModel& step);
float StepWidth(std::int32_t packs, float contentHeight, float productItemSpacing, const Orvex::CollectionView::UICollectionViewInset& padding,
                float productAspectRatio, const Orvex::CollectionView::UICollectionViewInset& layoutInsets);
std::vector<ProgressSection> Sections(const std::vector<float>& cellWidths, float itemSpacing);
float BarValue(const ProgressSection& current, const SeasonRewardTrackRewardViewModel& step);
}  // namespace SeasonRewardTrackLayout

// ---- Step bindings ----------------------------------------------------------------------------------

using SeasonRewardTrackStep = SeasonRewardTrackRewardViewModel;

// Shown (at once) on the current and the next step.
class SeasonRewardTrackFooterCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonRewardTrackStep> step) override;
};
// Shown (at once) on every step but rank 1.
class SeasonRewardTrackMaxTierCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonRewardTrackStep> step) override;
};

// Next: the header with the maximum; current and claimable: the claim footer; current: the footer
// with the maximum; any other step keeps its text.
class SeasonRewardTrackFooterTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
};
class SeasonRewardTrackMaxProgressTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
  Engine::LocalizedString _localizedString;
};
class SeasonRewardTrackProgressTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
  bool _showMax = false;
};
// "{progress}/{maxProgress}"
class SeasonRewardTrackPointsRequiredTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
};
// "{rank}"; the two-model form shows the second model's rank.
class SeasonRewardTrackRankIndexTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step,
            std::shared_ptr<SeasonRewardTrackStep> other) override;
};
// The rank text with the rank; the two-model form: the first model's text with the second's rank.
class SeasonRewardTrackRankTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step,
            std::shared_ptr<SeasonRewardTrackStep> other) override;
};
// rewards − `_offset`; below 1 an empty text.
class SeasonRewardTrackRewardCountTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
  Engine::LocalizedString _localizedString;
  std::int32_t _offset = 0;
};
// "{v}/{minProgress}" with the points capped at the threshold unless last; "0" when max is 0.
class SeasonRewardTrackWinsTextBinding final : public Orvex::Presentation::TextBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) override;
};
class SeasonRewardTrackSliderBinding final : public Orvex::Presentation::SliderBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<SeasonRewardTrackStep> step) override;
};
// points ÷ maxProgress clamped to 0..1; 1 when maxProgress is 0.
class SeasonRewardTrackCellFillImageBinding final : public Orvex::Presentation::ImageViewBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonRewardTrackStep> step) override;
};

// The rank sprites, by (rank − 1) modulo their number; none (logged) when the list is empty.
class SeasonRewardTrackRankSpriteCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  std::shared_ptr<Engine::Sprite> GetSpriteByRank(std::int32_t rank) const;
};
class SeasonRewardTrackRankSpriteBinding final : public Orvex::Presentation::SpriteBinding<SeasonRewardTrackStep> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonRewardTrackStep> step) override;
  std::shared_ptr<SeasonRewardTrackRankSpriteCollection> _collection;
};

class SeasonRewardTrackBindableView final : public Orvex::Presentation::BaseBindableView<SeasonRewardTrackViewModel> {};
class SeasonRewardTracksRewardBindableView final : public Orvex::Presentation::BaseBindableView<SeasonRewardTrackStep> {};
class SeasonRewardTrackCanvasGroupBindingWrapper final : public Orvex::Presentation::CanvasGroupBindingWrapper<SeasonRewardTrackStep> {};
class SeasonRewardTrackCellImageBindingWrapper final : public Orvex::Presentation::ImageViewBindingWrapper<SeasonRewardTrackStep> {};
class SeasonRewardTrackCellSpriteBindingWrapper final : public Orvex::Presentation::SpriteBindingWrapper<SeasonRewardTrackStep> {};
class SeasonRewardTrackSliderBindingWrapper final : public Orvex::Presentation::SliderBindingWrapper<SeasonRewardTrackStep> {};
class SeasonRewardTrackTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<SeasonRewardTrackStep> {};
class SeasonRewardTrackSlicedFilledSpriteBindingWrapper final
    : public Orvex::Presentation::SlicedFilledImageBindingWrapper<SeasonRewardTrackViewModel> {};
class SeasonRewardTrackSpriteBindingWrapper final : public Orvex::Presentation::SpriteBindingWrapper<SeasonRewardTrackViewModel> {};

// ---- Cells and the collection -----------------------------------------------------------------------

class BaseSeasonRewardTrackCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<SeasonRewardTrackRewardViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionViewCell<SeasonRewardTrackRewardViewModelPtr>;
  using Base::Configure;
  void PrepareForReuse() override;
  void Configure(SeasonRewardTrackRewardViewModelPtr step, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  // The footer is hidden and the indicator shown (at once) while loading.
  void ToggleLoading(bool isLoading, bool animated);

  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  Engine::ComponentRef<Engine::RectTransform> _contentRectTransform;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _overlayStyleBootstrap;
  Engine::ComponentRef<Engine::CanvasGroup> _footerContentCanvasGroup;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> _bindableView;
  Engine::Vector3 _nonTargetScale{0.9f, 0.9f, 0.9f};
};
class SeasonRewardTrackCollectionViewCell final : public BaseSeasonRewardTrackCollectionViewCell {};
class SeasonRewardTrackCollectionViewLastCell final : public BaseSeasonRewardTrackCollectionViewCell {};

class SeasonRewardTrackCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, SeasonRewardTrackRewardViewModelPtr> {
 public:
  float _productItemSpacing = 40;
  Orvex::CollectionView::UICollectionViewInset _productPadding{.top = 20, .right = 100, .bottom = 20, .left = 100};
  float _productAspectRatio = 0.6f;

  void SetClaiming(bool isClaiming) { _isClaiming = isClaiming; }
  bool isClaiming() const noexcept { return _isClaiming; }
  Engine::Vector2 GetSizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath);

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override {
    return GetSizeForItemAtIndexPath(indexPath);
  }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  bool _isClaiming = false;
};

// ---- The bar ------------------------------------------------------------------------------------------

class SeasonRewardTrackBarView : public Orvex::UI::UIComponent {
 public:
  Engine::ComponentRef<Orvex::UI::UISlider> _progressBar;
  Engine::ComponentRef<SeasonRewardTrackCollectionView> _collectionView;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> rewardTracksRewardBindableView;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  Engine::ComponentRef<Engine::RectTransform> _rankContainerParentRectTransform;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> _rankMarkerTemplate;

  void Configure(const SeasonRewardTrackViewModelPtr& track);

  const std::vector<ProgressSection>& progressSections() const noexcept { return _progressSections; }
  const std::vector<std::shared_ptr<SeasonRewardTracksRewardBindableView>>& rankMarkers() const noexcept {
    return _modesRewardTrackBindableViews;
  }
  const SeasonRewardTrackRewardViewModelPtr& currentStep() const noexcept { return _currentRewardTrackRewardViewModel; }

 private:
  void ClearMarkers();

  std::vector<ProgressSection> _progressSections;
  std::vector<std::shared_ptr<SeasonRewardTracksRewardBindableView>> _modesRewardTrackBindableViews;
  std::optional<ProgressSection> _currentProgressSection;
  SeasonRewardTrackRewardViewModelPtr _currentRewardTrackRewardViewModel;
};

// ---- The view and its controller --------------------------------------------------------------------

class SeasonRewardTrackView : public Orvex::Presentation::BaseViewControllerView, public virtual ISeasonRewardTrackView {
 public:
  Engine::ComponentRef<Orvex::UI::UIButton> _closeButton;
  Engine::ComponentRef<Orvex::UI::BackgroundDismissComponent> _backgroundDismissComponent;
  Engine::ComponentRef<SeasonRewardTrackCollectionView> collectionView;
  Engine::ComponentRef<SeasonRewardTrackBindableView> seasonRewardTrackBindableView;
  Engine::ComponentRef<SeasonRewardTrackBarView> seasonRewardTrackBarView;
  Engine::ComponentRef<Engine::CanvasGroup> _rewardProgressBarCanvasGroup;
  Engine::ComponentRef<UI::FocusOnFinalRewardView> focusOnFinalRewardView;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> rewardOverviewDeeplinkButton;
  Engine::ComponentRef<Engine::CanvasGroup> _lastRewardBackgroundCanvasGroup;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearLastRewardBackgroundAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearLastRewardBackgroundAnimation;

  Engine::Event<bool> onToggleDismiss;

  void DidLoadData(const SeasonRewardTrackViewModelPtr& track) override;
  void WillClaim() override;
  void DidClaim() override;
  void DidFailToClaim() override;
  virtual void ToggleDismiss(bool isEnabled);

  void HandleOnRewardIndicatorAppear();
  void HandleOnRewardIndicatorDisappear();
  void StateChangedTo(SeasonState /*state*/) {}

 protected:
  void Awake() override;

 private:
  void EndClaim();
  void Play(const std::shared_ptr<Engine::IAnimationSequenceController>& animation);

  Engine::Sequence _lastRewardBackgroundSequence;
};

namespace internal {
// The controller's wiring, compiled once: item taps, the indicator's button and events, the dismiss
// toggle. Undone by Disconnect.
struct SeasonRewardTrackConnections {
  std::optional<Engine::Event<SeasonRewardTrackRewardViewModelPtr, Orvex::CollectionView::IndexPath>::Token> selection;
  std::optional<Engine::Event<>::Token> scrollToEnd;
  std::optional<Engine::Event<>::Token> appear;
  std::optional<Engine::Event<>::Token> disappear;
  std::optional<Engine::Event<bool>::Token> dismiss;
};
void Connect(SeasonRewardTrackView& view, SeasonRewardTrackConnections& connections,
             std::function<void(const SeasonRewardTrackRewardViewModelPtr&, const Orvex::CollectionView::IndexPath&)> onSelect,
             std::function<void(bool)> onToggleDismiss);
void Disconnect(SeasonRewardTrackView& view, SeasonRewardTrackConnections& connections);
// A claimable step starts the claim; any other is scrolled to the centre (animated).
void HandleSelection(SeasonRewardTrackView& view, const SeasonRewardTrackRewardViewModelPtr& step,
                     const Orvex::CollectionView::IndexPath& indexPath, const std::function<void()>& claim);
}  // namespace internal

// The back key follows the dismiss toggle on the controller and on its definition; the definition
// outlives the screen, so destroying the screen sets it back to true.
template <class TView, class TViewInterface, class TPresenter>
class SeasonRewardTrackViewController : public Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter> {
  using Base = Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter>;

 public:
  void AddListeners() override {
    Base::AddListeners();
    auto* shown = this->view.get();
    if (!shown) return;
    internal::Connect(
        *shown, _connections,
        [this](const SeasonRewardTrackRewardViewModelPtr& step, const Orvex::CollectionView::IndexPath& path) { HandleOnDidSelectItem(step, path); },
        [this](bool isEnabled) { HandleOnToggleDismiss(isEnabled); });
  }
  void RemoveListeners() override {
    if (auto* shown = this->view.get()) internal::Disconnect(*shown, _connections);
    Base::RemoveListeners();
  }

  void HandleOnDidSelectItem(const SeasonRewardTrackRewardViewModelPtr& step, const Orvex::CollectionView::IndexPath& indexPath) {
    auto* shown = this->view.get();
    if (!shown) return;
    internal::HandleSelection(*shown, step, indexPath, [this] {
      if (this->_presenter) this->_presenter->ClaimAsync().Forget();
    });
  }
  void HandleOnToggleDismiss(bool isEnabled) {
    this->respondsToBackButton = isEnabled;
    if (auto definition = this->baseDefinition()) definition->respondsToBackButton = isEnabled;
  }

 protected:
  void OnDestroy() override {
    Base::OnDestroy();
    if (auto definition = this->baseDefinition()) definition->respondsToBackButton = true;
  }

 private:
  internal::SeasonRewardTrackConnections _connections;
};

}  // namespace VNT::Modes

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Modes::SeasonRewardTrackRewardViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Modes::SeasonRewardTrackRewardViewModelPtr>;
extern template class OrvexCollectionView<std::int32_t, VNT::Modes::SeasonRewardTrackRewardViewModelPtr>;
}  // namespace Orvex::CollectionView
