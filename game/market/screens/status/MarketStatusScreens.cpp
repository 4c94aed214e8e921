/*
 * Drives the tabs that show a franchise's expired, active and sold listings. When a tab is about
 * to appear, its controller starts a presenter load without waiting, and the view's DidLoad and
 * DidFail methods take the outcome and set the shared list, the counts and the buttons. Taps go
 * the other way, through handlers subscribed in AddListeners to the presenter. Each controller
 * keeps the subscribed object beside its token, so AddListeners and RemoveListeners must run in
 * pairs. A row carries two ids, the listing's and the owned card's, and each lookup depends on
 * using the right one.
 */
#include "game/market/screens/status/MarketStatusScreens.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Ease.h"
#include "framework/ui/extensions/UITextViewExtensions.h"

namespace VNT::Market {

using Path = Orvex::CollectionView::IndexPath;
using Position = Players::Player::Position;
using Location = Players::UserPlayer::Location;

// ---- The row ------------------------------------------------------------------------------------

void MarketStatusTabViewController::ViewDidLoad() {
  TabViewController::ViewDidLoad();
  // Deep links and the sold player's push name the tab in lower case; the base reads only the
  // other spelling, which wins when both are given.
  if (const auto& route = context()) Orvex::Presentation::internal::ApplyLowerCaseInitialTabIndex(*route, _initialIndex);
}

void MarketStatusCollectionViewListCell::Configure(MarketStatusViewModelPtr model, Path indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimate);
  // The card is bound before the listing because the next bind moves the model away; in the
  // reverse order this line could find an empty pointer and bind no card.
  if (auto* view = userPlayerBindableView.get()) view->Bind(model ? model->userPlayer : nullptr);
  if (auto* view = _marketStatusBindableView.get()) view->Bind(std::move(model));
}

void MarketStatusCollectionViewListCell::Configure(MarketStatusViewModelPtr model, MarketStatusViewModelPtr comparing, Path indexPath,
                                                   bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // The new and the compared row are checked separately, so a row without a predecessor still
  // binds, with null as its comparison. The moves again come last.
  if (auto* view = userPlayerBindableView.get())
    view->Bind(model ? model->userPlayer : nullptr, comparing ? comparing->userPlayer : nullptr);
  if (auto* view = _marketStatusBindableView.get()) view->Bind(std::move(model), std::move(comparing));
}

// ---- The list -----------------------------------------------------------------------------------

void MarketStatusCollectionView::RemovePlayers(const std::vector<std::pair<Position, std::int64_t>>& data) {
  // A reference, not a copy: the assignment further down changes the very object that is handed to
  // SetDataSource at the end.
  DataSource& full = *this->_initialDatasource;
  // Matches on the owned card's id alone and ignores the position in the pair. A row without a
  // card never matches, so it stays in the list.
  auto named = [&data](const MarketStatusViewModelPtr& row) {
    if (!row || !row->userPlayer) return false;
    return std::any_of(data.begin(), data.end(), [&row](const auto& pair) { return pair.second == row->userPlayer->id; });
  };
  // The surviving groups are collected in a second source, so that no group is taken out of the
  // one being iterated.
  DataSource kept;
  for (const auto& [key, list] : full) {
    // Erases inside the shared list itself, and the kept group then points to that same list. With
    // cards 7, 9 and 12 in one group and 9 named, the group goes on with 7 and 12; with all three
    // named it is left empty and is not carried over.
    if (list) list->erase(std::remove_if(list->begin(), list->end(), named), list->end());
    if (list && !list->empty()) kept.Add(key, list);
  }
  full = std::move(kept);
  SetDataSource(this->_initialDatasource);
}

Location MarketStatusCollectionView::GetLocation(const MarketStatusViewModelPtr& data) {
  return data && data->userPlayer ? data->userPlayer->location : Location::Unknown;
}

// Each link down to the card's content may be null, and a row with a gap falls under Unknown
// instead of failing.
Position MarketStatusCollectionView::GetKey(const MarketStatusViewModelPtr& data) {
  return data && data->userPlayer && data->userPlayer->content ? data->userPlayer->content->position : Position::Unknown;
}

