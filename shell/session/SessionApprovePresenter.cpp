/*
 * Drives the sign-in choice: each platform button funnels into SignInAsync, which shows the
 * indicator, requests terms acceptance and a platform token, then picks the next route. Guests and
 * players without a token go to account creation, others to reauthentication. An error is shown as
 * a toast and reported to the view.
 */
#include "shell/session/SessionApprovePresenter.h"

#include "startup/OrvexSettings.h"
#include "startup/screens/AuthenticationFailureToast.h"
#include "engine/core/ExternalBrowser.h"

namespace VNT::Shell {

using Orvex::Authentication::AuthenticationPlatform;

SessionApprovePresenter::SessionApprovePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    std::shared_ptr<Orvex::Authentication::IAuthenticationPlatformFactory> authenticationPlatformFactory,
    std::shared_ptr<Orvex::Authentication::IAcceptTermsAndPrivacyAction> acceptTermsAndPrivacyAction)
    : BaseSessionPresenter(std::move(messageBus)),
      _authenticationPlatformFactory(std::move(authenticationPlatformFactory)),
      _acceptTermsAndPrivacyAction(std::move(acceptTermsAndPrivacyAction)) {}

Engine::Task<void> SessionApprovePresenter::DidTapContinueAsGuestAsync() { return SignInAsync(AuthenticationPlatform::Guest); }
Engine::Task<void> SessionApprovePresenter::DidTapContinueWithAppleAsync() { return SignInAsync(AuthenticationPlatform::Apple); }
Engine::Task<void> SessionApprovePresenter::DidTapContinueWithPlayGamesAsync() {
  return SignInAsync(AuthenticationPlatform::Google);
}
Engine::Task<void> SessionApprovePresenter::DidTapContinueWithFacebookAsync() {
  return SignInAsync(AuthenticationPlatform::Facebook);
}

void SessionApprovePresenter::DidTapTerms() { Engine::ExternalBrowser::OpenURL(Startup::OrvexSettings::instance()->termsURL); }
void SessionApprovePresenter::DidTapPrivacy() {
  Engine::ExternalBrowser::OpenURL(Startup::OrvexSettings::instance()->privacyURL);
}

Engine::Task<void> SessionApprovePresenter::SignInAsync(AuthenticationPlatform platform) {
  // The callbacks below capture a bare this, so the coroutine holds the presenter for as long as
  // it is suspended.
  auto keepAlive = Self();
  if (auto view = _view()) view->ShowExternalIndicator();
  auto accepted = _acceptTermsAndPrivacyAction->ProcessAsync(true);
  auto token = _authenticationPlatformFactory->GetTokenFromAuthenticationPlatformAsync(platform);
  co_await ExecuteAsync(
      accepted, token,
      [this, platform](const bool&, const std::optional<Orvex::Core::OAuthToken>& answer) {
        // The token is only tested for presence here; an answer with an empty access token counts
        // as none, so Google with an empty token leads to GoToCreate.
        const bool noToken = !answer || answer->accessToken.empty();
        // The chosen route waits in next until the view has disappeared, which may be after this
        // coroutine ends; keep holds the presenter until then.
        std::function<void()> next;
        if (noToken || platform == AuthenticationPlatform::Guest) next = [this] { GoToCreate(); };
        else next = [this] { GoToAuthenticate(); };
        // The screen takes the route once it has left; a screen already gone takes none.
        if (auto view = _view()) view->Disappear([next, keep = Self()] { next(); });
      },
      [this, platform](std::exception_ptr error) {
        VNT::Startup::ShowAuthenticationFailure(*_messageBus, error);
        // The view is fetched again because it may have gone during the wait.
        if (auto view = _view()) view->DidFailToAuthenticate(platform);
      });
}

}  // namespace VNT::Shell
