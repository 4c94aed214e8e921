/*
 * Shows the settings screen's rows and passes taps and switch changes on to the presenter. Awake
 * puts the rows in their starting state, the controller's AddListeners connects the controls, and
 * ViewDidLoad starts the load, whose results come back through the view's Did... methods. Buttons
 * with a slow action go busy on the tap and stay so until the matching Did... method releases
 * them. References to controls may be null, in which case that control is skipped.
 */
#include "game/settings/screens/SettingView.h"

#include <algorithm>
#include <string>

#include "startup/ApplicationStateManager.h"
#include "startup/OrvexSettings.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/DeviceFacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneContent.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/VariableRefreshRate.h"
#include "engine/ui/Screen.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/consent/IConsentManager.h"

namespace VNT::Settings {

namespace {

// Android 13 turned notifications into a runtime permission: at level 32 the row is hidden, at 33
// it shows.
constexpr std::int32_t kNotificationPermissionApiLevel = 33;

void SetActive(const std::shared_ptr<Engine::GameObject>& row, bool active) {
  if (row) row->SetActive(active);
}

// Accepting null lets callers pass the result of LinkButton or UnlinkButton straight in, even for
// a platform that has no button.
void Busy(UI::BaseButton* button, bool busy) {
  if (!button) return;
  if (busy) button->ShowIndicator();
  else button->HideIndicator();
}

// Wires a click once; the handler runs only while the screen is alive.
template <class Button, class F>
void OnClick(Button* button, std::weak_ptr<SettingViewController> weak, F&& handler) {
  if (!button) return;
  // The button's event holds a weak pointer, so it does not keep the controller alive; the lock
  // keeps it alive just for the length of the handler.
  button->onClick.Add([weak, handler = std::forward<F>(handler)] {
    if (auto self = weak.lock()) handler(*self);
  });
}

}  // namespace

// ---- View ------------------------------------------------------------------------------------------

double SettingView::HighestRefreshRate() {
  // The current mode counts only while no modes are listed. With modes of 60, 90 and 120 the
  // result is 120, whatever the current mode is.
  double highest = Engine::Screen::currentResolution().refreshRateRatio.value();
  const auto& modes = Engine::Screen::resolutions();
  if (!modes.empty()) {
    // Starting again from 0 drops the current mode's rate, so the list alone decides.
    highest = 0;
    for (const auto& mode : modes) highest = std::max(highest, mode.refreshRateRatio.value());
  }
  if (auto variable = Engine::VariableRefreshRate::Instance()) {
    const auto rates = variable->SupportedRefreshRates();
    // This assignment replaces the earlier result instead of taking the larger one: listed modes
    // up to 120 with supported rates of 60 and 90 give 90.
    if (!rates.empty()) highest = *std::max_element(rates.begin(), rates.end());
  }
  return highest;
}

void SettingView::Awake() {
  BaseViewControllerView::Awake();
  const double rate = HighestRefreshRate();
  // A rate of 0 stands for unknown and keeps the row visible. A rate of 60 or 59.94 hides it, 90
  // shows it.
  SetActive(_highRefreshRateRow, rate == 0 || rate > 60);
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The registration is tested before resolving; without a consent manager the pointer stays null
  // and the row is hidden.
  auto consent = container.IsRegistered(Engine::TypeOf<Orvex::Consent::IConsentManager>())
                     ? container.Resolve<Orvex::Consent::IConsentManager>()
                     : nullptr;
  SetActive(_targetedAdsRow, consent && consent->IsConsentRequired());
  if (auto* button = adsButton.get()) {
    std::weak_ptr<SettingView> weak = SharedAs<SettingView>();
    // The ads button gets two handlers: this one starts the busy state, the controller's starts
    // the consent call. DidLoadTargetedAdsConsent ends the busy state.
    button->onClick.Add([weak] {
      if (auto self = weak.lock()) Busy(self->adsButton.get(), true);
    });
  }
  SetActive(_pushPermissionsRow, Engine::DeviceFacts::AndroidApiLevel() >= kNotificationPermissionApiLevel);
  SetActive(_signinWithAppleRow, false);
  SetActive(_playGamesRow, true);
  // Platforms start as not linked and stay that way until DidLoadExternalConnections brings the
  // account's real links, so a load that fails before then leaves the link buttons showing.
  for (auto platform : _socialPlatforms) ShowLinked(platform, false);
}

void SettingView::DidLoadData(bool audioEnabled, bool highRefreshRateEnabled,
                              std::shared_ptr<Startup::UserViewModel> userViewModel, std::vector<LocalePtr> availableLocales,
                              LocalePtr activeLocal) {
  if (auto* toggle = audioToggle.get()) toggle->Configure(audioEnabled, false, false);
  if (auto* toggle = highRefreshRateToggle.get()) toggle->Configure(highRefreshRateEnabled, false, false);
  if (auto* text = gameVersionTextView.get()) text->SetText(Startup::OrvexSettings::GetGameVersion());
  // Without a user the id text is emptied, so no id from an earlier load stays on screen or gets
  // copied.
  if (auto* text = userIdTextView.get()) text->SetText(userViewModel ? std::to_string(userViewModel->id) : std::string());
  if (auto* dropdown = languageSelectDropdown.get()) dropdown->Configure(std::move(availableLocales), std::move(activeLocal));
}

void SettingView::DidLoadTargetedAdsConsent() { Busy(adsButton.get(), false); }
void SettingView::DidCancelAccountDelete() { Busy(deleteAccountButton.get(), false); }
// Success swaps the button pair through ShowLinked. A failure leaves the pair as it was and just
// releases the button that was tapped.
void SettingView::DidAddExternalAuthentication(AuthenticationPlatform platform) { ShowLinked(platform, true); }
void SettingView::DidFailToAddExternalAuthentication(AuthenticationPlatform platform) { Busy(LinkButton(platform), false); }
void SettingView::DidRemoveExternalAuthentication(AuthenticationPlatform platform) { ShowLinked(platform, false); }
void SettingView::DidFailToRemoveExternalAuthentication(AuthenticationPlatform platform) { Busy(UnlinkButton(platform), false); }

void SettingView::DidDeleteAccount() {
  // Single mode replaces the loaded scenes and this screen with them, so the delete button is not
  // released here.
  Engine::ContentDelivery::LoadSceneAsync("Deleted", Engine::LoadSceneMode::Single, true,
                                          Startup::ApplicationStateManager::kSceneLoadPriority);
}

void SettingView::DidLoadExternalConnections(std::vector<AuthenticationPlatform> platforms) {
  // Looping over the supported platforms, not over the answer, also resets those missing from it.
  // An answer holding just Google shows Google's unlink button and the link buttons of Apple and
  // Facebook.
  for (auto platform : _socialPlatforms)
    ShowLinked(platform, std::find(platforms.begin(), platforms.end(), platform) != platforms.end());
}

void SettingView::DidUpdateLanguage(LocalePtr locale) {
  // Also called when the player declines a change: the presenter then sends the locale still
  // selected, and the dropdown returns to it.
  if (auto* dropdown = languageSelectDropdown.get()) dropdown->DidUpdateLanguage(std::move(locale));
}

// Opened or failed, the support button has to be released, or it would stay busy after the
// attempt.
void SettingView::DidOpenSupport() { Busy(supportButton.get(), false); }
void SettingView::DidFailToOpenSupport() { Busy(supportButton.get(), false); }

void SettingView::HandleOnHighFramerateDidValueChanged(bool) {
  if (auto* toggle = highRefreshRateToggle.get())
    if (auto* object = toggle->GetGameObject()) object->SetActive(false);
}

// A new platform needs a case here, one in UnlinkButton and an entry in _socialPlatforms;
// otherwise it gets null and is ignored.
UI::BaseButton* SettingView::LinkButton(AuthenticationPlatform platform) const {
  switch (platform) {
    case AuthenticationPlatform::Google: return addExternalLoginGoogleButton.get();
    case AuthenticationPlatform::Apple: return addExternalLoginAppleButton.get();
    case AuthenticationPlatform::Facebook: return addExternalLoginFacebookButton.get();
    default: return nullptr;
  }
}

UI::BaseButton* SettingView::UnlinkButton(AuthenticationPlatform platform) const {
  switch (platform) {
    case AuthenticationPlatform::Google: return removeExternalLoginGoogleButton.get();
    case AuthenticationPlatform::Apple: return removeExternalLoginAppleButton.get();
    case AuthenticationPlatform::Facebook: return removeExternalLoginFacebookButton.get();
    default: return nullptr;
  }
}

void SettingView::ShowLinked(AuthenticationPlatform platform, bool linked) {
  UI::BaseButton* link = LinkButton(platform);
  UI::BaseButton* unlink = UnlinkButton(platform);
  if (!link && !unlink) return;
  // Exactly one of the two is left active. The button being hidden may still be busy from its tap;
  // it is released the next time this method shows it.
  if (unlink && unlink->GetGameObject()) unlink->GetGameObject()->SetActive(linked);
  if (link && link->GetGameObject()) link->GetGameObject()->SetActive(!linked);
  // After it is shown: an inactive button ignores its busy state.
  Busy(linked ? unlink : link, false);
}

// ---- Controller ------------------------------------------------------------------------------------

void SettingViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // The load is not awaited: its results reach the view through DidLoadData and
  // DidLoadExternalConnections.
  if (_presenter) _presenter->LoadData().Forget();
}