MarketStatusCollectionView::Predicate MarketStatusCollectionView::GetById(const MarketStatusViewModelPtr& data) {
  // The id is copied into the predicate, which therefore does not depend on the row staying alive.
  // A null row searches for -1.
  const std::int64_t id = data ? data->marketPlayerId : -1;
  return [id](const MarketStatusViewModelPtr& item) { return item && item->marketPlayerId == id; };
}

// Here the id is the owned card's, unlike in the overload that takes a row. For listing 500 of
// card 42, passing 42 finds the row and passing 500 does not, while the other overload compares
// 500.
MarketStatusCollectionView::Predicate MarketStatusCollectionView::GetById(std::int64_t id) {
  return [id](const MarketStatusViewModelPtr& item) { return item && item->userPlayer && item->userPlayer->id == id; };
}

bool MarketStatusCollectionView::IsDisabled(const MarketStatusViewModelPtr& data) {
  // Exclusions are looked up by the listing's id, so an excluded list filled with owned card ids
  // would not match the intended rows.
  return data && FindExclusion(data->marketPlayerId) != nullptr;
}

Engine::LocalizedString MarketStatusCollectionView::GetDisabledReason(const MarketStatusViewModelPtr& data) {
  const Engine::LocalizedString* reason = data ? FindExclusion(data->marketPlayerId) : nullptr;
  // Returns a copy of the stored reason, or an empty text when the row is null or not excluded.
  return reason ? *reason : Engine::LocalizedString();
}

// ---- The active count ---------------------------------------------------------------------------

void MarketStatusActiveCollectionViewCountComponent::FormatCount(std::int32_t count) {
  Orvex::UI::UITextView* text = _textView.get();
  if (text == nullptr) return;
  const auto setting = _maxPlayersOnMarket.GetData();
  // The maximum is read again at each format, so a changed setting shows with the next count. With
  // 3 listings and a setting of 30 the text receives 3 and 30.
  const std::int64_t maximum = setting ? setting->value : 0;
  text->SetText(_localizedString.GetLocalizedString({count, maximum}));
  Orvex::UI::UITextViewExtensions::FadeIn(*text, _appearOnFormat, kFadeDuration, Engine::Ease::InOutSine, 0);
}

// ---- Expired listings ---------------------------------------------------------------------------

void MarketStatusExpiredView::DidLoadData(std::vector<MarketStatusViewModelPtr> models) {
  if (auto* list = collectionView.get()) list->SetDataSource(std::make_shared<std::vector<MarketStatusViewModelPtr>>(std::move(models)));
  // Must follow SetDataSource, because the buttons are set from the list's current row count.
  UpdateViews();
}

void MarketStatusExpiredView::RemovePlayers(std::vector<MarketStatusRowKey> data) {
  if (auto* list = collectionView.get()) list->RemovePlayers(data);
}

void MarketStatusExpiredView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
  if (auto* count = _countComponent.get()) count->SetEmptyCount();
  UpdateViews();
}

void MarketStatusExpiredView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  // This handler does not clear the list itself, so the buttons follow whatever rows it still
  // reports: they come back on if an earlier load left some.
  UpdateViews();
}

// The common end of loads and failed actions: it stops the busy state of the list and both
// buttons, then derives from the row count whether the buttons can be used. It can be called
// repeatedly, since it keeps no state of its own.
void MarketStatusExpiredView::UpdateViews() {
  auto* list = collectionView.get();
  if (list) list->HideIndicator();
  // Without a list component the buttons are switched off, as for an empty list.
  const bool enabled = list && list->GetTotalRowCount() > 0;
  for (auto* button : {relistAllButton.get(), removeAllButton.get()}) {
    if (button == nullptr) continue;
    button->HideIndicator();
    button->SetButtonInteractable(enabled);
    button->SetInteractable(enabled);
  }
}

