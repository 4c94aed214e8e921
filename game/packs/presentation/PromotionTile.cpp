/*
 * Keeps the full promotion list in the view and derives the shown subset from it, at the end of
 * the frame after a load and again on ticker calls. Show is the one place that replaces the shown
 * list, feeds the carousel and rebuilds the dots, so those three stay in step. The controller
 * starts the load, then turns button and carousel events into presenter calls and press
 * animations. Event callbacks hold weak pointers, and both classes unhook their listeners in
 * OnDestroy before calling the base class.
 */
#include "game/packs/presentation/PromotionTile.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"

namespace VNT::Packs {

using LiveOps::PromotionViewModelList;
using LiveOps::PromotionViewModelPtr;

// ---- View -----------------------------------------------------------------------------------------

void PromotionTileView::Awake() {
  TileViewControllerView::Awake();
  // Injection calls Constructor, which fills _timestampTicker, so it has to run before the ticker
  // is tested below.
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (_timestampTicker && !_ticking) {
    _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, SharedAs<PromotionTileView>());
    _ticking = true;
  }
  if (auto* carousel = collectionView.get()) {
    // Remembers the carousel that received the listener, so OnDestroy removes the token from that
    // same object even if collectionView has been reassigned.
    _listened = carousel;
    std::weak_ptr<PromotionTileView> weak = SharedAs<PromotionTileView>();
    _promoToken = carousel->onPromoChanged.Add([weak](std::int32_t to) {
      if (auto self = weak.lock()) self->OnPromoChanged(to);
    });
  }
}

void PromotionTileView::OnDestroy() {
  if (_ticking && _timestampTicker) _timestampTicker->RemoveListener(SharedAs<PromotionTileView>());
  _ticking = false;
  if (auto* carousel = _listened.get()) carousel->onPromoChanged.Remove(_promoToken);
  _listened = nullptr;
  TileViewControllerView::OnDestroy();
}

void PromotionTileView::DidLoadData(PromotionViewModelList models) {
  _allPromotions = std::move(models);
  ShowAtEndOfFrameAsync(SharedAs<PromotionTileView>()).Forget();
}

// Static with a weak pointer, so the suspended coroutine doesn't keep the view alive; nothing of
// the view is touched until the lock succeeds after the wait.
Engine::Task<void> PromotionTileView::ShowAtEndOfFrameAsync(std::weak_ptr<PromotionTileView> weak) {
  co_await Engine::WaitForEndOfFrame();
  auto self = weak.lock();
  if (!self || self->IsDestroyed()) co_return;
  self->Show(self->Visible());
}

PromotionViewModelList PromotionTileView::Visible() const {
  PromotionViewModelList visible;
  for (const auto& promotion : _allPromotions)
    if (promotion && promotion->IsVisible()) visible.push_back(promotion);
  return visible;
}

void PromotionTileView::Tick(std::int64_t timestamp) {
  auto visible = Visible();
  // Only the counts are compared: with 3 shown and 3 visible the carousel just gets the time,
  // while 3 against 2 goes to Show, which returns the dots to the first page.
  if (visible.size() == _visiblePromotions.size()) {
    if (auto* carousel = collectionView.get()) carousel->SetTimestamp(timestamp);
    return;
  }
  Show(std::move(visible));
}

void PromotionTileView::Show(PromotionViewModelList promotions) {
  _visiblePromotions = std::move(promotions);
  if (auto* carousel = collectionView.get())
    carousel->SetDataSource(std::make_shared<PromotionViewModelList>(_visiblePromotions));
  auto* dots = _pageIndicatorView.get();
  if (!dots) return;
  while (!dots->_indicators.empty()) dots->Remove();
  auto* object = dots->GetGameObject();
  // With no or one promotion the dots are emptied as well as hidden, so the range check in
  // OnPromoChanged ignores page changes.
  if (_visiblePromotions.size() < 2) {
    if (object) object->SetActive(false);
    return;
  }
  if (object) object->SetActive(true);
  for (std::size_t i = 0; i < _visiblePromotions.size(); ++i) dots->Add();
  dots->SetActiveIndicator(0, 0);
}

