#pragma once
// The settings screen's view as its presenter drives it (SettingPresenter.h). Main thread.
#include <memory>
#include <vector>

#include "startup/UserViewModel.h"
#include "engine/text/Locale.h"
#include "framework/services/authentication/AuthenticationPlatform.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Settings {

using Startup::UserViewModel;

class ISettingView : public virtual Orvex::Presentation::IView {
 public:
  using AuthenticationPlatform = Orvex::Authentication::AuthenticationPlatform;
  using LocalePtr = std::shared_ptr<Engine::Locale>;

  // Both switches, the user's id with the game version, the language dropdown.
  virtual void DidLoadData(bool audioEnabled, bool highRefreshRateEnabled, std::shared_ptr<UserViewModel> userViewModel,
                           std::vector<LocalePtr> availableLocales, LocalePtr activeLocal) = 0;
  // The consent form has closed.
  virtual void DidLoadTargetedAdsConsent() = 0;
  // The player declined the deletion.
  virtual void DidCancelAccountDelete() = 0;
  virtual void DidAddExternalAuthentication(AuthenticationPlatform platform) = 0;
  virtual void DidFailToAddExternalAuthentication(AuthenticationPlatform platform) = 0;
  virtual void DidRemoveExternalAuthentication(AuthenticationPlatform platform) = 0;
  virtual void DidFailToRemoveExternalAuthentication(AuthenticationPlatform platform) = 0;
  // The account is gone; the view leaves for the scene "Deleted".
  virtual void DidDeleteAccount() = 0;
  // The platforms the account is linked to, in the server's order.
  virtual void DidLoadExternalConnections(std::vector<AuthenticationPlatform> platforms) = 0;
  // The dropdown shows this locale.
  virtual void DidUpdateLanguage(LocalePtr locale) = 0;
  virtual void DidOpenSupport() = 0;
  virtual void DidFailToOpenSupport() = 0;
};

}  // namespace VNT::Settings