void MarketStatusExpiredViewController::ViewWillAppear(bool animated) {
  EmbeddedViewController::ViewWillAppear(animated);
  if (presenter()) presenter()->LoadDataAsync().Forget();
}

void MarketStatusExpiredViewController::AddListeners() {
  EmbeddedViewController::AddListeners();
  if (!view) return;
  // The handlers live in the events of the list and the buttons. A strong pointer there would let
  // those events keep the controller alive, so each handler locks a weak one when it fires.
  std::weak_ptr<MarketStatusExpiredViewController> weak = SharedAs<MarketStatusExpiredViewController>();
  auto alive = [weak]() -> std::shared_ptr<MarketStatusExpiredViewController> {
    auto self = weak.lock();
    // A successful lock is not enough: the engine object may already be destroyed while a shared
    // pointer still holds its memory.
    return self && !self->isNullOrDestroyed() ? self : nullptr;
  };
  if (auto* list = view->collectionView.get()) {
    // Kept so that RemoveListeners reaches the same object that issued the token, even if the view
    // is gone or refers to another list by then.
    _list = list->SharedAs<MarketStatusCollectionView>();
    _selectedToken = _list->onPlayerSelected.Add([alive](MarketStatusViewModelPtr row) {
      if (auto self = alive(); self && self->presenter()) self->presenter()->HandleOnPlayerSelected(std::move(row));
    });
  }
  if (auto* button = view->relistAllButton.get()) {
    _relistAll = button->SharedAs<UI::BaseButton>();
    _relistToken = _relistAll->onClick.Add([alive] {
      if (auto self = alive()) self->HandleOnRelistAllClicked();
    });
  }
  if (auto* button = view->removeAllButton.get()) {
    _removeAll = button->SharedAs<UI::BaseButton>();
    _removeToken = _removeAll->onClick.Add([alive] {
      if (auto self = alive()) self->HandleOnRemoveAllClicked();
    });
  }
}

void MarketStatusExpiredViewController::RemoveListeners() {
  EmbeddedViewController::RemoveListeners();
  // A null member means that nothing was subscribed, because its component was missing when the
  // listeners were added. Removal has to come before the resets below, which give up the pointers
  // it needs.
  if (_list) _list->onPlayerSelected.Remove(_selectedToken);
  if (_relistAll) _relistAll->onClick.Remove(_relistToken);
  if (_removeAll) _removeAll->onClick.Remove(_removeToken);
  _list.reset();
  _relistAll.reset();
  _removeAll.reset();
  // Together with the resets this makes a second call harmless for these three subscriptions and
  // leaves the controller ready for the next AddListeners.
  _selectedToken = _relistToken = _removeToken = 0;
}

void MarketStatusExpiredViewController::HandleOnRelistAllClicked() {
  // The indicator goes on before the request starts. Should the presenter report a failure at
  // once, UpdateViews hides it again; in the reverse order it would be switched on after that and
  // stay.
  if (view)
    if (auto* button = view->relistAllButton.get()) button->ShowIndicator();
  if (presenter()) presenter()->RelistAllAsync().Forget();
}

void MarketStatusExpiredViewController::HandleOnRemoveAllClicked() {
  // Same order as for relisting, and for the same reason.
  if (view)
    if (auto* button = view->removeAllButton.get()) button->ShowIndicator();
  if (presenter()) presenter()->RemoveAllExpiredAsync().Forget();
}

// ---- Active listings ----------------------------------------------------------------------------

void MarketStatusActiveView::DidLoadData(std::vector<MarketStatusViewModelPtr> models) {
  if (auto* list = collectionView.get()) list->SetDataSource(std::make_shared<std::vector<MarketStatusViewModelPtr>>(std::move(models)));
}

void MarketStatusActiveView::RemovePlayerFromMarket(std::vector<MarketStatusRowKey> data) {
  if (auto* list = collectionView.get()) list->RemovePlayers(data);
}

void MarketStatusActiveView::AddPlayersToMarket(std::vector<MarketStatusViewModelPtr> models) {
  if (auto* list = collectionView.get()) list->AddPlayers(models);
}

