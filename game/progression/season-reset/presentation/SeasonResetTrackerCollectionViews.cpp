/*
 * Turns a tracker model into what its cells show, and sizes the list of steps. A list picks a cell
 * type, dequeues it and configures it with the model; the cell passes the model to its bindable
 * views, and the bindings fill texts, sprites, colours and progress bars from it. The target value
 * and the shown level are each worked out by one function, so texts and cells agree on them. The
 * steps layouter waits for both the list's reload and the first canvas render, then sets the
 * height a single time.
 */
#include "game/progression/season-reset/presentation/SeasonResetTrackerCollectionViews.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "framework/collection-view/engine/UICollectionViewLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "game/progression/season-reset/data/SeasonResetTrackerModels.h"

namespace VNT::SeasonReset {

using Orvex::CollectionView::IndexPath;

// The next reward wins while there is one; the current reward stands in once nothing follows. Null
// when the tracker has neither, so callers must check.
SeasonResetRewardViewModelPtr ShownLevel(const SeasonResetTrackerViewModel& tracker) {
  return tracker.nextRewardViewModel ? tracker.nextRewardViewModel : tracker.currentRewardViewModel;
}

// The value to reach: the point where the next reward begins, or the end of the current one when
// none follows. With a next reward starting at 300 the target is 300; with no next and a current
// one ending at 500 it is 500; with neither it is 0.
float TargetProgress(const SeasonResetTrackerViewModel& tracker) {
  if (tracker.nextRewardViewModel) return tracker.nextRewardViewModel->minProgress;
  if (tracker.currentRewardViewModel) return tracker.currentRewardViewModel->maxProgress;
  return 0;
}

// ---- Bindings -----------------------------------------------------------------------------------

void SeasonResetTrackerTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (!text || !model || !model->seasonResetTrackerVisualDataDefinition) return;
  text->SetText(model->seasonResetTrackerVisualDataDefinition->title.GetLocalizedString());
}

std::string SeasonResetTrackerProgressTextBinding::GetText(const SeasonResetTrackerViewModel& model,
                                                           const Engine::LocalizedString& localizedString) {
  // The text's arguments are positional: progress first, then target, each with one decimal.
  return localizedString.GetLocalizedString({DoubleExtensions::FormatWithDecimals(model.progress, 1),
                                             FloatExtensions::FormatWithDecimals(TargetProgress(model), 1)});
}

void SeasonResetTrackerProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                 std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (!text || !model) return;
  text->SetText(GetText(*model, _localizedString));
}

// True only when the last reward is current and its range is filled. If that reward ends at 500, a
// progress of 499 still gives the next-reward text and 500 gives the current-reward text.
bool SeasonResetTrackerRewardIndicatorTextBinding::ShowsCurrentReward(const SeasonResetTrackerViewModel& model) {
  const auto& current = model.currentRewardViewModel;
  return current && current->isCurrent && current->isLast && current->progress >= current->maxProgress;
}

void SeasonResetTrackerRewardIndicatorTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                        std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (!text || !model) return;
  text->SetText((ShowsCurrentReward(*model) ? _currentRewardLocalizedString : _nextRewardLocalizedString).GetLocalizedString());
}

// The tracker's own icon goes before the next reward's. The current reward's icon is not
// consulted, so a tracker without its own icon and without a next reward yields null, which the
// sprite bindings pass on to the image.
std::shared_ptr<Engine::Sprite> TrackerSprite(const SeasonResetTrackerViewModel& model) {
  if (model.seasonResetTrackerVisualDataDefinition && model.seasonResetTrackerVisualDataDefinition->icon)
    return model.seasonResetTrackerVisualDataDefinition->icon;
  return model.nextRewardViewModel ? model.nextRewardViewModel->icon : nullptr;
}

void SeasonResetTrackerCurrentRewardSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                        std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (image && model) image->SetSprite(TrackerSprite(*model));
}

void SeasonResetTrackerNextRewardSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                     std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (image && model) image->SetSprite(TrackerSprite(*model));
}

void SeasonResetTrackerProgressBarColorGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic,
                                                            std::shared_ptr<SeasonResetTrackerViewModel> model) {
  // Without a visual definition the graphic keeps the colour it already has.
  if (graphic && model && model->seasonResetTrackerVisualDataDefinition) graphic->SetColor(model->seasonResetTrackerVisualDataDefinition->color);
}

