#pragma once
// The tracker screen's two lists, their cells, the step column's layouter and the bindings of a
// tracker view model (the reward-progress screen binds them too).
//
// The level a tracker cell shows is the next level, or the current one when there is none; its
// "target" is that next level's minimum, or the current level's maximum. Roster cells clamp the
// target to 55..99 for their two stat views.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/ui/components/UIComponent.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerViewModels.h"

namespace VNT::SeasonReset {

// The level a tracker's cell and texts show: the next one, else the current one (none without both).
SeasonResetRewardViewModelPtr ShownLevel(const SeasonResetTrackerViewModel& tracker);
// The value the tracker works towards: the next level's minimum, else the current level's maximum, else 0.
float TargetProgress(const SeasonResetTrackerViewModel& tracker);

// ---- Bindings -----------------------------------------------------------------------------------

namespace P = Orvex::Presentation;

class SeasonResetTrackerTitleTextBinding : public P::TextBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
};

// {0} = progress, {1} = target, both with one decimal.
class SeasonResetTrackerProgressTextBinding : public P::TextBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
  static std::string GetText(const SeasonResetTrackerViewModel& model, const Engine::LocalizedString& localizedString);
  Engine::LocalizedString _localizedString;
};

// The current-reward text once the last level is current and its maximum reached; else the next-reward text.
class SeasonResetTrackerRewardIndicatorTextBinding : public P::TextBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
  static bool ShowsCurrentReward(const SeasonResetTrackerViewModel& model);
  Engine::LocalizedString _currentRewardLocalizedString;
  Engine::LocalizedString _nextRewardLocalizedString;
};

// The definition's icon when set, else the next level's (none without a next level).
std::shared_ptr<Engine::Sprite> TrackerSprite(const SeasonResetTrackerViewModel& model);
class SeasonResetTrackerCurrentRewardSpriteBinding : public P::SpriteBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
};
class SeasonResetTrackerNextRewardSpriteBinding : public P::SpriteBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
};

class SeasonResetTrackerProgressBarColorGraphicBinding : public P::GraphicBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
};

struct ProgressBarSetting {
  float min = 0;
  float max = 0;
  float value = 0;
};

// Range from the current level (the definition's minimum on the last one) or, without one, from
// the definition's minimum to the next level's; value at least the lowest width's share of the range.
class SeasonResetTrackerProgressBarBinding : public P::ProgressBarBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
  static ProgressBarSetting GetSetting(const SeasonResetTrackerViewModel& model, float barWidth, float lowestProgressWidth);
  float _lowestProgressWidth = 0;
};

// Range 0..level count, value the levels reached (at least the lowest width's share).
class SeasonResetTrackerStepProgressBarBinding : public P::ProgressBarBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
  static ProgressBarSetting GetSetting(const SeasonResetTrackerViewModel& model, float barWidth, float lowestProgressWidth);
  float _lowestProgressWidth = 0;
};

// {0} = levels reached, {1} = level count.
class SeasonResetTrackerStepProgressTextBinding : public P::TextBinding<SeasonResetTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetTrackerViewModel> model) override;
  Engine::LocalizedString _localizedString;
};

class SeasonResetTrackerTextBindingWrapper : public P::TextBindingWrapper<SeasonResetTrackerViewModel> {};
class SeasonResetTrackerLocalizedTextBindingWrapper : public P::LocalizedTextBindingWrapper<SeasonResetTrackerViewModel> {};
class SeasonResetTrackerSpriteBindingWrapper : public P::SpriteBindingWrapper<SeasonResetTrackerViewModel> {};
class SeasonResetTrackerGraphicBindingWrapper : public P::GraphicBindingWrapper<SeasonResetTrackerViewModel> {};
class SeasonResetTrackerProgressBarBindingWrapper : public P::ProgressBarBindingWrapper<SeasonResetTrackerViewModel> {};

class SeasonResetTrackerBindableView : public P::BaseBindableView<SeasonResetTrackerViewModel> {};

// ---- Cells --------------------------------------------------------------------------------------

class BaseSeasonResetTrackerCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<SeasonResetTrackerViewModelPtr> {
 public:
  using Orvex::CollectionView::BaseCollectionViewCell<SeasonResetTrackerViewModelPtr>::Configure;
  void Configure(SeasonResetTrackerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  Engine::ComponentRef<Orvex::Content::EntityReferenceBindableView> _entityReferenceBindableView;
  Engine::ComponentRef<SeasonResetTrackerBindableView> _seasonResetTrackerBindableView;
};

class SeasonResetTrackerRosterCollectionViewCell : public BaseSeasonResetTrackerCollectionViewCell {
 public:
  static constexpr double kMinimumTarget = 55;
  static constexpr double kMaximumTarget = 99;
  using BaseSeasonResetTrackerCollectionViewCell::Configure;
  void Configure(SeasonResetTrackerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  static double ClampedTarget(const SeasonResetTrackerViewModel& model);

  Engine::ComponentRef<UI::RosterStrengthStatView> _minPlayerStrengthStatViewController;
  Engine::ComponentRef<UI::RosterStrengthStatView> _maxPlayerStrengthStatViewController;
};

class SeasonResetTrackerSpriteCollectionViewCell : public BaseSeasonResetTrackerCollectionViewCell {};
class SeasonResetTrackerSpriteTierCollectionViewCell : public SeasonResetTrackerSpriteCollectionViewCell {};

class SeasonResetTrackerStepCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<SeasonResetTrackerViewModelPtr> {
 public:
  using Orvex::CollectionView::BaseCollectionViewCell<SeasonResetTrackerViewModelPtr>::Configure;
  void Configure(SeasonResetTrackerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  Engine::ComponentRef<SeasonResetTrackerBindableView> _seasonResetTrackerBindableView;
};

// ---- Lists --------------------------------------------------------------------------------------

class SeasonResetTrackerCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, SeasonResetTrackerViewModelPtr> {
 public:
  float _cellHeight = 0;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};

class SeasonResetTrackerStepCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, SeasonResetTrackerViewModelPtr> {
 public:
  float _cellHeight = 0;
  float GetCellHeight() const { return _cellHeight; }
  // The models of the first section; 0 without a section.
  std::int32_t GetDataSourceCount() const;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};

// Sizes the step column once per screen: at the first reload after the first render pass (or at
// that pass when the data came first). Scrolls only when the steps need more than there is room for.
class SeasonResetTrackerStepsLayouter : public Orvex::UI::UIComponent {
 public:
  // required = additional + content and section insets (top, bottom) + spacing between + cells.
  static float RequiredHeight(float additionalHeight, float contentInsetTop, float contentInsetBottom, float sectionInsetTop,
                              float sectionInsetBottom, float itemSpacing, float cellHeight, std::int32_t count);

  std::shared_ptr<SeasonResetTrackerStepCollectionView> seasonResetTrackerStepCollectionView;
  Engine::ComponentRef<Engine::RectTransform> _contentRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _referenceRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _targetRectTransform;
  float _additionalHeight = 0;

  bool didLayoutStepCollectionView() const noexcept { return _didLayoutStepCollectionView; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWillRenderCanvases();
  void OnDidReloadData();
  void LayoutStepCollectionView();

  bool _didPassWillRenderCanvases = false;
  bool _didLayoutStepCollectionView = false;
  bool _isMarkedForLayoutBeforeRendering = false;
  std::uint64_t _willRenderToken = 0;
  std::uint64_t _reloadToken = 0;
  bool _subscribedToRender = false;
};

}  // namespace VNT::SeasonReset
