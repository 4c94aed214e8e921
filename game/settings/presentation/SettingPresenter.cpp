/*
 * Turns the taps of the settings screen into calls on injected services, bus messages or external
 * pages, and reports the outcome to the bound view. Its coroutines first take a reference to the
 * presenter, so that it outlives their waits, and look up the view or the cancellation state again
 * afterwards, because the screen may have been unbound meanwhile. Alerts are described by builders
 * published on the bus, and their button callbacks lead back into the account deletion or complete
 * the language question. Deletion and language change reach beyond the screen: one empties the
 * current user, the other ends in a scene load.
 */
#include "game/settings/presentation/SettingPresenter.h"

#include "startup/ApplicationStateManager.h"
#include "startup/OrvexSettings.h"
#include "startup/PushNotificationOpenDeviceSettingsMessage.h"
#include "startup/account/presentation/SupportLinkActions.h"
#include "startup/screens/AuthenticationFailureToast.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/DeviceFacts.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/Object.h"
#include "engine/core/SceneContent.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace VNT::Settings {

using Orvex::Authentication::AuthenticationPlatform;
using Orvex::Authentication::ExternalConnectionList;
using Orvex::Authentication::ExternalConnectionPtr;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Startup::ApplicationStateManager;
using Startup::OrvexSettings;
using Startup::PushNotificationOpenDeviceSettingsMessage;

namespace {

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(SettingPresenter::kStringTable, key); }

// The alert view as a handle that notices its destruction: the alert is a screen that may go (a
// scene change) while the deletion is under way.
std::weak_ptr<IAlertView> HandleOf(IAlertView& alert) {
  // The interface offers no shared ownership of its own, so the cast to Engine::Object reaches
  // shared_from_this; the cast back to the interface keeps the same control block, which lets the
  // weak handle expire together with the alert.
  if (auto* object = dynamic_cast<Engine::Object*>(&alert))
    return std::dynamic_pointer_cast<IAlertView>(object->shared_from_this());
  // An alert that is no Engine::Object gets an empty handle. Live answers null for it, so the
  // deletion still runs, only without the busy button and the dismissal.
  return {};
}

std::shared_ptr<IAlertView> Live(const std::weak_ptr<IAlertView>& handle) {
  auto alert = handle.lock();
  if (!alert) return nullptr;
  // A successful lock is not enough: the object can already be destroyed for the engine while
  // somebody still holds a reference to it.
  if (auto* object = dynamic_cast<Engine::Object*>(alert.get()); object && object->IsDestroyed()) return nullptr;
  return alert;
}

}  // namespace

// In each initialiser the name outside the parentheses is the member and the one inside is the
// parameter. The parameters are moved from here, so code added to the body must not read them:
// there the bare name means the emptied parameter.
SettingPresenter::SettingPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    std::shared_ptr<Orvex::Authentication::IAuthenticationPlatformFactory> authenticationPlatformFactory,
    std::shared_ptr<Orvex::Authentication::IExternalConnectionGetAllAction> externalConnectionGetAllAction,
    std::shared_ptr<Orvex::Localization::ILanguageChangeAction> languageChangeAction,
    std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> countryCodeGetAction,
    std::shared_ptr<IUserDeleteAction> userDeleteAction, std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
    std::shared_ptr<Orvex::Consent::IConsentManager> consentManager,
    std::shared_ptr<Orvex::Performance::IRefreshRateManager> refreshRateManager, std::shared_ptr<IUser> user,
    std::shared_ptr<IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      authenticationPlatformFactory(std::move(authenticationPlatformFactory)),
      externalConnectionGetAllAction(std::move(externalConnectionGetAllAction)),
      languageChangeAction(std::move(languageChangeAction)),
      countryCodeGetAction(std::move(countryCodeGetAction)),
      userDeleteAction(std::move(userDeleteAction)),
      playerPrefWrapper(std::move(playerPrefWrapper)),
      consentManager(std::move(consentManager)),
      refreshRateManager(std::move(refreshRateManager)),
      user(std::move(user)),
      franchise(std::move(franchise)) {}

// ---- Loading and switches -------------------------------------------------------------------------

