/*
 * Connects the quick game's list, explanation and reward track screens to their data. A controller
 * starts the load once its view has loaded; the presenter reads through an action and answers the
 * view through one of three calls: data, no data or failure. The view then hands the models to
 * bindable components, skipping component references that are empty. In the other direction, a
 * tapped cell raises an event that the list controller passes to its presenter, which publishes a
 * routing request on the message bus. Loads run as forgotten tasks, so results reach the screen
 * through the view calls and not through a return value.
 */
#include "game/modes/quickgame/QuickGameSmallScreens.h"

#include <string>
#include <utility>

#include "engine/base/Console.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/match/presentation/IMatchReportView.h"
#include "game/modes/presentation/SeasonPresenters.h"

namespace Orvex::CollectionView {
// These definitions pair with the extern template declarations at the end of the header: other
// units that include it rely on the member code generated here. Removing one of them without its
// counterpart leaves undefined symbols at link time.
template class UICollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Modes {

using Orvex::CollectionView::IndexPath;

namespace {

// Navigation is sent as a function inside a message, so the presenters need no router of their
// own. Whatever a builder captures has to stay valid until the message's receiver runs it.
void Publish(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(Orvex::Presentation::IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

}  // namespace

// ---- list presenter -----------------------------------------------------------------------------------

Engine::Task<void> QuickGameListPresenter::LoadDataAsync(std::int32_t limit) {
  // The callbacks below capture a raw this, and the controller forgets the returned task. Holding
  // a shared pointer in the coroutine frame keeps the presenter alive until the awaited read has
  // finished.
  auto keepAlive = Self();
  const std::int64_t franchiseId = internal::CurrentFranchiseId(_franchise);
  const MatchGetRecentInput input(franchiseId, std::vector<MatchMode>{MatchMode::QuickGame}, limit);
  auto reading = _matchGetRecentAction->ProcessAsync(input);
  const std::function<void(const RecentMatches&)> onLoaded = [this, franchiseId](const RecentMatches& recent) {
    // The view is looked up when the result arrives, not when the load starts, because the screen
    // may have closed in between; the result is then dropped.
    auto view = _view();
    if (!view) return;
    if (recent.matches.empty()) {
      view->DidLoadNoData();
      return;
    }
    view->DidLoadData(_mapper->MapMany(franchiseId, recent.matches, recent.users, recent.franchises));
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

void QuickGameListPresenter::OpenMatchReport(const VNT::Match::MatchViewModelPtr& match) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("match", Orvex::Core::Value(match));
  // The lambda copies the shared pointer, so the dictionary lives as long as the builder does,
  // even after this method has returned.
  Publish(_messageBus, [parameters](Orvex::Presentation::IRouter& router) { router.Route<VNT::Match::IMatchReportView>(parameters); });
}

// ---- list views ---------------------------------------------------------------------------------------

void QuickGameMatchCalendarCell::Configure(VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* view = _matchBindableView.get()) view->Bind(model);
  // With a null model the child views are still called, with null, so they are not left on the
  // binding of an earlier match.
  if (auto* view = _userBindableView.get()) view->Bind(model ? model->awayUser : nullptr);
  if (auto* view = _franchiseBindableView.get()) view->Bind(model ? model->awayFranchise : nullptr);
}

void QuickGameMatchCalendarCollectionView::Awake() {
  Base::Awake();
  // SetMatches reloads explicitly with its own scroll position, so the reload tied to setting the
  // data source is turned off; otherwise one new list would cause two reloads.
  _hasAutomaticReloadDataOnSetDataSource = false;
}

void QuickGameMatchCalendarCollectionView::SetMatches(std::vector<VNT::Match::MatchViewModelPtr> matches) {
  SetDataSource(std::make_shared<ItemList>(std::move(matches)));
  ReloadData(true, IndexPath::empty, Orvex::CollectionView::UICollectionViewScrollPosition::Top);
}

std::shared_ptr<QuickGameMatchCalendarCollectionView::Cell> QuickGameMatchCalendarCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<QuickGameMatchCalendarCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 QuickGameMatchCalendarCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  const auto* content = contentTransform.get();
  // Cells are square, with the side taken from the layout's inset size for the content. Without a
  // layout or content transform the size is 0 by 0.
  const float side = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  return {side, side};
}

void QuickGameMatchCalendarCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  onMatchSelected.Raise(GetValue(indexPath));
}

void QuickGameListView::DidLoadData(const std::vector<VNT::Match::MatchViewModelPtr>& models) {
  if (auto* list = collectionView.get()) list->SetMatches(models);
}

void QuickGameListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void QuickGameListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void QuickGameListViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  const auto setting = _maxLimitRecentMatches.GetData();
  if (!setting) {
    // Without its bound the list would ask the server for nothing; show the empty state instead.
    Engine::Console::LogWarning("The quick game list's setting \"" + _maxLimitRecentMatches.identifier + "\" is missing.", this);
    if (auto* shown = view.get()) shown->DidLoadNoData();
    return;
  }
  // The presenter reports the outcome through the view, so nothing here waits for the task. The
  // setting's value is narrowed to 32 bits to serve as the limit.
  if (_presenter) _presenter->LoadDataAsync(static_cast<std::int32_t>(setting->value)).Forget();
}

void QuickGameListViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  auto* list = shown ? shown->collectionView.get() : nullptr;
  if (!list) return;
  // The controller keeps its own shared pointer to the list, so RemoveListeners reaches the same
  // object that issued the token, even if the view's reference has changed by then.
  _list = list->SharedAs<QuickGameMatchCalendarCollectionView>();
  _selectToken = _list->onMatchSelected.Add([this](VNT::Match::MatchViewModelPtr match) {
    if (_presenter) _presenter->OpenMatchReport(match);
  });
}

void QuickGameListViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  // The list is null when AddListeners returned early for want of a view or collection view; there
  // is then no token to give back.
  if (_list) _list->onMatchSelected.Remove(_selectToken);
  _list.reset();
}

// ---- explanation --------------------------------------------------------------------------------------

void QuickGameExplanationPresenter::Bind(std::shared_ptr<IQuickGameExplanationView> view) {
  Base::Bind(std::move(view));
  SetTickingEnabled(true);
}

Engine::Task<void> QuickGameExplanationPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), MatchMode::QuickGame);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    if (!loaded.settings) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    // The model is stored before the view is checked, because HandleOnTick reads it from this
    // field. A result without settings returns earlier and leaves the field as it was.
    _seasonViewModel = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    if (auto view = _view()) view->DidLoadData(_seasonViewModel);
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

void QuickGameExplanationPresenter::HandleOnTick(std::int64_t timestamp) {
  // Ticks can arrive before the season has loaded; until a model with settings exists there is no
  // start time to compare with, so the screen stays.
  if (!_seasonViewModel || !_seasonViewModel->settingViewModel) return;
  // With 1 left the screen stays; at 0 or any negative value the call falls through to the
  // removal.
  if (_seasonViewModel->settingViewModel->GetTimeUntilNextSeasonStart(timestamp) > 0) return;
  Publish(_messageBus, [](Orvex::Presentation::IRouter& router) { router.Remove<IQuickGameExplanationView>(false); });
}

void QuickGameExplanationView::DidLoadData(const SeasonViewModelPtr& viewModel) {
  if (auto* view = _seasonBindableView.get()) view->Bind(viewModel);
}

void QuickGameExplanationViewController::ViewDidLoad() {
  ExplanationViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- reward track -------------------------------------------------------------------------------------

void QuickGameRewardTrackView::ToggleDismiss(bool isEnabled) {
  // The base handles its own dismiss state first; the button's whole game object is then switched
  // to the same value, so the two change together.
  SeasonRewardTrackView::ToggleDismiss(isEnabled);
  if (auto* button = _showRewardButton.get())
    if (auto* object = button->GetGameObject()) object->SetActive(isEnabled);
}

void QuickGameRewardTrackViewController::ViewDidLoad() {
  SeasonRewardTrackViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Modes
