// The settings screen: its view and controller over the real settings presenter, the real account,
// sign-in and language actions against the stand-in, stored preferences in the engine's SQLite
// file, and recorders of the alerts and toasts the screen asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/settings/screens/LanguageSelectDropdown.h"
#include "game/settings/screens/SettingView.h"
#include "startup/IUser.h"
#include "startup/OrvexSettings.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "game/settings/bootstrap/SettingsScreensDependencyRegistrator.h"
#include "startup/screens/tests/ScreenTestSupport.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/DeviceFacts.h"
#include "engine/core/GameObject.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/platform/AppleSignIn.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/FakeAppleSignIn.h"
#include "engine/platform/FakeClipboard.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/platform/FakePlayGamesSignIn.h"
#include "engine/platform/VariableRefreshRate.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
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
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "framework/services/consent/IConsentManager.h"
#include "framework/services/localization/LanguageChangeAction.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Settings::Testing {
namespace {

using Orvex::Authentication::AuthenticationPlatform;
using Settings::LanguageSelectDropdown;
using Settings::SettingView;
using Settings::SettingViewController;
using Startup::Testing::AlertRecorder;
using Lines = std::vector<std::string>;

// Stands in for the consent service with one answer a test can flip. The async calls hand back
// tasks that are already finished, so a screen that awaits them is not held up for a frame.
class RequiredConsent final : public Orvex::Consent::IConsentManager {
 public:
  // Read afresh on each IsConsentRequired call, so a test that wants the other answer sets it
  // before opening the screen.
  bool required = true;
  void Init() override {}
  Engine::Task<bool> GetConsentAsync() override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<bool> UpdateConsentAsync() override { return Engine::Task<bool>::FromResult(true); }
  Orvex::Consent::ConsentMode GetConsentMode() override { return {}; }
  bool IsConsentRequired() override { return required; }
  Engine::Task<std::string> GetAdvertisingIdentifierAsync() override { return Engine::Task<std::string>::FromResult(""); }
};

// Keeps the player's choice in memory. The fixture registers a single instance, so a second screen
// reads back what the first one wrote, as it would from a stored setting.
class StoredRefreshRate final : public Orvex::Performance::IRefreshRateManager {
 public:
  bool on = false;
  void SetBoostDuration(float) override {}
  void SetContinuousBoostEnabled(bool) override {}
  bool GetHighRefreshRateEnabled() override { return on; }
  void SetHighRefreshRateEnabled(bool isEnabled) override { on = isEnabled; }
  void RefreshMaxRefreshRate() override {}
};

// A variable refresh rate service with a fixed list of rates. It is installed only for the cases
// that name such rates; with none installed the display modes decide.
class FixedVariableRate final : public Engine::IVariableRefreshRate {
 public:
  std::vector<std::int32_t> rates;
  std::vector<std::int32_t> SupportedRefreshRates() const override { return rates; }
  // The same for each case, so only the supported list can make the difference.
  std::int32_t CurrentRefreshRate() const override { return 60; }
  Engine::Event<>& RefreshRateChanged() override { return changed; }
  Engine::Event<> changed;
};

// Writes down each language message in order of arrival, so a test can check both that one was
// sent and that it was sent once. A message without a locale is logged as "none" instead of being
// dereferenced.
class Heard final : public Orvex::Core::ISubscriber<Orvex::Localization::LanguageChangedMessage> {
 public:
  Lines log;
  void OnMessage(const Orvex::Localization::LanguageChangedMessage& m) override {
    log.push_back("LanguageChanged " + (m.locale ? m.locale->Identifier().Code() : "none"));
  }
};

// Taps a row as the list would.
class TappableDropdown final : public LanguageSelectDropdown {
 public:
  // Makes a new cell under the dropdown and calls the protected selection handler directly, with
  // no list scrolled or laid out. The path's index stays 0 whatever the row, so the row alone
  // tells one tap from another.
  void TapRow(std::int32_t row) {
    auto object = Engine::GameObject::Create("Row", GetGameObject());
    Engine::RectTransform::GetOrAdd(*object);
    auto cell = object->AddComponent<Orvex::CollectionView::UIDropdownCell>();
    DidSelectItem(*cell, Orvex::CollectionView::IndexPath{
                             .section = 0, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell});
  }
  // Asks the dropdown itself for each title, in the order of its locale list, so the result is
  // what the rows would show and not the locales' raw names.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (std::int32_t row = 0; row < static_cast<std::int32_t>(_availableLocales.size()); ++row)
      titles.push_back(GetValue({.section = 0, .row = row, .index = row, .type = Orvex::CollectionView::UICollectionViewCellType::Cell}).title);
    return titles;
  }
};