Engine::Task<void> SettingPresenter::LoadData() {
  auto keepAlive = Self();
  const bool audioEnabled = playerPrefWrapper->GetBool(kAudioEnabledKey, true);
  // The whole screen waits for this answer, although only the second view call uses it: the
  // switches and the dropdown are filled after it as well.
  ExternalConnectionList connections = co_await externalConnectionGetAllAction->ProcessAsync();
  if (auto view = _view()) {
    std::vector<ISettingView::LocalePtr> locales = Engine::LocalizationSettings::AvailableLocales().Locales();
    view->DidLoadData(audioEnabled, refreshRateManager->GetHighRefreshRateEnabled(), user->current(), std::move(locales),
                      Engine::LocalizationSettings::SelectedLocale());
  }
  // A null list and an empty one look alike to the view: both arrive as an empty vector, and the
  // call is made in either case.
  std::vector<AuthenticationPlatform> platforms;
  if (connections)
    for (const auto& connection : *connections) platforms.push_back(connection.platformId);
  // The view is looked up a second time because DidLoadData may itself have led to an unbind.
  if (auto view = _view()) view->DidLoadExternalConnections(std::move(platforms));
}

void SettingPresenter::SetAudioEnabled(bool isEnabled) { playerPrefWrapper->SetBool(kAudioEnabledKey, isEnabled); }

void SettingPresenter::SetHighRefreshRateEnabled(bool isEnabled) { refreshRateManager->SetHighRefreshRateEnabled(isEnabled); }

Engine::Task<void> SettingPresenter::DidTapTargetedAdsConsent() {
  auto keepAlive = Self();
  co_await consentManager->UpdateConsentAsync();  // whether consent was given is not this screen's business
  if (auto view = _view()) view->DidLoadTargetedAdsConsent();
}

// ---- Links -----------------------------------------------------------------------------------------
// Read at the moment of the tap; the browser opens https addresses only and logs the refusal of others.

void SettingPresenter::DidTapTerms() { Engine::ExternalBrowser::OpenURL(OrvexSettings::instance()->termsURL); }
void SettingPresenter::DidTapPrivacy() { Engine::ExternalBrowser::OpenURL(OrvexSettings::instance()->privacyURL); }
void SettingPresenter::DidTapReddit() { Engine::ExternalBrowser::OpenURL(OrvexSettings::instance()->redditURL); }
void SettingPresenter::DidTapInstagram() { Engine::ExternalBrowser::OpenURL(OrvexSettings::instance()->instagramURL); }
void SettingPresenter::DidTapDiscord() { Engine::ExternalBrowser::OpenURL(OrvexSettings::instance()->discordURL); }
void SettingPresenter::DidTapFaq() { Engine::ExternalBrowser::OpenURL(OrvexSettings::instance()->faqURL); }

// ---- Support form ----------------------------------------------------------------------------------

// The device codes of the support form are the account's support link's.
std::string SettingPresenter::MapPlatformToOSCode(Engine::RuntimePlatform platform) {
  return Account::MapPlatformToOSCode(platform);
}

// The two pointers are only borrowed for the call; the pairs own copies of the strings. The
// country code counts as present even when it is empty, so its pair is then sent as "key=",
// whereas a null user leaves the name and id pairs without a value.
std::vector<SettingPresenter::SupportFormPair> SettingPresenter::SupportFormPairs(const std::string& countryCode,
                                                                                  const UserViewModel* user,
                                                                                  const FranchiseViewModel* franchise) {
  // Both arguments are evaluated before the lambda runs, so the flag alone would not keep a null
  // pointer from being dereferenced. That is why each use below repeats the test in its second
  // argument.
  auto maybe = [](bool present, std::string value) -> std::optional<std::string> {
    return present ? std::optional<std::string>(std::move(value)) : std::nullopt;
  };
  return {
      {"tf_18130133404689", "in-game_yes"},
      {"tf_22859591", "channel_mobile"},
      {"tf_18289699452049", Engine::DeviceFacts::DeviceModel()},
      {"tf_18198864602897", Engine::Application::version()},
      {"tf_18289813304209", MapPlatformToOSCode(Engine::Application::platform())},
      {"tf_18198822879761", Engine::DeviceFacts::OperatingSystem()},
      {"tf_18199724658577", countryCode},
      {"tf_9861188015121", maybe(franchise != nullptr, franchise ? franchise->name : "")},
      {"tf_9861118174609", maybe(user != nullptr, user ? user->name : "")},
      {"tf_22867176", maybe(user != nullptr, user ? std::to_string(user->id) : "")},
  };
}

