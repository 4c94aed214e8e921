/*
 * Loads the owned cards that may be listed and passes taps, filters and the check box on to the
 * presenter or the grid. ViewWillAppear and an applied filter both end in Load, and the view's
 * DidLoadData or DidLoadNoData shows the outcome. AddListeners keeps the subscribed parts and
 * their tokens so that RemoveListeners can undo exactly those subscriptions.
 */
#include "game/market/screens/status/MarketStatusSellScreen.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Value.h"

namespace VNT::Market {

using Players::PlayerFilterViewModelPtr;

void MarketStatusSellView::Awake() {
  PlayerListBaseView::Awake();
  if (auto* box = checkBoxView.get()) box->Configure(true, false, false);
}

void MarketStatusSellView::DidLoadData(Groups groups) {
  // The groups are moved into the base, so nothing below may read them. A missing check box counts
  // as off and gives the flat grid.
  PlayerListBaseView::DidLoadData(std::move(groups));
  if (auto* grid = collectionView()) {
    const auto* box = checkBoxView.get();
    grid->SetMode(box != nullptr && box->isOn());
  }
}

void MarketStatusSellView::DidLoadNoData() {
  PlayerListBaseView::DidLoadNoData();
  if (auto* count = _countComponent.get()) count->SetEmptyCount();
}

void MarketStatusSellViewController::ViewWillAppear(bool animated) {
  EmbeddedViewController::ViewWillAppear(animated);
  if (view)
    if (auto* grid = view->collectionView()) grid->ShowIndicator();
  // Only this local copy is replaced by a route's filter: _filter keeps the last applied one. A
  // null filter or a value of another type in the route falls back to it.
  PlayerFilterViewModelPtr filter = _filter;
  Orvex::Core::Value routed;
  if (const auto& route = context(); route && route->TryGetValue(UI::PlayerFilterKeys::kFilter, routed)) {
    try {
      if (auto fromRoute = routed.As<PlayerFilterViewModelPtr>()) filter = std::move(fromRoute);
    } catch (const Engine::InvalidCastException&) {
    }
  }
  Load(std::move(filter));
}

void MarketStatusSellViewController::AddListeners() {
  EmbeddedViewController::AddListeners();
  if (!view) return;
  // The handlers hold a weak pointer, so a subscription does not keep the controller alive;
  // alive() also turns away one that is destroyed but still referenced.
  std::weak_ptr<MarketStatusSellViewController> weak = SharedAs<MarketStatusSellViewController>();
  auto alive = [weak]() -> std::shared_ptr<MarketStatusSellViewController> {
    auto self = weak.lock();
    return self && !self->isNullOrDestroyed() ? self : nullptr;
  };
  if (auto* grid = view->collectionView()) {
    _grid = grid->SharedAs<UI::PlayerCardCollectionView>();
    _selectedToken = _grid->onPlayerSelected.Add([alive](Players::UserPlayerViewModelPtr player) {
      if (auto self = alive(); self && self->presenter()) self->presenter()->HandleOnPlayerSelected(std::move(player));
    });
  }
  if (auto* button = view->filterButton.get()) {
    _button = button->SharedAs<UI::PlayerFilterDeeplinkButton>();
    _filterToken = _button->onFilterApplied.Add([alive](PlayerFilterViewModelPtr filter) {
      if (auto self = alive()) self->HandleOnFilterApplied(std::move(filter));
    });
  }
  if (auto* box = view->checkBoxView.get()) {
    _checkBox = box->SharedAs<Orvex::UI::CheckBoxView>();
    _checkToken = _checkBox->onDidValueChange.Add([alive](bool sectionsEnabled) {
      if (auto self = alive(); self && self->view)
        if (auto* grid = self->view->collectionView()) grid->SetMode(sectionsEnabled);
    });
  }
}

void MarketStatusSellViewController::RemoveListeners() {
  EmbeddedViewController::RemoveListeners();
  // Parts that were absent in AddListeners are null here and skipped; after the resets a second
  // call removes nothing.
  if (_grid) _grid->onPlayerSelected.Remove(_selectedToken);
  if (_button) _button->onFilterApplied.Remove(_filterToken);
  if (_checkBox) _checkBox->onDidValueChange.Remove(_checkToken);
  _grid.reset();
  _button.reset();
  _checkBox.reset();
  _selectedToken = _filterToken = _checkToken = 0;
}

void MarketStatusSellViewController::HandleOnFilterApplied(PlayerFilterViewModelPtr filter) {
  _filter = std::move(filter);
  if (view)
    if (auto* button = view->filterButton.get()) button->SetFilter(_filter);
  Load(_filter);
}

void MarketStatusSellViewController::Load(PlayerFilterViewModelPtr filter) {
  // Without a presenter the request is dropped; the next appearance asks again.
  if (!presenter()) return;
  Players::PlayerPreFilter allowed = &MarketStatusSellPresenter::IsPlayerAllowed;
  presenter()->LoadDataAsync(-1, allowed, std::move(filter)).Forget();
}

}  // namespace VNT::Market
