#pragma once
// The reward-progress screen of one tracker, opened from the tracker screen with {"key": tracker
// key}: a horizontal strip of the tracker's levels (lowest threshold first) and above it a bar whose
// markers sit under the cells' centres and whose fill shows where the value lies between the
// current level and the next. The strip opens centred on the current level (not animated; no scroll
// without one); the final-reward pointer scrolls it to its end, and while the pointer shows the last
// reward's background plays its disappear sequence (its appear sequence when the pointer hides).
//
// Loading: the trackers under the task policy; none: DidLoadNoData; otherwise the mapped tracker of
// the key (none of that key: an error, logged and passed to the failure callback, DidFailToLoadData).
//
// Cell width: n coin-stack rewards (first entity of type 2) → spacing × (n − 1) + (content height −
// padding top and bottom − content insets top and bottom) × aspect × n + padding left and right.
// Bar: section i starts at the running width + half cell i (the previous section ends there); the
// running width adds the cell and the layout's item spacing; markers at left inset + start. Fill =
// start + (end − start) ÷ (max − min) × (progress − min) of the current level (0 slope for an empty
// range), the first start without a current level. Mended: a second Configure used to add a second
// set of sections and markers; it now starts from none.
//
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewLayout.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/RectTransformBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SliderBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/season-reset/logic/SeasonResetTrackerActions.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerCollectionViews.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerMappers.h"
#include "game/ui/kit/KitComponents.h"

namespace VNT::SeasonReset {

// ---- Presenter and view interface -------------------------------------------------------------------

class ISeasonResetTrackerRewardProgressView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(SeasonResetTrackerViewModelPtr tracker) = 0;
};

class ISeasonResetTrackerRewardProgressPresenter : public virtual Orvex::Presentation::IPresenter<ISeasonResetTrackerRewardProgressView> {
 public:
  // The tracker of the key; none (the route gave no key) matches no tracker.
  virtual Engine::Task<void> LoadDataAsync(std::optional<std::string> key) = 0;
};

class SeasonResetTrackerRewardProgressPresenter final : public Orvex::Presentation::Presenter<ISeasonResetTrackerRewardProgressView>,
                                                        public ISeasonResetTrackerRewardProgressPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonResetTrackerGetAction, ISeasonResetTrackerViewModelMapper, Orvex::Core::IMessageBus>;
  SeasonResetTrackerRewardProgressPresenter(std::shared_ptr<ISeasonResetTrackerGetAction> trackerGetAction,
                                            std::shared_ptr<ISeasonResetTrackerViewModelMapper> trackerMapper,
                                            std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)), _trackerGetAction(std::move(trackerGetAction)), _trackerMapper(std::move(trackerMapper)) {}

  void Bind(std::shared_ptr<ISeasonResetTrackerRewardProgressView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(std::optional<std::string> key) override;

 private:
  void DidLoad(const std::optional<std::string>& key, const SeasonResetTrackerList& trackers);

  std::shared_ptr<ISeasonResetTrackerGetAction> _trackerGetAction;
  std::shared_ptr<ISeasonResetTrackerViewModelMapper> _trackerMapper;
};

// ---- Level sprites and bindings ----------------------------------------------------------------------

// The level marker's sprites: the highest-rank one for the last level, the rank one for the others.
class SeasonResetRewardLevelSpriteCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::shared_ptr<Engine::Sprite> _rankIconSprite;
  std::shared_ptr<Engine::Sprite> _highestRankIconSprite;
  std::shared_ptr<Engine::Sprite> GetSpriteForReward(const SeasonResetRewardViewModel& level) const {
    return level.isLast ? _highestRankIconSprite : _rankIconSprite;
  }
  void Deserialize(const Engine::AssetReader& fields) override;
};

class SeasonResetRewardLevelSpriteCollectionAssetReference
    : public Orvex::UI::OrvexAssetReferenceT<SeasonResetRewardLevelSpriteCollection> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

namespace RP = Orvex::Presentation;

// The level number in decimal digits.
class SeasonResetRewardLevelTextBinding : public RP::TextBinding<SeasonResetRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetRewardViewModel> model) override;
};

class SeasonResetRewardLevelSpriteBinding : public RP::SpriteBinding<SeasonResetRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonResetRewardViewModel> model) override;
  // Set by code where the collection is already at hand; else loaded through `_collection`.
  std::shared_ptr<SeasonResetRewardLevelSpriteCollection> _loadedCollection;
  SeasonResetRewardLevelSpriteCollectionAssetReference _collection;
};