// Only the values are escaped, so a key must consist of characters that are plain in a query. For
// example, the pairs a = "x y", b without a value and c = "" give "a=x%20y&c=".
std::string SettingPresenter::SupportFormQuery(const std::vector<SupportFormPair>& pairs) {
  std::string query;
  for (const auto& [key, value] : pairs) {
    if (!value) continue;
    // The separator depends on what has been written, not on the index, so a dropped first pair
    // leaves no leading "&".
    if (!query.empty()) query.push_back('&');
    query += key;
    query.push_back('=');
    // A "&" or "=" inside a player's name becomes %26 or %3D here and cannot split the pair.
    query += Account::EscapeDataString(*value);
  }
  return query;
}

Engine::Task<void> SettingPresenter::DidTapSupportAsync() {
  auto keepAlive = Self();
  // Two flags keep three outcomes apart: opened, refused or failed, and no callback at all. In the
  // last case `answered` stays false and the view is told nothing.
  bool opened = false;
  bool answered = false;
  // The callbacks may capture the local flags by reference because the locals live in the
  // coroutine's frame, which stays in place until this await has finished.
  co_await ExecuteAsync(
      countryCodeGetAction->ProcessAsync(),
      [this, &opened, &answered](const std::string& countryCode) {
        answered = true;
        // After an unbind the answer must not send the player out to the browser.
        if (IsGone()) return;
        const std::string query = SupportFormQuery(SupportFormPairs(countryCode, user->current().get(), franchise->current().get()));
        // An empty or non-https `supportUrl` is refused here (and logged): never "&tf_…" or another scheme.
        opened = Engine::ExternalBrowser::OpenURL(OrvexSettings::instance()->supportUrl + "&" + query);
      },
      [&answered](std::exception_ptr) { answered = true; });
  // A failed country lookup gets past this test with `opened` still false, so it ends in
  // DidFailToOpenSupport just like a refused address.
  if (!answered || IsGone()) co_return;
  auto view = _view();
  if (!view) co_return;
  if (opened) view->DidOpenSupport();
  else view->DidFailToOpenSupport();
}

// Only announces the copy with a toast; the clipboard itself is not touched here.
void SettingPresenter::DidTapCopyUserId() {
  Orvex::Presentation::DisplayToastMessage message;
  message.id = "CopyToClipBoard";
  message.priority = Orvex::Presentation::OverlayPriority::Low;
  // The builder captures nothing, so it can run after the presenter has gone.
  message.builder = [](Orvex::Presentation::IToastView& toast) {
    toast.SetText(Text("Setting_Toast_Copy_Userid_To_Clipboard"), {});
  };
  _messageBus->Publish(message);
}

// The presenter only asks; opening the device's page is left to the receiver of the message.
void SettingPresenter::DidTapOpenPushNotificationSettings() {
  _messageBus->Publish(PushNotificationOpenDeviceSettingsMessage{});
}

// ---- Linking ---------------------------------------------------------------------------------------

Engine::Task<void> SettingPresenter::DidTapAddExternalConnectForGoogle() { return LinkAsync(AuthenticationPlatform::Google); }
Engine::Task<void> SettingPresenter::DidTapAddExternalConnectForApple() { return LinkAsync(AuthenticationPlatform::Apple); }
Engine::Task<void> SettingPresenter::DidTapAddExternalConnectForFacebook() {
  return LinkAsync(AuthenticationPlatform::Facebook);
}
Engine::Task<void> SettingPresenter::DidTapRemoveExternalConnectForGoogle() {
  return UnlinkAsync(AuthenticationPlatform::Google);
}
Engine::Task<void> SettingPresenter::DidTapRemoveExternalConnectForApple() { return UnlinkAsync(AuthenticationPlatform::Apple); }
Engine::Task<void> SettingPresenter::DidTapRemoveExternalConnectForFacebook() {
  return UnlinkAsync(AuthenticationPlatform::Facebook);
}