// Chooses the bar's range from the reward in progress. A current reward from 100 to 200 gives
// 100–200. If it is the last one, the bar spans the whole tracker instead, from the definition's
// minimum, say 0, to 200. Before any reward is current, the bar runs from that minimum to the
// start of the next reward.
ProgressBarSetting SeasonResetTrackerProgressBarBinding::GetSetting(const SeasonResetTrackerViewModel& model, float barWidth,
                                                                   float lowestProgressWidth) {
  const float definitionMinimum =
      model.seasonResetTrackerVisualDataDefinition ? static_cast<float>(model.seasonResetTrackerVisualDataDefinition->minProgress) : 0.f;
  ProgressBarSetting setting;
  if (const auto& current = model.currentRewardViewModel) {
    setting.min = current->isLast ? definitionMinimum : current->minProgress;
    setting.max = current->maxProgress;
  } else {
    setting.min = definitionMinimum;
    setting.max = model.nextRewardViewModel ? model.nextRewardViewModel->minProgress : 0.f;
  }
  // The lowest fill is a share of the range's width, compared with the value as it is.
  const float lowest = barWidth != 0 ? (setting.max - setting.min) / barWidth * lowestProgressWidth : 0.f;
  // With a range of 0–200, a bar 100 wide and a lowest width of 10, the lowest value is 200 / 100
  // * 10 = 20, so a progress of 5 is shown as 20. The value is not capped at the maximum here.
  setting.value = std::max(static_cast<float>(model.progress), lowest);
  return setting;
}

void SeasonResetTrackerProgressBarBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar,
                                                std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (!bar || !model) return;
  // The width is measured at binding time; a bar that still has no width gets no lowest fill,
  // which also avoids dividing by zero.
  const auto setting = GetSetting(*model, bar->rectTransform().rect().width, _lowestProgressWidth);
  bar->SetRange(setting.min, setting.max);
  bar->SetValue(setting.value, false);
}

// Counts rewards rather than points. The index starts at 0, so one is added: index 2 of 5 rewards
// gives 3 on a range of 0–5, and an index of -1 gives 0 before the lowest fill is applied. On a
// bar 100 wide with a lowest width of 10, that lowest value is 5 / 100 * 10 = 0.5.
ProgressBarSetting SeasonResetTrackerStepProgressBarBinding::GetSetting(const SeasonResetTrackerViewModel& model, float barWidth,
                                                                       float lowestProgressWidth) {
  ProgressBarSetting setting{0, static_cast<float>(model.totalRewardCount), 0};
  const float lowest = barWidth != 0 ? setting.max / barWidth * lowestProgressWidth : 0.f;
  setting.value = std::max(static_cast<float>(model.currentRewardIndex + 1), lowest);
  return setting;
}

void SeasonResetTrackerStepProgressBarBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar,
                                                    std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (!bar || !model) return;
  const auto setting = GetSetting(*model, bar->rectTransform().rect().width, _lowestProgressWidth);
  bar->SetRange(setting.min, setting.max);
  bar->SetValue(setting.value, false);
}

void SeasonResetTrackerStepProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                     std::shared_ptr<SeasonResetTrackerViewModel> model) {
  if (!text || !model) return;
  // Uses the same shift by one as the step bar, so text and bar count alike.
  text->SetText(_localizedString.GetLocalizedString({model->currentRewardIndex + 1, model->totalRewardCount}));
}

// ---- Cells --------------------------------------------------------------------------------------

void BaseSeasonResetTrackerCollectionViewCell::Configure(SeasonResetTrackerViewModelPtr model, Orvex::CollectionView::IndexPath path,
                                                         bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, path, shouldAnimateAppear);
  if (!model) return;
  if (_entityReferenceBindableView) {
    Orvex::Content::EntityReferenceViewModelPtr entity;
    // Only the first entity of the shown level's first reward is displayed. Each link on the way
    // may be missing, and then the entity stays empty.
    if (auto level = ShownLevel(*model); level && !level->rewardViewModels.empty()) {
      const auto& reward = level->rewardViewModels.front();
      if (reward && reward->entities && !reward->entities->empty()) entity = reward->entities->front();
    }
    // Called with an empty entity as well, so that a reused cell's view is told of the change
    // instead of being skipped.
    _entityReferenceBindableView->Bind(entity);
  }
  if (_seasonResetTrackerBindableView) _seasonResetTrackerBindableView->Bind(model);
}