// Local scale `_lastScale` for the last level, else `_defaultScale`.
class SeasonResetRewardLevelRectTransformBinding : public RP::RectTransformBinding<SeasonResetRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::RectTransform> rect, std::shared_ptr<SeasonResetRewardViewModel> model) override;
  Engine::Vector3 _defaultScale{1, 1, 1};
  Engine::Vector3 _lastScale{1, 1, 1};
};

// The string smart-formatted with the level number.
class SeasonResetRewardProgressCellHeaderTitleTextBinding : public RP::TextBinding<SeasonResetRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetRewardViewModel> model) override;
  Engine::LocalizedString _localizedString;
};

// Current, else next, else previous (unlocked), else future text, formatted with the maximum.
class SeasonResetRewardProgressCellFooterTitleTextBinding : public RP::TextBinding<SeasonResetRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetRewardViewModel> model) override;
  std::string GetText(const SeasonResetRewardViewModel& model) const;
  Engine::LocalizedString _previousLocalizedString;
  Engine::LocalizedString _currentLocalizedString;
  Engine::LocalizedString _nextLocalizedString;
  Engine::LocalizedString _futureLocalizedString;
};

// "progress/minimum" (the last level "progress/maximum"), one decimal each, into the string.
class SeasonResetRewardProgressValueTextBinding : public RP::TextBinding<SeasonResetRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetRewardViewModel> model) override;
  static std::string GetValueText(const SeasonResetRewardViewModel& model);
  Engine::LocalizedString _progressLocalizedString;
};

// Writes nothing: its binding step is empty.
class SeasonResetRewardTitleSpriteBinding : public RP::TextBinding<SeasonResetRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView>, std::shared_ptr<SeasonResetRewardViewModel>) override {}
  Engine::LocalizedString _rosterRatingDifferentceIsOneTitleLocalizedString;
  Engine::LocalizedString _rosterRatingTitleLocalizedString;
  Engine::LocalizedString _tierRatingTitleLocalizedString;
  Engine::LocalizedString _coinsRatingTitleLocalizedString;
  Orvex::Content::TierDefinitionCollectionAssetReference _tierDefinitionCollection;
};

class SeasonResetRewardTextBindingWrapper : public RP::TextBindingWrapper<SeasonResetRewardViewModel> {};
class SeasonResetRewardSpriteBindingWrapper : public RP::SpriteBindingWrapper<SeasonResetRewardViewModel> {};
class SeasonResetRewardGraphicBindingWrapper : public RP::GraphicBindingWrapper<SeasonResetRewardViewModel> {};
class SeasonResetRewardCanvasGroupBindingWrapper : public RP::CanvasGroupBindingWrapper<SeasonResetRewardViewModel> {};
class SeasonResetRewardRectTransformBindingWrapper : public RP::RectTransformBindingWrapper<SeasonResetRewardViewModel> {};
class SeasonResetRewardSliderBindingWrapper : public RP::SliderBindingWrapper<SeasonResetRewardViewModel> {};

class SeasonResetRewardBindableView : public RP::BaseBindableView<SeasonResetRewardViewModel> {};

// ---- Strip ----------------------------------------------------------------------------------------

class BaseSeasonResetTrackerRewardProgressCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<SeasonResetRewardViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionViewCell<SeasonResetRewardViewModelPtr>;
  using Base::Configure;
  void Configure(SeasonResetRewardViewModelPtr level, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  static Orvex::UI::StyleBootstrap::State StateOf(const SeasonResetRewardViewModel& level);

  Engine::ComponentRef<Engine::RectTransform> _contentRectTransform;
  Engine::ComponentRef<SeasonResetRewardBindableView> _bindableView;
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  Engine::Vector3 _nonTargetScale{0.9f, 0.9f, 0.9f};
};
class SeasonResetTrackerRewardProgressCollectionViewCell : public BaseSeasonResetTrackerRewardProgressCollectionViewCell {};
class SeasonResetTrackerRewardProgressCollectionViewLastCell : public BaseSeasonResetTrackerRewardProgressCollectionViewCell {};

class SeasonResetTrackerRewardProgressCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, SeasonResetRewardViewModelPtr> {
 public:
  float _productItemSpacing = 40;
  Orvex::CollectionView::UICollectionViewInset _productPadding{.top = 20, .right = 100, .bottom = 20, .left = 100};
  float _productAspectRatio = 0.6f;

