#pragma once
// The settings screen: its view (SettingView) and controller (SettingViewController) over the
// settings presenter (game/settings/presentation/SettingPresenter.h).
//
// SettingView, when it wakes:
//   - the refresh-rate row shows when the display's highest rate is 0 or above 60: the highest of
//     the listed display modes (else the current mode's), replaced by the highest rate of the
//     variable-refresh-rate service when there is one;
//   - the privacy-choices row only while consent is required; its button goes busy on a tap;
//   - the notification-settings row only from Android API level 33 (the device asks for the
//     permission);
//   - the Apple row hidden, the Google row shown; all three platforms shown as not linked.
// A platform shown linked: unlink button shown and no longer busy, link button hidden; not linked
// is the reverse. Only Google, Apple and Facebook have buttons; other platforms are ignored.
//
// SettingViewController: LoadData after the base load; every control wired once when it wakes
// (the busy state of support, link, unlink and delete buttons is set before their call). Copy id
// puts the shown id on the clipboard. The presenter's network calls are started, not awaited.
// Main thread.
#include <memory>
#include <vector>

#include "game/settings/screens/LanguageSelectDropdown.h"
#include "game/settings/presentation/ISettingPresenter.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "game/ui/buttons/BaseButton.h"

namespace Engine {
class GameObject;
}

namespace VNT::Settings {

class SettingView : public Orvex::Presentation::BaseViewControllerView, public Settings::ISettingView {
 public:
  using AuthenticationPlatform = Orvex::Authentication::AuthenticationPlatform;
  inline static const std::vector<AuthenticationPlatform> _socialPlatforms{
      AuthenticationPlatform::Google, AuthenticationPlatform::Apple, AuthenticationPlatform::Facebook};

  // ---- Editor references ---------------------------------------------------------------------------
  std::shared_ptr<Engine::GameObject> _highRefreshRateRow;
  std::shared_ptr<Engine::GameObject> _targetedAdsRow;
  std::shared_ptr<Engine::GameObject> _signinWithAppleRow;
  std::shared_ptr<Engine::GameObject> _playGamesRow;
  std::shared_ptr<Engine::GameObject> _pushPermissionsRow;
  Engine::ComponentRef<Orvex::UI::CheckBoxView> audioToggle;
  Engine::ComponentRef<Orvex::UI::CheckBoxView> highRefreshRateToggle;
  Engine::ComponentRef<Orvex::UI::UIButton> termsButton, privacyButton, discordButton, redditButton, instagramButton,
      creditsButton, faqButton, copyClipBoardButton;
  Engine::ComponentRef<UI::BaseButton> adsButton, supportButton, deleteAccountButton, openNotificationSettingsButton;
  Engine::ComponentRef<UI::BaseButton> addExternalLoginGoogleButton, addExternalLoginAppleButton,
      addExternalLoginFacebookButton, removeExternalLoginGoogleButton, removeExternalLoginAppleButton,
      removeExternalLoginFacebookButton;
  Engine::ComponentRef<Orvex::UI::UITextView> gameVersionTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> userIdTextView;
  Engine::ComponentRef<LanguageSelectDropdown> languageSelectDropdown;
  Engine::ComponentRef<Orvex::Services::AudioVolumePublisher> volumePublisher;

  // ---- ISettingView --------------------------------------------------------------------------------
  void DidLoadData(bool audioEnabled, bool highRefreshRateEnabled, std::shared_ptr<Startup::UserViewModel> userViewModel,
                   std::vector<LocalePtr> availableLocales, LocalePtr activeLocal) override;
  void DidLoadTargetedAdsConsent() override;
  void DidCancelAccountDelete() override;
  void DidAddExternalAuthentication(AuthenticationPlatform platform) override;
  void DidFailToAddExternalAuthentication(AuthenticationPlatform platform) override;
  void DidRemoveExternalAuthentication(AuthenticationPlatform platform) override;
  void DidFailToRemoveExternalAuthentication(AuthenticationPlatform platform) override;
  void DidDeleteAccount() override;
  void DidLoadExternalConnections(std::vector<AuthenticationPlatform> platforms) override;
  void DidUpdateLanguage(LocalePtr locale) override;
  void DidOpenSupport() override;
  void DidFailToOpenSupport() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // For the editor only: hides the high-refresh-rate switch.
  void HandleOnHighFramerateDidValueChanged(bool isEnabled);

  // The display's highest refresh rate as the row decides it.
  static double HighestRefreshRate();

 protected:
  void Awake() override;

 private:
  UI::BaseButton* LinkButton(AuthenticationPlatform platform) const;
  UI::BaseButton* UnlinkButton(AuthenticationPlatform platform) const;
  void ShowLinked(AuthenticationPlatform platform, bool linked);
};

class SettingViewController
    : public Orvex::Presentation::ModalViewController<SettingView, Settings::ISettingView, Settings::ISettingPresenter> {
  using Base = Orvex::Presentation::ModalViewController<SettingView, Settings::ISettingView, Settings::ISettingPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;

 protected:
  void OnDestroy() override;

 private:
  bool _wired = false;
  std::optional<Engine::Event<LanguageSelectDropdown::LocalePtr>::Token> _languageToken;
};

}  // namespace VNT::Settings
