/*
 * Turns loading-screen and toast events into refresh-rate boosts. Each booster subscribes to one
 * event source, keeps the tokens and removes its handlers on destruction. The loading screen
 * switches a continuous boost on, while toasts ask for a timed boost as long as their own
 * animation. Handlers hold their booster weakly, and a missing source simply means no
 * subscription.
 */
#include "shell/main/RefreshRateBoosters.h"

#include "startup/overlays/ToastView.h"
#include "game/missions/screens/MissionCompletedToastView.h"
#include "engine/async/WeakGuard.h"

namespace VNT::Shell {

void RefreshRateLoadingScreenBooster::Start() {
  BaseRefreshRateBooster::Start();
  auto screen = UI::UILoadingScreenSingleton::Instance();
  if (!screen) return;
  // Remembered weakly so that OnDestroy unsubscribes from this very instance, even if the
  // singleton has been replaced or destroyed since.
  _instance = screen;
  _token = screen->onDidAppear.Add([guard = Engine::WeakGuard(this)] {
    if (auto self = guard.Lock(); self && self->_refreshRateManager) self->_refreshRateManager->SetContinuousBoostEnabled(true);
  });
}

void RefreshRateLoadingScreenBooster::OnDestroy() {
  BaseRefreshRateBooster::OnDestroy();
  if (auto screen = _instance.lock(); screen && !screen->IsDestroyed() && _token) screen->onDidAppear.Remove(*_token);
}

void RefreshRateToastOverlayBooster::Awake() {
  BaseRefreshRateBooster::Awake();
  auto* listener = _applicationStateListener.get();
  // Without a listener both tokens stay empty and no toast causes a boost.
  if (!listener) return;
  _showToken = listener->onToastShow.Add([guard = Engine::WeakGuard(this)](Startup::ToastView* toast) {
    if (auto self = guard.Lock()) self->BoostFor(toast);
  });
  _hideToken = listener->onToastHide.Add([guard = Engine::WeakGuard(this)](Startup::ToastView* toast) {
    if (auto self = guard.Lock()) self->BoostFor(toast);
  });
}

void RefreshRateToastOverlayBooster::OnDestroy() {
  BaseRefreshRateBooster::OnDestroy();
  auto* listener = _applicationStateListener.get();
  if (!listener) return;
  if (_showToken) listener->onToastShow.Remove(*_showToken);
  if (_hideToken) listener->onToastHide.Remove(*_hideToken);
}

// Serves showing and hiding alike: the sequence is read when the event arrives, so the length is
// that of the animation belonging to that event. A sequence of 0.5 seconds played twice asks for 1
// second.
void RefreshRateToastOverlayBooster::BoostFor(Startup::ToastView* toast) {
  if (!toast) return;
  Boost(toast->GetSequence().Duration(true));
}

void RefreshRateMissionCompletedToastOverlayBooster::Awake() {
  BaseRefreshRateBooster::Awake();
  auto* listener = _applicationStateListener.get();
  if (!listener) return;
  // Only showing is subscribed to here, so hiding a mission toast requests no boost from this
  // class.
  _showToken = listener->onToastShow.Add([guard = Engine::WeakGuard(this)](Missions::MissionCompletedToastView* toast) {
    if (auto self = guard.Lock(); self && toast) self->Boost(toast->GetSequence().Duration(true));
  });
}

void RefreshRateMissionCompletedToastOverlayBooster::OnDestroy() {
  BaseRefreshRateBooster::OnDestroy();
  if (auto* listener = _applicationStateListener.get(); listener && _showToken) listener->onToastShow.Remove(*_showToken);
}

}  // namespace VNT::Shell