void SettingViewController::AddListeners() {
  Base::AddListeners();
  // A second pass would add every handler again and one tap would call the presenter twice. With
  // no view yet the flag stays false, so a later call can still connect the controls.
  if (_wired || !view) return;
  _wired = true;
  std::weak_ptr<SettingViewController> weak = SharedAs<SettingViewController>();
  SettingView& v = *view;
  using Self = SettingViewController;
  // The presenter is looked up when an event fires, not when the handler is added, so a handler
  // meets the current one or null.
  auto presenter = [](Self& self) -> Settings::ISettingPresenter* { return self._presenter.get(); };

  if (auto* toggle = v.audioToggle.get())
    toggle->onDidValueChange.Add([weak, presenter](bool on) {
      auto self = weak.lock();
      if (!self) return;
      if (auto* p = presenter(*self)) p->SetAudioEnabled(on);
      // Mute is the inverse of the switch: turning audio on raises the event with false. It is
      // raised even when there is no presenter to store the setting.
      if (auto* volume = self->view ? self->view->volumePublisher.get() : nullptr) volume->RaiseMuteEvent(!on);
    });
  if (auto* toggle = v.highRefreshRateToggle.get())
    toggle->onDidValueChange.Add([weak, presenter](bool on) {
      if (auto self = weak.lock())
        if (auto* p = presenter(*self)) p->SetHighRefreshRateEnabled(on);
    });
  // No busy state is set here, since the handler added in SettingView::Awake does that.
  OnClick(v.adsButton.get(), weak, [presenter](Self& s) {
    if (auto* p = presenter(s)) p->DidTapTargetedAdsConsent().Forget();
  });
  const std::pair<Orvex::UI::UIButton*, void (Settings::ISettingPresenter::*)()> links[] = {
      {v.discordButton.get(), &Settings::ISettingPresenter::DidTapDiscord},
      {v.redditButton.get(), &Settings::ISettingPresenter::DidTapReddit},
      {v.instagramButton.get(), &Settings::ISettingPresenter::DidTapInstagram},
      {v.privacyButton.get(), &Settings::ISettingPresenter::DidTapPrivacy},
      {v.termsButton.get(), &Settings::ISettingPresenter::DidTapTerms},
      {v.faqButton.get(), &Settings::ISettingPresenter::DidTapFaq},
      {v.creditsButton.get(), &Settings::ISettingPresenter::DidTapCredits},
  };
  for (const auto& link : links)
    OnClick(link.first, weak, [presenter, call = link.second](Self& s) {
      if (auto* p = presenter(s)) (p->*call)();
    });
  using BusyCall = Engine::Task<void> (Settings::ISettingPresenter::*)();
  const std::pair<UI::BaseButton*, BusyCall> busyCalls[] = {
      {v.supportButton.get(), &Settings::ISettingPresenter::DidTapSupportAsync},
      {v.addExternalLoginGoogleButton.get(), &Settings::ISettingPresenter::DidTapAddExternalConnectForGoogle},
      {v.addExternalLoginAppleButton.get(), &Settings::ISettingPresenter::DidTapAddExternalConnectForApple},
      {v.addExternalLoginFacebookButton.get(), &Settings::ISettingPresenter::DidTapAddExternalConnectForFacebook},
      {v.removeExternalLoginGoogleButton.get(), &Settings::ISettingPresenter::DidTapRemoveExternalConnectForGoogle},
      {v.removeExternalLoginAppleButton.get(), &Settings::ISettingPresenter::DidTapRemoveExternalConnectForApple},
      {v.removeExternalLoginFacebookButton.get(), &Settings::ISettingPresenter::DidTapRemoveExternalConnectForFacebook},
  };
  for (const auto& busyCall : busyCalls)
    OnClick(busyCall.first, weak, [presenter, call = busyCall.second, button = busyCall.first](Self& s) {
      // Busy comes before the call: a call that finishes at once releases the button through the
      // view, and setting the state afterwards would leave the indicator running.
      Busy(button, true);
      if (auto* p = presenter(s)) (p->*call)().Forget();
    });
  OnClick(v.deleteAccountButton.get(), weak, [presenter](Self& s) {
    // The presenter asks for confirmation in an alert, so the button stays busy until
    // DidCancelAccountDelete or until the scene is replaced.
    Busy(s.view ? s.view->deleteAccountButton.get() : nullptr, true);
    if (auto* p = presenter(s)) p->DidTapDeleteAccount();
  });
  OnClick(v.openNotificationSettingsButton.get(), weak, [presenter](Self& s) {
    if (auto* p = presenter(s)) p->DidTapOpenPushNotificationSettings();
  });
  OnClick(v.copyClipBoardButton.get(), weak, [presenter](Self& s) {
    auto* text = s.view ? s.view->userIdTextView.get() : nullptr;
    // What is copied is the text on screen, and it is copied before the presenter is told, because
    // the presenter answers with the toast that confirms the copy.
    if (auto clipboard = Engine::Clipboard().Installed(); clipboard && text) clipboard->SetText(text->text());
    if (auto* p = presenter(s)) p->DidTapCopyUserId();
  });
  if (auto* dropdown = v.languageSelectDropdown.get())
    _languageToken = dropdown->onLanguageSelected.Add([weak, presenter](LanguageSelectDropdown::LocalePtr locale) {
      if (auto self = weak.lock())
        if (auto* p = presenter(*self)) p->DidTapChangeLanguageSelectAsync(std::move(locale)).Forget();
    });
}

void SettingViewController::OnDestroy() {
  // The token is empty if the controls were never connected. Removal needs the view, so it comes
  // before the base class's teardown, and the reset makes a repeated call harmless.
  if (_languageToken && view)
    if (auto* dropdown = view->languageSelectDropdown.get()) dropdown->onLanguageSelected.Remove(*_languageToken);
  _languageToken.reset();
  Base::OnDestroy();
}

}  // namespace VNT::Settings
