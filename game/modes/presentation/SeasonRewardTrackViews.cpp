/*
 * Turns a loaded reward track into what the player sees: step cells in a scrolling collection, a
 * progress bar with rank markers above the same steps, and a claim flow. DidLoadData hands the
 * steps to the collection first and configures the bar afterwards, because the bar asks the
 * collection for cell sizes and places its markers from them. The binding classes each turn one
 * step into a text, alpha, fill or sprite. While a claim runs, a flag in the collection drives the
 * cells' loading state and holds back a second claim. Connect and Disconnect tie selection, the
 * final reward indicator and dismissal to the controller's callbacks.
 */
#include "game/modes/presentation/SeasonRewardTrackViews.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::CollectionView {
// Explicit instantiations emit the members of these templates for the step type in this
// translation unit. They have to stand in a namespace that encloses the templates, hence the
// separate block ahead of VNT::Modes.
template class UICollectionView<std::int32_t, VNT::Modes::SeasonRewardTrackRewardViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Modes::SeasonRewardTrackRewardViewModelPtr>;
template class OrvexCollectionView<std::int32_t, VNT::Modes::SeasonRewardTrackRewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Modes {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewInset;
using Orvex::CollectionView::UICollectionViewScrollPosition;

// ---- Geometry -----------------------------------------------------------------------------------------

namespace SeasonRewardTrackLayout {

// Counts over all rewards of the step, not per reward, and skips null rewards, missing entity
// lists and null entities. The result sets the cell's width, so a change here also moves the bar's
// markers.
std::int32_t PackCount(const SeasonRewardTrackRewardViewModel& step) {
  std::int32_t packs = 0;
  for (const auto& reward : step.rewardViewModels)
    if (reward && reward->entities)
      for (const auto& entity : *reward->entities)
        if (entity && entity->typeId == 1) ++packs;
  return packs;
}

// The cards' height is what remains of the content height after both paddings and both insets, and
// the aspect ratio turns it into a width. Two packs, height 100, padding 10 on each side, no
// insets, ratio 0.5 and spacing 8 give cards 80 high and 40 wide, so 8 + 80 + 20 = 108.
float StepWidth(std::int32_t packs, float contentHeight, float productItemSpacing, const UICollectionViewInset& padding, float productAspectRatio,
                const UICollectionViewInset& layoutInsets) {
  const float n = static_cast<float>(packs);
  const float cardHeight = contentHeight - padding.top - padding.bottom - layoutInsets.top - layoutInsets.bottom;
  return productItemSpacing * (n - 1) + cardHeight * productAspectRatio * n + padding.left + padding.right;
}

// Each section runs from the centre of its cell to the centre of the next one, measured from the
// left edge of the first cell without the layout's inset. Widths 100 and 200 with spacing 10 give
// starts 50 and 210, and the first section ends at 210.
std::vector<ProgressSection> Sections(const std::vector<float>& cellWidths, float itemSpacing) {
  std::vector<ProgressSection> sections;
  float width = 0;
  for (const float cell : cellWidths) {
    ProgressSection section;
    section.start = width + cell / 2;
    // A section's end is known once the next cell's centre is, so it is filled in one round later;
    // the last section's end is not assigned here.
    if (!sections.empty()) sections.back().end = section.start;
    width += cell + itemSpacing;
    sections.push_back(section);
  }
  return sections;
}

// Maps points linearly onto the stretch between two cell centres, since equal point ranges may
// belong to cells of different width. With section 50 to 210, thresholds 100 and 300 and 150
// points, k is 160 / 200 = 0.8 and the value 50 + 0.8 * 50 = 90.
float BarValue(const ProgressSection& current, const SeasonRewardTrackRewardViewModel& step) {
  const float range = static_cast<float>(step.maxProgress - step.minProgress);
  // Equal thresholds, as on a last step that follows others, would divide by zero; a slope of 0
  // keeps the bar at the cell's centre however many points lie above.
  const float k = step.maxProgress == step.minProgress ? 0.0f : (current.end - current.start) / range;
  return current.start + k * static_cast<float>(step.progress - step.minProgress);
}

}  // namespace SeasonRewardTrackLayout

// ---- Step bindings ------------------------------------------------------------------------------------

namespace {

std::string Text(const Engine::LocalizedString& text, std::initializer_list<Engine::FormatArg> arguments) {
  return text.GetLocalizedString(arguments);
}

// Outside play mode nothing is looked up and the view keeps its text. Bindings that write plain
// numbers call the view directly and so work there too.
void SetText(Orvex::UI::UITextView& view, const Engine::LocalizedString& text, std::initializer_list<Engine::FormatArg> arguments) {
  if (!Engine::Application::isPlaying()) return;
  view.SetText(Text(text, arguments));
}

}  // namespace

void SeasonRewardTrackFooterCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (group && step) SetAlpha(*group, step->isCurrent || step->isNext);
}

