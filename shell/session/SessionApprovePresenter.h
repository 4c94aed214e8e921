#pragma once
// The sign-in choice's presenter. Each continue runs one sign-in for its platform (guest, Apple,
// Google Play Games, Facebook):
//   1. the view goes busy (ShowExternalIndicator);
//   2. the terms and privacy acceptance (stored as 1 in "com.quorvane.gdprconsent") and the platform's
//      token are awaited together through the task policy;
//   3. a token: a guest, or a sign-in without an access token, goes on to account creation; any
//      other runs the session check again (SessionReauthenticateMessage). The view's leave animation
//      plays first and then takes the route;
//   4. a failure: an AuthenticationException becomes a Low toast of its own text and a crash report;
//      every failure (a cancelled sign-in too, which shows nothing) restores the view.
// Terms and privacy open OrvexSettings' addresses in the external browser (https only).
// Made anew for every screen; callbacks of a run that ends after Unbind touch no view. Main thread.
#include <memory>

#include "shell/session/BaseSessionPresenter.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/IAuthenticationPlatformFactory.h"
#include "framework/services/authentication/logic/AcceptTermsAndPrivacyAction.h"

namespace VNT::Shell {

class ISessionApprovePresenter : public virtual Orvex::Presentation::IPresenter<ISessionApproveView> {
 public:
  virtual Engine::Task<void> DidTapContinueAsGuestAsync() = 0;
  virtual Engine::Task<void> DidTapContinueWithAppleAsync() = 0;
  virtual Engine::Task<void> DidTapContinueWithPlayGamesAsync() = 0;
  virtual Engine::Task<void> DidTapContinueWithFacebookAsync() = 0;
  virtual void DidTapTerms() = 0;
  virtual void DidTapPrivacy() = 0;
};

class SessionApprovePresenter final : public BaseSessionPresenter<ISessionApproveView>, public ISessionApprovePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Authentication::IAuthenticationPlatformFactory,
                                         Orvex::Authentication::IAcceptTermsAndPrivacyAction>;
  SessionApprovePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<Orvex::Authentication::IAuthenticationPlatformFactory> authenticationPlatformFactory,
                          std::shared_ptr<Orvex::Authentication::IAcceptTermsAndPrivacyAction> acceptTermsAndPrivacyAction);

  void Bind(std::shared_ptr<ISessionApproveView> view) override { BaseSessionPresenter::Bind(std::move(view)); }
  void Unbind() override { BaseSessionPresenter::Unbind(); }

  Engine::Task<void> DidTapContinueAsGuestAsync() override;
  Engine::Task<void> DidTapContinueWithAppleAsync() override;
  Engine::Task<void> DidTapContinueWithPlayGamesAsync() override;
  Engine::Task<void> DidTapContinueWithFacebookAsync() override;
  void DidTapTerms() override;
  void DidTapPrivacy() override;

 private:
  Engine::Task<void> SignInAsync(Orvex::Authentication::AuthenticationPlatform platform);

  std::shared_ptr<Orvex::Authentication::IAuthenticationPlatformFactory> _authenticationPlatformFactory;
  std::shared_ptr<Orvex::Authentication::IAcceptTermsAndPrivacyAction> _acceptTermsAndPrivacyAction;
};

}  // namespace VNT::Shell
