// The settings screen's presenter against the stand-in: the real account, sign-in and language
// actions, stored preferences in the engine's SQLite file, the sign-in and crash-reporting fakes,
// and a view of our own that logs every callback.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "startup/OrvexSettings.h"
#include "startup/PushNotificationOpenDeviceSettingsMessage.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "game/settings/presentation/SettingPresenter.h"
#include "game/settings/bootstrap/SettingsScreensDependencyRegistrator.h"
#include "startup/screens/tests/ScreenTestSupport.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/DeviceFacts.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/FakeAppleSignIn.h"
#include "engine/platform/FakeClipboard.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/platform/FakePlayGamesSignIn.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "framework/services/authentication/AuthenticationPlatformFactory.h"
#include "framework/services/authentication/GuestAuthenticationPlatformHandler.h"
#include "framework/services/authentication/apple/AppleAuthenticationPlatformHandler.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationScriptableActionHandlerRegistrator.h"
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationPlatformHandler.h"
#include "framework/services/authentication/logic/AuthenticationException.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "framework/services/localization/LanguageChangeAction.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Settings::Testing {
namespace {

using Orvex::Authentication::AuthenticationPlatform;
using Orvex::Authentication::ExternalConnectionPtr;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::Testing::ToastRecorder;
using Startup::OrvexSettings;
using Startup::PushNotificationOpenDeviceSettingsMessage;
using Startup::Testing::AlertRecorder;
using Strings = std::vector<std::string>;

// The address already has a query, so the presenter's fields are expected to follow it with "&"
// and not with a new "?".
constexpr const char* kSupportUrl = "https://help.example.test/form?src=app";

// Turns each view callback into one line of text. Comparing the whole log then checks the calls,
// their arguments and their order, and also that nothing else was called.
class LoggingSettingView final : public ISettingView {
 public:
  // Heard writes into this same list, so bus messages and view calls share one sequence.
  Strings log;
  // A null locale reads "none", so a missing one shows up in a failed comparison instead of
  // crashing the test.
  static std::string Code(const LocalePtr& locale) { return locale ? locale->Identifier().Code() : "none"; }
  void DidLoadData(bool audio, bool highRefreshRate, std::shared_ptr<UserViewModel> user, std::vector<LocalePtr> locales,
                   LocalePtr active) override {
    std::string codes;
    // The codes are joined in the order given, with a comma before all but the first: English and
    // German give "en,de".
    for (const auto& l : locales) codes += (codes.empty() ? "" : ",") + Code(l);
    // Booleans print as 1 or 0, so audio on and high refresh rate off read "audio=1 hrr=0".
    log.push_back("DidLoadData audio=" + std::to_string(audio) + " hrr=" + std::to_string(highRefreshRate) +
                  " user=" + (user ? std::to_string(user->id) : "none") + " locales=" + codes + " active=" + Code(active));
  }
  void DidLoadTargetedAdsConsent() override { log.push_back("DidLoadTargetedAdsConsent"); }
  void DidCancelAccountDelete() override { log.push_back("DidCancelAccountDelete"); }
  void DidAddExternalAuthentication(AuthenticationPlatform p) override { log.push_back("DidAdd " + N(p)); }
  void DidFailToAddExternalAuthentication(AuthenticationPlatform p) override { log.push_back("DidFailToAdd " + N(p)); }
  void DidRemoveExternalAuthentication(AuthenticationPlatform p) override { log.push_back("DidRemove " + N(p)); }
  void DidFailToRemoveExternalAuthentication(AuthenticationPlatform p) override { log.push_back("DidFailToRemove " + N(p)); }
  void DidDeleteAccount() override { log.push_back("DidDeleteAccount"); }
  void DidLoadExternalConnections(std::vector<AuthenticationPlatform> platforms) override {
    std::string text;
    // The order of the answer is kept, which lets a test tell [2,1] from [1,2].
    for (auto p : platforms) text += (text.empty() ? "" : ",") + N(p);
    log.push_back("DidLoadExternalConnections [" + text + "]");
  }
  void DidUpdateLanguage(LocalePtr locale) override { log.push_back("DidUpdateLanguage " + Code(locale)); }
  void DidOpenSupport() override { log.push_back("DidOpenSupport"); }
  void DidFailToOpenSupport() override { log.push_back("DidFailToOpenSupport"); }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }

 private:
  // Platforms appear as their enum number; in the expectations below 2 is Google and 1 is Apple.
  static std::string N(AuthenticationPlatform p) { return std::to_string(static_cast<int>(p)); }
};

