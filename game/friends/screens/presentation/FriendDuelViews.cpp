/*
 * Connects the friend duel screen, the played duels screen and the tile to their presenters. On
 * the friend duel screen a click travels from cell callback to list event to view controller to
 * presenter, and the answers come back through the view's methods. Playing or watching an ad makes
 * that screen inert until HideLoadingScreen revives it. The played duels list switches sides from
 * data it already holds. Handlers capture bare pointers, so what Awake or AddListeners hooks up
 * has to be undone by OnDestroy or RemoveListeners.
 */
#include "game/friends/screens/presentation/FriendDuelViews.h"

#include "framework/core/foundation/Value.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace Orvex::CollectionView {
// These explicit instantiations emit the base templates' members here for the two section and item
// pairs the lists use: an integer with friend rows, and a duel side with matches. They have to
// stand in a namespace that encloses the templates, hence the reopened Orvex::CollectionView.
template class UICollectionView<std::int32_t, VNT::Friends::FriendDuelViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Friends::FriendDuelViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Friends::FriendDuelViewModelPtr>;
template class UICollectionView<VNT::Modes::DuelMatch::Side, VNT::Match::MatchViewModelPtr>;
template class internal::StatusCollectionView<VNT::Modes::DuelMatch::Side, VNT::Match::MatchViewModelPtr>;
template class BaseCollectionView<VNT::Modes::DuelMatch::Side, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Friends {

using Modes::DuelMatch;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;

// ---- Friend duel screen -------------------------------------------------------------------------

void FriendDuelCollectionViewCell::Awake() {
  BaseCollectionViewCell::Awake();
  // The token does two jobs: while set it stops a second Awake from adding the handler twice, and
  // OnDestroy needs it to remove the handler. A button that is not assigned is skipped.
  if (auto* button = _watchAdButton.get(); button && !_watchAdToken) _watchAdToken = button->onClick.Add([this] { HandleOnWatchAd(); });
  if (auto* button = _compareButton.get(); button && !_compareToken) _compareToken = button->onClick.Add([this] { HandleOnCompare(); });
  // This button passes product and price with the click, so unlike the ad handler HandleOnPlay
  // need not read them from the button.
  if (auto* button = _playButton.get(); button && !_playToken)
    _playToken = button->onCurrencyClick.Add([this](std::int64_t productId, std::int64_t priceId) { HandleOnPlay(productId, priceId); });
}

void FriendDuelCollectionViewCell::OnDestroy() {
  if (auto* button = _watchAdButton.get(); button && _watchAdToken) button->onClick.Remove(*_watchAdToken);
  if (auto* button = _compareButton.get(); button && _compareToken) button->onClick.Remove(*_compareToken);
  if (auto* button = _playButton.get(); button && _playToken) button->onCurrencyClick.Remove(*_playToken);
  // The tokens are cleared even when a button is already gone, so a later Awake can hook up again.
  _watchAdToken.reset();
  _compareToken.reset();
  _playToken.reset();
  BaseCollectionViewCell::OnDestroy();
}

void FriendDuelCollectionViewCell::Configure(FriendDuelViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  // The model is copied into the base call, not moved, because the bindings below still read it.
  // The click handlers later take the franchise from _model.
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (!model) return;
  if (model->friend_) {
    if (auto* view = _franchiseBindableView.get()) view->Bind(model->friend_->franchise);
    if (auto* view = _userBindableView.get()) view->Bind(model->friend_->user);
  }
  if (auto* view = _duelMatchStatisticsBindableView.get()) view->Bind(model->duelMatchStatistics);
}

void FriendDuelCollectionViewCell::PrepareForReuse() {
  BaseCollectionViewCell::PrepareForReuse();
  // Undoes what a click left on the cell: the handlers show an indicator and MakeInert switches
  // the buttons off. Without this a recycled cell would carry both over to another friend.
  if (auto* button = _playButton.get()) button->HideIndicator();
  if (auto* button = _watchAdButton.get()) button->HideIndicator();
  ToggleButtonInteractable(true);
}

std::int64_t FriendDuelCollectionViewCell::FranchiseId() const {
  // Gives 0 when the model, the friend or the franchise is missing; the click callbacks are still
  // called with that 0.
  return _model && _model->friend_ && _model->friend_->franchise ? _model->friend_->franchise->id : 0;
}

void FriendDuelCollectionViewCell::HandleOnCompare() {
  if (onCompare) onCompare(FranchiseId());
}

void FriendDuelCollectionViewCell::HandleOnPlay(std::int64_t productId, std::int64_t priceId) {
  // The indicator goes up first, so it already shows when the callback reaches MakeInert and the
  // presenter.
  if (auto* button = _playButton.get()) button->ShowIndicator();
  if (onPlay) onPlay(productId, priceId, FranchiseId());
}

void FriendDuelCollectionViewCell::HandleOnWatchAd() {
  auto* button = _watchAdButton.get();
  if (!button) return;
  button->ShowIndicator();
  // This is a reference into the button, so the product id and placement are copied out before the
  // callback runs. A missing product gives id 0, and a missing currency or definition gives a
  // default placement; the callback is called all the same.
  const auto& price = button->currentPriceData;
  const std::int64_t productId = price.product ? price.product->id : 0;
  std::string placement = price.currency && price.currency->definition ? price.currency->definition->placement : std::string();
  if (onWatchAd) onWatchAd(productId, price.priceId, FranchiseId(), std::move(placement));
}

void FriendDuelCollectionViewCell::ToggleButtonInteractable(bool isInteractable) {
  // A video button writes `true` through its balance rule, so it is interactable only with tickets.
  if (auto* button = _playButton.get()) button->SetInteractable(isInteractable);
  if (auto* button = _watchAdButton.get()) button->SetInteractable(isInteractable);
  if (auto* button = _compareButton.get()) button->SetInteractable(isInteractable);
}

void FriendDuelAddFriendCollectionViewCell::Awake() {
  BaseCollectionViewCell::Awake();
  // The callback is tested at click time, not here, because the list sets it only after dequeuing
  // the cell.
  if (auto* button = _addFriendButton.get(); button && !_token) _token = button->onClick.Add([this] {
      if (onAddFriend) onAddFriend();
    });
}

void FriendDuelAddFriendCollectionViewCell::OnDestroy() {
  if (auto* button = _addFriendButton.get(); button && _token) button->onClick.Remove(*_token);
  _token.reset();
  BaseCollectionViewCell::OnDestroy();
}

std::shared_ptr<FriendDuelCollectionView::Cell> FriendDuelCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  // The value at the path picks the cell type, since a null row is the add-friend entry. With two
  // friends and room for more, the first two rows get friend cells and the third the add-friend
  // cell. When the dequeue yields nothing, null is returned without any setup.
  if (GetValue(indexPath)) {
    auto cell = Dequeue<FriendDuelCollectionViewCell>(indexPath);
    if (cell) SetUpFriendCell(*cell, indexPath);
    return cell;
  }
  auto cell = Dequeue<FriendDuelAddFriendCollectionViewCell>(indexPath);
  if (cell) SetUpAddFriendCell(*cell);
  return cell;
}