double SeasonResetTrackerRosterCollectionViewCell::ClampedTarget(const SeasonResetTrackerViewModel& model) {
  // The target is widened to double before clamping, since std::clamp needs all three arguments to
  // have one type.
  return std::clamp(static_cast<double>(TargetProgress(model)), kMinimumTarget, kMaximumTarget);
}

void SeasonResetTrackerRosterCollectionViewCell::Configure(SeasonResetTrackerViewModelPtr model, Orvex::CollectionView::IndexPath path,
                                                           bool shouldAnimateAppear) {
  BaseSeasonResetTrackerCollectionViewCell::Configure(model, path, shouldAnimateAppear);
  // The base method returns early on a null model, but that does not end this one, so the check is
  // repeated before the model is dereferenced.
  if (!model) return;
  const double target = ClampedTarget(*model);
  // Both stat controllers get the same clamped target.
  if (_minPlayerStrengthStatViewController) _minPlayerStrengthStatViewController->Configure(target);
  if (_maxPlayerStrengthStatViewController) _maxPlayerStrengthStatViewController->Configure(target);
}

void SeasonResetTrackerStepCollectionViewCell::Configure(SeasonResetTrackerViewModelPtr model, Orvex::CollectionView::IndexPath path,
                                                         bool shouldAnimateAppear) {
  // Calls BaseCollectionViewCell directly, so no reward entity is looked up for a step, and a null
  // model is passed on to the bindable view.
  BaseCollectionViewCell::Configure(model, path, shouldAnimateAppear);
  if (_seasonResetTrackerBindableView) _seasonResetTrackerBindableView->Bind(model);
}

// ---- Lists --------------------------------------------------------------------------------------

namespace {

// Dequeues a cell of the wanted type and fills it without the appear animation. If no cell comes
// back, null is returned to the list unchanged.
template <class TCell, class TView>
std::shared_ptr<typename TView::Cell> Configured(TView& view, const IndexPath& indexPath, const SeasonResetTrackerViewModelPtr& model) {
  auto cell = view.template Dequeue<TCell>(indexPath);
  if (cell) cell->Configure(model, indexPath, false);
  return cell;
}


}  // namespace

// The objective type decides the cell. Missing models and definitions are read as an empty type
// rather than dereferenced, and whatever matches neither constant gets the plain sprite cell.
std::shared_ptr<SeasonResetTrackerCollectionView::Cell> SeasonResetTrackerCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const SeasonResetTrackerViewModelPtr model = GetValue(indexPath);
  const std::string objective =
      model && model->seasonResetTrackerVisualDataDefinition ? model->seasonResetTrackerVisualDataDefinition->objectiveType : std::string();
  if (objective == VNTSeasonResetTrackerConstants::rosterOverallTracker)
    return Configured<SeasonResetTrackerRosterCollectionViewCell>(*this, indexPath, model);
  if (objective == VNTSeasonResetTrackerConstants::tierPointsTracker)
    return Configured<SeasonResetTrackerSpriteTierCollectionViewCell>(*this, indexPath, model);
  return Configured<SeasonResetTrackerSpriteCollectionViewCell>(*this, indexPath, model);
}

Engine::Vector2 SeasonResetTrackerCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float width = 0;
  // The width comes from the layout's insets applied to the content area; it stays 0 while either
  // of them is missing. The height is the same for each row.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  return {width, _cellHeight};
}

// Counts section 0 only, and asks for its rows only once a section exists.
std::int32_t SeasonResetTrackerStepCollectionView::GetDataSourceCount() const { return SectionCount() > 0 ? RowCountOfSection(0) : 0; }

std::shared_ptr<SeasonResetTrackerStepCollectionView::Cell> SeasonResetTrackerStepCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  return Configured<SeasonResetTrackerStepCollectionViewCell>(*this, indexPath, GetValue(indexPath));
}

Engine::Vector2 SeasonResetTrackerStepCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float width = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  return {width, _cellHeight};
}

// ---- Steps layouter -----------------------------------------------------------------------------

float SeasonResetTrackerStepsLayouter::RequiredHeight(float additionalHeight, float contentInsetTop, float contentInsetBottom,
                                                      float sectionInsetTop, float sectionInsetBottom, float itemSpacing,
                                                      float cellHeight, std::int32_t count) {
  // Spacing lies between cells, so there is one gap fewer than cells; the max keeps an empty list
  // from subtracting one. Three cells of 100 with a spacing of 10 and insets of 5 at top and
  // bottom need 300 + 20 + 10 = 330, plus any additional height.
  return additionalHeight + contentInsetTop + contentInsetBottom + sectionInsetTop + sectionInsetBottom +
         itemSpacing * static_cast<float>(std::max(count - 1, 0)) + cellHeight * static_cast<float>(count);
}