// A consent manager whose form can succeed, fail or stay open, as the test chooses.
class RecordingConsent final : public Orvex::Consent::IConsentManager {
 public:
  int updates = 0;
  std::exception_ptr failure;
  std::optional<Engine::TaskCompletionSource<bool>> pending;  // set: the form stays open until answered
  void Init() override {}
  Engine::Task<bool> GetConsentAsync() override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<bool> UpdateConsentAsync() override {
    // Counted before the outcome is picked, so failed and unanswered requests count too. An open
    // form wins over a set failure, and with neither the update succeeds with false.
    ++updates;
    if (pending) return pending->Task();
    if (failure) return Engine::Task<bool>::FromException(failure);
    return Engine::Task<bool>::FromResult(false);
  }
  Orvex::Consent::ConsentMode GetConsentMode() override { return {}; }
  bool IsConsentRequired() override { return true; }
  Engine::Task<std::string> GetAdvertisingIdentifierAsync() override { return Engine::Task<std::string>::FromResult(""); }
};

// Holds the setting as a plain flag that the test reads and writes directly; the boost and refresh
// calls do nothing.
class RecordingRefreshRate final : public Orvex::Performance::IRefreshRateManager {
 public:
  bool highRefreshRate = false;
  void SetBoostDuration(float) override {}
  void SetContinuousBoostEnabled(bool) override {}
  bool GetHighRefreshRateEnabled() override { return highRefreshRate; }
  void SetHighRefreshRateEnabled(bool isEnabled) override { highRefreshRate = isEnabled; }
  void RefreshMaxRefreshRate() override {}
};

// A factory whose link and unlink answer what the test scripts (an error or a connection).
class ScriptedFactory final : public Orvex::Authentication::IAuthenticationPlatformFactory {
 public:
  // With both fields left null the answer is a successful task holding no connection, which is the
  // "empty answer" case of the linking test.
  std::exception_ptr failure;
  ExternalConnectionPtr connection;
  Engine::Task<std::optional<Orvex::Core::OAuthToken>> GetTokenFromAuthenticationPlatformAsync(AuthenticationPlatform) override {
    return Engine::Task<std::optional<Orvex::Core::OAuthToken>>::FromResult(std::nullopt);
  }
  Engine::Task<ExternalConnectionPtr> LinkAccountWithAuthenticationPlatform(AuthenticationPlatform) override { return Answer(); }
  Engine::Task<ExternalConnectionPtr> UnlinkAccountWithAuthenticationPlatform(AuthenticationPlatform) override {
    return Answer();
  }

 private:
  Engine::Task<ExternalConnectionPtr> Answer() {
    // The failure travels inside the task, as it would from a real asynchronous call, and takes
    // priority over a connection.
    if (failure) return Engine::Task<ExternalConnectionPtr>::FromException(failure);
    return Engine::Task<ExternalConnectionPtr>::FromResult(connection);
  }
};

// The country lookup that always fails. It derives from the action base for its run logic and from
// ICountryCodeGetAction because that is the type the presenter takes.
class FailingCountryCode final : public Orvex::Actions::ScriptableActionOutput<std::string>,
                                 public Orvex::Authentication::ICountryCodeGetAction {
 protected:
  Engine::Task<std::string> GenerateOutputAsync() override {
    return Engine::Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error("lookup failed")));
  }
};

// A language change that completes without an error but yields no locale, which is a different
// path from a faulted task.
class NoLocaleLanguageChange final : public Orvex::Actions::ScriptableActionInputOutput<std::string, std::shared_ptr<Engine::Locale>>,
                                     public Orvex::Localization::ILanguageChangeAction {
 protected:
  Engine::Task<std::shared_ptr<Engine::Locale>> GenerateOutputAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Engine::Locale>>::FromResult(nullptr);
  }
};

// Listens on the message bus for the two messages these tests care about and notes them among the
// view's calls, so "LanguageChanged de" can be checked to come before "DidUpdateLanguage de".
class Heard final : public Orvex::Core::ISubscriber<Orvex::Localization::LanguageChangedMessage>,
                    public Orvex::Core::ISubscriber<PushNotificationOpenDeviceSettingsMessage> {
 public:
  // Not owned, and null until the fixture points it at the view's log; it must be set before the
  // object is subscribed.
  Strings* log = nullptr;
  void OnMessage(const Orvex::Localization::LanguageChangedMessage& m) override {
    log->push_back("LanguageChanged " + (m.locale ? m.locale->Identifier().Code() : "none"));
  }
  void OnMessage(const PushNotificationOpenDeviceSettingsMessage&) override { log->push_back("PushNotificationOpenDeviceSettings"); }
};