void FriendDuelCollectionView::SetUpFriendCell(FriendDuelCollectionViewCell& cell, const IndexPath& indexPath) {
  cell.Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  // Cells are recycled, so Configure runs on every pass but the callbacks are set just once. They
  // stay right for a new row because the cell works out its franchise id at the moment of the
  // click.
  if (!cell.onCompare) cell.onCompare = [this](std::int64_t franchiseId) { onCompare.Raise(franchiseId); };
  if (!cell.onPlay)
    cell.onPlay = [this](std::int64_t productId, std::int64_t priceId, std::int64_t opponent) { onPlay.Raise(productId, priceId, opponent); };
  if (!cell.onWatchAd)
    cell.onWatchAd = [this](std::int64_t productId, std::int64_t priceId, std::int64_t opponent, std::string placement) {
      onWatchAd.Raise(productId, priceId, opponent, std::move(placement));
    };
}

void FriendDuelCollectionView::SetUpAddFriendCell(FriendDuelAddFriendCollectionViewCell& cell) {
  if (!cell.onAddFriend) cell.onAddFriend = [this] { onAddFriend.Raise(); };
}

Engine::Vector2 FriendDuelCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float height = 0;
  // The height comes from the layout for the current viewport and stays 0 while either is missing;
  // the width is a fixed setting.
  if (Engine::RectTransform* viewport = viewportTransform.get(); viewport && layout()) height = layout()->GetDesiredInsetSize(*viewport);
  return {_cellWidth, height};
}

