/*
 * Shows one tracker's reward levels as a scrolling strip with a progress bar whose markers follow
 * the strip's cell centres. The controller takes the tracker's key from its parameters and starts
 * the presenter, which loads and maps the trackers, picks the one with that key and passes it to
 * the view. The view fills the strip first and configures the bar second, because the bar measures
 * its sections from the strip's cell sizes. Cells and bindings take a level's state from the flags
 * the mapper set.
 */
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressScreen.h"

#include <algorithm>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/content/VNTEntityType.h"

namespace VNT::SeasonReset {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::CollectionView::UICollectionViewInset;
using Orvex::CollectionView::UICollectionViewScrollPosition;

namespace {

IndexPath Row(std::size_t row) {
  const auto index = static_cast<std::int32_t>(row);
  return IndexPath{.section = 0, .row = index, .index = index, .type = UICollectionViewCellType::Cell};
}

}  // namespace

// ---- Presenter ------------------------------------------------------------------------------------

Engine::Task<void> SeasonResetTrackerRewardProgressPresenter::LoadDataAsync(std::optional<std::string> key) {
  auto trackers = _trackerGetAction->ProcessAsync();
  // Named before the await: gcc 12 destroys a capturing temporary there twice.
  std::function<void(const SeasonResetTrackerList&)> completion = [this, key](const SeasonResetTrackerList& loaded) { DidLoad(key, loaded); };
  Orvex::Presentation::FailureCallback failure = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync<SeasonResetTrackerList>(trackers, completion, failure);
}

void SeasonResetTrackerRewardProgressPresenter::DidLoad(const std::optional<std::string>& key, const SeasonResetTrackerList& trackers) {
  auto view = _view();
  if (!trackers || trackers->empty()) {
    if (view) view->DidLoadNoData();
    return;
  }
  const SeasonResetTrackerViewModelList models = _trackerMapper->MapMany(trackers);
  // MapMany drops trackers that have no season-reset rewards, so the key of such a tracker is not
  // found here and throws just like an unknown one. An absent key matches nothing.
  auto found = std::find_if(models.begin(), models.end(), [&key](const auto& model) { return model && key && model->key == *key; });
  if (found == models.end())
    throw Engine::InvalidOperationException("No season-reset tracker with the key '" + key.value_or("") + "'.");
  if (view) view->DidLoadData(*found);
}

// ---- Level sprites and bindings ----------------------------------------------------------------------

void SeasonResetRewardLevelSpriteCollection::Deserialize(const Engine::AssetReader& fields) {
  _rankIconSprite = Orvex::Content::ReadSprite(fields, "_rankIconSprite");
  _highestRankIconSprite = Orvex::Content::ReadSprite(fields, "_highestRankIconSprite");
}

void SeasonResetRewardLevelTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetRewardViewModel> model) {
  if (text && model) text->SetText(std::to_string(model->level));
}

void SeasonResetRewardLevelSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonResetRewardViewModel> model) {
  if (!image || !model) return;
  // Loaded on the first bind and kept for later ones. While the key is invalid or no asset comes
  // back, the image is left alone and the next bind tries again.
  if (!_loadedCollection && _collection.RuntimeKeyIsValid()) _loadedCollection = _collection.GetAsset();
  if (_loadedCollection) image->SetSprite(_loadedCollection->GetSpriteForReward(*model));
}

void SeasonResetRewardLevelRectTransformBinding::Bind(std::shared_ptr<Engine::RectTransform> rect,
                                                      std::shared_ptr<SeasonResetRewardViewModel> model) {
  if (rect && model) rect->SetLocalScale(model->isLast ? _lastScale : _defaultScale);
}

void SeasonResetRewardProgressCellHeaderTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                               std::shared_ptr<SeasonResetRewardViewModel> model) {
  if (text && model) text->SetText(_localizedString.GetLocalizedString({model->level}));
}

std::string SeasonResetRewardProgressCellFooterTitleTextBinding::GetText(const SeasonResetRewardViewModel& model) const {
  // The order matters because a current level is also flagged unlocked: testing isUnlocked first
  // would give it the text for passed levels. The argument is the end of the level's range, so a
  // level from 10 to 20 formats 20; for the last level the end equals its start.
  const Engine::LocalizedString& chosen = model.isCurrent    ? _currentLocalizedString
                                          : model.isNext     ? _nextLocalizedString
                                          : model.isUnlocked ? _previousLocalizedString
                                                             : _futureLocalizedString;
  return chosen.GetLocalizedString({model.maxProgress});
}

void SeasonResetRewardProgressCellFooterTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                               std::shared_ptr<SeasonResetRewardViewModel> model) {
  if (text && model) text->SetText(GetText(*model));
}