// Rank 1 is the last step of the track, the one step for which this group is switched off.
void SeasonRewardTrackMaxTierCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (group && step) SetAlpha(*group, step->rank != 1);
}

// The next step is tested first, then claimable before plain current, because a claimable step is
// also current and would otherwise get the ordinary footer. A step that is neither keeps the text
// the view had; the footer's canvas group binding passes false for those same steps.
void SeasonRewardTrackFooterTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (!view || !step || !step->visualDefinition) return;
  const auto& visual = *step->visualDefinition;
  if (step->isNext) SetText(*view, visual.nextCellHeaderLocalizedString, {step->maxProgress});
  else if (step->isCurrent && step->isClaimable) SetText(*view, visual.claimableCellFooterLocalizedString, {});
  else if (step->isCurrent) SetText(*view, visual.currentCellFooterLocalizedString, {step->maxProgress});
}

void SeasonRewardTrackMaxProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (view && step) SetText(*view, _localizedString, {step->maxProgress});
}

void SeasonRewardTrackProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (!view || !step || !step->visualDefinition) return;
  SetText(*view, step->visualDefinition->progressLocalizedString, {_showMax ? step->maxProgress : step->minProgress});
}

void SeasonRewardTrackPointsRequiredTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (view && step) view->SetText(std::to_string(step->progress) + "/" + std::to_string(step->maxProgress));
}

void SeasonRewardTrackRankIndexTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (view && step) view->SetText(std::to_string(step->rank));
}
// With two steps bound, the number comes from the second one and the first is ignored.
void SeasonRewardTrackRankIndexTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> /*step*/,
                                                 std::shared_ptr<SeasonRewardTrackStep> other) {
  if (view && other) view->SetText(std::to_string(other->rank));
}

void SeasonRewardTrackRankTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (view && step && step->visualDefinition) SetText(*view, step->visualDefinition->rankLocalizedString, {step->rank});
}
// Here the first step supplies the wording and the second the rank, so both must be present.
void SeasonRewardTrackRankTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step,
                                            std::shared_ptr<SeasonRewardTrackStep> other) {
  if (view && step && other && step->visualDefinition) SetText(*view, step->visualDefinition->rankLocalizedString, {other->rank});
}

void SeasonRewardTrackRewardCountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (!view || !step) return;
  // The signed 64-bit type lets the difference go below zero instead of wrapping around. Five
  // rewards with an offset of 3 show 2; three or fewer show an empty text.
  const std::int64_t d = static_cast<std::int64_t>(step->rewardViewModels.size()) - _offset;
  if (d < 1) view->SetText("");
  else SetText(*view, _localizedString, {d});
}

void SeasonRewardTrackWinsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (!view || !step) return;
  if (step->maxProgress == 0) {
    view->SetText("0");
    return;
  }
  // Steps before the last are capped at their own threshold, while the last shows the full points.
  // With threshold 10, 14 points read "10/10" on an earlier step and "14/10" on the last; 6 points
  // read "6/10" on both.
  const std::int32_t v = step->isLast ? step->progress : std::min(step->progress, step->minProgress);
  view->SetText(std::to_string(v) + "/" + std::to_string(step->minProgress));
}

// The range is set ahead of the value so that the value meets this step's limits and not those of
// a step bound earlier. Thresholds 10 and 20 with 14 points put the slider at 14 between 10 and
// 20.
void SeasonRewardTrackSliderBinding::Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (!slider || !step) return;
  slider->SetMinValue(static_cast<float>(step->minProgress));
  slider->SetMaxValue(static_cast<float>(step->maxProgress));
  slider->SetValue(static_cast<float>(step->progress));
}