// Builds the presenter from the real registrations, with fakes at the platform's edges and a local
// server behind the API client. A test body starts with a signed-in user, a franchise and a
// presenter already bound to the logging view.
class SettingPresenterTest : public ::testing::Test {
 protected:
  SettingPresenterTest() {
    // The server starts first because the client and the country settings take its base address
    // further down.
    server.Start();
    // The fakes go into process-wide slots, so they are in place before any service is registered
    // or resolved, and the destructor has to empty the slots again.
    Engine::AppleSignIn().Install(apple);
    Engine::PlayGamesPlatform().Install(games);
    Engine::CrashReporter().Install(crashes);
    Engine::Clipboard().Install(clipboard);
    Engine::ExternalBrowser::Reset();
    Engine::LocalizationSettings::Reset();
    // English is added first and selected, which is where "locales=en,de active=en" in the load
    // test comes from.
    Engine::LocalizationSettings::AvailableLocales().AddLocale(english);
    Engine::LocalizationSettings::AvailableLocales().AddLocale(german);
    Engine::LocalizationSettings::SetSelectedLocale(english);
    Engine::AssetRegistry::Register<OrvexSettings>("OrvexSettings", [] { return std::make_shared<OrvexSettings>(); });
    OrvexSettings::instance()->supportUrl = kSupportUrl;

    client = Orvex::Core::ApiClient::Create(
        "vnt-test", "test-secret", server.BaseUrl(), 1,
        std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
        std::make_shared<Orvex::Core::ApiRequestFactory>(), Orvex::Core::MessageBus::Default(), "ewj441");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Orvex::Actions::OrvexCoreDependencyRegistrator().Register(container);
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    countrySettings->_serviceAddress = server.BaseUrl();
    container.RegisterSingleton<Orvex::Authentication::ICountryCodeSettings>(countrySettings);
    Orvex::Authentication::OrvexAuthenticationDependencyRegistrator().Register(container);
    Orvex::Authentication::OrvexAuthenticationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Account::VNTAccountDependencyRegistrator().Register(container);
    Account::VNTAccountPresentationDependencyRegistrator().Register(container);
    Account::VNTAccountScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Account::VNTAccountPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    container.Register<Orvex::Localization::ILanguageChangeAction, Orvex::Localization::LanguageChangeAction>(
        Orvex::Core::DependencyScope::Singleton);
    // Consent and refresh rate are registered as the fixture's own instances, so a test can script
    // or inspect the very objects the presenter uses.
    container.RegisterSingleton<Orvex::Consent::IConsentManager>(consent);
    container.RegisterSingleton<Orvex::Performance::IRefreshRateManager>(refreshRate);
    SettingsScreensDependencyRegistrator().Register(container);

    // The factory wakes last, when its object is activated, and finds its handlers.
    factoryObject = Engine::GameObject::Create("AuthenticationPlatformFactory");
    factoryObject->SetActive(false);
    factoryObject->AddComponent<Orvex::Authentication::GuestAuthenticationPlatformHandler>();
    factoryObject->AddComponent<Orvex::Authentication::AppleAuthenticationPlatformHandler>();
    factoryObject->AddComponent<Orvex::Authentication::GooglePlayGamesAuthenticationPlatformHandler>();
    factoryObject->AddComponent<Orvex::Authentication::AuthenticationPlatformFactory>();
    factoryObject->SetActive(true);

    Orvex::Core::MessageBus::Default()->Subscribe(toasts);
    Orvex::Core::MessageBus::Default()->Subscribe(alerts);
    // The log is connected before subscribing, since OnMessage writes through the pointer without
    // a null check.
    heard->log = &view->log;
    Orvex::Core::MessageBus::Default()->Subscribe(heard);

    server.AddAccount("ana", "pw");
    auto token = Await(client->AuthenticateAsync("ana", "pw"));
    // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used in
    // a constructor.
    EXPECT_TRUE(token.IsCompletedSuccessfully());
    // Drops the sign-in's own requests, so later checks see what the test itself caused.
    server.ClearRecord();
    auto ana = std::make_shared<UserViewModel>();
    // These values return in the expectations: the id as "user=4021" and on the clipboard, the
    // space in "Ana Li" and the ampersand in "Bears & Co" in the check of URL escaping.
    ana->id = 4021;
    ana->name = "Ana Li";
    Resolve<IUser>()->SetCurrent(ana);
    auto bears = std::make_shared<FranchiseViewModel>();
    bears->id = 77;
    bears->name = "Bears & Co";
    Resolve<IFranchise>()->SetCurrent(bears);
    // Resolved once the container and the current user are complete. Binding comes last, and
    // nothing is loaded until a test asks for it.
    presenter = Resolve<ISettingPresenter>();
    presenter->Bind(view);
  }
  ~SettingPresenterTest() override {
    // Unbinding comes before the container is cleared, while the presenter's collaborators are
    // still registered. After that the process-wide slots are emptied, so the next test does not
    // inherit these fakes.
    if (presenter) presenter->Unbind();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AppleSignIn().Install(nullptr);
    Engine::PlayGamesPlatform().Install(nullptr);
    Engine::CrashReporter().Install(nullptr);
    Engine::Clipboard().Install(nullptr);
    Engine::ExternalBrowser::Reset();
    Engine::LocalizationSettings::Reset();
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    // Tasks finish while the engine is pumped, so a plain wait would block for good. The task is
    // returned even if it failed or timed out, and the caller checks the outcome.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  // A presenter over the container's collaborators with some replaced, bound to the view.
  std::shared_ptr<SettingPresenter> PresenterWith(
      std::shared_ptr<Orvex::Authentication::IAuthenticationPlatformFactory> factory,
      std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> countryCode = nullptr,
      std::shared_ptr<Orvex::Localization::ILanguageChangeAction> languageChange = nullptr) {
    // The old presenter is unbound first, so one presenter at a time drives the view. A null
    // argument means the container's own collaborator is used.
    presenter->Unbind();
    auto made = std::make_shared<SettingPresenter>(
        Resolve<Orvex::Core::IMessageBus>(), factory ? factory : Resolve<Orvex::Authentication::IAuthenticationPlatformFactory>(),
        Resolve<Orvex::Authentication::IExternalConnectionGetAllAction>(),
        languageChange ? languageChange : Resolve<Orvex::Localization::ILanguageChangeAction>(),
        countryCode ? countryCode : Resolve<Orvex::Authentication::ICountryCodeGetAction>(), Resolve<Account::IUserDeleteAction>(),
        Resolve<Orvex::Core::IPlayerPrefWrapper>(), consent, refreshRate, Resolve<IUser>(), Resolve<IFranchise>());
    made->Bind(view);
    // Replacing the member makes the destructor, and the next call of this helper, unbind the new
    // presenter.
    presenter = made;
    return made;
  }
  // Toasts whose builder wrote this raw text.
  std::size_t ToastsWithRawText(const std::string& text) const {
    std::size_t n = 0;
    // The comparison binds tighter than +=, so each matching toast adds 1 and the others add 0.
    for (const auto& t : toasts->toasts) n += t.content.rawText == text;
    return n;
  }

  // Members are built in this order and destroyed in reverse, so the engine and the server outlive
  // the client and the presenter that depend on them.
  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Authentication::CountryCodeSettings> countrySettings =
      std::make_shared<Orvex::Authentication::CountryCodeSettings>();
  std::shared_ptr<Engine::FakeAppleSignIn> apple = std::make_shared<Engine::FakeAppleSignIn>();
  std::shared_ptr<Engine::FakePlayGamesSignIn> games = std::make_shared<Engine::FakePlayGamesSignIn>();
  std::shared_ptr<Engine::FakeCrashReporter> crashes = std::make_shared<Engine::FakeCrashReporter>();
  std::shared_ptr<Engine::FakeClipboard> clipboard = std::make_shared<Engine::FakeClipboard>();
  std::shared_ptr<RecordingConsent> consent = std::make_shared<RecordingConsent>();
  std::shared_ptr<RecordingRefreshRate> refreshRate = std::make_shared<RecordingRefreshRate>();
  std::shared_ptr<Engine::Locale> english = Engine::Locale::CreateLocale("en", "English");
  std::shared_ptr<Engine::Locale> german = Engine::Locale::CreateLocale("de", "Deutsch");
  std::shared_ptr<Engine::GameObject> factoryObject;
  std::shared_ptr<ToastRecorder> toasts = std::make_shared<ToastRecorder>();
  std::shared_ptr<AlertRecorder> alerts = std::make_shared<AlertRecorder>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  std::shared_ptr<LoggingSettingView> view = std::make_shared<LoggingSettingView>();
  std::shared_ptr<ISettingPresenter> presenter;
};

TEST_F(SettingPresenterTest, LoadShowsTheStoredAudioSwitchThenTheLinkedPlatformsInTheServersOrder) {
  // Google is added before Apple, and the expected list is [2,1]: the presenter must pass on the
  // server's order and not sort by number.
  server.AddPlatformIdentity("googleplaygames", "g-ana", "ana");
  server.AddPlatformIdentity("apple", "a-ana", "ana");
  refreshRate->highRefreshRate = true;
  auto load = Await(presenter->LoadData());
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(view->log, (Strings{"DidLoadData audio=1 hrr=1 user=4021 locales=en,de active=en", "DidLoadExternalConnections [2,1]"}))
      << "a fresh install has the sound on";

  presenter->SetAudioEnabled(false);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Resolve<Orvex::Core::IPlayerPrefWrapper>()->GetInt(SettingPresenter::kAudioEnabledKey, -1), 0);
  presenter->SetHighRefreshRateEnabled(false);
  EXPECT_FALSE(refreshRate->highRefreshRate);
  view->log.clear();
  Await(presenter->LoadData());
  // Only the first line is compared, because the switches are what changed; the line with the
  // linked platforms follows it as before.
  EXPECT_EQ(view->log.front(), "DidLoadData audio=0 hrr=0 user=4021 locales=en,de active=en");
}