// Puts the progress before the level's own start, as in 84.5/84 for a level that begins at 84. For
// the last level the mapper makes start and end equal, so either field gives the same number.
std::string SeasonResetRewardProgressValueTextBinding::GetValueText(const SeasonResetRewardViewModel& model) {
  return DoubleExtensions::FormatWithDecimals(model.progress, 1) + "/" +
         FloatExtensions::FormatWithDecimals(model.isLast ? model.maxProgress : model.minProgress, 1);
}

void SeasonResetRewardProgressValueTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                     std::shared_ptr<SeasonResetRewardViewModel> model) {
  if (text && model) text->SetText(_progressLocalizedString.GetLocalizedString({GetValueText(*model)}));
}

// ---- Strip ----------------------------------------------------------------------------------------

Orvex::UI::StyleBootstrap::State BaseSeasonResetTrackerRewardProgressCollectionViewCell::StateOf(const SeasonResetRewardViewModel& level) {
  using State = Orvex::UI::StyleBootstrap::State;
  // Current comes before unlocked for the same reason as in the footer text: a current level
  // carries both flags and would otherwise be styled Inactive.
  if (level.isCurrent) return State::Selected;
  if (level.isNext) return State::Highlighted;
  if (level.isUnlocked) return State::Inactive;
  return State::Default;
}

void BaseSeasonResetTrackerRewardProgressCollectionViewCell::Configure(SeasonResetRewardViewModelPtr level, Orvex::CollectionView::IndexPath indexPath,
                                                                       bool shouldAnimateAppear) {
  Base::Configure(level, indexPath, shouldAnimateAppear);
  if (!level) return;
  ApplyStyles(StateOf(*level));
  // The next level is shown at full size. The scale is set in both cases because a dequeued cell
  // may have held another level before.
  if (auto* content = _contentRectTransform.get()) content->SetLocalScale(level->isNext ? Engine::Vector3{1, 1, 1} : _nonTargetScale);
  if (auto* bindable = _bindableView.get()) bindable->Bind(level);
  // The first reward represents the level; with no rewards null is bound, as front() on an empty
  // list is undefined.
  if (auto* reward = _rewardBindableView.get()) reward->Bind(level->rewardViewModels.empty() ? nullptr : level->rewardViewModels.front());
}

// Each stack gets one tile whose width follows from the free height. Two stacks in a height of 100
// with 10 padding above and below, no content insets, an aspect of 0.5, spacing 8 and 5 padding on
// each side give tiles of 40 and a width of 8 + 80 + 10 = 98.
float SeasonResetTrackerRewardProgressCollectionView::CellWidth(std::int32_t coinStacks, float contentHeight, float itemSpacing,
                                                                const UICollectionViewInset& padding, float aspectRatio,
                                                                const UICollectionViewInset& contentInsets) {
  const float tile = (contentHeight - padding.top - padding.bottom - contentInsets.top - contentInsets.bottom) * aspectRatio;
  return itemSpacing * static_cast<float>(coinStacks - 1) + tile * static_cast<float>(coinStacks) + padding.left + padding.right;
}

// The bar calls this too, to find the cell centres, so a change here moves the markers and
// sections along with the cells. Without scroll content or a layout the size is zero.
Engine::Vector2 SeasonResetTrackerRewardProgressCollectionView::GetSizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto& level = GetValue(indexPath);
  auto* scroll = scrollView.get();
  auto* content = scroll ? scroll->content.get() : nullptr;
  const auto& layoutEngine = layout();
  if (!content || !layoutEngine) return {0, 0};
  std::int32_t coinStacks = 0;
  // Counts the rewards whose first entity is a coin stack; other rewards add no width, and null
  // rewards or empty entity lists are passed over.
  if (level)
    for (const auto& reward : level->rewardViewModels)
      if (reward && reward->entities && !reward->entities->empty() && reward->entities->front() &&
          reward->entities->front()->typeId == static_cast<std::int32_t>(Orvex::Content::VNTEntityType::CoinStack))
        ++coinStacks;
  const float width = CellWidth(coinStacks, content->rect().height, _productItemSpacing, _productPadding, _productAspectRatio,
                                layoutEngine->contentInsets);
  return {width, layoutEngine->GetDesiredInsetSize(*content)};
}

std::shared_ptr<SeasonResetTrackerRewardProgressCollectionView::Cell> SeasonResetTrackerRewardProgressCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  auto level = GetValue(indexPath);
  std::shared_ptr<BaseSeasonResetTrackerRewardProgressCollectionViewCell> cell;
  if (level && level->isLast) cell = Dequeue<SeasonResetTrackerRewardProgressCollectionViewLastCell>(indexPath);
  else cell = Dequeue<SeasonResetTrackerRewardProgressCollectionViewCell>(indexPath);
  if (cell) cell->Configure(level, indexPath, _shouldAnimateAppearingCells());
  return cell;
}