// Shared by the three linking taps, which differ only in the platform. They return this task as it
// is, so the reference taken here is the one that keeps the presenter alive.
Engine::Task<void> SettingPresenter::LinkAsync(AuthenticationPlatform platform) {
  auto keepAlive = Self();
  co_await ExecuteAsync(
      authenticationPlatformFactory->LinkAccountWithAuthenticationPlatform(platform),
      [this, platform](const ExternalConnectionPtr& connection) {
        auto view = _view();
        if (!view) return;
        // An answer without data counts as a failure, but this branch shows no toast; only a
        // thrown error gets one.
        if (IsDataEmpty(connection)) view->DidFailToAddExternalAuthentication(platform);
        else view->DidAddExternalAuthentication(platform);
      },
      [this, platform](std::exception_ptr error) {
        // The toast goes over the bus and not through the view, so the view test below would not
        // hold it back after an unbind.
        if (IsGone()) return;
        VNT::Startup::ShowAuthenticationFailure(*_messageBus, error);
        if (auto view = _view()) view->DidFailToAddExternalAuthentication(platform);
      });
}

// Mirrors LinkAsync, except that a thrown error is not handed to ShowAuthenticationFailure: this
// code only tells the view.
Engine::Task<void> SettingPresenter::UnlinkAsync(AuthenticationPlatform platform) {
  auto keepAlive = Self();
  co_await ExecuteAsync(
      authenticationPlatformFactory->UnlinkAccountWithAuthenticationPlatform(platform),
      [this, platform](const ExternalConnectionPtr& connection) {
        auto view = _view();
        if (!view) return;
        if (IsDataEmpty(connection)) view->DidFailToRemoveExternalAuthentication(platform);
        else view->DidRemoveExternalAuthentication(platform);
      },
      [this, platform](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToRemoveExternalAuthentication(platform);
      });
}

// ---- Deleting the account --------------------------------------------------------------------------

void SettingPresenter::DidTapDeleteAccount() {
  // The alert's callbacks hold the presenter weakly, so an alert left open does not keep it alive
  // after its screen is gone.
  std::weak_ptr<PresenterBase> weak = Self();
  Orvex::Presentation::DisplayAlertMessage message;
  // With the close button hidden and tapping outside switched off, the player has to answer
  // through one of the two buttons.
  message.builder = [weak](IAlertView& alert) {
    alert.SetTitle(Text("Delete_Title"), {})
        .AddText(Text("Delete_Description"), 36.0f, {})
        .AddButton(AlertViewButtonColor::Red, Text("Delete_Button_Yes"),
                   [weak](IAlertView& alert, std::shared_ptr<Orvex::UI::UIButton> button) {
                     // The downcast is exact because the weak pointer was made from this
                     // presenter's own Self().
                     auto self = std::static_pointer_cast<SettingPresenter>(weak.lock());
                     if (!self) return;
                     // A button callback cannot await, so the task is detached; DeleteAccountAsync
                     // takes its own reference to the presenter. The alert stays open to show the
                     // busy button until the answer is there.
                     self->DeleteAccountAsync(HandleOf(alert), std::move(button)).Forget();
                   })
        .AddButton(AlertViewButtonColor::LightBlue, Text("Delete_Button_No"),
                   [weak](IAlertView& alert, std::shared_ptr<Orvex::UI::UIButton>) {
                     if (auto self = std::static_pointer_cast<SettingPresenter>(weak.lock()))
                       if (auto view = self->_view()) view->DidCancelAccountDelete();
                     // Stands outside both tests, so the alert closes even when the presenter or
                     // its view is gone.
                     alert.Dismiss({});
                   })
        .SetHideCloseButton(true)
        .SetTapToClose(false);
  };
  _messageBus->Publish(message);
}