void PromotionTileView::OnPromoChanged(std::int32_t to) {
  auto* dots = _pageIndicatorView.get();
  if (!dots || to < 0 || static_cast<std::size_t>(to) >= dots->_indicators.size()) return;
  const std::int32_t from = dots->CurrentIndex();
  // Moves from the current dot to the new one; when the current index is out of range, `to` stands
  // in for both, as Show does with 0.
  dots->SetActiveIndicator(from >= 0 && static_cast<std::size_t>(from) < dots->_indicators.size() ? from : to, to);
}

// ---- Controller -----------------------------------------------------------------------------------

void PromotionTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  if (const auto& tilePresenter = presenter()) tilePresenter->LoadData();
}

PromotionViewModelPtr PromotionTileViewController::Selected() const {
  auto* carousel = view ? view->collectionView.get() : nullptr;
  return carousel ? carousel->GetSelected() : nullptr;
}

void PromotionTileViewController::Awake() {
  TileViewController::Awake();
  std::weak_ptr<PromotionTileViewController> weak = SharedAs<PromotionTileViewController>();
  if (auto* button = _button.get(); button && !_buttonConnected) {
    _buttonConnected = true;
    // Unlike the carousel handlers, the button makes no CanDeeplink test; the presenter gets
    // whatever Selected returns, which is null without a carousel.
    _buttonToken = button->onClick.Add([weak] {
      auto self = weak.lock();
      if (!self || !self->presenter()) return;
      self->presenter()->DidTapPromotion(self->Selected());
    });
  }
  auto* carousel = view ? view->collectionView.get() : nullptr;
  // _connected is both the guard against a second subscription and the record of where Disconnect
  // must remove the tokens.
  if (!carousel || _connected.get()) return;
  _connected = carousel;
  using Event = Engine::Event<Orvex::CollectionView::IndexPath>;
  // The carousel's events may still be null here, so they are created before the listeners are
  // added.
  if (!carousel->onWillSelectItem) carousel->onWillSelectItem = std::make_shared<Event>();
  if (!carousel->onDidSelectItem) carousel->onDidSelectItem = std::make_shared<Event>();
  if (!carousel->onDidUnselectItem) carousel->onDidUnselectItem = std::make_shared<Event>();
  _willSelectToken = carousel->onWillSelectItem->Add([weak](Orvex::CollectionView::IndexPath) {
    auto self = weak.lock();
    if (!self) return;
    const auto selected = self->Selected();
    if (!selected || !selected->CanDeeplink()) return;
    if (auto* animator = self->_selectableAnimator.get()) animator->PlayScaleOutAnimation();
  });
  _didSelectToken = carousel->onDidSelectItem->Add([weak](Orvex::CollectionView::IndexPath) {
    auto self = weak.lock();
    if (!self) return;
    const auto selected = self->Selected();
    if (!selected || !selected->CanDeeplink()) return;
    if (auto* animator = self->_selectableAnimator.get()) animator->PlayScaleInAnimation();
    if (const auto& tilePresenter = self->presenter()) tilePresenter->DidTapPromotion(selected);
  });
  // There is no CanDeeplink test here, so the scale is restored even if the selection changed
  // after the press.
  _didUnselectToken = carousel->onDidUnselectItem->Add([weak](Orvex::CollectionView::IndexPath) {
    auto self = weak.lock();
    if (!self) return;
    if (auto* animator = self->_selectableAnimator.get()) animator->PlayScaleInAnimation();
  });
}

void PromotionTileViewController::Disconnect() {
  if (auto* button = _button.get(); button && _buttonConnected) button->onClick.Remove(_buttonToken);
  _buttonConnected = false;
  if (auto* carousel = _connected.get()) {
    if (carousel->onWillSelectItem) carousel->onWillSelectItem->Remove(_willSelectToken);
    if (carousel->onDidSelectItem) carousel->onDidSelectItem->Remove(_didSelectToken);
    if (carousel->onDidUnselectItem) carousel->onDidUnselectItem->Remove(_didUnselectToken);
  }
  _connected = nullptr;
}

void PromotionTileViewController::OnDestroy() {
  Disconnect();
  TileViewController::OnDestroy();
}

}  // namespace VNT::Packs
