/*
 * Runs the sign-in choice screen: the view prepares and fades in the choices, and the controller
 * turns button and link taps into presenter calls. A tap goes through Wire to the presenter, which
 * answers over the view's interface with the busy state, the restored state or the leave
 * animation. Art loads run beside the fade, which does not wait for them. Listener tokens are kept
 * with shared holds on their sources, so AddListeners and RemoveListeners have to be called in
 * pairs.
 */
#include "shell/session/SessionApproveView.h"

#include "startup/OrvexSettings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/Log.h"
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationUtilities.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {

namespace Fade = Orvex::UI::CanvasGroupExtensions;

namespace {
// A failed art load leaves its image empty; the screen works without it.
Engine::Task<void> LoadLogged(UI::VNTNonAtlassedSpriteAssetReferenceComponent* loader, Orvex::UI::AssetReferenceSprite reference) {
  // The error is carried out of the handler and logged after it. Callers Forget this task, so an
  // exception leaving it would have nobody to catch it.
  std::exception_ptr failure;
  try {
    co_await loader->LoadAssetAsync(std::move(reference));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) Orvex::Core::Log::Exception(failure);
}
}  // namespace

void SessionApproveView::Awake() {
  BaseViewControllerView::Awake();
  // Shut before the rest is set up, so that no choice takes a tap until the fade at the end of
  // Awake opens the group.
  if (approveCanvasGroup) Fade::DisableCanvasGroup(*approveCanvasGroup, false);
  if (continueWithAppleButton) continueWithAppleButton->GetGameObject()->SetActive(false);
  if (continueWithPlayGamesButton)
    continueWithPlayGamesButton->GetGameObject()->SetActive(
        Orvex::Authentication::GooglePlayGamesAuthenticationUtilities::IsPlayServicesAvailable());
  LoadArt();
  if (gameVersionTextView) gameVersionTextView->SetText(Startup::OrvexSettings::GetGameVersion());
  if (approveCanvasGroup)
    Fade::EnableCanvasGroup(*approveCanvasGroup, true, Fade::kDefaultDuration, Fade::kDefaultEase, approveCanvasGroupMaxDelay);
}

void SessionApproveView::LoadArt() {
  if (!loadingScreenLayoutDefinition) return;
  const auto& layout = *loadingScreenLayoutDefinition;
  if (backgroundImageLoader && layout.backgroundAssetReference.RuntimeKeyIsValid())
    LoadLogged(backgroundImageLoader, layout.backgroundAssetReference).Forget();
  if (playerImageLoader && !layout.playerAssetReferences.empty()) {
    // The distribution includes both ends, hence size - 1: three references give 0, 1 or 2. The
    // empty check above is needed, as 0 - 1 would wrap to the largest size_t.
    std::uniform_int_distribution<std::size_t> pick(0, layout.playerAssetReferences.size() - 1);
    const auto& reference = layout.playerAssetReferences[pick(random)];
    // An invalid pick is not drawn again; no player art is loaded then.
    if (reference.RuntimeKeyIsValid()) LoadLogged(playerImageLoader, reference).Forget();
  }
}

void SessionApproveView::ShowExternalIndicator() {
  if (approveCanvasGroup) Fade::SetCanvasGroup(*approveCanvasGroup, false, kBusyAlpha, false);
  if (indicator) indicator->SetEnabledWithDelay(0.2f);
}

// Undoes ShowExternalIndicator in the same way for every platform, so the argument stays unnamed.
void SessionApproveView::DidFailToAuthenticate(Orvex::Authentication::AuthenticationPlatform) {
  if (approveCanvasGroup) Fade::EnableCanvasGroup(*approveCanvasGroup, false);
  if (indicator) indicator->SetDisabled();
}

// The completion carries the route onward, so it runs on both paths; dropping it would leave the
// player on this screen.
void SessionApproveView::Disappear(std::function<void()> completion) {
  if (!disappearAnimation) {
    if (completion) completion();
    return;
  }
  disappearAnimation->Play([completion = std::move(completion)] {
    if (completion) completion();
  });
}

void SessionApproveView::SetIndicatorPosition(UI::BaseButton& button) {
  if (!indicator) return;
  auto* target = Engine::RectTransform::Of(button.GetGameObject());
  auto* spinner = Engine::RectTransform::Of(indicator->GetGameObject());
  if (target && spinner) spinner->SetPosition(target->position());
}

void SessionApproveViewController::ViewDidLoad() {
  EmbeddedViewController::ViewDidLoad();
  UI::UILoadingScreenSingleton::Instance()->Hide(false);
}

void SessionApproveViewController::AddListeners() {
  EmbeddedViewController::AddListeners();
  if (!view) return;
  Wire(view->continueAsGuestButton, [](ISessionApprovePresenter& p) { return p.DidTapContinueAsGuestAsync(); });
  Wire(view->continueWithAppleButton, [](ISessionApprovePresenter& p) { return p.DidTapContinueWithAppleAsync(); });
  Wire(view->continueWithPlayGamesButton, [](ISessionApprovePresenter& p) { return p.DidTapContinueWithPlayGamesAsync(); });
  if (view->meshLinkFinder) {
    _linkFinder = view->meshLinkFinder->SharedAs<Orvex::UI::UITextMeshLinkFinder>();
    _linkToken = _linkFinder->onLinkClicked.Add([this](int index, const Engine::TextLinkInfo&) { HandleLink(index); });
  }
}

// Works from the held buttons and link finder, so it does not need the view. Both are let go
// afterwards, and a second call finds nothing to remove.
void SessionApproveViewController::RemoveListeners() {
  EmbeddedViewController::RemoveListeners();
  for (const auto& [button, token] : _wired) button->onClick.Remove(token);
  _wired.clear();
  if (_linkFinder) _linkFinder->onLinkClicked.Remove(_linkToken);
  _linkFinder.reset();
  _linkToken = 0;
}

void SessionApproveViewController::Wire(UI::BaseButton* button,
                                        std::function<Engine::Task<void>(ISessionApprovePresenter&)> operation) {
  if (!button) return;
  auto held = button->SharedAs<UI::BaseButton>();
  // The presenter is looked up at tap time, not at wiring, so a tap without one does nothing. The
  // handler holds a bare this, so RemoveListeners must run before the controller goes.
  _wired.push_back({held, held->onClick.Add([this, operation = std::move(operation)] {
                      if (_presenter) operation(*_presenter).Forget();
                    })});
}

void SessionApproveViewController::HandleLink(int index) {
  if (!_presenter) return;
  if (index == 0) _presenter->DidTapTerms();
  else if (index == 1) _presenter->DidTapPrivacy();
}

}  // namespace VNT::Shell