TEST_F(SettingPresenterTest, AFailingLinkedAccountsFetchEndsTheLoadWithoutAViewCall) {
  server.Script("GET", "api/v1/user/externalconnections", {.status = 500});
  auto load = Await(presenter->LoadData());
  EXPECT_TRUE(load.IsFaulted()) << "the error is the load's";
  // The empty log shows two things: DidLoadData is held back until the linked accounts have
  // arrived, and the failure is not announced through DidFailToLoadData.
  EXPECT_TRUE(view->log.empty());
}

TEST_F(SettingPresenterTest, TheSupportFormCarriesThePlayersDetailsEscapedInTheTablesOrder) {
  // The reply has a leading space, capitals and a line break; the form must carry it as "de",
  // trimmed and in lower case.
  server.Script("GET", "country", {.body = " DE\n", .contentType = "text/plain"});
  // The device values contain characters that need escaping: "Pixel 8" must become "Pixel%208",
  // and the slash in the system name must become "%2F".
  Engine::DeviceFacts::SetDeviceModel("Pixel 8");
  Engine::DeviceFacts::SetOperatingSystem("Android OS 14 / API-34");
  Engine::Application::SetVersion("1.4.2");
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  ASSERT_TRUE(Await(presenter->DidTapSupportAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(),
            (Strings{std::string(kSupportUrl) +
                     "&tf_18130133404689=in-game_yes&tf_22859591=channel_mobile&tf_18289699452049=Pixel%208"
                     "&tf_18198864602897=1.4.2&tf_18289813304209=ig_device_android"
                     "&tf_18198822879761=Android%20OS%2014%20%2F%20API-34&tf_18199724658577=de"
                     "&tf_9861188015121=Bears%20%26%20Co&tf_9861118174609=Ana%20Li&tf_22867176=4021"}));
  EXPECT_EQ(view->log, (Strings{"DidOpenSupport"}));

  // An empty value keeps its pair; an absent one (no franchise) drops it.
  Resolve<IUser>()->current()->name.clear();
  // The franchise is removed while the user's name is merely emptied, so one request covers both
  // the absent and the empty value.
  Resolve<IFranchise>()->SetCurrent(nullptr);
  Engine::ExternalBrowser::Reset();
  Await(presenter->DidTapSupportAsync());
  ASSERT_EQ(Engine::ExternalBrowser::OpenedURLs().size(), 1u);
  const std::string url = Engine::ExternalBrowser::OpenedURLs()[0];
  // The country is followed directly by the name's pair with nothing after its equals sign, so the
  // franchise pair that stood between them is gone.
  EXPECT_NE(url.find("&tf_18199724658577=de&tf_9861118174609=&tf_22867176=4021"), std::string::npos) << url;
  EXPECT_EQ(url.find("tf_9861188015121"), std::string::npos) << url;
  // The fixture's destructor does not reset the device model, so the test does it here.
  Engine::DeviceFacts::SetDeviceModel("");
}

TEST_F(SettingPresenterTest, ARefusedOrFailedSupportFormOpensNothingAndSaysSo) {
  struct Case {
    const char* name;
    std::string supportUrl;
    bool failingLookup;
  };
  // The last case uses the good address, so the failed lookup alone must be enough to stop the
  // form.
  const Case cases[] = {
      {"the default empty address", "", false},
      {"an address that is not https", "http://help.example.test/form?src=app", false},
      {"a failed country lookup", kSupportUrl, true},
  };
  for (const auto& c : cases) {
    OrvexSettings::instance()->supportUrl = c.supportUrl;
    // A new presenter is made for each case; the null factory argument keeps the container's real
    // one.
    auto tested = c.failingLookup ? PresenterWith(nullptr, std::make_shared<FailingCountryCode>()) : PresenterWith(nullptr);
    view->log.clear();
    Engine::ExternalBrowser::Reset();
    Await(tested->DidTapSupportAsync());
    EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty()) << c.name;
    // One line means the view is answered exactly once, which is what releases the support button
    // on the real screen.
    EXPECT_EQ(view->log, (Strings{"DidFailToOpenSupport"})) << c.name;
  }
}