void MarketStatusActiveView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
  if (auto* count = _countComponent.get()) count->SetEmptyCount();
}

void MarketStatusActiveView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  // Only the busy indicator ends here; this handler does not touch the rows or the count.
  if (auto* list = collectionView.get()) list->HideIndicator();
}

void MarketStatusActiveViewController::ViewWillAppear(bool animated) {
  EmbeddedViewController::ViewWillAppear(animated);
  if (presenter()) presenter()->LoadDataAsync().Forget();
}

void MarketStatusActiveViewController::AddListeners() {
  EmbeddedViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<MarketStatusActiveViewController> weak = SharedAs<MarketStatusActiveViewController>();
  if (auto* list = view->collectionView.get()) {
    _list = list->SharedAs<MarketStatusCollectionView>();
    _selectedToken = _list->onPlayerSelected.Add([weak](MarketStatusViewModelPtr row) {
      auto self = weak.lock();
      // The same two liveness checks as in the expired tab, written inline because there is just
      // one handler.
      if (self && !self->isNullOrDestroyed() && self->presenter()) self->presenter()->HandleOnPlayerSelected(std::move(row));
    });
  }
}

void MarketStatusActiveViewController::RemoveListeners() {
  EmbeddedViewController::RemoveListeners();
  // Unsubscribe first, then release the list, since the token is only valid for the event that
  // issued it.
  if (_list) _list->onPlayerSelected.Remove(_selectedToken);
  _list.reset();
  _selectedToken = 0;
}

// ---- Sold results -------------------------------------------------------------------------------

void MarketStatusSoldView::DidLoadData(std::vector<MarketStatusViewModelPtr> models) {
  // Has to read the vector before the next statement moves it away. Afterwards it would be empty,
  // and a load of 3 rows would switch the button off.
  if (auto* button = clearListButton.get()) button->SetInteractable(!models.empty());
  if (auto* list = collectionView.get()) list->SetDataSource(std::make_shared<std::vector<MarketStatusViewModelPtr>>(std::move(models)));
}

void MarketStatusSoldView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
  SetClearButtonOff();
  if (auto* count = _countComponent.get()) count->SetEmptyCount();
}

void MarketStatusSoldView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = collectionView.get()) list->HideIndicator();
  SetClearButtonOff();
}

// Shared by the empty load and the failed load. It ends the indicator that a tap on the button
// starts and blocks further taps until a load with rows makes the button interactable again.
void MarketStatusSoldView::SetClearButtonOff() {
  if (auto* button = clearListButton.get()) {
    button->SetInteractable(false);
    button->SetIndicatorEnabled(false);
  }
}

void MarketStatusSoldViewController::ViewWillAppear(bool animated) {
  EmbeddedViewController::ViewWillAppear(animated);
  if (presenter()) presenter()->LoadDataAsync().Forget();
}

void MarketStatusSoldViewController::AddListeners() {
  EmbeddedViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<MarketStatusSoldViewController> weak = SharedAs<MarketStatusSoldViewController>();
  if (auto* button = view->clearListButton.get()) {
    // The only subscription of this tab; the list's selection event is left alone, so a tap on a
    // sold row does not reach the presenter from here.
    _clearList = button->SharedAs<UI::BaseButton>();
    _clearToken = _clearList->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnClearListClicked();
    });
  }
}

void MarketStatusSoldViewController::RemoveListeners() {
  EmbeddedViewController::RemoveListeners();
  // The token belongs to this button's click event, so it is handed back before the pointer is
  // dropped.
  if (_clearList) _clearList->onClick.Remove(_clearToken);
  _clearList.reset();
  _clearToken = 0;
}

void MarketStatusSoldViewController::HandleOnClearListClicked() {
  if (presenter()) presenter()->DismissAllAsync().Forget();
  if (view)
    if (auto* button = view->clearListButton.get()) button->SetIndicatorEnabled(true);
}

}  // namespace VNT::Market