void FriendDuelCollectionView::ToggleInteractable(bool isInteractable) {
  // A visible path is bound, so the dequeue answers its cell; null rows are add-friend cells.
  const std::vector<IndexPath> visible = visibleIndexPaths();
  for (const IndexPath& path : visible) {
    // Exists comes before GetValue, so a path that the data no longer holds is not looked up. Null
    // rows must be skipped because asking for a friend cell there would request the wrong type:
    // with rows friend, friend, null only the first two are switched.
    if (path.type != UICollectionViewCellType::Cell || !Exists(path) || !GetValue(path)) continue;
    if (auto cell = Dequeue<FriendDuelCollectionViewCell>(path)) cell->ToggleButtonInteractable(isInteractable);
  }
}

void FriendDuelView::DidLoadData(FriendDuelViewModelList viewModels) {
  if (auto* list = collectionView.get()) list->SetDataSource(std::make_shared<FriendDuelViewModelList>(std::move(viewModels)));
}

void FriendDuelView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendDuelView::DidFailToLoadData() {
  // A failed read ends in the same empty state of the list as a read without data; only the base
  // call differs.
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendDuelView::MakeInert() {
  // Both levels are switched off: the canvas group for the whole screen, then the buttons of each
  // visible friend cell. HideLoadingScreen is the way back, so every play started after this has
  // to end there.
  if (auto* group = canvasGroup.get()) group->SetInteractable(false);
  if (auto* list = collectionView.get()) list->ToggleInteractable(false);
}

void FriendDuelView::HideLoadingScreen() {
  auto self = SharedAs<Engine::Component>();
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(self, [this] {
    // The order matters: the screen is made usable and the list reloaded before the loading screen
    // is told to hide, so the reload starts while the list is still covered.
    if (auto* group = canvasGroup.get()) group->SetInteractable(true);
    // The reload keeps the data source and is what brings the cells back: PrepareForReuse drops
    // their indicators and enables their buttons, which the canvas group alone would not do.
    if (auto* list = collectionView.get()) list->ReloadData(false);
    if (auto screen = UI::UILoadingScreenSingleton::Instance()) screen->Hide(true);
  }));
}

void FriendDuelViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_presenter) return;
  // Nothing awaits the load here, so the task is kept in the member and forgotten; its outcome
  // arrives through the view's DidLoad and DidFail methods.
  _loading = _presenter->LoadDataAsync();
  _loading.Forget();
}

void FriendDuelViewController::AddListeners() {
  Base::AddListeners();
  // A filled _removers means the handlers are already in place, so a repeated call adds nothing.
  if (!view || !_removers.empty()) return;
  if (auto* list = view->collectionView.get()) {
    const auto compare = list->onCompare.Add([this](std::int64_t franchiseId) { HandleOnCompare(franchiseId); });
    const auto play = list->onPlay.Add([this](std::int64_t product, std::int64_t price, std::int64_t opponent) { HandleOnPlay(product, price, opponent); });
    const auto watch = list->onWatchAd.Add([this](std::int64_t product, std::int64_t price, std::int64_t opponent, std::string placement) {
      HandleOnWatchAd(product, price, opponent, std::move(placement));
    });
    const auto add = list->onAddFriend.Add([this] { HandleOnAddFriend(); });
    // Each remover carries its own tokens and a raw pointer to the list or button, so
    // RemoveListeners needs no view, but it must run while those objects still exist.
    _removers.push_back([list, compare, play, watch, add] {
      list->onCompare.Remove(compare);
      list->onPlay.Remove(play);
      list->onWatchAd.Remove(watch);
      list->onAddFriend.Remove(add);
    });
  }
  if (auto* button = view->playedGamesButton.get()) {
    const auto token = button->onClick.Add([this] { HandleOnPlayedGamesClicked(); });
    _removers.push_back([button, token] { button->onClick.Remove(token); });
  }
}

void FriendDuelViewController::RemoveListeners() {
  Base::RemoveListeners();
  for (auto& remove : _removers) remove();
  // Clearing the removers keeps them from running twice and lets AddListeners hook up again.
  _removers.clear();
}

void FriendDuelViewController::HandleOnCompare(std::int64_t franchiseId) {
  if (_presenter) _presenter->OpenFranchiseCompare(franchiseId);
}

void FriendDuelViewController::HandleOnPlay(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId) {
  // A play spends currency, so the view is made inert before the task starts. Otherwise a second
  // quick tap could begin another purchase and overwrite _playing.
  if (view) view->MakeInert();
  if (!_presenter) return;
  _playing = _presenter->PlayMatchAsync(productId, priceId, opponentFranchiseId);
  _playing.Forget();
}