// Unlike the slider, the fill is measured from zero and not from the step's own threshold: 14
// points towards 20 fill 0.7. Points beyond the next threshold stay at 1.
void SeasonRewardTrackCellFillImageBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (!image || !step) return;
  // A threshold of 0 is already reached, and handling it here also avoids the division by zero
  // below.
  if (step->maxProgress == 0) {
    image->SetFillAmount(1);
    return;
  }
  const float fill = static_cast<float>(step->progress) / static_cast<float>(step->maxProgress);
  image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

std::shared_ptr<Engine::Sprite> SeasonRewardTrackRankSpriteCollection::GetSpriteByRank(std::int32_t rank) const {
  // Must come before the index is computed, as the remainder by a count of 0 is undefined.
  if (sprites.empty()) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "The rank sprite collection holds no sprite.");
    return nullptr;
  }
  const auto count = static_cast<std::int64_t>(sprites.size());
  // Ranks start at 1 and wrap around the sprites: with three of them, ranks 1, 3 and 4 give
  // indices 0, 2 and 0. C++ keeps the sign of a remainder, so the count is added and reduced
  // again; rank 0 gives -1, then 2. The 64-bit type keeps rank - 1 from overflowing.
  const std::int64_t index = ((static_cast<std::int64_t>(rank) - 1) % count + count) % count;
  return sprites[static_cast<std::size_t>(index)];
}

void SeasonRewardTrackRankSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonRewardTrackStep> step) {
  if (!image || !step || !_collection) return;
  // Without a sprite the image keeps the one it had.
  if (auto sprite = _collection->GetSpriteByRank(step->rank)) image->SetSprite(std::move(sprite));
}

// ---- Cells and the collection -------------------------------------------------------------------------

void BaseSeasonRewardTrackCollectionViewCell::PrepareForReuse() {
  // A cell can be recycled in the middle of a claim, so the loading state is ended here, without
  // animation, before another step uses it.
  Base::PrepareForReuse();
  ToggleLoading(false, false);
}

// Cells are reused, so every property is written for both outcomes and nothing of the previous
// step lingers. With a null step only the base class's part runs.
void BaseSeasonRewardTrackCollectionViewCell::Configure(SeasonRewardTrackRewardViewModelPtr step,
                                                        Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  Base::Configure(step, indexPath, shouldAnimateAppear);
  if (!step) return;
  if (auto* content = _contentRectTransform.get()) content->SetLocalScale(step->isDisplayTarget ? Engine::Vector3{1, 1, 1} : _nonTargetScale);
  if (auto* bindable = _bindableView.get()) bindable->Bind(step);
  // Just the first reward is bound here; null is passed for a step without rewards instead of
  // skipping the call, so that the view is told about the change.
  if (auto* reward = _rewardBindableView.get()) reward->Bind(step->rewardViewModels.empty() ? nullptr : step->rewardViewModels.front());
  ApplyStyles(step->GetState());
  if (auto* overlay = _overlayStyleBootstrap.get())
    overlay->ApplyStyles(step->isUnlocked ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
}

// Footer and activity indicator are opposites: loading hides the one and shows the other. Either
// may be absent from the cell.
void BaseSeasonRewardTrackCollectionViewCell::ToggleLoading(bool isLoading, bool animated) {
  if (auto* footer = _footerContentCanvasGroup.get()) {
    if (isLoading) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*footer, animated);
    else Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*footer, animated);
  }
  if (auto* indicator = _activityIndicator.get()) {
    // The argument is the animation flag; the choice of method carries the state.
    if (isLoading) indicator->SetEnabled(animated);
    else indicator->SetDisabled(animated);
  }
}

// The width follows from the number of packs and the content's height, so it changes when the
// height does. The bar calls this as well, which keeps its markers over the cells. Without scroll
// content or a layout the size is zero.
Engine::Vector2 SeasonRewardTrackCollectionView::GetSizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) {
  const auto& step = GetValue(indexPath);
  auto* scroll = scrollView.get();
  auto* content = scroll ? scroll->content.get() : nullptr;
  const auto& layoutEngine = layout();
  if (!content || !layoutEngine) return {0, 0};
  const UICollectionViewInset insets = layoutEngine->contentInsets;
  const float width = SeasonRewardTrackLayout::StepWidth(step ? SeasonRewardTrackLayout::PackCount(*step) : 0, content->rect().height,
                                                         _productItemSpacing, _productPadding, _productAspectRatio, insets);
  return {width, layoutEngine->GetDesiredInsetSize(*content)};
}