TEST_F(SettingPresenterTest, EachPlatformHasItsDeviceCode) {
  using P = Engine::RuntimePlatform;
  // The editor does not count as the computer it runs on: the macOS player maps to
  // "ig_device_computer", the macOS editor to "ig_device_other", as do Linux and PS4.
  const std::pair<P, const char*> cases[] = {
      {P::OSXPlayer, "ig_device_computer"}, {P::WindowsPlayer, "ig_device_computer"}, {P::WebGLPlayer, "ig_device_computer"},
      {P::XboxOne, "ig_device_computer"},   {P::IPhonePlayer, "ig_device_ios"},       {P::Android, "ig_device_android"},
      {P::LinuxPlayer, "ig_device_other"},  {P::OSXEditor, "ig_device_other"},      {P::PS4, "ig_device_other"},
  };
  for (const auto& [platform, code] : cases)
    EXPECT_EQ(SettingPresenter::MapPlatformToOSCode(platform), code) << static_cast<int>(platform);
}

TEST_F(SettingPresenterTest, TheLinksOpenTheirSettingsAddressAndOnlyHttpsLeavesTheGame) {
  auto settings = OrvexSettings::instance();
  presenter->DidTapTerms();
  presenter->DidTapPrivacy();
  presenter->DidTapReddit();
  presenter->DidTapInstagram();
  presenter->DidTapDiscord();
  presenter->DidTapFaq();
  presenter->DidTapCredits();
  // Seven taps but six addresses: the credits tap opens nothing in the browser, and the others
  // must appear in the order tapped.
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), (Strings{settings->termsURL, settings->privacyURL, settings->redditURL,
                                                            settings->instagramURL, settings->discordURL, settings->faqURL}));
  const std::string terms = settings->termsURL;
  // An address with a scheme other than https must be dropped without reaching the browser.
  settings->termsURL = "javascript:alert(1)";
  Engine::ExternalBrowser::Reset();
  presenter->DidTapTerms();
  EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty());
  // The settings object is changed in place, so the real address is put back.
  settings->termsURL = terms;
}

