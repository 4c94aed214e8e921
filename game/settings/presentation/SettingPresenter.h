#pragma once
// SettingPresenter: the settings screen's presenter, made anew for every screen. Each control of
// the screen reaches one operation; every view callback is skipped once the screen is unbound, and
// an answer that arrives after Unbind changes nothing.
//
//   LoadData                 the audio preference ("com.quorvane.audioenabled", default on), the
//                            linked accounts (awaited directly: a failure ends the load, no view
//                            call, the task faults), then DidLoadData, then DidLoadExternalConnections
//   SetAudioEnabled          writes the preference, nothing else
//   SetHighRefreshRateEnabled  hands the value to the refresh-rate manager
//   DidTapTargetedAdsConsent the consent form, then DidLoadTargetedAdsConsent
//   DidTapTerms … DidTapFaq  opens the settings asset's address in the external browser
//   DidTapSupportAsync       the support form: `supportUrl` + "&" + the ten pairs of the player's
//                            details (SupportFormQuery), then DidOpenSupport
//   DidTapAddExternalConnectFor…     links a sign-in platform (Apple 1, Google 2, Facebook 3)
//   DidTapRemoveExternalConnectFor…  unlinks one
//   DidTapDeleteAccount      the delete alert; its "Delete_Button_Yes" deletes the account
//   DidTapChangeLanguageSelectAsync  the language alert, then the change and the restart into "Session"
//
// Only https addresses leave the game: the external browser refuses and logs every other (an
// empty `supportUrl` included), and a refused support form answers DidFailToOpenSupport.
//
// The deletion's answer decides: true empties the current user and calls DidDeleteAccount (the
// view then leaves for "Deleted"); false or a failure ends the busy button, dismisses the alert and
// answers DidCancelAccountDelete (the screen's delete button is free again), the user stays signed
// in, and a failure also gets the task policy's toast.
//
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/IUser.h"
#include "startup/account/logic/UserActions.h"
#include "game/settings/presentation/ISettingPresenter.h"
#include "engine/core/Runtime.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/services/authentication/IAuthenticationPlatformFactory.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "framework/services/consent/IConsentManager.h"
#include "framework/services/localization/ILanguageChangeAction.h"
#include "framework/services/performance/IRefreshRateManager.h"

namespace Orvex::Presentation {
class IAlertView;
}
namespace Orvex::UI {
class UIButton;
}

namespace VNT::Settings {

using Account::FranchiseViewModel;
using Account::IFranchise;
using Account::IUserDeleteAction;
using Startup::IUser;

class SettingPresenter : public Orvex::Presentation::Presenter<ISettingView>, public ISettingPresenter {
 public:
  static constexpr const char* kAudioEnabledKey = "com.quorvane.audioenabled";
  static constexpr const char* kStringTable = "Settings";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Authentication::IAuthenticationPlatformFactory,
                        Orvex::Authentication::IExternalConnectionGetAllAction, Orvex::Localization::ILanguageChangeAction,
                        Orvex::Authentication::ICountryCodeGetAction, IUserDeleteAction, Orvex::Core::IPlayerPrefWrapper,
                        Orvex::Consent::IConsentManager, Orvex::Performance::IRefreshRateManager, IUser, IFranchise>;
  SettingPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                   std::shared_ptr<Orvex::Authentication::IAuthenticationPlatformFactory> authenticationPlatformFactory,
                   std::shared_ptr<Orvex::Authentication::IExternalConnectionGetAllAction> externalConnectionGetAllAction,
                   std::shared_ptr<Orvex::Localization::ILanguageChangeAction> languageChangeAction,
                   std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> countryCodeGetAction,
                   std::shared_ptr<IUserDeleteAction> userDeleteAction,
                   std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                   std::shared_ptr<Orvex::Consent::IConsentManager> consentManager,
                   std::shared_ptr<Orvex::Performance::IRefreshRateManager> refreshRateManager, std::shared_ptr<IUser> user,
                   std::shared_ptr<IFranchise> franchise);

  // The presenter's binding is the base's (the interface only names it for the screen).
  void Bind(std::shared_ptr<ISettingView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadData() override;
  void SetAudioEnabled(bool isEnabled) override;
  void SetHighRefreshRateEnabled(bool isEnabled) override;
  Engine::Task<void> DidTapTargetedAdsConsent() override;
  void DidTapTerms() override;
  void DidTapPrivacy() override;
  void DidTapReddit() override;
  void DidTapInstagram() override;
  void DidTapDiscord() override;
  void DidTapCredits() override {}  // nothing to show: the credits row has no page
  void DidTapFaq() override;
  void DidTapDeleteAccount() override;
  Engine::Task<void> DidTapAddExternalConnectForGoogle() override;
  Engine::Task<void> DidTapAddExternalConnectForApple() override;
  Engine::Task<void> DidTapAddExternalConnectForFacebook() override;
  Engine::Task<void> DidTapSupportAsync() override;
  void DidTapCopyUserId() override;
  void DidTapOpenPushNotificationSettings() override;
  Engine::Task<void> DidTapRemoveExternalConnectForGoogle() override;
  Engine::Task<void> DidTapRemoveExternalConnectForApple() override;
  Engine::Task<void> DidTapRemoveExternalConnectForFacebook() override;
  Engine::Task<void> DidTapChangeLanguageSelectAsync(std::shared_ptr<Engine::Locale> locale) override;

  // The device code of the support form: "ig_device_computer" for the macOS and Windows players,
  // the web player and Xbox One, "ig_device_ios", "ig_device_android", else "ig_device_other".
  static std::string MapPlatformToOSCode(Engine::RuntimePlatform platform);

  // The support form's pairs in their order; an absent value (no user or franchise) drops its pair.
  using SupportFormPair = std::pair<std::string, std::optional<std::string>>;
  static std::vector<SupportFormPair> SupportFormPairs(const std::string& countryCode, const UserViewModel* user,
                                                       const FranchiseViewModel* franchise);
  // "key=value&…", each value escaped as a URI data string (every byte outside A–Z a–z 0–9 "-._~"
  // as %XX); an empty value stays as "key=".
  static std::string SupportFormQuery(const std::vector<SupportFormPair>& pairs);

 private:
  Engine::Task<void> LinkAsync(Orvex::Authentication::AuthenticationPlatform platform);
  Engine::Task<void> UnlinkAsync(Orvex::Authentication::AuthenticationPlatform platform);
  Engine::Task<void> DeleteAccountAsync(std::weak_ptr<Orvex::Presentation::IAlertView> alert,
                                        std::shared_ptr<Orvex::UI::UIButton> button);
  Engine::Task<bool> AskForLanguageChangeAsync();
  bool IsGone() const { return _cancellationToken.IsCancellationRequested(); }

  std::shared_ptr<Orvex::Authentication::IAuthenticationPlatformFactory> authenticationPlatformFactory;
  std::shared_ptr<Orvex::Authentication::IExternalConnectionGetAllAction> externalConnectionGetAllAction;
  std::shared_ptr<Orvex::Localization::ILanguageChangeAction> languageChangeAction;
  std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> countryCodeGetAction;
  std::shared_ptr<IUserDeleteAction> userDeleteAction;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper;
  std::shared_ptr<Orvex::Consent::IConsentManager> consentManager;
  std::shared_ptr<Orvex::Performance::IRefreshRateManager> refreshRateManager;
  std::shared_ptr<IUser> user;
  std::shared_ptr<IFranchise> franchise;
};

}  // namespace VNT::Settings