std::shared_ptr<SeasonRewardTrackCollectionView::Cell> SeasonRewardTrackCollectionView::GetCellForIndexPath(
    const Orvex::CollectionView::IndexPath& indexPath) {
  auto step = GetValue(indexPath);
  std::shared_ptr<BaseSeasonRewardTrackCollectionViewCell> cell;
  // The last step has a cell type of its own, recognised by its rank and not by its position in
  // the list.
  if (step && step->rank == 1) cell = Dequeue<SeasonRewardTrackCollectionViewLastCell>(indexPath);
  else cell = Dequeue<SeasonRewardTrackCollectionViewCell>(indexPath);
  if (!cell) return nullptr;
  cell->Configure(step, indexPath, _shouldAnimateAppearingCells());
  // Runs after the dequeue and reads the current flag, so a reload is enough to move the cells
  // into or out of the loading state.
  cell->ToggleLoading(_isClaiming, true);
  return cell;
}

void SeasonRewardTrackCollectionView::DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) {
  // While a claim is running, a tap on the claimable step ends here and cannot start another one.
  // Other steps still go through and can be scrolled to.
  if (_isClaiming && indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Cell) {
    const auto& step = GetValue(indexPath);
    if (step && step->isClaimable) return;
  }
  OrvexCollectionView::DidSelectItem(cell, indexPath);
}

// ---- The bar ------------------------------------------------------------------------------------------

void SeasonRewardTrackBarView::ClearMarkers() {
  // The markers are copies made by Configure and belong to this bar, so their objects are
  // destroyed before the list forgets them. The template is not in the list and survives.
  for (const auto& marker : _modesRewardTrackBindableViews)
    if (marker && marker->GetGameObject()) Engine::Destroy(marker->GetGameObject());
  _modesRewardTrackBindableViews.clear();
}

// The collection must already hold this track's steps, as their widths are read from it. Sections
// are computed from all widths first, then markers and bar are placed from the sections. A null
// track clears markers and sections and stops there.
void SeasonRewardTrackBarView::Configure(const SeasonRewardTrackViewModelPtr& track) {
  // Each load configures again: start from no section and no marker.
  _progressSections.clear();
  ClearMarkers();
  _currentProgressSection.reset();
  _currentRewardTrackRewardViewModel.reset();
  if (!track) return;

  auto* collection = _collectionView.get();
  const auto& layoutEngine = collection ? collection->layout() : nullptr;
  const UICollectionViewInset insets = layoutEngine ? layoutEngine->contentInsets : UICollectionViewInset{};
  const float spacing = layoutEngine ? layoutEngine->itemSpacing : 0;
  const auto& steps = track->seasonRewardTrackRewardViewModels;

  std::vector<float> widths;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const IndexPath path{.section = 0, .row = static_cast<std::int32_t>(i), .index = static_cast<std::int32_t>(i),
                         .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
    // Asks for the computed size instead of measuring cells, since a step scrolled out of view
    // need not have a cell. Without a collection each width is 0.
    widths.push_back(collection ? collection->GetSizeForItemAtIndexPath(path).x : 0);
  }
  _progressSections = SeasonRewardTrackLayout::Sections(widths, spacing);

  auto* container = _rankContainerParentRectTransform.get();
  auto* markerTemplate = _rankMarkerTemplate.get();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto& step = steps[i];
    if (markerTemplate && container) {
      auto copy = Engine::Instantiate(*markerTemplate->GetGameObject(), container->GetGameObject());
      if (auto marker = copy ? copy->GetComponent<SeasonRewardTracksRewardBindableView>() : nullptr) {
        // Switched on explicitly, so the template itself can stay inactive in the scene.
        copy->SetActive(true);
        auto& transform = marker->rectTransform();
        // Sections leave out the layout's left inset, so it is added here: inset 30 and start 50
        // place the marker at x = 80. The height set up in the template is kept.
        transform.SetAnchoredPosition({insets.left + _progressSections[i].start, transform.anchoredPosition().y});
        marker->Bind(step);
        _modesRewardTrackBindableViews.push_back(std::move(marker));
      }
    }
    // Only the first current step counts. Its section is kept with it because BarValue needs both.
    if (step && step->isCurrent && !_currentRewardTrackRewardViewModel) {
      _currentRewardTrackRewardViewModel = step;
      _currentProgressSection = _progressSections[i];
    }
  }

  if (auto* bar = _progressBar.get(); bar && !_progressSections.empty()) {
    auto& transform = bar->rectTransform();
    transform.SetOffsetMin({insets.left + _progressSections.front().start, transform.offsetMin().y});
    transform.SetOffsetMax({insets.right + _progressSections.back().start, transform.offsetMax().y});
    // The limits use section coordinates without the inset, the same scale BarValue returns. With
    // starts 50 and 210 the bar runs from 50 to 210, and a value of 90 is a quarter of the way.
    bar->SetMinValue(_progressSections.front().start);
    bar->SetMaxValue(_progressSections.back().start);
    if (_currentRewardTrackRewardViewModel && _currentProgressSection)
      bar->SetValue(SeasonRewardTrackLayout::BarValue(*_currentProgressSection, *_currentRewardTrackRewardViewModel));
  }
  if (auto* current = rewardTracksRewardBindableView.get()) current->Bind(_currentRewardTrackRewardViewModel);
  if (auto* season = _seasonBindableView.get()) season->Bind(track->seasonViewModel);
}