void FriendDuelViewController::HandleOnWatchAd(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId,
                                               std::string placement) {
  // The same guard as for a currency play, here against starting a second video.
  if (view) view->MakeInert();
  if (!_presenter) return;
  _playing = _presenter->PlayMatchByVideoAsync(productId, priceId, opponentFranchiseId, std::move(placement));
  _playing.Forget();
}

void FriendDuelViewController::HandleOnAddFriend() {
  if (_presenter) _presenter->OpenFriendList();
}

void FriendDuelViewController::HandleOnPlayedGamesClicked() {
  if (_presenter) _presenter->OpenDuelMatchList();
}

// ---- Played duels -------------------------------------------------------------------------------

void FriendDuelMatchListCollectionViewCell::Configure(Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (!model) return;
  // The row shows the other player, not the own side: for a home match that is the away user and
  // franchise, for an away match the home ones.
  const FriendDuelOpponent opponent = FriendDuelMatchOpponent(*model);
  if (auto* view = _matchBindableView.get()) view->Bind(model);
  if (auto* view = _userBindableView.get()) view->Bind(opponent.user);
  if (auto* view = _franchiseBindableView.get()) view->Bind(opponent.franchise);
}

void FriendDuelMatchListCollectionView::Awake() {
  Base::Awake();
  _hasAutomaticReloadDataOnSetDataSource = true;
}

void FriendDuelMatchListCollectionView::SetDataSource(FriendDuelMatches dataSource) {
  auto all = std::make_shared<DataSource>();
  // Each list is copied here because the map itself is moved into the filter below; this loop must
  // stay ahead of that move.
  for (const auto& [side, list] : dataSource) all->Add(side, std::make_shared<ItemList>(list));
  Base::SetDataSource(all);
  // _initialMatchSide has to agree with the tab that ViewDidLoad selects, tab 0 for Home, or the
  // tab bar and the rows would differ until the next tap.
  _filter.SetDataSource(std::move(dataSource), _initialMatchSide);
  ShowCurrent();
}

void FriendDuelMatchListCollectionView::FilterMatchesForSide(DuelMatch::Side side) {
  _filter.FilterMatchesForSide(side);
  ShowCurrent();
}

void FriendDuelMatchListCollectionView::ShowCurrent() {
  auto current = std::make_shared<DataSource>();
  for (const auto& [side, list] : _filter.current()) current->Add(side, std::make_shared<ItemList>(list));
  // The qualified call reaches the UICollectionView version that takes a shared source; this
  // class's own SetDataSource takes the map and would start the filter over.
  UICollectionView::SetDataSource(current);
  // The text is set before it is shown. With 3 home and 0 away duels, Home hides the status, while
  // Away shows it with the away string, as isHomeStatus is false.
  if (auto* status = _statusTextView.get(); status && _filter.isStatusShown())
    status->SetText((_filter.isHomeStatus() ? _noHomeMatchesLocalizedString : _noAwayMatchesLocalizedString).GetLocalizedString());
  if (_filter.isStatusShown()) ShowStatusText(true);
  else HideStatusText(false);
  // Reloading comes last, once both the narrowed source and the status text match the chosen side.
  ReloadData(true);
}

std::shared_ptr<FriendDuelMatchListCollectionView::Cell> FriendDuelMatchListCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<FriendDuelMatchListCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, false);
  return cell;
}

Engine::Vector2 FriendDuelMatchListCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float size = 0;
  // One length serves both edges, so cells are square: a layout answer of 240 gives 240 by 240. It
  // is 0 while the content or the layout is missing.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) size = layout()->GetDesiredInsetSize(*content);
  return {size, size};
}

void FriendDuelMatchListCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  // The model is raised instead of the path, because a path has meaning only under the side shown
  // at that moment.
  onMatchSelected.Raise(GetValue(indexPath));
}

void FriendDuelMatchListView::DidLoadData(FriendDuelMatches models) {
  if (auto* list = collectionView.get()) list->SetDataSource(std::move(models));
}

void FriendDuelMatchListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  // The presenter takes this route when both sides are empty. A single empty side comes through
  // DidLoadData and gets the status text in ShowCurrent.
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendDuelMatchListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendDuelMatchListView::SetMatchFilter(DuelMatch::Side side) {
  if (auto* list = collectionView.get()) list->FilterMatchesForSide(side);
}

void FriendDuelMatchListViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (view)
    if (auto* tabs = view->tabBarView.get()) tabs->SetSelectedTab(0, false);
  if (!_presenter) return;
  _loading = _presenter->LoadDataAsync();
  _loading.Forget();
}

void FriendDuelMatchListViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  if (auto* list = view->collectionView.get(); list && !_matchToken)
    _matchToken = list->onMatchSelected.Add([this](Match::MatchViewModelPtr match) { HandleOnMatchSelected(match); });
  // The tab bar has one callback slot, so assigning it again replaces the handler and needs no
  // token, unlike the list's event above.
  if (auto* tabs = view->tabBarView.get()) tabs->onTabSelected = [this](int tab) { HandleOnTabSelected(tab); };
}

void FriendDuelMatchListViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view) {
    if (auto* list = view->collectionView.get(); list && _matchToken) list->onMatchSelected.Remove(*_matchToken);
    if (auto* tabs = view->tabBarView.get()) tabs->onTabSelected = nullptr;
  }
  // The token is cleared even without a view, otherwise AddListeners would take the list for
  // already hooked.
  _matchToken.reset();
}

void FriendDuelMatchListViewController::HandleOnTabSelected(int tab) {
  // Switching tabs only filters the loaded duels again; the presenter is not asked.
  if (view) view->SetMatchFilter(FriendDuelMatchSideForTab(tab));
}

void FriendDuelMatchListViewController::HandleOnMatchSelected(const Match::MatchViewModelPtr& match) {
  // The navigation controller is held weakly and may be gone by the time of the click; then, or
  // without a deeplink, the selection opens nothing.
  auto navigation = navigationController.lock();
  if (!navigation || !_matchReportDeeplink) return;
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // The parameter carries the view model itself, not an id; its key must stay the one the opened
  // screen looks up.
  parameters->Set("match", Orvex::Core::Value(match));
  navigation->Open(_matchReportDeeplink, parameters, true);
}

// ---- Tile ---------------------------------------------------------------------------------------

void FriendDuelTileView::Awake() {
  TileViewControllerView::Awake();
  // All three parts start hidden, so the tile shows neither a match nor an opponent nor the
  // no-friends notice before the presenter has answered.
  if (_recentMatchObject) _recentMatchObject->SetActive(false);
  if (auto* group = _opponentCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*group, false);
  if (auto* group = _noFriendsCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*group, false);
}

void FriendDuelTileView::DidLoadRecentMatch(Match::MatchViewModelPtr match) {
  if (_recentMatchObject) _recentMatchObject->SetActive(true);
  if (!match) return;
  // Franchise and user are tested separately, each against its own flag. For an away duel the home
  // side is not the player's, so both tests are false and the home franchise and user are bound as
  // the opponent.
  const bool ownHomeFranchise = match->homeFranchise && match->homeFranchise->isOwn;
  const bool ownHomeUser = match->homeUser && match->homeUser->isOwn;
  if (auto* view = _recentFranchiseBindableView.get()) view->Bind(ownHomeFranchise ? match->awayFranchise : match->homeFranchise);
  if (auto* view = _recentUserBindableView.get()) view->Bind(ownHomeUser ? match->awayUser : match->homeUser);
  if (auto* view = _matchBindableView.get()) view->Bind(match);
}

void FriendDuelTileView::DidLoadNoRecentMatch() {
  if (_recentMatchObject) _recentMatchObject->SetActive(false);
}

void FriendDuelTileView::DidLoadSuggestedOpponent(FriendViewModelPtr friend_) {
  if (friend_) {
    if (auto* view = _opponentFranchiseBindableView.get()) view->Bind(friend_->franchise);
    if (auto* view = _opponentUserBindableView.get()) view->Bind(friend_->user);
    // The tier is looked up from the franchise's points, so it needs both the tier collection and
    // a franchise; without either the tier view is left as it was.
    if (auto* tier = _opponentTierDefinitionBindableView.get(); tier && _tierDefinitionCollectionAssetReference && friend_->franchise)
      tier->Bind(_tierDefinitionCollectionAssetReference->GetByPoints(friend_->franchise->tierPoints));
  }
  // The opponent and no-friends groups exclude each other: each of the two answers enables one and
  // disables the other, so a reload after a friend was added or deleted can swap them.
  if (auto* group = _opponentCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
  if (auto* group = _noFriendsCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*group, false);
}

void FriendDuelTileView::DidLoadNoSuggestedOpponent() {
  if (auto* group = _opponentCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*group, false);
  if (auto* group = _noFriendsCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*group, false);
}

void FriendDuelTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_presenter) return;
  // Only this first load is started from here and kept in _loading; the reloads after friend
  // messages are started by the presenter itself.
  _loading = _presenter->LoadDataAsync();
  _loading.Forget();
}

}  // namespace VNT::Friends