TEST_F(SettingPresenterTest, LinkingGoogleLinksAsPlatformTwoAndUnlinkingRemovesIt) {
  // This is the identity the fake sign-in hands out, so the link request has a player to attach to
  // the account.
  games->playerId = "g-ana";
  ASSERT_TRUE(Await(presenter->DidTapAddExternalConnectForGoogle()).IsCompletedSuccessfully());
  ASSERT_TRUE(Await(presenter->DidTapRemoveExternalConnectForGoogle()).IsCompletedSuccessfully());
  // Apple was never linked, so removing it fails and adds the line "DidFailToRemove 1".
  Await(presenter->DidTapRemoveExternalConnectForApple());
  EXPECT_EQ(view->log, (Strings{"DidAdd 2", "DidRemove 2", "DidFailToRemove 1"}));
  // The failed removal above must not be sent to the crash reporter.
  EXPECT_TRUE(crashes->NonFatalReports().empty());
}

TEST_F(SettingPresenterTest, OnlyASignInErrorShowsItsTextAndIsReportedEveryFailureAnswersFailToAdd) {
  struct Case {
    const char* name;
    std::exception_ptr failure;
    std::size_t toasts;
    std::size_t reports;
  };
  // The first two cases carry the same text and differ only in exception type, so the type alone
  // decides whether the player sees it. The third has no error at all, just a null connection, and
  // still counts as a failure to add.
  const Case cases[] = {
      {"a sign-in error",
       std::make_exception_ptr(Orvex::Authentication::AuthenticationException("Account already linked")), 1, 1},
      {"another error", std::make_exception_ptr(std::runtime_error("Account already linked")), 0, 0},
      {"an empty answer", nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    auto factory = std::make_shared<ScriptedFactory>();
    factory->failure = c.failure;
    auto tested = PresenterWith(factory);
    view->log.clear();
    toasts->toasts.clear();
    // The crash reporter keeps its reports from case to case, so the growth is compared and not
    // the total; the toasts are cleared instead.
    const auto reportsBefore = crashes->NonFatalReports().size();
    Await(tested->DidTapAddExternalConnectForGoogle());
    EXPECT_EQ(view->log, (Strings{"DidFailToAdd 2"})) << c.name;
    EXPECT_EQ(ToastsWithRawText("Account already linked"), c.toasts) << c.name;
    EXPECT_EQ(crashes->NonFatalReports().size() - reportsBefore, c.reports) << c.name;
  }
}

TEST_F(SettingPresenterTest, TheDeleteAlertAsksAndNoKeepsTheAccount) {
  presenter->DidTapDeleteAccount();
  ASSERT_EQ(alerts->alerts.size(), 1u);
  const auto& alert = alerts->alerts[0];
  EXPECT_TRUE(alert.message.shouldRespondToBackButton);
  // Alert texts are compared as table and key, "Settings/Delete_Title", so the check does not
  // depend on a translation.
  EXPECT_EQ(alert.view->title, "Settings/Delete_Title");
  EXPECT_EQ(alert.view->texts, (std::vector<std::pair<std::string, float>>{{"Settings/Delete_Description", 36.0f}}));
  ASSERT_EQ(alert.view->buttons.size(), 2u);
  EXPECT_EQ(alert.view->buttons[0].title, "Settings/Delete_Button_Yes");
  EXPECT_EQ(alert.view->buttons[0].color, AlertViewButtonColor::Red);
  EXPECT_EQ(alert.view->buttons[1].title, "Settings/Delete_Button_No");
  EXPECT_EQ(alert.view->buttons[1].color, AlertViewButtonColor::LightBlue);
  // With no close button, no closing by a tap outside and the back button answered, the player
  // leaves by an explicit choice and the busy delete button gets its answer.
  EXPECT_TRUE(alert.view->hideCloseButton);
  EXPECT_FALSE(alert.view->tapToClose);

  alert.view->Tap("Settings/Delete_Button_No");
  EXPECT_EQ(view->log, (Strings{"DidCancelAccountDelete"}));
  EXPECT_EQ(alert.view->dismissed, 1);
  // Declining must not send any request to the user's address, let alone a deletion.
  EXPECT_TRUE(server.RequestsTo("api/v1/user").empty());
}

TEST_F(SettingPresenterTest, OnlyAConfirmedDeletionSignsThePlayerOutARefusalOrFailureEndsTheBusyAlert) {
  struct Case {
    const char* name;
    std::optional<int> status;  // scripted answer to DELETE "api/v1/user", none: the stand-in's own
    bool deleted;
    std::size_t errorToasts;
  };
  // A 202 is no error, so it shows no toast, yet it does not confirm the deletion either; a 500
  // shows one. The successful case has to be last because it signs the user out, and the others
  // check that the user is still there.
  const Case cases[] = {
      {"refused", 202, false, 0},
      {"failed", 500, false, 1},
      {"deleted", std::nullopt, true, 0},
  };
  for (const auto& c : cases) {
    // Without this the 500 from the second case would still answer the third, which relies on the
    // server's own reply.
    server.ClearScripts();
    if (c.status) server.Script("DELETE", "api/v1/user", {.status = *c.status});
    view->log.clear();
    toasts->toasts.clear();
    alerts->alerts.clear();
    presenter->DidTapDeleteAccount();
    ASSERT_EQ(alerts->alerts.size(), 1u) << c.name;
    auto alert = alerts->alerts[0].view;
    alert->Tap("Settings/Delete_Button_Yes");
    // The tap returns no task to await, so the engine is pumped until the request has been
    // recorded and an outcome is visible: either the alert's loading state changed a second time
    // or the view was called.
    ASSERT_TRUE(engine.PumpUntil([&] { return !server.RequestsTo("api/v1/user").empty() && (alert->loading.size() > 1 || !view->log.empty()); }))
        << c.name;
    if (c.deleted) {
      EXPECT_EQ(view->log, (Strings{"DidDeleteAccount"})) << c.name;
      EXPECT_EQ(Resolve<IUser>()->current(), nullptr) << c.name;
      // Loading is switched on and never off again.
      EXPECT_EQ(alert->loading, (std::vector<bool>{true})) << c.name << ": the scene change removes the alert";
      EXPECT_EQ(alert->dismissed, 0) << c.name;
    } else {
      EXPECT_EQ(view->log, (Strings{"DidCancelAccountDelete"})) << c.name;
      ASSERT_NE(Resolve<IUser>()->current(), nullptr) << c.name;
      // Loading goes on for the request and off after the answer, and then the alert is dismissed
      // once.
      EXPECT_EQ(alert->loading, (std::vector<bool>{true, false})) << c.name;
      EXPECT_EQ(alert->dismissed, 1) << c.name;
    }
    EXPECT_EQ(toasts->toasts.size(), c.errorToasts) << c.name;
    // The next case waits for a request to this address, and an old record would meet that part of
    // its condition at once.
    server.ClearRecord();
  }
}

TEST_F(SettingPresenterTest, TheLanguageAlertChangesAndRestartsOnlyOnYes) {
  // Accepting a language restarts the game by loading "Session", so a scene of that name has to
  // exist; an empty one is enough.
  Engine::SceneManager::RegisterScene("Session", [](Engine::Scene&) {});
  Strings scenes;
  // The handler captures the local list by reference, so it is removed at the end of the test,
  // before the list goes away.
  const auto token = Engine::ContentDelivery::sceneLoadStarted().Add([&](const Engine::ContentDelivery::SceneLoad& load) {
    scenes.push_back(load.sceneName + (load.mode == Engine::LoadSceneMode::Single ? " single" : " additive"));
  });

  // Not awaited yet: the task stays open until a button of the alert is tapped, so awaiting it
  // here would never finish.
  auto declined = presenter->DidTapChangeLanguageSelectAsync(german);
  ASSERT_EQ(alerts->alerts.size(), 1u);
  auto alert = alerts->alerts[0].view;
  EXPECT_EQ(alert->title, "Settings/Language_Title");
  EXPECT_EQ(alert->texts, (std::vector<std::pair<std::string, float>>{{"Settings/Language_Description", 36.0f}}));
  ASSERT_EQ(alert->buttons.size(), 2u);
  // The order is the reverse of the delete alert's: No comes first and is the red one, Yes is
  // second.
  EXPECT_EQ(alert->buttons[0].title, "Settings/Language_Button_No");
  EXPECT_EQ(alert->buttons[0].color, AlertViewButtonColor::Red);
  EXPECT_EQ(alert->buttons[1].title, "Settings/Language_Button_Yes");
  EXPECT_EQ(alert->buttons[1].color, AlertViewButtonColor::LightBlue);
  EXPECT_TRUE(alert->hideCloseButton);
  EXPECT_FALSE(alert->tapToClose);
  alert->Tap("Settings/Language_Button_No");
  Await(declined);
  // Declining reports the language that is still selected, not the one that was picked.
  EXPECT_EQ(view->log, (Strings{"DidUpdateLanguage en"})) << "the dropdown goes back";
  EXPECT_EQ(alert->dismissed, 1);
  EXPECT_EQ(Engine::LocalizationSettings::SelectedLocale(), english);

  view->log.clear();
  auto accepted = presenter->DidTapChangeLanguageSelectAsync(german);
  // The declined alert is still in the recorder, so the new one is the last entry.
  alerts->alerts.back().view->Tap("Settings/Language_Button_Yes");
  Await(accepted);
  // The message goes out on the bus before the view is told.
  EXPECT_EQ(view->log, (Strings{"LanguageChanged de", "DidUpdateLanguage de"}));
  // The list has covered the whole test, so a single entry also proves that declining loaded no
  // scene.
  EXPECT_EQ(scenes, (Strings{"Session single"}));
  EXPECT_EQ(Engine::LocalizationSettings::SelectedLocale(), german);
  Engine::ContentDelivery::sceneLoadStarted().Remove(token);
}

TEST_F(SettingPresenterTest, AChangeThatGivesNoLocaleRestoresTheSelectedOneAndLateAnswersChangeNothing) {
  auto tested = PresenterWith(nullptr, nullptr, std::make_shared<NoLocaleLanguageChange>());
  auto change = tested->DidTapChangeLanguageSelectAsync(german);
  alerts->alerts.back().view->Tap("Settings/Language_Button_Yes");
  Await(change);
  // German was confirmed, but the change returned no locale, so the view gets the selected English
  // again.
  EXPECT_EQ(view->log, (Strings{"DidUpdateLanguage en"}));

  view->log.clear();
  auto late = tested->DidTapChangeLanguageSelectAsync(german);
  // The consent form is set to stay open before it is requested, so both tasks are still waiting
  // when the presenter is unbound.
  consent->pending.emplace();
  auto consentTask = tested->DidTapTargetedAdsConsent();
  tested->Unbind();
  // Both answers arrive after Unbind. The tasks must still run to their end, but neither may touch
  // the view.
  alerts->alerts.back().view->Tap("Settings/Language_Button_Yes");
  consent->pending->TrySetResult(true);
  Await(late);
  Await(consentTask);
  EXPECT_EQ(view->log, Strings{});
}

TEST_F(SettingPresenterTest, ConsentCopyAndNotificationSettingsEachAnswerOnce) {
  ASSERT_TRUE(Await(presenter->DidTapTargetedAdsConsent()).IsCompletedSuccessfully());
  EXPECT_EQ(consent->updates, 1);
  // The second attempt fails: its task carries the error, and the log at the end holds a single
  // DidLoadTargetedAdsConsent, the one from the first attempt.
  consent->failure = std::make_exception_ptr(std::runtime_error("form failed"));
  EXPECT_TRUE(Await(presenter->DidTapTargetedAdsConsent()).IsFaulted());

  // The screen copies the id it shows before it tells the presenter.
  if (auto board = Engine::Clipboard().Installed()) board->SetText(std::to_string(Resolve<IUser>()->current()->id));
  presenter->DidTapCopyUserId();
  presenter->DidTapOpenPushNotificationSettings();
  // One copy in total, the one made by the test above: the presenter shows the toast but does not
  // write to the clipboard itself.
  EXPECT_EQ(clipboard->Copies(), (Strings{"4021"}));
  ASSERT_EQ(toasts->toasts.size(), 1u);
  EXPECT_EQ(toasts->toasts[0].message.id, "CopyToClipBoard");
  EXPECT_EQ(toasts->toasts[0].message.priority, Orvex::Presentation::OverlayPriority::Low);
  EXPECT_EQ(toasts->toasts[0].content.text, "Settings/Setting_Toast_Copy_Userid_To_Clipboard");
  // The copy adds no line to the log, and the notification tap is answered by a bus message, not
  // by a view callback.
  EXPECT_EQ(view->log, (Strings{"DidLoadTargetedAdsConsent", "PushNotificationOpenDeviceSettings"}));
}

}  // namespace
}  // namespace VNT::Settings::Testing
