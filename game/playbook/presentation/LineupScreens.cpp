/*
 * Connects the line-up views to their presenters and to navigation. The first controller hooks its
 * element and share callbacks in AddListeners and undoes them in RemoveListeners, while the two
 * modal controllers build a screen object on load, start its loading and pass destruction on to
 * it. Taps that lead to another screen go through one shared helper, which reads the controller's
 * own link.
 */
#include "game/playbook/presentation/LineupScreens.h"

#include <utility>

#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Playbook {

using Players::UserPlayerViewModelPtr;

namespace {

// Opens `link` on the screen's stack: animated, no completion, not forced.
void OpenOn(const Orvex::Presentation::UIViewController& screen, const std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>& link,
            std::shared_ptr<Orvex::Core::Dictionary> data) {
  // The controller is held weakly and may be gone; without it, or with no link set, the tap does
  // nothing.
  auto navigation = screen.navigationController.lock();
  if (!navigation || !link) return;
  navigation->Open(link, std::move(data), true, {}, false);
}

}  // namespace

// ---- line-up ----------------------------------------------------------------------------------------

void LineupViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) {
    _load = _presenter->LoadDataAsync();
    _load.Forget();
  }
}

void LineupViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  // The view keeps these callbacks, so a strong capture could tie controller and view into a
  // cycle. Each callback checks again on firing that the controller still exists.
  std::weak_ptr<LineupViewController> weak = SharedAs<LineupViewController>();
  for (const auto& element : view->positionViews())
    if (element)
      element->onSelected = [weak](UserPlayerViewModelPtr player) {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->DidSelect(std::move(player));
      };
  if (auto* share = view->shareButton.get())
    _shareToken = share->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed() && self->_presenter) self->_presenter->DidTapShareRoster();
    });
}

void LineupViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (!view) return;
  for (const auto& element : view->positionViews())
    if (element) element->onSelected = nullptr;
  // Token 0 stands for no registration; resetting it below makes a second call harmless.
  if (auto* share = view->shareButton.get(); share && _shareToken) share->onClick.Remove(_shareToken);
  _shareToken = 0;
}

void LineupViewController::DidSelect(UserPlayerViewModelPtr player) {
  if (!player) return;
  OpenOn(*this, _deeplinkDefinition, MakeLineupPositionContext(player, _presenter));
}

// ---- order editor -------------------------------------------------------------------------------------

void LineupPositionOrderViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // A repeated load keeps the screen and its auto-order registration, so one tap isn't handled
  // twice; the loading itself starts again.
  if (!_screen) {
    _screen = std::make_unique<LineupPositionOrderScreen>(_presenter, context(), view ? view->collectionView() : nullptr);
    std::weak_ptr<LineupPositionOrderViewController> weak = SharedAs<LineupPositionOrderViewController>();
    _screen->openPlayer = [weak](std::shared_ptr<Orvex::Core::Dictionary> data) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) OpenOn(*self, self->_deeplinkDefinition, std::move(data));
    };
    if (view)
      _autoOrderToken = view->onAutoOrder.Add([weak] {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed() && self->_presenter) self->_presenter->DidAutoOrder();
      });
  }
  _load = _screen->ViewDidLoad();
  _load.Forget();
}

void LineupPositionOrderViewController::OnDestroy() {
  if (view && _autoOrderToken) view->onAutoOrder.Remove(_autoOrderToken);
  _autoOrderToken = 0;
  // The screen may be missing when the view was destroyed before it loaded. Its teardown runs
  // ahead of the base's.
  if (_screen) _screen->OnDestroy();
  Base::OnDestroy();
}

// ---- position screen ----------------------------------------------------------------------------------

void LineupPositionViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_screen) _screen = std::make_unique<LineupPositionScreen>(_presenter, context(), view);
  _load = _screen->ViewDidLoad();
  _load.Forget();
}

void LineupPositionViewController::OnDestroy() {
  if (_screen) _screen->OnDestroy();
  Base::OnDestroy();
}

}  // namespace VNT::Playbook