  // The width of a level of `coinStacks` coin-stack rewards on a strip `contentHeight` high.
  static float CellWidth(std::int32_t coinStacks, float contentHeight, float itemSpacing, const Orvex::CollectionView::UICollectionViewInset& padding,
                         float aspectRatio, const Orvex::CollectionView::UICollectionViewInset& contentInsets);
  Engine::Vector2 GetSizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath);

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override {
    return GetSizeForItemAtIndexPath(indexPath);
  }
};

// ---- Bar --------------------------------------------------------------------------------------------

class SeasonResetTrackerRewardProgressBarView : public Orvex::UI::UIComponent {
 public:
  struct ProgressSection {
    float start = 0;
    float end = 0;  // 0 until the next section is made
  };

  void Configure(const SeasonResetTrackerViewModelPtr& tracker);

  // The fill of `section` for the level's progress (0 slope for an empty range).
  static float BarValue(const ProgressSection& section, const SeasonResetRewardViewModel& level);

  Engine::ComponentRef<Orvex::UI::UISlider> _progressBar;
  Engine::ComponentRef<SeasonResetTrackerRewardProgressCollectionView> _collectionView;
  Engine::ComponentRef<SeasonResetTrackerBindableView> _seasonResetTrackerBindableView;
  Engine::ComponentRef<SeasonResetRewardBindableView> _rankImageViewTemplateReference;
  Engine::ComponentRef<Engine::RectTransform> _rankContainerParentRectTransform;

  const std::vector<ProgressSection>& progressSections() const noexcept { return _progressSections; }
  const std::vector<std::shared_ptr<SeasonResetRewardBindableView>>& markers() const noexcept {
    return _weekendLeagueRewardProgressBindableViews;
  }
  const SeasonResetRewardViewModelPtr& currentLevel() const noexcept { return _currentRewardProgressViewModel; }

 private:
  void Clear();

  std::vector<ProgressSection> _progressSections;
  std::vector<std::shared_ptr<SeasonResetRewardBindableView>> _weekendLeagueRewardProgressBindableViews;
  std::optional<ProgressSection> _currentProgressSection;
  SeasonResetRewardViewModelPtr _currentRewardProgressViewModel;
};

// ---- View and controller ------------------------------------------------------------------------------

class SeasonResetTrackerRewardProgressView : public Orvex::Presentation::BaseViewControllerView,
                                             public virtual ISeasonResetTrackerRewardProgressView {
 public:
  void DidLoadData(SeasonResetTrackerViewModelPtr tracker) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  void HandleOnRewardIndicatorAppear();
  void HandleOnRewardIndicatorDisappear();

  Engine::ComponentRef<SeasonResetTrackerRewardProgressCollectionView> collectionView;
  Engine::ComponentRef<SeasonResetTrackerRewardProgressBarView> _seasonResetTrackerRewardProgressBarView;
  Engine::ComponentRef<Engine::CanvasGroup> _seasonResetTrackerRewardProgressBarCanvasGroup;
  Engine::ComponentRef<UI::FocusOnFinalRewardView> focusOnFinalRewardView;
  Engine::ComponentRef<Engine::CanvasGroup> _lastRewardBackgroundCanvasGroup;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearLastRewardBackgroundAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearLastRewardBackgroundAnimation;
  // Not played by this screen's code.
  std::shared_ptr<Engine::IAnimationSequenceController> _appearScrollToEndButtonAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearScrollToEndButtonAnimation;

  const Engine::Sequence& lastRewardBackgroundSequence() const noexcept { return _lastRewardBackgroundSequence; }

 protected:
  void Awake() override;

 private:
  void Play(const std::shared_ptr<Engine::IAnimationSequenceController>& animation);

  Engine::Sequence _lastRewardBackgroundSequence;
};

class SeasonResetTrackerRewardProgressViewController final
    : public Orvex::Presentation::ViewController<SeasonResetTrackerRewardProgressView, ISeasonResetTrackerRewardProgressView,
                                                 ISeasonResetTrackerRewardProgressPresenter> {
  using Base = Orvex::Presentation::ViewController<SeasonResetTrackerRewardProgressView, ISeasonResetTrackerRewardProgressView,
                                                   ISeasonResetTrackerRewardProgressPresenter>;

 public:
  static constexpr const char* kKeyParameter = "key";

  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<SeasonResetRewardViewModelPtr, Orvex::CollectionView::IndexPath>::Token _selectToken = 0;
  Engine::Event<>::Token _scrollToEndToken = 0;
  Engine::Event<>::Token _appearToken = 0;
  Engine::Event<>::Token _disappearToken = 0;
};

}  // namespace VNT::SeasonReset
