/*
 * Turns presenter callbacks into canvas group, button and indicator states, and turns button
 * clicks back into presenter calls. The view starts covered by its overlay, the controller starts
 * the load once the view exists, and the result reveals either the content or the error group. A
 * click runs through the controller's listener to the presenter, whose Will and Did callbacks
 * return to SetButtonLoading, the shared switch for the busy state. Listeners hold a raw pointer
 * to the controller, so RemoveListeners must run before the controller is destroyed. The type
 * registrations at the end also cover the neighbouring quick game screens and tiles.
 */
#include "game/modes/quickgame/QuickGameScreen.h"

#include "engine/core/Waits.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/modes/quickgame/QuickGamePickOpponent.h"
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/modes/quickgame/QuickGameTiles.h"

namespace VNT::Modes {

namespace {

using Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup;
using Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup;

// A template slot left unset is skipped without an error, so a missing group only loses its own
// fade.
void Show(const Engine::ComponentRef<Engine::CanvasGroup>& group, bool animated) {
  if (auto* g = group.get()) EnableCanvasGroup(*g, animated);
}
void Hide(const Engine::ComponentRef<Engine::CanvasGroup>& group, bool animated) {
  if (auto* g = group.get()) DisableCanvasGroup(*g, animated);
}

// Holds the view weakly across the wait, so a pending reset doesn't keep a closed screen alive.
// The lock can still succeed after the engine has destroyed the component, hence the second check.
Engine::Task<void> EndLoadingAtEndOfFrame(std::weak_ptr<QuickGameView> weak) {
  auto waiting = Engine::WaitForEndOfFrame();
  co_await waiting;
  auto view = weak.lock();
  if (view && !view->IsDestroyed()) view->SetButtonLoading(false);
}

}  // namespace

// ---- QuickGameView ----------------------------------------------------------------------------------

void QuickGameView::Awake() {
  BaseViewControllerView::Awake();
  Hide(_contentCanvasGroup, false);
  Show(_overlayCanvasGroup, false);
  Hide(_errorCanvasGroup, false);
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabledWithDelay(0.2f);
  if (auto* ticket = playMatchByProductButton.get()) ticket->SetInteractable(false);
  if (auto* video = playMatchByVideoButton.get()) {
    video->SetInteractable(false);
    // Deactivates the whole object, beyond making it not interactable; it stays hidden until
    // SetPlayMatchByVideoAllowed(true).
    if (auto* object = video->GetGameObject()) object->SetActive(false);
  }
  Hide(_skipMatchExperiencePlayerPrefToggleCanvasGroup, false);
}

// Overwrites the ticket button's interactable state in both directions: with false the button
// becomes interactable whatever the balance, so a stricter rule has to be applied after this call.
// The video button's interactable state is left alone, and only its indicator changes.
void QuickGameView::SetButtonLoading(bool isLoading) {
  if (isLoading) Show(_overlayCanvasGroup, false);
  else Hide(_overlayCanvasGroup, false);
  if (auto* ticket = playMatchByProductButton.get()) {
    ticket->ToggleIndicator(isLoading);
    ticket->SetInteractable(!isLoading);
  }
  if (auto* video = playMatchByVideoButton.get()) video->ToggleIndicator(isLoading);
  if (auto* refresh = skipButton.get()) refresh->ToggleIndicator(isLoading);
}

void QuickGameView::SetPlayMatchByVideoInteractable(bool isInteractable) {
  if (auto* video = playMatchByVideoButton.get()) video->SetInteractable(isInteractable);
}

// Visibility is separate from interactability: DidLoadData makes the video button interactable,
// yet it stays unseen while its object is inactive.
void QuickGameView::SetPlayMatchByVideoAllowed(bool isActive) {
  if (auto* video = playMatchByVideoButton.get())
    if (auto* object = video->GetGameObject()) object->SetActive(isActive);
}

void QuickGameView::SetPlayMatchInteractable(bool isInteractable) {
  if (auto* ticket = playMatchByProductButton.get()) ticket->SetInteractable(isInteractable);
}

void QuickGameView::DidLoadData(const SeasonViewModelPtr& /*seasonViewModel*/) {
  Show(_contentCanvasGroup, true);
  // This toggle has its own group because Awake hides it separately; ShowError doesn't touch it,
  // so after a failed first load it is still hidden.
  Show(_skipMatchExperiencePlayerPrefToggleCanvasGroup, true);
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled();
  Hide(_overlayCanvasGroup, true);
  SetButtonLoading(false);
  if (auto* video = playMatchByVideoButton.get()) {
    // Needed here because SetButtonLoading doesn't undo the non-interactable state set in Awake.
    video->SetInteractable(true);
    video->HideIndicator();
  }
}

// Also drops the overlay, which would otherwise stay over the error group after a failed first
// load.
void QuickGameView::ShowError() {
  Hide(_contentCanvasGroup, false);
  Hide(_overlayCanvasGroup, false);
  Show(_errorCanvasGroup, false);
}

void QuickGameView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  ShowError();
}