// ---- The view -----------------------------------------------------------------------------------------

void SeasonRewardTrackView::Awake() {
  BaseViewControllerView::Awake();
  // Both groups start hidden, without animation. The progress bar is faded in by DidLoadData once
  // it has its positions.
  if (auto* group = _lastRewardBackgroundCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  if (auto* group = _rewardProgressBarCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

// Runs for every completed load, so each part is set again from the new track. A null track
// changes nothing.
void SeasonRewardTrackView::DidLoadData(const SeasonRewardTrackViewModelPtr& track) {
  if (!track) return;
  // As long as a reward waits to be claimed the screen cannot be dismissed from here; EndClaim
  // lifts this again.
  ToggleDismiss(!track->GetClaimable());
  if (auto* button = rewardOverviewDeeplinkButton.get()) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    const MatchMode mode = track->rewardTrackDefinition ? track->rewardTrackDefinition->matchMode : MatchMode::Unknown;
    data->Set("MatchMode", Orvex::Core::Value(mode));
    button->SetData(std::move(data));
  }
  if (auto* bindable = seasonRewardTrackBindableView.get()) bindable->Bind(track);
  const auto& steps = track->seasonRewardTrackRewardViewModels;
  auto* collection = collectionView.get();
  if (collection) {
    // The list is copied but the steps in it are shared with the track. The presenter clears
    // isClaimable on the claimed step before it calls DidClaim, so the reload in EndClaim already
    // shows the new state.
    collection->SetDataSource(std::make_shared<SeasonRewardTrackRewardViewModelList>(steps));
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i] && steps[i]->isCurrent) {
        const IndexPath path{.section = 0, .row = static_cast<std::int32_t>(i), .index = static_cast<std::int32_t>(i),
                         .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
        // Brings the first current step to the centre at once, without animation, when the track
        // opens or reloads.
        collection->ScrollToItem(path, UICollectionViewScrollPosition::Center, false);
        break;
      }
  }
  // Has to follow SetDataSource, because the bar reads the cell widths of these steps from the
  // collection.
  if (auto* bar = seasonRewardTrackBarView.get()) bar->Configure(track);
  if (auto* group = _rewardProgressBarCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine, 0);

  Orvex::Content::RewardViewModelPtr finalReward;
  // The final reward is the first one of the last step. If there is none, the definition's
  // fallback takes its place, and the indicator is updated even when both are missing.
  if (!steps.empty() && steps.back() && !steps.back()->rewardViewModels.empty()) finalReward = steps.back()->rewardViewModels.front();
  if (!finalReward && track->rewardTrackDefinition) finalReward = track->rewardTrackDefinition->fallbackFinalProductIdentifier.GetData();
  if (auto* indicator = focusOnFinalRewardView.get()) indicator->SetProduct(finalReward);
}

void SeasonRewardTrackView::WillClaim() {
  if (auto* collection = collectionView.get()) {
    // The flag goes first, because the reloaded cells read it when they are configured.
    collection->SetClaiming(true);
    collection->ReloadData(false);
  }
}

// Success and failure end alike. Dismissal is allowed even after a failure, when the step is still
// claimable, so that the player is not held on the screen.
void SeasonRewardTrackView::EndClaim() {
  if (auto* collection = collectionView.get()) {
    collection->SetClaiming(false);
    collection->ReloadData(false);
  }
  ToggleDismiss(true);
}

void SeasonRewardTrackView::DidClaim() { EndClaim(); }
void SeasonRewardTrackView::DidFailToClaim() { EndClaim(); }

// Keeps the listeners, the close button and the background tap in the same state; change them
// together, or one way out stays open during a pending claim.
void SeasonRewardTrackView::ToggleDismiss(bool isEnabled) {
  onToggleDismiss.Raise(isEnabled);
  if (auto* close = _closeButton.get())
    if (auto* object = close->GetGameObject()) object->SetActive(isEnabled);
  if (auto* dismiss = _backgroundDismissComponent.get()) dismiss->SetEnabled(isEnabled);
}

// The running sequence is stopped first, so that the appear and disappear animations do not work
// on the background at the same time. A null animation just stops it.
void SeasonRewardTrackView::Play(const std::shared_ptr<Engine::IAnimationSequenceController>& animation) {
  _lastRewardBackgroundSequence.Kill(false);
  if (!animation) return;
  _lastRewardBackgroundSequence = animation->GenerateSequence();
  _lastRewardBackgroundSequence.Play();
}

// Indicator and background alternate: when the indicator comes in, the last reward's background
// goes, and the other way round.
void SeasonRewardTrackView::HandleOnRewardIndicatorAppear() { Play(_disappearLastRewardBackgroundAnimation); }
void SeasonRewardTrackView::HandleOnRewardIndicatorDisappear() { Play(_appearLastRewardBackgroundAnimation); }

// ---- The controller's wiring --------------------------------------------------------------------------

namespace internal {

// Disconnects first, so a repeated call replaces the handlers instead of doubling them. Several
// handlers hold a plain pointer to the view, so Disconnect must run before the view is destroyed.
void Connect(SeasonRewardTrackView& view, SeasonRewardTrackConnections& connections,
             std::function<void(const SeasonRewardTrackRewardViewModelPtr&, const IndexPath&)> onSelect, std::function<void(bool)> onToggleDismiss) {
  Disconnect(view, connections);
  if (auto* collection = view.collectionView.get())
    connections.selection = collection->onDidSelectItem.Add(
        [onSelect](SeasonRewardTrackRewardViewModelPtr step, IndexPath path) { onSelect(step, path); });
  if (auto* indicator = view.focusOnFinalRewardView.get()) {
    if (auto* button = indicator->button()) {
      auto* track = &view;
      connections.scrollToEnd = button->onClick.Add([track] {
        if (auto* collection = track->collectionView.get()) collection->ScrollToEnd(true);
      });
    }
    auto* track = &view;
    connections.appear = indicator->OnAppear.Add([track] { track->HandleOnRewardIndicatorAppear(); });
    connections.disappear = indicator->OnDisappear.Add([track] { track->HandleOnRewardIndicatorDisappear(); });
  }
  connections.dismiss = view.onToggleDismiss.Add([onToggleDismiss](bool isEnabled) { onToggleDismiss(isEnabled); });
}

// Expects the view the connections were made on. Only subscriptions that were made are removed,
// and the reset at the end turns a second call into a no-op.
void Disconnect(SeasonRewardTrackView& view, SeasonRewardTrackConnections& connections) {
  if (auto* collection = view.collectionView.get(); collection && connections.selection) collection->onDidSelectItem.Remove(*connections.selection);
  if (auto* indicator = view.focusOnFinalRewardView.get()) {
    if (auto* button = indicator->button(); button && connections.scrollToEnd) button->onClick.Remove(*connections.scrollToEnd);
    if (connections.appear) indicator->OnAppear.Remove(*connections.appear);
    if (connections.disappear) indicator->OnDisappear.Remove(*connections.disappear);
  }
  if (connections.dismiss) view.onToggleDismiss.Remove(*connections.dismiss);
  connections = SeasonRewardTrackConnections{};
}

// A claimable step is claimed at once without scrolling; another one, or a null step, is just
// scrolled to the centre. Repeated taps during a claim are already stopped in the collection's
// DidSelectItem.
void HandleSelection(SeasonRewardTrackView& view, const SeasonRewardTrackRewardViewModelPtr& step, const IndexPath& indexPath,
                     const std::function<void()>& claim) {
  if (step && step->isClaimable) {
    claim();
    return;
  }
  if (auto* collection = view.collectionView.get()) collection->ScrollToItem(indexPath, UICollectionViewScrollPosition::Center, true);
}

}  // namespace internal

}  // namespace VNT::Modes