// ---- Bar --------------------------------------------------------------------------------------------

float SeasonResetTrackerRewardProgressBarView::BarValue(const ProgressSection& section, const SeasonResetRewardViewModel& level) {
  // Maps progress linearly onto the section: for a section from 50 to 150 and a level from 10 to
  // 20, a progress of 15 gives 50 + 10 * 5 = 100.
  const float range = level.maxProgress - level.minProgress;
  // The last level has an empty range, so the slope becomes 0 instead of a division by zero and
  // the value stays at the section's start.
  const float slope = range == 0 ? 0.f : (section.end - section.start) / range;
  return section.start + slope * static_cast<float>(level.progress - level.minProgress);
}

// The markers are objects created by Configure, so they are destroyed before the list forgets
// them.
void SeasonResetTrackerRewardProgressBarView::Clear() {
  for (const auto& marker : _weekendLeagueRewardProgressBindableViews)
    if (marker && marker->GetGameObject()) Engine::Destroy(marker->GetGameObject());
  _weekendLeagueRewardProgressBindableViews.clear();
  _progressSections.clear();
  _currentProgressSection.reset();
  _currentRewardProgressViewModel.reset();
}

void SeasonResetTrackerRewardProgressBarView::Configure(const SeasonResetTrackerViewModelPtr& tracker) {
  // Each load configures again: start from no section and no marker.
  Clear();
  if (!tracker) return;

  auto* collection = _collectionView.get();
  const auto& layoutEngine = collection ? collection->layout() : nullptr;
  const UICollectionViewInset insets = layoutEngine ? layoutEngine->contentInsets : UICollectionViewInset{};
  const float spacing = layoutEngine ? layoutEngine->itemSpacing : 0;
  auto* container = _rankContainerParentRectTransform.get();
  auto* markerTemplate = _rankImageViewTemplateReference.get();

  float width = 0;
  std::optional<std::size_t> current;
  const auto& levels = tracker->rewardViewModels;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const float size = collection ? collection->GetSizeForItemAtIndexPath(Row(i)).x : 0;
    // A section runs from the centre of one cell to the centre of the next. With cells of 100 and
    // 60 and a spacing of 10, the first starts at 50, the second at 110 + 30 = 140, and 140
    // becomes the first one's end. The last section keeps 0 as its end, which has no effect in
    // BarValue because that level's range is empty.
    ProgressSection section{.start = width + size * 0.5f, .end = 0};
    if (!_progressSections.empty()) _progressSections.back().end = section.start;
    width += size + spacing;
    _progressSections.push_back(section);
    if (markerTemplate && container) {
      auto copy = Engine::Instantiate(*markerTemplate->GetGameObject(), container->GetGameObject());
      if (auto marker = copy ? copy->GetComponent<SeasonResetRewardBindableView>() : nullptr) {
        copy->SetActive(true);
        auto& transform = marker->rectTransform();
        // Section positions leave out the content inset, so it is added for the marker's place;
        // the vertical position is the template's own.
        transform.SetAnchoredPosition({insets.left + section.start, transform.anchoredPosition().y});
        marker->Bind(levels[i]);
        _weekendLeagueRewardProgressBindableViews.push_back(std::move(marker));
      }
    }
    // Keeps the index and not a pointer to the section, as the vector may still grow and move its
    // elements.
    if (levels[i] && levels[i]->isCurrent) {
      _currentRewardProgressViewModel = levels[i];
      current = i;
    }
  }
  // The current section's end is known only once the next one exists.
  if (current) _currentProgressSection = _progressSections[*current];

  if (auto* bar = _progressBar.get(); bar && !_progressSections.empty()) {
    auto& transform = bar->rectTransform();
    transform.SetOffsetMin({insets.left + _progressSections.front().start, transform.offsetMin().y});
    transform.SetOffsetMax({insets.right + _progressSections.back().start, transform.offsetMax().y});
    // The bar counts in strip distance rather than progress, so levels with wide cells take a
    // longer stretch of it.
    bar->SetMinValue(_progressSections.front().start);
    bar->SetMaxValue(_progressSections.back().start);
    bar->SetValue(_currentRewardProgressViewModel && _currentProgressSection
                      ? BarValue(*_currentProgressSection, *_currentRewardProgressViewModel)
                      : _progressSections.front().start);
  }
  if (auto* bindable = _seasonResetTrackerBindableView.get()) bindable->Bind(tracker);
  _currentRewardProgressViewModel = tracker->currentRewardViewModel;
}

// ---- View and controller ------------------------------------------------------------------------------

