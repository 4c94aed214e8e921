/*
 * Shows how far a franchise leans towards passing or running, as an icon and a title. The view
 * controller puts the view in its loading state and hands the franchise id to the presenter, which
 * reads recent matches, then their statistics, and has the mapper reduce these to two yard totals.
 * The view model turns the totals into one number, and both bindings look up a visual by that
 * number in the collection they hold. The three calls by which the presenter reports to the view
 * all end the loading state.
 */
#include "game/modes/presentation/FranchiseTacticalApproach.h"

#include <functional>

#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Modes {

float FranchiseTacticalApproachViewModel::GetNormalizedTacticalApproach() const noexcept {
  // Widened before adding, so two large 32-bit totals cannot overflow. With 120 passing and 80
  // rushing yards the sum is 200 and the result 0.6; the check below also keeps zero out of the
  // division.
  const std::int64_t sum = static_cast<std::int64_t>(totalRushingYards) + totalPassingYards;
  if (sum < 1) return VNTModesCorePresentationConstants::normalizedFranchiseTacticalApproachBalanced;
  return static_cast<float>(totalPassingYards) / static_cast<float>(sum);
}

void FranchiseTacticalApproachVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  normalizedRangeMin = fields.GetFloat("normalizedRangeMin");
  normalizedRangeMax = fields.GetFloat("normalizedRangeMax");
  iconSprite = Orvex::Content::ReadSprite(fields, "iconSprite");
  titleLocalizedString = Orvex::Content::ReadLocalizedString(fields, "titleLocalizedString");
}

FranchiseTacticalApproachVisualDefinitionPtr FranchiseTacticalApproachVisualDefinitionCollection::GetByNormalizedTacticalApproach(float value) {
  // List order settles a shared bound: with 0 to 0.4 listed before 0.4 to 0.6, a value of 0.4
  // takes the first. The fallback is skipped so that its own range cannot win over a later item.
  for (const auto& item : GetAll())
    if (item && item != _fallback && item->normalizedRangeMin <= value && value <= item->normalizedRangeMax) return item;
  return _fallback;
}

FranchiseTacticalApproachViewModelPtr FranchiseTacticalApproachViewModelMapper::Map(std::int64_t franchiseId,
                                                                                  const std::vector<MatchStatisticsPtr>& statistics) {
  auto viewModel = std::make_shared<FranchiseTacticalApproachViewModel>();
  // Without an average both totals stay 0, which the view model reads as balanced.
  if (auto average = MatchStatisticsCollection::GetAverage(&statistics, franchiseId)) {
    viewModel->totalRushingYards = average->runningYards;
    viewModel->totalPassingYards = average->passingYards;
  }
  return viewModel;
}

Engine::Task<void> FranchiseTacticalApproachPresenter::LoadDataAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes) {
  // Keeps the presenter alive in the coroutine frame, because the callbacks below capture a bare
  // this and may run after a suspension.
  auto keep = Self();
  if (franchiseId < 1) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  const MatchGetRecentInput input(franchiseId, std::move(matchModes), VNTModesCorePresentationConstants::amountOfRecentMatches);
  auto reading = _recent->ProcessAsync(input);
  const RecentMatches recent = co_await reading;
  if (recent.matches.empty()) {
    // Uses DidLoadData, so the view's no-data handling does not run when there are merely no
    // recent matches. The view is fetched again after the await, since it may have gone meanwhile.
    if (auto view = _view()) view->DidLoadData(_mapper->Map(franchiseId, {}));
    co_return;
  }
  std::vector<std::int64_t> ids;
  for (const auto& match : recent.matches)
    if (match) ids.push_back(match->id);
  auto statistics = _statistics->ProcessAsync(ids);
  // A null list counts as no data, just like an empty one.
  const std::function<void(const MatchStatisticsList&)> onLoaded = [this, franchiseId](const MatchStatisticsList& list) {
    auto view = _view();
    if (!view) return;
    if (!list || list->empty()) view->DidLoadNoData();
    else view->DidLoadData(_mapper->Map(franchiseId, *list));
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  // Both outcomes reach the view through the callbacks, so the awaited result is dropped.
  auto executing = ExecuteAsync(statistics, onLoaded, onFailed);
  (void)co_await executing;
}

namespace {
// Null without a collection, or when no range fits and no fallback is set; the bindings then leave
// the text or image unchanged.
FranchiseTacticalApproachVisualDefinitionPtr Pick(const std::shared_ptr<FranchiseTacticalApproachVisualDefinitionCollection>& collection,
                                                  const FranchiseTacticalApproachViewModel& model) {
  return collection ? collection->GetByNormalizedTacticalApproach(model.GetNormalizedTacticalApproach()) : nullptr;
}
void Toggle(const Engine::ComponentRef<Engine::CanvasGroup>& group, bool isVisible, bool animated) {
  auto* g = group.get();
  if (!g) return;
  if (isVisible) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*g, animated);
  else Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*g, animated);
}
}  // namespace

void FranchiseTacticalApproachLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                         std::shared_ptr<FranchiseTacticalApproachViewModel> model) {
  if (!text || !model) return;
  if (auto visual = Pick(_collection, *model)) text->SetStringReference(visual->titleLocalizedString);
}

void FranchiseTacticalApproachSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                  std::shared_ptr<FranchiseTacticalApproachViewModel> model) {
  if (!image || !model) return;
  if (auto visual = Pick(_assetReference, *model)) image->SetSprite(visual->iconSprite);
}

void FranchiseTacticalApproachView::Awake() {
  BaseViewControllerView::Awake();
  ToggleContentVisibility(false, false);
}

void FranchiseTacticalApproachView::ToggleLoading(bool isLoading, bool animated) {
  ToggleContentVisibility(!isLoading, animated);
  if (auto* indicator = _activityIndicator.get()) {
    if (isLoading) indicator->SetEnabledWithDelay(0.2f);
    else indicator->SetDisabled();
  }
}

void FranchiseTacticalApproachView::ToggleContentVisibility(bool isVisible, bool animated) {
  Toggle(_iconCanvasGroup, isVisible, animated);
  Toggle(_textContainerCanvasGroup, isVisible, animated);
}

void FranchiseTacticalApproachView::DidLoadData(const FranchiseTacticalApproachViewModelPtr& viewModel) {
  // Bound before the content is revealed, so the fade-in starts with the new values.
  if (auto* bindable = _bindableView.get()) bindable->Bind(viewModel);
  ToggleLoading(false, true);
}

void FranchiseTacticalApproachView::ShowBalanced() {
  // A default view model has 0 yards on both sides, so it resolves to 0.5 and goes through the
  // same visual lookup as loaded data.
  if (auto* bindable = _bindableView.get()) bindable->Bind(std::make_shared<FranchiseTacticalApproachViewModel>());
  ToggleLoading(false, true);
}

void FranchiseTacticalApproachView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  ShowBalanced();
}

void FranchiseTacticalApproachView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  ShowBalanced();
}

Engine::Task<void> FranchiseTacticalApproachViewController::Configure(std::int64_t franchiseId, std::vector<MatchMode> matchModes) {
  // Must come before the load: for an id below 1 the presenter can answer without suspending, and
  // switching to loading afterwards would hide that answer.
  if (auto* shown = this->view.get()) shown->ToggleLoading(true, true);
  if (!_presenter) return Engine::CompletedTask();
  return _presenter->LoadDataAsync(franchiseId, std::move(matchModes));
}

}  // namespace VNT::Modes