void QuickGameView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  ShowError();
}

// Not awaited: the buttons stay busy until the frame ends, and the presenter's call returns at
// once.
void QuickGameView::DidPlayMatch() { EndLoadingAtEndOfFrame(SharedAs<QuickGameView>()).Forget(); }

// Leaves the buttons' indicators and interactable states as they are, unlike the other failure
// callbacks, which go through SetButtonLoading.
void QuickGameView::DidFailToOpenRewardTrack() { Hide(_overlayCanvasGroup, false); }

// ---- QuickGameViewController ------------------------------------------------------------------------

void QuickGameViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void QuickGameViewController::ViewWillAppear(bool animated) {
  ViewController::ViewWillAppear(animated);
  auto stack = navigationController.lock();
  // Runs on each appearance, including a return from a screen above. The stack is locked first
  // because it may be gone, and a controller that isn't on top starts nothing.
  if (_presenter && stack && stack->topViewController().get() == this) _presenter->OpenRewardTrackAsync().Forget();
}

void QuickGameViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  if (auto* ticket = view->playMatchByProductButton.get()) {
    // The shared reference is kept so RemoveListeners can reach the same button without going
    // through the view. Calls must alternate with RemoveListeners: a second add would overwrite
    // the token and leave the first subscription in place.
    _ticketButton = ticket->SharedAs<Shop::ProductButton>();
    _ticketToken = _ticketButton->onCurrencyClick.Add([this](std::int64_t productId, std::int64_t priceId) {
      if (_presenter) _presenter->PlayMatchByProductAsync(productId, priceId).Forget();
    });
  }
  if (auto* video = view->playMatchByVideoButton.get()) {
    _videoButton = video->SharedAs<Shop::BaseVideoButton>();
    // Product and price are read at click time, so a price set on the button after subscribing is
    // the one used. The ticket button instead passes its ids with the event.
    _videoToken = _videoButton->onClick.Add([this] {
      if (_presenter && _videoButton)
        _presenter->PlayMatchByVideoAsync(_videoButton->currentPriceData.product, _videoButton->currentPriceData.priceId).Forget();
    });
  }
  if (auto* refresh = view->skipButton.get()) {
    _refreshButton = refresh->SharedAs<Shop::BaseVideoButton>();
    _refreshToken = _refreshButton->onClick.Add([this] {
      if (_presenter && _refreshButton)
        _presenter->RefreshOpponentAsync(_refreshButton->currentPriceData.product, _refreshButton->currentPriceData.priceId).Forget();
    });
  }
  if (auto* toggle = view->skipMatchExperiencePlayerPrefToggleView.get()) {
    _toggle = toggle->SharedAs<UI::VNTPlayerPrefToggleView>();
    _toggleToken = _toggle->onDidUpdatePlayerPref.Add([this](bool value) {
      if (_presenter) _presenter->SetMatchExperienceEnabled(value);
    });
  }
}

void QuickGameViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_ticketButton) _ticketButton->onCurrencyClick.Remove(_ticketToken);
  if (_videoButton) _videoButton->onClick.Remove(_videoToken);
  if (_refreshButton) _refreshButton->onClick.Remove(_refreshToken);
  if (_toggle) _toggle->onDidUpdatePlayerPref.Remove(_toggleToken);
  // Clearing the references after unsubscribing makes a repeated call harmless, as the null checks
  // then skip every Remove.
  _ticketButton.reset();
  _videoButton.reset();
  _refreshButton.reset();
  _toggle.reset();
}

// Views are registered with the interfaces they are served under, controllers by their own type
// alone. The reward track view is listed under two interfaces, the quick game one and the general
// season one.
void RegisterQuickGameViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameView, IQuickGameView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameViewController>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGamePickOpponentView, IQuickGamePickOpponentView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGamePickOpponentViewController>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameListView, IQuickGameListView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameListViewController>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameExplanationView, IQuickGameExplanationView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameExplanationViewController>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameRewardTrackView, IQuickGameRewardTrackView, ISeasonRewardTrackView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameRewardTrackViewController>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameNextOpponentTileView, IQuickGameNextOpponentTileView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameNextOpponentTileViewController>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameRewardTileView, IQuickGameRewardTileView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickMatchRewardTileViewController>();
}

}  // namespace VNT::Modes