void SeasonResetTrackerRewardProgressView::Awake() {
  // Both groups start disabled. The bar's is enabled once DidLoadData has configured it, so an
  // empty bar is not shown while loading.
  BaseViewControllerView::Awake();
  if (auto* group = _lastRewardBackgroundCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  if (auto* group = _seasonResetTrackerRewardProgressBarCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void SeasonResetTrackerRewardProgressView::DidLoadData(SeasonResetTrackerViewModelPtr tracker) {
  if (!tracker) return;
  const auto& levels = tracker->rewardViewModels;
  if (auto* collection = collectionView.get()) {
    collection->SetDataSource(std::make_shared<std::vector<SeasonResetRewardViewModelPtr>>(levels));
    // Before the first threshold no level is current, and the strip is then not scrolled.
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (levels[i] && levels[i]->isCurrent) {
        collection->ScrollToItem(Row(i), UICollectionViewScrollPosition::Center, false);
        break;
      }
  }
  if (auto* bar = _seasonResetTrackerRewardProgressBarView.get()) bar->Configure(tracker);
  if (auto* group = _seasonResetTrackerRewardProgressBarCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
}

void SeasonResetTrackerRewardProgressView::Play(const std::shared_ptr<Engine::IAnimationSequenceController>& animation) {
  // Appear and disappear share this one sequence, so a running one is killed first; otherwise both
  // would work on the background at once.
  if (_lastRewardBackgroundSequence && _lastRewardBackgroundSequence.IsActive()) _lastRewardBackgroundSequence.Kill(false);
  _lastRewardBackgroundSequence = animation ? animation->GenerateSequence() : Engine::Tweening::Sequence();
  if (auto* object = GetGameObject()) _lastRewardBackgroundSequence.SetLink(*object);
  _lastRewardBackgroundSequence.Play();
}

void SeasonResetTrackerRewardProgressView::HandleOnRewardIndicatorAppear() { Play(_disappearLastRewardBackgroundAnimation); }
void SeasonResetTrackerRewardProgressView::HandleOnRewardIndicatorDisappear() { Play(_appearLastRewardBackgroundAnimation); }

void SeasonResetTrackerRewardProgressViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  std::optional<std::string> key;
  // A key that is absent or not a string stays empty; the load still runs, and DidLoad then throws
  // if trackers arrive.
  if (const auto& parameters = context())
    if (const Orvex::Core::Value* value = parameters->Find(kKeyParameter); value && value->Kind() == Orvex::Core::ValueKind::String)
      key = std::string(value->StringView());
  if (_presenter) _presenter->LoadDataAsync(std::move(key)).Forget();
}

void SeasonResetTrackerRewardProgressViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  // The handlers are held by the view's own components, so a strong pointer in them would keep the
  // view alive for as long as they are registered.
  std::weak_ptr<SeasonResetTrackerRewardProgressView> weak = view;
  if (auto* collection = view->collectionView.get())
    _selectToken = collection->onDidSelectItem.Add([weak](SeasonResetRewardViewModelPtr, IndexPath path) {
      auto shown = weak.lock();
      if (auto* strip = shown ? shown->collectionView.get() : nullptr) strip->ScrollToItem(path, UICollectionViewScrollPosition::Center, true);
    });
  if (auto* pointer = view->focusOnFinalRewardView.get()) {
    if (auto* button = pointer->button())
      _scrollToEndToken = button->onClick.Add([weak] {
        auto shown = weak.lock();
        if (auto* strip = shown ? shown->collectionView.get() : nullptr) strip->ScrollToEnd(true);
      });
    _appearToken = pointer->OnAppear.Add([weak] {
      if (auto shown = weak.lock()) shown->HandleOnRewardIndicatorAppear();
    });
    _disappearToken = pointer->OnDisappear.Add([weak] {
      if (auto shown = weak.lock()) shown->HandleOnRewardIndicatorDisappear();
    });
  }
}

void SeasonResetTrackerRewardProgressViewController::RemoveListeners() {
  if (view) {
    // Zero stands for not registered, so listeners that AddListeners skipped for a missing
    // component are left out here as well.
    if (auto* collection = view->collectionView.get(); collection && _selectToken) collection->onDidSelectItem.Remove(_selectToken);
    if (auto* pointer = view->focusOnFinalRewardView.get()) {
      if (auto* button = pointer->button(); button && _scrollToEndToken) button->onClick.Remove(_scrollToEndToken);
      if (_appearToken) pointer->OnAppear.Remove(_appearToken);
      if (_disappearToken) pointer->OnDisappear.Remove(_disappearToken);
    }
  }
  // Cleared even when the view is gone, so a second call removes nothing and no old token is used
  // on a new view.
  _selectToken = _scrollToEndToken = _appearToken = _disappearToken = 0;
  Base::RemoveListeners();
}

}  // namespace VNT::SeasonReset