Engine::Task<void> SettingPresenter::DeleteAccountAsync(std::weak_ptr<IAlertView> alert,
                                                        std::shared_ptr<Orvex::UI::UIButton> button) {
  auto keepAlive = Self();
  if (auto shown = Live(alert)) shown->SetButtonLoading(true, button);
  bool deleted = false;
  // No failure callback is given: an error leaves `deleted` false and so takes the same path as a
  // refusal.
  co_await ExecuteAsync(userDeleteAction->ProcessAsync(), [&deleted](const bool& answer) { deleted = answer; });
  if (IsGone()) co_return;
  // The user is emptied before the view hears of it, so whatever the view starts next already
  // finds nobody signed in.
  if (deleted) {
    // The scene change that follows removes the alert.
    user->SetCurrent(nullptr);
    if (auto view = _view()) view->DidDeleteAccount();
    co_return;
  }
  // Refused or failed: the account is still there, and so is the player. The screen's delete
  // button is freed like after a "no".
  if (auto view = _view()) view->DidCancelAccountDelete();
  // The handle is resolved anew instead of keeping the first result, because the alert may have
  // been destroyed during the wait.
  if (auto shown = Live(alert)) {
    shown->SetButtonLoading(false, button);
    shown->Dismiss({});
  }
}

// ---- Changing the language -------------------------------------------------------------------------

Engine::Task<bool> SettingPresenter::AskForLanguageChangeAsync() {
  // The callbacks hold copies of this source, and a copy completes the same task, so the local may
  // end when the function returns.
  Engine::TaskCompletionSource<bool> answer;
  Orvex::Presentation::DisplayAlertMessage message;
  // Here the red button is the "no", the reverse of the delete alert. The presenter is not
  // captured, since the answer travels through the task alone.
  message.builder = [answer](IAlertView& alert) {
    alert.SetTitle(Text("Language_Title"), {})
        .AddText(Text("Language_Description"), 36.0f, {})
        .AddButton(AlertViewButtonColor::Red, Text("Language_Button_No"),
                   [answer](IAlertView& alert, std::shared_ptr<Orvex::UI::UIButton>) {
                     // The Try form makes a second tap harmless: the first answer stands.
                     answer.TrySetResult(false);
                     alert.Dismiss({});
                   })
        .AddButton(AlertViewButtonColor::LightBlue, Text("Language_Button_Yes"),
                   [answer](IAlertView& alert, std::shared_ptr<Orvex::UI::UIButton>) {
                     answer.TrySetResult(true);
                     alert.Dismiss({});
                   })
        .SetHideCloseButton(true)
        .SetTapToClose(false);
  };
  _messageBus->Publish(message);
  // Returns at once with a pending task; it is the caller that waits for the tap.
  return answer.Task();
}

Engine::Task<void> SettingPresenter::DidTapChangeLanguageSelectAsync(std::shared_ptr<Engine::Locale> locale) {
  auto keepAlive = Self();
  const bool confirmed = co_await AskForLanguageChangeAsync();
  if (IsGone()) co_return;
  if (!confirmed) {
    // The dropdown has already moved to the tapped row, so a "no" has to put it back. With English
    // active and German tapped, this call names English again.
    if (auto view = _view()) view->DidUpdateLanguage(Engine::LocalizationSettings::SelectedLocale());
    co_return;
  }
  const std::string code = locale ? locale->Identifier().Code() : std::string();
  // The returned locale serves only as the sign of success; what is published and shown below is
  // the one the player picked.
  std::shared_ptr<Engine::Locale> changed = co_await languageChangeAction->ProcessAsync(code);
  if (IsGone()) co_return;
  // A null answer means that the language was not changed, and the dropdown is put back as after a
  // "no".
  if (!changed) {
    if (auto view = _view()) view->DidUpdateLanguage(Engine::LocalizationSettings::SelectedLocale());
    co_return;
  }
  Orvex::Localization::LanguageChangedMessage message;
  message.locale = locale;
  // Message and view update come before the scene load, because loading in Single mode replaces
  // the scene this screen belongs to.
  _messageBus->Publish(message);
  if (auto view = _view()) view->DidUpdateLanguage(locale);
  // The session starts again in the new language.
  Engine::ContentDelivery::LoadSceneAsync("Session", Engine::LoadSceneMode::Single, true,
                                          ApplicationStateManager::kSceneLoadPriority);
}

}  // namespace VNT::Settings