// Callers often drop the returned pointer and keep only a raw component pointer. They count on the
// parent to keep the child alive, so an object made with a null parent has to be held by someone
// else.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Builds the whole screen stack anew for each test. Much of what it sets up is process-wide
// (platform services, locales, container, message bus), so whatever the constructor installs there
// must not leak into the next test, and the destructor puts defaults back.
class SettingScreenTest : public ::testing::Test {
 protected:
  SettingScreenTest() {
    server.Start();
    Engine::AppleSignIn().Install(apple);
    Engine::PlayGamesPlatform().Install(games);
    Engine::CrashReporter().Install(crashes);
    Engine::Clipboard().Install(clipboard);
    // Cleared first so that no locale from an earlier test is listed. The order of the two
    // additions matters: English becomes row 0 and German row 1, the numbers the language test
    // taps.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::AvailableLocales().AddLocale(english);
    Engine::LocalizationSettings::AvailableLocales().AddLocale(german);
    Engine::LocalizationSettings::SetSelectedLocale(english);
    Engine::AssetRegistry::Register<Startup::OrvexSettings>("OrvexSettings", [] { return std::make_shared<Startup::OrvexSettings>(); });
    // The two scenes the screen can leave for are empty, since the tests look only at which name
    // starts to load.
    Engine::SceneManager::RegisterScene("Deleted", [](Engine::Scene&) {});
    Engine::SceneManager::RegisterScene("Session", [](Engine::Scene&) {});
    // Records the name when a load starts, so a test need not wait for the scene to finish. The
    // handler captures the fixture, which is why the destructor removes it by this token.
    sceneToken = Engine::ContentDelivery::sceneLoadStarted().Add(
        [this](const Engine::ContentDelivery::SceneLoad& load) { scenes.push_back(load.sceneName); });

    client = Orvex::Core::ApiClient::Create(
        "vnt-test", "test-secret", server.BaseUrl(), 1,
        std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
        std::make_shared<Orvex::Core::ApiRequestFactory>(), Orvex::Core::MessageBus::Default(), "ewj441");
    // The container is shared by the whole process. It is cleared before anything is registered,
    // as clearing later would drop the registrations below as well.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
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
    // Registered as ready-made instances, so the fixture's pointers and the container's are the
    // same objects: setting consent->required or reading refreshRate->on reaches what the screen
    // uses.
    container.RegisterSingleton<Orvex::Consent::IConsentManager>(consent);
    container.RegisterSingleton<Orvex::Performance::IRefreshRateManager>(refreshRate);
    SettingsScreensDependencyRegistrator().Register(container);

    factoryObject = Engine::GameObject::Create("AuthenticationPlatformFactory");
    // Kept inactive while the handlers and the factory are added, then switched on, so that
    // whatever activation sets off finds the full set of handlers in place.
    factoryObject->SetActive(false);
    factoryObject->AddComponent<Orvex::Authentication::GuestAuthenticationPlatformHandler>();
    factoryObject->AddComponent<Orvex::Authentication::AppleAuthenticationPlatformHandler>();
    factoryObject->AddComponent<Orvex::Authentication::GooglePlayGamesAuthenticationPlatformHandler>();
    factoryObject->AddComponent<Orvex::Authentication::AuthenticationPlatformFactory>();
    factoryObject->SetActive(true);

    Orvex::Core::MessageBus::Default()->Subscribe(toasts);
    Orvex::Core::MessageBus::Default()->Subscribe(alerts);
    Orvex::Core::MessageBus::Default()->Subscribe(heard);

    server.AddAccount("ana", "pw");
    auto token = client->AuthenticateAsync("ana", "pw");
    // The sign-in finishes only while frames are pumped. IsCompleted is also true for a failed
    // task, hence the separate check for success. These are EXPECTs because GoogleTest's fatal
    // assertions return from the function and cannot be used in a constructor.
    EXPECT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
    EXPECT_TRUE(token.IsCompletedSuccessfully());
    // Forgets the sign-in's own requests, so that the record holds only what a test brings about.
    server.ClearRecord();
    // The current user is set by hand and not fetched. The id 4021 is what the screen must show as
    // the text "4021", and Open() takes that text appearing as its sign that the screen has
    // loaded.
    auto ana = std::make_shared<Startup::UserViewModel>();
    ana->id = 4021;
    ana->name = "Ana Li";
    Resolve<Account::IUser>()->SetCurrent(ana);
  }
  // The scene handler goes first because it refers to this fixture. The screens are destroyed
  // next, while the container and the fakes they were built on are still in place, and only then
  // are those taken away.
  ~SettingScreenTest() override {
    Engine::ContentDelivery::sceneLoadStarted().Remove(sceneToken);
    for (auto& object : screens) Engine::DestroyImmediate(object.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AppleSignIn().Install(nullptr);
    Engine::PlayGamesPlatform().Install(nullptr);
    Engine::CrashReporter().Install(nullptr);
    Engine::Clipboard().Install(nullptr);
    Engine::VariableRefreshRate::SetInstance(nullptr);
    // The rows test changes the display modes and the Android level, which outlive the fixture.
    // Without these resets a later test would open its screen on the last case's device.
    Engine::Screen::SetResolutions({});
    Engine::DeviceFacts::SetAndroidApiLevel(Engine::DeviceFacts::kDefaultAndroidApiLevel);
    Engine::LocalizationSettings::Reset();
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }

  static std::shared_ptr<Engine::GameObject> Row(const std::string& name, Engine::GameObject* parent) {
    return Ui(name, parent);
  }
  // A BaseButton with a content group whose alpha shows the busy state.
  static UI::BaseButton* Button(const std::string& name, Engine::GameObject* parent) {
    auto object = Ui(name, parent);
    auto button = object->AddComponent<UI::BaseButton>();
    // There is no prefab to wire the button, so its content group is set here. Busy() reads the
    // alpha through it and needs it to be present.
    button->_contentCanvasGroup = Ui("Content", object.get())->AddComponent<Engine::CanvasGroup>().get();
    return button.get();
  }
  // The protected token store's file as it lies on disk.
  std::string CredentialBytes() const {
    // Opened again on each call, so two calls around an action compare the file before and after
    // it. A missing file reads as an empty string, so a test that expects a token to be gone
    // should first assert that it was there.
    std::ifstream file(engine.PersistentPath() + "/credentials.store", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  // Exactly 0 counts as busy; a partly faded button does not.
  static bool Busy(UI::BaseButton* button) { return button->contentCanvasGroup()->alpha() == 0; }
  // Looks at the button's own switch and ignores its parents, so a button can count as shown
  // inside a row that is hidden.
  static bool Shown(UI::BaseButton* button) { return button->GetGameObject()->ActiveSelf(); }

  // Opens a settings screen and waits for its load (the presenter's LoadData included).
  std::shared_ptr<SettingView> Open() {
    auto root = Ui("Settings", nullptr);
    // Inactive until every field below is filled, so that the view and controller do not wake up
    // with null references.
    root->SetActive(false);
    // Holds the root until the destructor. Screens opened earlier in the same test stay alive
    // beside the new one, so a test may go on using an earlier view.
    screens.push_back(root);
    auto* g = root.get();
    auto view = root->AddComponent<SettingView>();
    view->_highRefreshRateRow = Row("RefreshRow", g);
    view->_targetedAdsRow = Row("AdsRow", g);
    view->_signinWithAppleRow = Row("AppleRow", g);
    view->_playGamesRow = Row("GoogleRow", g);
    view->_pushPermissionsRow = Row("PushRow", g);
    view->audioToggle = Ui("Audio", g)->AddComponent<Orvex::UI::CheckBoxView>().get();
    view->highRefreshRateToggle = Ui("HighRate", g)->AddComponent<Orvex::UI::CheckBoxView>().get();
    view->copyClipBoardButton = Ui("Copy", g)->AddComponent<Orvex::UI::UIButton>().get();
    view->adsButton = Button("Ads", g);
    view->supportButton = Button("Support", g);
    view->deleteAccountButton = Button("Delete", g);
    view->openNotificationSettingsButton = Button("Push", g);
    // The Google and Apple buttons sit inside their rows and vanish from sight with them. The
    // Facebook pair below has no row and hangs directly from the root.
    view->addExternalLoginGoogleButton = Button("LinkGoogle", view->_playGamesRow.get());
    view->removeExternalLoginGoogleButton = Button("UnlinkGoogle", view->_playGamesRow.get());
    view->addExternalLoginAppleButton = Button("LinkApple", view->_signinWithAppleRow.get());
    view->removeExternalLoginAppleButton = Button("UnlinkApple", view->_signinWithAppleRow.get());
    view->addExternalLoginFacebookButton = Button("LinkFacebook", g);
    view->removeExternalLoginFacebookButton = Button("UnlinkFacebook", g);
    view->gameVersionTextView = Ui("Version", g)->AddComponent<Orvex::UI::UITextView>().get();
    view->userIdTextView = Ui("UserId", g)->AddComponent<Orvex::UI::UITextView>().get();
    auto dropdownObject = Ui("Language", g);
    // Replaced on each call, as is the controller, so both members belong to the screen opened
    // last.
    dropdown = dropdownObject->AddComponent<TappableDropdown>();
    dropdown->_rootCanvasGroup = dropdownObject->AddComponent<Engine::CanvasGroup>().get();
    dropdown->_contentCanvasGroup = Ui("List", dropdownObject.get())->AddComponent<Engine::CanvasGroup>().get();
    view->languageSelectDropdown = dropdown.get();
    view->volumePublisher = root->AddComponent<Orvex::Services::AudioVolumePublisher>().get();
    controller = root->AddComponent<SettingViewController>();
    // The controller needs its view before the root is activated on the next line, since that is
    // what starts the load.
    controller->view = view;
    root->SetActive(true);
    // The wait must pump frames because the load is asynchronous. This is an EXPECT because a
    // fatal assertion cannot return from a function with a result, so after a timeout the caller
    // still gets a view, only one that has not loaded.
    EXPECT_TRUE(engine.PumpUntil([&] { return !view->userIdTextView->text().empty(); })) << "the screen never loaded";
    // The id may appear before the rest of the load has settled, so a little more time is given
    // before tests look at rows and buttons.
    engine.RunFrames(2);
    return view;
  }

  // Declared first, so it is built before every other member and destroyed after them; the fakes,
  // locales and screens below all live within the engine's lifetime.
  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Authentication::CountryCodeSettings> countrySettings =
      std::make_shared<Orvex::Authentication::CountryCodeSettings>();
  std::shared_ptr<Engine::FakeAppleSignIn> apple = std::make_shared<Engine::FakeAppleSignIn>();
  std::shared_ptr<Engine::FakePlayGamesSignIn> games = std::make_shared<Engine::FakePlayGamesSignIn>();
  std::shared_ptr<Engine::FakeCrashReporter> crashes = std::make_shared<Engine::FakeCrashReporter>();
  std::shared_ptr<Engine::FakeClipboard> clipboard = std::make_shared<Engine::FakeClipboard>();
  std::shared_ptr<RequiredConsent> consent = std::make_shared<RequiredConsent>();
  std::shared_ptr<StoredRefreshRate> refreshRate = std::make_shared<StoredRefreshRate>();
  // The codes matter as well as the names: "de" is what ends up in the stored preference and in
  // the language message.
  std::shared_ptr<Engine::Locale> english = Engine::Locale::CreateLocale("en", "English");
  std::shared_ptr<Engine::Locale> german = Engine::Locale::CreateLocale("de", "Deutsch");
  std::shared_ptr<Engine::GameObject> factoryObject;
  std::shared_ptr<Orvex::Presentation::Testing::ToastRecorder> toasts =
      std::make_shared<Orvex::Presentation::Testing::ToastRecorder>();
  std::shared_ptr<AlertRecorder> alerts = std::make_shared<AlertRecorder>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  std::vector<std::shared_ptr<Engine::GameObject>> screens;
  std::shared_ptr<TappableDropdown> dropdown;
  std::shared_ptr<SettingViewController> controller;
  // Names in the order their loads started. Tests compare the whole list, so a second, unwanted
  // scene change fails them too.
  Lines scenes;
  Engine::Event<const Engine::ContentDelivery::SceneLoad&>::Token sceneToken = 0;
};

TEST_F(SettingScreenTest, TheRowsFollowWhatTheDeviceOffers) {
  struct Case {
    std::vector<std::uint32_t> modes;  // listed display modes, in hertz
    std::uint32_t current;             // the current mode's rate when none is listed
    std::vector<std::int32_t> variable;
    bool refreshRow;
  };
  // The cases fit one rule: the row shows when the highest known rate is above 60. {60, 90} tops
  // out at 90 and shows, and {120} shows though it is the only mode. With no mode listed the
  // current rate decides: 60 hides the row, while 0, an unknown rate, shows it.
  const Case cases[] = {
      {{60}, 60, {}, false}, {{60, 90}, 60, {}, true}, {{120}, 60, {}, true}, {{}, 0, {}, true},
      {{}, 60, {}, false},   {{60}, 60, {60, 120}, true}, {{120}, 120, {30, 60}, false},  // the service's rates replace the display's
  };
  for (const auto& c : cases) {
    std::vector<Engine::Resolution> resolutions;
    for (auto hz : c.modes) resolutions.push_back({1080, 1920, {hz, 1}});
    Engine::Screen::SetResolutions(resolutions);
    Engine::Screen::SetRefreshRate({c.current, 1});
    // Left null when the case names no variable rates, so the SetInstance call below also removes
    // the service of the case before. All of this has to be in place before Open(), as the rows
    // are decided while the screen loads.
    std::shared_ptr<FixedVariableRate> variable;
    if (!c.variable.empty()) {
      variable = std::make_shared<FixedVariableRate>();
      variable->rates = c.variable;
    }
    Engine::VariableRefreshRate::SetInstance(variable);
    auto view = Open();
    EXPECT_EQ(view->_highRefreshRateRow->ActiveSelf(), c.refreshRow) << c.current << " / " << c.modes.size();
  }
  // The last case leaves a service installed, which the checks that follow should not inherit.
  Engine::VariableRefreshRate::SetInstance(nullptr);

  // Android 13, API level 33, made notifications a permission the user grants at run time. The
  // levels on both sides of that border are tried: 32 hides the row, 33 and 34 show it.
  for (auto [level, shown] : {std::pair{32, false}, std::pair{33, true}, std::pair{34, true}}) {
    Engine::DeviceFacts::SetAndroidApiLevel(level);
    EXPECT_EQ(Open()->_pushPermissionsRow->ActiveSelf(), shown) << level;
  }
  // Changed before opening, so the load sees it. Only the ads row depends on this here: the linked
  // platforms test finds the Apple row hidden with consent required as well.
  consent->required = false;
  auto view = Open();
  EXPECT_FALSE(view->_targetedAdsRow->ActiveSelf());
  EXPECT_FALSE(view->_signinWithAppleRow->ActiveSelf());
  EXPECT_TRUE(view->_playGamesRow->ActiveSelf());
  EXPECT_EQ(view->gameVersionTextView->text(), Startup::OrvexSettings::GetGameVersion());
}

TEST_F(SettingScreenTest, SoundOffIsStoredAndMutesAndTheNextScreenShowsItOff) {
  auto view = Open();
  EXPECT_TRUE(view->audioToggle->isOn()) << "on by default";
  view->audioToggle->Configure(false, false, true);  // the player's tap
  // The fallback is true, so a false can only come from a value that was really stored.
  EXPECT_FALSE(Resolve<Orvex::Core::IPlayerPrefWrapper>()->GetBool("com.quorvane.audioenabled", true));
  EXPECT_EQ(Engine::PlayerPrefs::GetFloat(Orvex::Services::AudioManager::kMasterVolumeKey, 0),
            Orvex::Services::AudioManager::kMutedVolume);
  // The second screen is built from nothing, so its toggle can only have learnt the state from the
  // stored preference.
  EXPECT_FALSE(Open()->audioToggle->isOn());

  view->highRefreshRateToggle->Configure(true, false, true);
  EXPECT_TRUE(refreshRate->on);
  EXPECT_TRUE(Open()->highRefreshRateToggle->isOn());
}

TEST_F(SettingScreenTest, LinkedPlatformsShowTheirUnlinkButtonEvenInAHiddenRow) {
  auto view = Open();
  for (auto* button : {view->addExternalLoginGoogleButton.get(), view->addExternalLoginAppleButton.get(),
                       view->addExternalLoginFacebookButton.get()})
    EXPECT_TRUE(Shown(button)) << "nothing linked on the stand-in";
  // Hands the list straight to the view, with no server reply behind it. The entry after Apple is
  // a bare number cast to the enum; the checks below expect it to leave Google's pair as it was.
  view->DidLoadExternalConnections({AuthenticationPlatform::Apple, static_cast<AuthenticationPlatform>(9)});
  EXPECT_FALSE(view->_signinWithAppleRow->ActiveSelf());
  EXPECT_TRUE(Shown(view->removeExternalLoginAppleButton.get()));
  EXPECT_FALSE(Shown(view->addExternalLoginAppleButton.get()));
  EXPECT_TRUE(Shown(view->addExternalLoginGoogleButton.get()));
  EXPECT_FALSE(Shown(view->removeExternalLoginGoogleButton.get()));

  // A failed link frees its button; an unlink shows the link button again, not busy.
  auto* link = view->addExternalLoginGoogleButton.get();
  // No link was really begun, so the busy state is set by hand to give the failure callback
  // something to clear.
  link->ShowIndicator();
  view->DidFailToAddExternalAuthentication(AuthenticationPlatform::Google);
  EXPECT_FALSE(Busy(link));
  // The busy state is put on the unlink button, yet the check is on the link button that takes its
  // place: after the swap the player must get one that can be pressed.
  view->removeExternalLoginAppleButton->ShowIndicator();
  view->DidRemoveExternalAuthentication(AuthenticationPlatform::Apple);
  EXPECT_TRUE(Shown(view->addExternalLoginAppleButton.get()));
  EXPECT_FALSE(Busy(view->addExternalLoginAppleButton.get()));
}

TEST_F(SettingScreenTest, CopyIdCopiesTheShownDecimalId) {
  auto view = Open();
  EXPECT_EQ(view->userIdTextView->text(), "4021");
  // No frame is pumped between the click and the checks, so the copy and the toast must both
  // happen within the click itself.
  view->copyClipBoardButton->onClick.Raise();
  EXPECT_EQ(clipboard->GetText(), "4021");
  ASSERT_EQ(toasts->toasts.size(), 1u);
  EXPECT_EQ(toasts->toasts[0].message.id, "CopyToClipBoard");
}

TEST_F(SettingScreenTest, PickingALanguageAsksThenStoresItAndRestartsTheSession) {
  Open();
  EXPECT_EQ(dropdown->selectedItem(), 0);
  dropdown->TapRow(0);  // the language in use
  // Gives an alert that comes a frame late the chance to appear before its absence is checked.
  engine.RunFrames(1);
  EXPECT_TRUE(alerts->alerts.empty());

  // The alert comes up within the tap, and the row moves to German at once, before the player has
  // answered. That is why a refusal has something to put back.
  dropdown->TapRow(1);
  ASSERT_EQ(alerts->alerts.size(), 1u);
  EXPECT_EQ(dropdown->selectedItem(), 1);
  alerts->alerts[0].view->Tap("Settings/Language_Button_No");
  engine.RunFrames(2);
  EXPECT_EQ(dropdown->selectedItem(), 0) << "declining restores the row";
  // Declining must not announce anything; the row's return to English is a matter for the dropdown
  // alone.
  EXPECT_TRUE(heard->log.empty());

  dropdown->TapRow(1);
  ASSERT_EQ(alerts->alerts.size(), 2u);
  alerts->alerts[1].view->Tap("Settings/Language_Button_Yes");
  // Nothing is pumped after the scene starts to load, so the preference must already be stored and
  // the message sent by then. A session that restarted earlier could come up in the old language.
  ASSERT_TRUE(engine.PumpUntil([&] { return !scenes.empty(); }));
  EXPECT_EQ(Resolve<Orvex::Core::IPlayerPrefWrapper>()->GetString("com.orvex.selectedlocale", ""), "de");
  EXPECT_EQ(heard->log, Lines{"LanguageChanged de"});
  EXPECT_EQ(scenes, Lines{"Session"});
  EXPECT_EQ(dropdown->selectedItem(), 1);
}

TEST_F(SettingScreenTest, TheLanguageRowsAreNamedInTheirOwnLanguageFromTheLocalesDataFile) {
  // Drops the fixture's two locales before loading the real data. As the fixture never adds
  // Polish, the third row can only come from that data.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Open();
  EXPECT_EQ(dropdown->Titles(), (std::vector<std::string>{"English", "Deutsch", "Polski"}));
}

TEST_F(SettingScreenTest, DeletingTheAccountLeavesForDeletedWithNoTokenOrPreferenceLeft) {
  auto view = Open();
  // Puts a value in place for the deletion to wipe. It is written after the screen has loaded, so
  // it has no part in how the screen looks.
  Resolve<Orvex::Core::IPlayerPrefWrapper>()->SetBool("com.quorvane.audioenabled", false);
  // Both tokens have to be there first, or the search at the end would succeed on a file that
  // never held any.
  ASSERT_NE(CredentialBytes().find("com.quorvane.accesstoken."), std::string::npos) << "signed in with stored tokens";
  ASSERT_NE(CredentialBytes().find("com.quorvane.refreshtoken."), std::string::npos);
  int userEvents = 0;
  auto user = Resolve<Account::IUser>();
  // The handler counts into a local variable, so it is removed again further down, before that
  // variable goes out of scope.
  auto token = user->onUpdated().Add([&] { ++userEvents; });
  view->deleteAccountButton->onClick.Raise();
  // The button is busy from the click on, while the question is still open, so it cannot be
  // pressed twice.
  EXPECT_TRUE(Busy(view->deleteAccountButton.get()));
  ASSERT_EQ(alerts->alerts.size(), 1u);
  auto alert = alerts->alerts[0].view;
  EXPECT_EQ(alert->title, "Settings/Delete_Title");
  EXPECT_EQ(alert->texts, (std::vector<std::pair<std::string, float>>{{"Settings/Delete_Description", 36.0f}}));
  ASSERT_EQ(alert->buttons.size(), 2u);
  EXPECT_EQ(alert->buttons[0].title, "Settings/Delete_Button_Yes");
  EXPECT_EQ(alert->buttons[0].color, Orvex::Presentation::AlertViewButtonColor::Red);
  EXPECT_EQ(alert->buttons[1].title, "Settings/Delete_Button_No");
  EXPECT_EQ(alert->buttons[1].color, Orvex::Presentation::AlertViewButtonColor::LightBlue);
  // With no close button and no closing by a tap outside, the alert can be left only through one
  // of its two buttons, so the busy delete button is sure of an answer.
  EXPECT_TRUE(alert->hideCloseButton);
  EXPECT_FALSE(alert->tapToClose);

  alert->Tap("Settings/Delete_Button_Yes");
  ASSERT_TRUE(engine.PumpUntil([&] { return !scenes.empty(); }));
  EXPECT_EQ(scenes, Lines{"Deleted"});
  EXPECT_EQ(user->current(), nullptr);
  EXPECT_EQ(userEvents, 0) << "the user is emptied silently";
  user->onUpdated().Remove(token);
  bool deleted = false;
  // Searches the whole record, since opening the screen may have sent requests of its own before
  // this one.
  for (const auto& request : server.Requests()) deleted = deleted || (request.method == "DELETE" && request.path == "api/v1/user");
  EXPECT_TRUE(deleted);
  // Asks for the key itself, because reading the value with a fallback could not tell a wiped
  // preference from a stored one.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("com.quorvane.audioenabled"));
  // The shared prefix covers the access and the refresh token in one search.
  EXPECT_EQ(CredentialBytes().find("com.quorvane."), std::string::npos) << "a stored token survived the deletion";
}

TEST_F(SettingScreenTest, AFailedDeletionFreesTheScreenClosesTheAlertAndKeepsThePlayer) {
  auto view = Open();
  server.Script("DELETE", "api/v1/user", {.status = 500});
  view->deleteAccountButton->onClick.Raise();
  ASSERT_EQ(alerts->alerts.size(), 1u);
  auto alert = alerts->alerts[0].view;
  alert->Tap("Settings/Delete_Button_Yes");
  // A failed deletion loads no scene, so the wait is for the alert to be dismissed instead.
  ASSERT_TRUE(engine.PumpUntil([&] { return alert->dismissed > 0; }));
  EXPECT_FALSE(Busy(view->deleteAccountButton.get()));
  // The alert shows its loading state once and takes it back once. The whole history is compared,
  // so a state left on or set twice fails.
  EXPECT_EQ(alert->loading, (std::vector<bool>{true, false}));
  EXPECT_EQ(toasts->toasts.size(), 1u);
  ASSERT_NE(Resolve<Account::IUser>()->current(), nullptr);
  EXPECT_TRUE(scenes.empty());

  // The player says no: the button is free and nothing is asked of the server.
  server.ClearRecord();
  // Clicking again also proves that the button works after the failure. The second alert is the
  // last in the list; the first is still recorded there, though dismissed.
  view->deleteAccountButton->onClick.Raise();
  alerts->alerts.back().view->Tap("Settings/Delete_Button_No");
  EXPECT_FALSE(Busy(view->deleteAccountButton.get()));
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace VNT::Settings::Testing