void SeasonResetTrackerStepsLayouter::Awake() {
  UIComponent::Awake();
  // The handlers hold the layouter weakly, so the static canvas event does not keep it alive. The
  // extra IsDestroyed check covers an object that was destroyed while something still holds a
  // reference to it.
  std::weak_ptr<SeasonResetTrackerStepsLayouter> weak = SharedAs<SeasonResetTrackerStepsLayouter>();
  _willRenderToken = Engine::Canvas::willRenderCanvases().Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->OnWillRenderCanvases();
  });
  _subscribedToRender = true;
  if (seasonResetTrackerStepCollectionView) {
    _reloadToken = seasonResetTrackerStepCollectionView->OnDidReloadData.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->OnDidReloadData();
    });
  }
}

void SeasonResetTrackerStepsLayouter::OnDestroy() {
  // The flag tells whether the render handler is still registered, as it normally removes itself
  // at the first render. Flag and token are cleared so that a second pass removes nothing twice.
  if (_subscribedToRender) Engine::Canvas::willRenderCanvases().Remove(_willRenderToken);
  _subscribedToRender = false;
  if (seasonResetTrackerStepCollectionView && _reloadToken) seasonResetTrackerStepCollectionView->OnDidReloadData.Remove(_reloadToken);
  _reloadToken = 0;
  UIComponent::OnDestroy();
}

void SeasonResetTrackerStepsLayouter::OnWillRenderCanvases() {
  // Handled once.
  if (_subscribedToRender) Engine::Canvas::willRenderCanvases().Remove(_willRenderToken);
  _subscribedToRender = false;
  _didPassWillRenderCanvases = true;
  // A reload that came before this first render was only noted, and is laid out now.
  if (_isMarkedForLayoutBeforeRendering) LayoutStepCollectionView();
}

// Before the first render a reload is only marked, because the layout below reads the rects'
// sizes; afterwards it is laid out at once. Whichever of the two events comes second triggers the
// layout.
void SeasonResetTrackerStepsLayouter::OnDidReloadData() {
  if (_didPassWillRenderCanvases) LayoutStepCollectionView();
  else _isMarkedForLayoutBeforeRendering = true;
}

void SeasonResetTrackerStepsLayouter::LayoutStepCollectionView() {
  if (_didLayoutStepCollectionView) return;
  // Set before the list is checked, so the single run is used up even when there is no list. Later
  // reloads do not change the height again.
  _didLayoutStepCollectionView = true;
  auto* list = seasonResetTrackerStepCollectionView.get();
  if (!list) return;
  const std::int32_t count = list->GetDataSourceCount();
  Orvex::CollectionView::UICollectionViewInset content{}, section{};
  float spacing = 0;
  // Without a layout, insets and spacing count as 0 and only the cells and the additional height
  // remain.
  if (const auto& layout = list->layout()) {
    content = layout->contentInsets;
    section = layout->sectionInsets;
    spacing = layout->itemSpacing;
  }
  const float required =
      RequiredHeight(_additionalHeight, content.top, content.bottom, section.top, section.bottom, spacing, list->GetCellHeight(), count);
  float available = 0;
  if (Engine::RectTransform* area = _contentRectTransform.get()) available += area->rect().height;
  // The reference's lower offset is added with its sign: an area 800 high and an offset of 120
  // give 920, while an offset of -120 gives 680.
  if (Engine::RectTransform* reference = _referenceRectTransform.get()) available += reference->offsetMin().y;
  // Scrolling is enabled only when the steps do not fit; an exact fit leaves it off. With 920
  // available, 1000 required scrolls and 600 does not.
  if (auto* scroll = list->scrollView.get()) scroll->vertical = required > available;
  if (Engine::RectTransform* target = _targetRectTransform.get()) {
    Engine::Vector2 offset = target->offsetMax();
    // The top edge follows the steps up to the available height: 600 required gives 600, 1000
    // required stops at 920. The x offset is read first and written back unchanged.
    offset.y = std::min(required, available);
    target->SetOffsetMax(offset);
  }
}

}  // namespace VNT::SeasonReset
