// vnt: the headless client. Starts the engine, then the loopback stand-in server (unless the active
// profile names an endpoint) with the profile pointed at it; the stand-in keeps its state in the
// persistent folder, so a second run finds its accounts and tokens again. Then the real start-up:
// "Splash" and its window's sequence into "Session" (the application state manager with its
// listeners and the session window, whose check completes from the stored tokens), "LoadScreen" (the
// load screen's steps) and "Main" (the main window: the tab screen on the stack, the overlay queue
// "main", the loading screen hidden, the main menu started). Without stored tokens the session shows
// the sign-in choice and vnt acts as the player: it picks Google Play Games, whose platform fake signs
// in as the stand-in's ready player, and the check runs again. With --guest USER FRANCHISE it
// continues as a guest instead and fills in account creation with those names; the first-run road
// then goes on to the roster reveal and the league-join step, which this client lacks: one line
// says so and the exit is non-zero. Each server call (method, path, status, milliseconds; never
// headers or bodies), each scene change, splash step, session check, load step and main-menu phase
// is printed with its duration, and the screen stack as it changes. It then runs until the main menu
// started (or, with --keep-running, until interrupted); --background SECONDS sends the application
// to the background that long once the main menu started; --quit then presses the back key at the
// root and answers the quit alert with its quit button; --delete-account then opens the settings
// screen, taps delete and answers the alert with yes, and the run ends once "Deleted" is active;
// --background-at-sign-in SECONDS sends the application to the background that long on the sign-in
// choice before choosing. A failure (a check or
// load that ends without a way on, a route to a screen this client lacks) is one error line and a
// non-zero exit.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "shell/loadscreen/LoadScreenWindow.h"
#include "shell/main/MainWindow.h"
#include "engine/anim/AnimationSequenceController.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/ApplicationMessages.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "shell/session/SessionApproveView.h"
#include "shell/settings/SettingView.h"
#include "framework/services/performance/RefreshRateManager.h"
#include "shell/session/SessionCreateView.h"
#include "shell/session/SessionMessages.h"
#include "shell/session/SessionWindow.h"
#include "startup/ApplicationStateManager.h"
#include "startup/DeeplinkApplicationStateListener.h"
#include "startup/DependencyContainerApplicationStateListener.h"
#include "startup/OrvexSettings.h"
#include "startup/SplashWindow.h"
#include "startup/TextRenderingInitializer.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/UtilApplicationStateListener.h"
#include "startup/liveops/RemoteConfigAssetTypes.h"
#include "main/InboxSeed.h"
#include "main/MarketingSeed.h"
#include "main/RestartApplicationStateListener.h"
#include "main/VNTApplication.h"
#include "engine/async/Task.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/platform/FakeConsentSdk.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/platform/FakeGoogleApiAvailability.h"
#include "engine/platform/FakePlayGamesSignIn.h"
#include "engine/platform/PlayServicesAvailability.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/content/presentation/GameContentPresentationAssetTypes.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/services/authentication/AuthenticationPlatformFactory.h"
#include "framework/services/authentication/GuestAuthenticationPlatformHandler.h"
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationPlatformHandler.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/players/presentation/RosterRevealView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include <filesystem>
#include <fstream>
#include <map>
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/EnvironmentProfiles.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "tools/standin/StandInServer.h"

#ifndef VNT_LIVEOPS_DIR
#define VNT_LIVEOPS_DIR "data/liveops"
#endif
#ifndef VNT_CONTENT_DIR
#define VNT_CONTENT_DIR "data/config"
#endif
#ifndef VNT_LIVEOPS_DIR
#define VNT_LIVEOPS_DIR "data/liveops"
#endif

namespace {

using namespace Orvex::Core;

std::atomic<bool> g_interrupted{false};
void OnSignal(int) { g_interrupted = true; }

// vnt's own developer output: the framework log is silenced at will start (error lines apart).
void Print(const std::string& line) {
  std::fprintf(stdout, "vnt: %s\n", line.c_str());
  std::fflush(stdout);
}

struct Options {
  bool keepRunning = false;
  std::string persistentPath;
  std::string contentPath = VNT_CONTENT_DIR;
  std::optional<double> backgroundSeconds;
  bool quit = false;
  bool deleteAccount = false;
  std::optional<double> backgroundAtSignIn;
  // --guest USER FRANCHISE: the guest road through account creation with these names.
  std::optional<std::pair<std::string, std::string>> guest;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--keep-running") == 0) {
      options.keepRunning = true;
    } else if (std::strcmp(argv[i], "--persistent-path") == 0 && i + 1 < argc) {
      options.persistentPath = argv[++i];
      // An empty folder would silently mean the default one, with another player's data.
      if (options.persistentPath.empty()) {
        std::fprintf(stderr, "vnt: --persistent-path needs a folder, not an empty text\n");
        return false;
      }
    } else if (std::strcmp(argv[i], "--content-path") == 0 && i + 1 < argc) {
      options.contentPath = argv[++i];
    } else if (std::strcmp(argv[i], "--quit") == 0) {
      options.quit = true;
    } else if (std::strcmp(argv[i], "--delete-account") == 0) {
      options.deleteAccount = true;
    } else if ((std::strcmp(argv[i], "--background") == 0 || std::strcmp(argv[i], "--background-at-sign-in") == 0) &&
               i + 1 < argc) {
      const bool atSignIn = std::strcmp(argv[i], "--background-at-sign-in") == 0;
      char* end = nullptr;
      const double seconds = std::strtod(argv[++i], &end);
      if (!end || *end != '\0' || !(seconds >= 0) || seconds > 86400) {
        std::fprintf(stderr, "vnt: --background needs a number of seconds from 0 to 86400\n");
        return false;
      }
      (atSignIn ? options.backgroundAtSignIn : options.backgroundSeconds) = seconds;
    } else if (std::strcmp(argv[i], "--guest") == 0 && i + 2 < argc) {
      options.guest = std::make_pair(std::string(argv[i + 1]), std::string(argv[i + 2]));
      i += 2;
    } else {
      std::fprintf(stderr,
                   "usage: vnt [--keep-running] [--persistent-path DIR] [--content-path DIR] [--background SECONDS]"
                   " [--background-at-sign-in SECONDS] [--quit] [--delete-account] [--guest USER FRANCHISE]\n");
      return false;
    }
  }
  return true;
}

std::string RandomText(size_t length) {
  static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::string out;
  for (size_t i = 0; i < length; ++i) out += alphabet[device() % (sizeof alphabet - 1)];
  return out;
}

std::string ErrorText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::HTTPTransportException& e) {
    return e.StatusCode ? e.Message() + " (status " + std::to_string(e.StatusCode) + ")" : e.Message();
  } catch (const ApiValidationException& e) {
    return "the server refused the request: " + e.errorCode().value_or("no code");
  } catch (const Engine::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

using Clock = std::chrono::steady_clock;

// What the start-up needs to keep alive for the run.
struct Session {
  std::unique_ptr<VNT::Tools::StandInServer> standIn;
  std::shared_ptr<EnvironmentProfileDefinition> profile;
  const Options* options = nullptr;
  std::exception_ptr failure;
  std::string failureText;
  bool reachedMain = false;
  // Server calls in flight: id → (method, start).
  std::map<std::string, std::chrono::steady_clock::time_point> calls;
  std::chrono::steady_clock::time_point checkStart;
  // The load screen's controller, whose presenter is hooked once the scene woke it.
  std::weak_ptr<VNT::Shell::LoadScreenViewController> loadScreen;
  bool loadHooked = false;
  // The main scene: its navigation, when it became active, whether its main menu started.
  std::weak_ptr<Orvex::Presentation::UINavigationController> mainNavigation;
  std::chrono::steady_clock::time_point mainSince;
  bool mainMenuStarted = false;
  bool loadingScreenHidden = false;
  int mainMenuStarts = 0;
  bool answerQuitAlert = false;
  // The alert button vnt presses (its "<table>/<key>"), when asked for (--delete-account).
  std::string alertAnswer;
  bool accountDeleted = false;
  std::optional<Clock::time_point> signInBackgroundUntil;
  bool signInBackgroundDone = false;
  // The session scene's screens: their stack, their links, the logo definitions account creation
  // offers, and the last screen vnt acted on as the player.
  std::weak_ptr<Orvex::Presentation::UINavigationController> sessionNavigation;
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> sessionLinks;
  std::shared_ptr<Orvex::Content::ICollectibleDefinitionCollection> logos;
  std::weak_ptr<Orvex::Presentation::UIViewController> actedOn;
  // A session screen that stays on top this long without vnt being able to act on it ends the run.
  std::weak_ptr<Orvex::Presentation::UIViewController> waitingFor;
  Clock::time_point waitingSince;
};

void Fail(Session* session, std::string text);

// Prints each load step with its time; a load that ends without a way on ends the run.
void HookLoadScreen(Session* session) {
  if (session->loadHooked) return;
  auto controller = session->loadScreen.lock();
  if (!controller || !controller->presenter()) return;
  session->loadHooked = true;
  static const char* const kSteps[] = {"", "content version and segmentation", "content preload", "user preload",
                                       "franchise preload", "reward claims", "friends", "seasons", "pending fixtures",
                                       "market preload", "league", "done"};
  const auto& presenter = controller->presenter();
  presenter->onStepCompleted().Add([](std::int32_t step, double seconds) {
    const char* name = step >= 1 && step <= 11 ? kSteps[step] : "?";
    Print("load step " + std::to_string(step) + " (" + name + "): " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
  });
  presenter->onLoadFailed().Add([session](std::exception_ptr error) { Fail(session, "the load ended: " + ErrorText(error)); });
}


long Milliseconds(Clock::duration duration) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

void Fail(Session* session, std::string text) {
  if (!session->failureText.empty()) return;
  session->failureText = std::move(text);
}

// The configuration assets the splash window lists, in order: each a data file of data/config.
const char* const kConfigAssets[] = {"Environments", "CountryCodeSettings", "OrvexSettings", "RemoteConfigCollection"};

// The key the splash's configuration step loads an asset by: its own, except for the settings
// asset, whose own key is taken by its typed entry (OrvexSettings::instance()).
std::string ConfigReferenceKey(const std::string& key) { return key == "OrvexSettings" ? key + ".config" : key; }

// The stand-in's folder in the persistent one, and the port it listened on there before (the
// second run answers at the same address).
std::string StandInStateDirectory() { return Engine::Application::persistentDataPath() + "/standin"; }

int StoredStandInPort() {
  std::ifstream in(StandInStateDirectory() + "/port");
  int port = 0;
  if (in >> port && port > 0 && port < 65536) return port;
  return 0;
}

// Before the start-up: the environment profiles, and the stand-in server the active profile points
// at when it names no endpoint (with client credentials made for this run), and the logo definitions
// account creation offers.
void PrepareServer(Session* session) {
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<Orvex::Authentication::CountryCodeSettings>();
  ConfigAssetRegistry::RegisterType<VNT::Startup::OrvexSettings>();
  VNT::LiveOps::RegisterRemoteConfigAssetTypes();
  VNT::Content::RegisterGameContentPresentationAssetTypes();
  session->logos = std::dynamic_pointer_cast<Orvex::Content::ICollectibleDefinitionCollection>(
      ConfigAssetRegistry::Load("CollectibleDefinitionCollection"));
  auto environments = std::dynamic_pointer_cast<EnvironmentProfileDefinitionCollection>(ConfigAssetRegistry::Load("Environments"));
  if (!environments) throw Engine::InvalidOperationException("No environment profiles in " + Engine::ConfigAssetFiles::ContentPath());
  auto countryCode =
      std::dynamic_pointer_cast<Orvex::Authentication::CountryCodeSettings>(ConfigAssetRegistry::Load("CountryCodeSettings"));
  auto profile = environments->GetActive();
  if (!profile) throw Engine::InvalidOperationException("No environment profile is active.");
  session->profile = profile;
  if (profile->endPoint.empty()) {
    if (profile->clientSecret.empty()) profile->clientSecret = RandomText(32);
    std::filesystem::create_directories(StandInStateDirectory());
    VNT::Tools::StandInOptions standInOptions{profile->clientId, profile->clientSecret, StoredStandInPort()};
    standInOptions.stateDirectory = StandInStateDirectory();
    session->standIn = std::make_unique<VNT::Tools::StandInServer>(standInOptions);
    try {
      session->standIn->Start();
    } catch (const std::exception&) {
      if (standInOptions.port == 0) throw;
      // The earlier address is taken: any free one will do (the tokens are kept per host).
      standInOptions.port = 0;
      session->standIn = std::make_unique<VNT::Tools::StandInServer>(standInOptions);
      session->standIn->Start();
    }
    std::ofstream(StandInStateDirectory() + "/port") << session->standIn->Port() << "\n";
    profile->endPoint = session->standIn->BaseUrl();
    // The stand-in answers the geolocation service's "/country" too.
    if (countryCode) countryCode->_serviceAddress = profile->endPoint;
    Print("stand-in game server listening on " + profile->endPoint);
  }
  Print("environment " + profile->environmentName + " at " + profile->endPoint);

  // The content-delivery entries of the listed assets, read from their data files (the ones read
  // above handed out as they are: the profile now points at the stand-in).
  std::shared_ptr<BaseConfigAsset> loaded[std::size(kConfigAssets)] = {environments, countryCode};
  for (size_t i = 0; i < std::size(kConfigAssets); ++i) {
    const std::string key = kConfigAssets[i];
    auto asset = loaded[i];
    if (!asset) asset = ConfigAssetRegistry::Load(key);
    if (!asset) continue;  // no data file: not listed
    Engine::AssetRegistry::Register<BaseConfigAsset>(ConfigReferenceKey(key), [asset] { return asset; });
    // The settings asset is read by its own type under its own key (the version text, the links).
    if (auto settings = std::dynamic_pointer_cast<VNT::Startup::OrvexSettings>(asset))
      Engine::AssetRegistry::Register<VNT::Startup::OrvexSettings>(key, [settings] { return settings; });
  }
  // Without a data file the screens read the settings' built-in values.
  if (!Engine::AssetRegistry::Contains("OrvexSettings")) {
    auto settings = std::make_shared<VNT::Startup::OrvexSettings>();
    Engine::AssetRegistry::Register<VNT::Startup::OrvexSettings>("OrvexSettings", [settings] { return settings; });
  }
}

// Each server call with its status and time; never headers or bodies.
class CallPrinter : public ISubscriber<ApiRequestStartedMessage>, public ISubscriber<ApiRequestCompletedMessage> {
 public:
  explicit CallPrinter(Session* session) : _session(session) {}
  void OnMessage(const ApiRequestStartedMessage& m) override { _session->calls[m.id] = Clock::now(); }
  void OnMessage(const ApiRequestCompletedMessage& m) override {
    auto found = _session->calls.find(m.id);
    const long ms = found == _session->calls.end() ? 0 : Milliseconds(Clock::now() - found->second);
    if (found != _session->calls.end()) _session->calls.erase(found);
    Print(std::string("server ") + Engine::MethodName(m.methodType) + " " + PathOf(m.path) + " " +
          std::to_string(m.responseCode) + (m.isFromCache ? " (cached)" : "") + ", " + std::to_string(ms) + " ms");
  }

 private:
  // The address without scheme, host and query.
  static std::string PathOf(const std::string& address) {
    std::string path = address;
    if (auto scheme = path.find("://"); scheme != std::string::npos) {
      auto slash = path.find('/', scheme + 3);
      path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    if (auto query = path.find('?'); query != std::string::npos) path.resize(query);
    return path;
  }
  Session* _session;
};

// Names the view type a routing request asks for, without opening anything.
class RouteProbe final : public Orvex::Presentation::IRouter {
 public:
  Engine::TypeId viewType = nullptr;
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary>, Completion) override {
    viewType = type;
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The session scene's router opens the sign-in choice and account creation; a route to any other
// screen (the roster reveal that ends account creation among them) ends the run.
class RoutePrinter : public ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public ISubscriber<VNT::Shell::SessionCompletedMessage> {
 public:
  explicit RoutePrinter(Session* session) : _session(session) {}
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (Engine::SceneManager::GetActiveScene().Name() != "Session" || !message.builder) return;
    RouteProbe probe;
    message.builder(probe);
    if (probe.viewType == Engine::TypeOf<VNT::Shell::ISessionApproveView>()) {
      Print("route: the sign-in choice");
    } else if (probe.viewType == Engine::TypeOf<VNT::Shell::ISessionCreateView>()) {
      Print("route: account creation");
    } else if (probe.viewType == Engine::TypeOf<VNT::Players::IRosterRevealView>()) {
      Fail(_session,
           "account created; the first-run road waits for the roster reveal and the session's league-join step, "
           "which this client cannot show yet");
    } else {
      Fail(_session, "the session leads to a screen this client cannot show yet");
    }
  }
  void OnMessage(const VNT::Shell::SessionCompletedMessage&) override {
    Print("session check: " + std::to_string(Milliseconds(Clock::now() - _session->checkStart)) + " ms");
  }

 private:
  Session* _session;
};

// The main menu's phases with their times since "Main" became active.
class MainMenuPrinter : public ISubscriber<VNT::Startup::ApplicationMainMenuLoadedMessage>,
                        public ISubscriber<VNT::Startup::ApplicationMainMenuStartedMessage> {
 public:
  explicit MainMenuPrinter(Session* session) : _session(session) {}
  void OnMessage(const VNT::Startup::ApplicationMainMenuLoadedMessage&) override { Phase("main menu loaded"); }
  void OnMessage(const VNT::Startup::ApplicationMainMenuStartedMessage&) override {
    _session->mainMenuStarted = true;
    ++_session->mainMenuStarts;
    Phase("main menu started");
  }
  void Phase(const std::string& what) {
    Print(what + ": " + std::to_string(Milliseconds(Clock::now() - _session->mainSince)) + " ms after \"Main\" became active");
  }

 private:
  Session* _session;
};

// Headless there is no alert screen: an alert is printed line by line, and the quit alert is
// answered with its quit button when asked for (--quit).
class AlertPrinter : public ISubscriber<Orvex::Presentation::DisplayAlertMessage> {
 public:
  explicit AlertPrinter(Session* session) : _session(session) {}
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override {
    if (!message.builder) return;
    PrintedAlert alert;
    message.builder(alert);
    if (!_session->alertAnswer.empty()) {
      for (std::size_t i = 0; i < alert.titles.size(); ++i)
        if (alert.titles[i] == _session->alertAnswer) {
          Print("alert: pressing \"" + alert.titles[i] + "\"");
          alert.buttons[i](alert, nullptr);
          return;
        }
    }
    if (_session->answerQuitAlert && !alert.buttons.empty()) {
      Print("alert: pressing \"" + alert.firstTitle + "\"");
      alert.buttons.front()(alert, nullptr);
    }
  }

 private:
  class PrintedAlert final : public Orvex::Presentation::IAlertView {
   public:
    std::vector<ButtonCompletion> buttons;
    std::vector<std::string> titles;
    std::string firstTitle;
    static std::string Key(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }
    IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>&) override { return Line("title " + Key(t)); }
    IAlertView& SetTitle(const std::string& t) override { return Line("title " + t); }
    IAlertView& SetTapToClose(bool) override { return *this; }
    IAlertView& AddText(const Engine::LocalizedString& t, float, const std::vector<Engine::FormatArg>&) override { return Line("text " + Key(t)); }
    IAlertView& AddText(const std::string& t, float) override { return Line("text " + t); }
    IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
    IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t,
                              int32_t, bool) override {
      return *this;
    }
    IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const Engine::LocalizedString& t, ButtonCompletion c) override {
      return Button(Key(t), std::move(c));
    }
    IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const std::string& t, ButtonCompletion c) override {
      return Button(t, std::move(c));
    }
    IAlertView& SetHideCloseButton(bool) override { return *this; }
    IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
    void Dismiss(std::function<void()> completion) override {
      if (completion) completion();
    }
    void SetOnComplete(std::function<void()>) override {}
    void SetUserInteractionEnabled(bool) override {}
    void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
    void DidLoadNoData() override {}
    void DidFailToLoadData() override {}

   private:
    IAlertView& Line(const std::string& line) {
      Print("alert: " + line);
      return *this;
    }
    IAlertView& Button(const std::string& title, ButtonCompletion completion) {
      if (buttons.empty()) firstTitle = title;
      buttons.push_back(std::move(completion));
      titles.push_back(title);
      return Line("button " + title);
    }
  };
  Session* _session;
};

std::shared_ptr<Orvex::Presentation::UINavigationController> MakeNavigationController(Engine::Scene& scene, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create("NavigationController", parent);
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto viewObject = Engine::GameObject::Create("View", object.get());
  auto view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
  auto navigation = object->AddComponent<Orvex::Presentation::UINavigationController>();
  navigation->SetTemplate(view, nullptr, {}, true);
  object->SetActive(true);
  (void)scene;
  return navigation;
}

// ---- The session scene's screens, as their templates make them --------------------------------------

std::shared_ptr<Engine::GameObject> Part(const char* name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The kit's button with a look for every colour (headless, the looks are plain named sprites).
VNT::UI::BaseButton* MakeButton(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto button = object->AddComponent<VNT::UI::BaseButton>();
  button->_rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  button->_contentCanvasGroup = Part("Content", object.get())->AddComponent<Engine::CanvasGroup>().get();
  button->_backgroundImageView = Part("Background", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
  for (int color = 0; color <= 7; ++color) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = std::string(name) + " colour " + std::to_string(color)});
    button->_styles.push_back({.color = static_cast<VNT::UI::BaseButton::ButtonColor>(color), .definition = style});
  }
  return button.get();
}

std::shared_ptr<Engine::GameObject> MakeScreenObject(const char* name) {
  auto object = Engine::GameObject::Create(name);
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  object->AddComponent<Engine::Canvas>();
  object->AddComponent<Engine::CanvasGroup>();
  return object;
}

std::shared_ptr<Engine::GameObject> MakeApproveScreen() {
  auto object = MakeScreenObject("SessionApprove");
  auto view = object->AddComponent<VNT::Shell::SessionApproveView>();
  auto choices = Part("Choices", object.get());
  view->approveCanvasGroup = choices->AddComponent<Engine::CanvasGroup>().get();
  view->approveCanvasGroupMaxDelay = 0.2f;
  view->continueAsGuestButton = MakeButton("ContinueAsGuest", choices.get());
  view->continueWithAppleButton = MakeButton("ContinueWithApple", choices.get());
  view->continueWithPlayGamesButton = MakeButton("ContinueWithPlayGames", choices.get());
  view->continueWithFacebookButton = MakeButton("ContinueWithFacebook", choices.get());
  view->gameVersionTextView = Part("Version", object.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->meshLinkFinder = Part("Legal", choices.get())->AddComponent<Orvex::UI::UITextMeshLinkFinder>().get();
  object->AddComponent<VNT::Shell::SessionApproveViewController>()->view = view;
  object->SetActive(true);  // the parts are in place: the screen wakes
  return object;
}

VNT::Shell::NameValidationInputView* MakeNameInput(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto input = object->AddComponent<VNT::Shell::NameValidationInputView>();
  auto field = Part("Field", object.get())->AddComponent<Orvex::UI::BaseInputView>();
  // The name rules' length range.
  field->_hasCharacterLimit = true;
  field->_characterCountMin = 3;
  field->_characterCountMax = 16;
  input->nameBaseInputView = field.get();
  input->nameCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  input->nameEditCanvasGroup = Part("Edit", object.get())->AddComponent<Engine::CanvasGroup>().get();
  input->nameValidCanvasGroup = Part("Valid", object.get())->AddComponent<Engine::CanvasGroup>().get();
  return input.get();
}

std::shared_ptr<Engine::GameObject> MakeCreateScreen(const Session* session) {
  auto object = MakeScreenObject("SessionCreate");
  auto view = object->AddComponent<VNT::Shell::SessionCreateView>();
  view->collectibleDefinitionCollection = session->logos;
  view->canvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  view->franchiseLogoImageView = Part("Logo", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
  view->chooseLogoButton = Part("ChooseLogo", object.get())->AddComponent<Orvex::UI::UIButton>().get();
  auto tapLayer = Part("TapToOpen", object.get());
  view->tapToOpenCanvasGroup = tapLayer->AddComponent<Engine::CanvasGroup>().get();
  view->tapToOpenButton = tapLayer->AddComponent<Orvex::UI::UIButton>().get();
  view->userNameValidationInputView = MakeNameInput("UserName", object.get());
  view->franchiseNameValidationInputView = MakeNameInput("FranchiseName", object.get());
  view->continueButton = MakeButton("Continue", object.get());
  object->AddComponent<VNT::Shell::SessionCreateViewController>()->view = view;
  object->SetActive(true);
  return object;
}

std::shared_ptr<Orvex::Presentation::DeeplinkCollection> SessionLinks() {
  auto link = [](const char* key, const char* url, Engine::TypeId type) {
    auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    definition->viewControllerTemplate = key;
    definition->url = url;
    definition->type = SerializableSystemType(type->FullName());
    return definition;
  };
  auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
  links->GetAll() = {link("SessionApprove", "vnt://sessionapprove", Engine::TypeOf<VNT::Shell::SessionApproveView>()),
                     link("SessionCreate", "vnt://sessioncreate", Engine::TypeOf<VNT::Shell::SessionCreateView>())};
  return links;
}

// The position of the first logo of the free section in the definition list (the fallback entry
// left out), else none: the view's draw stands.
std::optional<std::int32_t> FirstFreeLogo(const Session* session) {
  if (!session->logos) return std::nullopt;
  const auto& all = session->logos->GetAll();
  const auto fallback = session->logos->GetFallback();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i] || all[i] == fallback || all[i]->id == 0) continue;
    auto style = all[i]->metaData.GetMetadata<VNT::Content::CollectibleFranchiseStyleMetadata>();
    if (style && style->franchiseStyleDefinition &&
        style->franchiseStyleDefinition->logoSection == VNT::Content::LogoSection::Free)
      return static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

// vnt as the player: on the sign-in choice, once its choices have faded in, Google Play Games (or
// the guest); on account creation, the given names, the first free logo and continue.
void ActAsPlayer(Session* session) {
  auto stack = session->sessionNavigation.lock();
  auto top = stack ? stack->topViewController() : nullptr;
  if (!top) return;
  if (top != session->waitingFor.lock()) {
    session->waitingFor = top;
    session->waitingSince = Clock::now();
  } else if (top != session->actedOn.lock() && Clock::now() - session->waitingSince > std::chrono::seconds(10)) {
    Fail(session, "a session screen stayed on top for 10 s without a choice to make");
    return;
  }
  // A screen is acted on once it is on screen: awake, started and appeared.
  if (!top->GetGameObject()->ActiveInHierarchy() || !top->HasStarted() || !top->hasAppearedBefore()) return;
  if (top == session->actedOn.lock()) {
    // The sign-in choice back to choosing: the sign-in failed (its error went to the crash reporter).
    auto approve = std::dynamic_pointer_cast<VNT::Shell::SessionApproveViewController>(top);
    auto* group = approve ? approve->view->approveCanvasGroup : nullptr;
    if (group && group->alpha() >= 1.0f && group->interactable()) {
      std::string reason = "no reason given";
      if (auto reporter = std::dynamic_pointer_cast<Engine::FakeCrashReporter>(Engine::CrashReporter().Installed()))
        if (auto reports = reporter->NonFatalReports(); !reports.empty()) reason = ErrorText(reports.back());
      Fail(session, "the sign-in failed: " + reason);
    }
    return;
  }
  if (auto approve = std::dynamic_pointer_cast<VNT::Shell::SessionApproveViewController>(top)) {
    auto& view = *approve->view;
    if (!approve->presenter() || !view.approveCanvasGroup || !view.approveCanvasGroup->interactable() ||
        view.approveCanvasGroup->alpha() < 1.0f)
      return;
    if (session->options->backgroundAtSignIn && !session->signInBackgroundDone) {
      // Away on the sign-in choice: the screen waits, and no stale-screen check runs meanwhile.
      session->waitingSince = Clock::now();
      if (!session->signInBackgroundUntil) {
        Print("to the background for " + std::to_string(*session->options->backgroundAtSignIn) + " s at the sign-in choice");
        Engine::Application::NotifyPause(true);
        session->signInBackgroundUntil =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*session->options->backgroundAtSignIn));
      } else if (Clock::now() >= *session->signInBackgroundUntil) {
        Engine::Application::NotifyPause(false);
        Print("back from the background");
        session->signInBackgroundDone = true;
      }
      return;
    }
    session->actedOn = top;
    const bool guest = session->options->guest.has_value();
    Print(std::string("sign-in choice: ") + (guest ? "guest" : "Google Play Games"));
    (guest ? view.continueAsGuestButton : view.continueWithPlayGamesButton)->onClick.Raise();
  } else if (auto create = std::dynamic_pointer_cast<VNT::Shell::SessionCreateViewController>(top)) {
    if (!create->presenter()) return;
    auto& view = *create->view;
    session->actedOn = top;
    if (!session->options->guest) {
      Fail(session, "the session leads to account creation, and no names were given (--guest USER FRANCHISE)");
      return;
    }
    const auto& [userName, franchiseName] = *session->options->guest;
    if (!view.hasUser) view.userNameValidationInputView->nameBaseInputView->SetText(userName);
    view.franchiseNameValidationInputView->nameBaseInputView->SetText(franchiseName);
    if (auto logo = FirstFreeLogo(session)) view.SetSelectedStyle(*logo);
    Print("account creation: user \"" + view.userName() + "\", franchise \"" + view.franchiseName() + "\", logo " +
          std::to_string(view.consumableId()));
    if (!view.continueButton->interactable()) {
      Fail(session, "account creation does not take these names: each needs 3 to 16 characters");
      return;
    }
    view.continueButton->onClick.Raise();
  }
}

// The settings screen as the player opens it from the main menu, without its editor layout: the
// delete button alone, tapped at once.
void OpenSettingsAndTapDelete() {
  // The main scene's refresh-rate manager, which the screen's presenter finds in the scene.
  auto refreshRate = Engine::GameObject::CreateInScene("RefreshRateManager", Engine::SceneManager::GetActiveScene());
  refreshRate->AddComponent<Orvex::Performance::RefreshRateManager>();
  auto object = Engine::GameObject::CreateInScene("Settings", Engine::SceneManager::GetActiveScene());
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<VNT::Shell::SettingView>();
  auto buttonObject = Engine::GameObject::Create("DeleteAccount", object.get());
  Engine::RectTransform::GetOrAdd(*buttonObject);
  auto button = buttonObject->AddComponent<VNT::UI::BaseButton>();
  view->deleteAccountButton = button.get();
  object->AddComponent<VNT::Shell::SettingViewController>()->view = view;
  object->SetActive(true);
  button->onClick.Raise();
}

void RegisterScenes(Session* session) {
  VNT::Shell::RegisterSessionViewTypes();
  session->sessionLinks = SessionLinks();
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("SessionApprove", [] { return MakeApproveScreen(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("SessionCreate", [session] { return MakeCreateScreen(session); });
  Engine::SceneManager::RegisterScene("Splash", [session](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("SplashWindow", scene);
    object->AddComponent<Engine::Canvas>();
    auto window = object->AddComponent<VNT::Startup::SplashWindow>();
    for (const char* key : kConfigAssets)
      if (Engine::AssetRegistry::Contains(ConfigReferenceKey(key))) window->_configAssets.emplace_back(ConfigReferenceKey(key));
    window->_application = [] { return VNT::VNTApplication::Instance(); };
    window->onStepCompleted.Add([](const char* step, double seconds) {
      Print(std::string("splash step ") + step + ": " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
    });
    // Headless, no player can tap a retry: every failure ends the run.
    window->onStartupFailed.Add([session](const char*, std::exception_ptr error, bool) { session->failure = error; });
  });
  Engine::SceneManager::RegisterScene("Session", [session](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("ApplicationStateManager", scene);
    object->SetActive(false);
    auto manager = object->AddComponent<VNT::Startup::ApplicationStateManager>();
    auto add = [&object](auto* tag) {
      using L = std::remove_pointer_t<decltype(tag)>;
      return std::static_pointer_cast<VNT::Startup::BaseApplicationStateListener>(
          Engine::GameObject::Create(Engine::TypeName<L>(), object.get())->template AddComponent<L>());
    };
    manager->_listeners = {add(static_cast<VNT::Startup::UtilApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Startup::DependencyContainerApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::RestartApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Startup::DeeplinkApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Startup::TimestampTickerApplicationStateListener*>(nullptr))};
    object->SetActive(true);

    auto windowObject = Engine::GameObject::CreateInScene("SessionWindow", scene);
    windowObject->SetActive(false);
    windowObject->AddComponent<Engine::Canvas>();
    auto window = windowObject->AddComponent<VNT::Shell::SessionWindow>();
    window->_navigationController = MakeNavigationController(scene, windowObject.get());
    session->sessionNavigation = window->_navigationController;
    // The sign-in platforms (kept across scenes: a later session scene's copy removes itself) and the
    // router that opens the session's screens.
    auto platforms = Engine::GameObject::CreateInScene("AuthenticationPlatformFactory", scene);
    platforms->SetActive(false);
    platforms->AddComponent<Orvex::Authentication::GuestAuthenticationPlatformHandler>();
    platforms->AddComponent<Orvex::Authentication::GooglePlayGamesAuthenticationPlatformHandler>();
    platforms->AddComponent<Orvex::Authentication::AuthenticationPlatformFactory>();
    platforms->SetActive(true);
    auto routerObject = Engine::GameObject::CreateInScene("Router", scene);
    routerObject->SetActive(false);
    routerObject->AddComponent<Orvex::Presentation::Router>()->SetParts(session->sessionLinks, {}, window->_navigationController);
    routerObject->SetActive(true);
    window->onSessionFailed.Add([session](std::exception_ptr error) {
      Fail(session, "the session check ended without a way on: " + ErrorText(error));
    });
    session->checkStart = Clock::now();
    windowObject->SetActive(true);
  });
  Engine::SceneManager::RegisterScene("LoadScreen", [session](Engine::Scene& scene) {
    auto windowObject = Engine::GameObject::CreateInScene("LoadScreenWindow", scene);
    windowObject->SetActive(false);
    windowObject->AddComponent<Engine::Canvas>();
    auto window = windowObject->AddComponent<VNT::Shell::LoadScreenWindow>();
    window->_navigationController = MakeNavigationController(scene, windowObject.get());
    auto screenObject = Engine::GameObject::Create("LoadScreen", windowObject.get());
    screenObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*screenObject);
    screenObject->AddComponent<Engine::Canvas>();
    screenObject->AddComponent<Engine::CanvasGroup>();
    auto controller = screenObject->AddComponent<VNT::Shell::LoadScreenViewController>();
    controller->view = screenObject->AddComponent<VNT::Shell::LoadScreenView>();
    window->loadScreenController = controller;
    screenObject->SetActive(true);
    windowObject->SetActive(true);
    session->loadScreen = controller;
  });
  // The main window with the tab screen (no feature tab exists here yet), its tab bar, the router
  // with the overlay queue "main" (no overlay definition exists here yet) and no badge task type.
  Engine::SceneManager::RegisterScene("Main", [session](Engine::Scene& scene) {
    session->reachedMain = true;
    session->mainMenuStarted = false;
    session->loadingScreenHidden = false;
    session->mainSince = Clock::now();
    auto windowObject = Engine::GameObject::CreateInScene("MainWindow", scene);
    windowObject->SetActive(false);
    windowObject->AddComponent<Engine::Canvas>();
    auto navigation = MakeNavigationController(scene, windowObject.get());
    auto routerObject = Engine::GameObject::CreateInScene("Router", scene);
    routerObject->SetActive(false);
    auto router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto mainQueue = std::make_shared<Orvex::Presentation::OverlayCollection>();
    mainQueue->identifier = std::string(Orvex::Presentation::IRouter::OverlayConstants::main);
    router->SetParts(std::make_shared<Orvex::Presentation::DeeplinkCollection>(), {mainQueue}, navigation);
    routerObject->SetActive(true);

    auto tabObject = Engine::GameObject::Create("MainTab", windowObject.get());
    tabObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*tabObject);
    tabObject->AddComponent<Engine::Canvas>();
    tabObject->AddComponent<Engine::CanvasGroup>();
    auto tabs = tabObject->AddComponent<VNT::Shell::MainTabViewController>();
    tabs->view = tabObject->AddComponent<VNT::Shell::MainTabView>();
    tabs->_layoutDefinition = std::make_shared<Orvex::Presentation::LayoutDefinition>();
    tabObject->SetActive(true);
    auto barObject = Engine::GameObject::Create("MainTabBar", windowObject.get());
    Engine::RectTransform::GetOrAdd(*barObject);
    auto bar = barObject->AddComponent<VNT::Startup::MainTabBarView>();

    auto window = windowObject->AddComponent<VNT::Shell::MainWindow>();
    window->tabViewController = tabs;
    window->navigationController = navigation;
    window->taskNotificationCollection = std::make_shared<Orvex::UI::TaskNotificationCollection>();
    window->mainTabBarView = bar.get();
    window->onLoadingScreenHidden.Add([session] {
      session->loadingScreenHidden = true;
      Print("loading screen hidden, on the background layer: " + std::to_string(Milliseconds(Clock::now() - session->mainSince)) +
            " ms after \"Main\" became active");
    });
    std::weak_ptr<Orvex::Presentation::UINavigationController> weak = navigation;
    navigation->OnViewControllerDidAppear.Add([weak](std::shared_ptr<Orvex::Presentation::UIViewController>) {
      auto stack = weak.lock();
      if (!stack) return;
      std::string names;
      for (const auto& screen : stack->allViewControllers())
        names += (names.empty() ? "" : " > ") + (screen && screen->GetGameObject() ? screen->GetGameObject()->Name() : "?");
      Print("screen stack: " + names);
    });
    session->mainNavigation = navigation;
    // The loading screen's template is editor data vnt lacks: an empty disappear timeline lets its
    // animated hide end.
    if (auto screen = VNT::UI::UILoadingScreenSingleton::Instance(); screen && !screen->_disappearAnimationController)
      screen->_disappearAnimationController = screen->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
    windowObject->SetActive(true);
  });
  // The deleted account's farewell scene: its screen is editor data vnt lacks.
  Engine::SceneManager::RegisterScene("Deleted", [session](Engine::Scene&) { session->accountDeleted = true; });
  Engine::SceneManager::RegisterScene("Quit", [](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("QuitWindow", scene);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<VNT::Shell::QuitWindow>();
  });
}

}  // namespace

// The marketing fake's device inbox holds the data set's messages, their pictures on the stand-in.
static void SeedMarketingInbox(const Session& session) {
  auto marketing = std::dynamic_pointer_cast<Engine::FakeCleverTap>(Engine::CleverTap().Installed());
  if (!marketing) {
    marketing = std::make_shared<Engine::FakeCleverTap>();
    Engine::CleverTap().Install(marketing);
  }
  try {
    const auto count = VNT::SeedInboxMessages(*marketing, std::string(VNT_LIVEOPS_DIR) + "/InboxMessages.json",
                                              session.standIn ? session.standIn->BaseUrl() : std::string());
    Print("marketing inbox: " + std::to_string(count) + " messages");
  } catch (const std::exception& error) {
    Print(std::string("marketing inbox: ") + error.what());
  }
}

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int exitCode = 0;
  try {
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.persistentDataPath = options.persistentPath;
    runtimeOptions.contentPath = options.contentPath;
    Engine::Runtime runtime(runtimeOptions);
    Engine::Application::SetTargetFrameRate(60);
    Print("VNT client started");

    // No phone here: the consent SDK is a fake that answers every request at once, consent given;
    // crash reports are recorded.
    auto consentSdk = std::make_shared<Engine::FakeConsentSdk>();
    consentSdk->answerAtOnce = true;
    consentSdk->consentGiven = true;
    Engine::ConsentSdk().Install(consentSdk);
    Engine::CrashReporter().Install(std::make_shared<Engine::FakeCrashReporter>());
    // Play services are there, and Play Games signs in as the stand-in's ready player.
    auto playServices = std::make_shared<Engine::FakeGoogleApiAvailability>();
    playServices->result = 0;
    Engine::GoogleApiAvailability().Install(playServices);
    auto playGames = std::make_shared<Engine::FakePlayGamesSignIn>();
    playGames->playerId = "ready-player-gpg";
    Engine::PlayGamesPlatform().Install(playGames);

    Session session;
    session.options = &options;
    PrepareServer(&session);
    // The marketing service is a fake too: it holds the remote values of data/liveops (one product
    // override, its image on the stand-in's static route) and keeps template files in its folder.
    auto marketing = std::make_shared<Engine::FakeCleverTap>();
    marketing->SetTemplateFileFolder(Engine::Application::persistentDataPath() + "/clevertap-templates");
    std::filesystem::create_directories(marketing->TemplateFileFolder());
    if (session.standIn) {
      const int seeded = VNT::SeedMarketingService(*marketing, std::string(VNT_LIVEOPS_DIR) + "/clevertap-variables.json",
                                                   session.standIn->BaseUrl());
      Print("marketing service: " + std::to_string(seeded) + " remote variable(s) seeded");
    }
    Engine::CleverTap().Install(marketing);
    SeedMarketingInbox(session);
    RegisterScenes(&session);
    VNT::Startup::TextRenderingInitializer::InitializeRuntime();
    auto calls = std::make_shared<CallPrinter>(&session);
    auto routes = std::make_shared<RoutePrinter>(&session);
    auto mainMenu = std::make_shared<MainMenuPrinter>(&session);
    auto alerts = std::make_shared<AlertPrinter>(&session);
    MessageBus::Default()->Subscribe(calls);
    MessageBus::Default()->Subscribe(routes);
    MessageBus::Default()->Subscribe(mainMenu);
    MessageBus::Default()->Subscribe(alerts);
    auto sceneSince = Clock::now();
    Engine::SceneManager::activeSceneChanged().Add([&sceneSince](const Engine::Scene&, const Engine::Scene& to) {
      const auto now = Clock::now();
      Print("scene \"" + to.Name() + "\" active, " + std::to_string(Milliseconds(now - sceneSince)) + " ms after the previous one");
      sceneSince = now;
    });

    const auto frame = std::chrono::microseconds(1000000 / Engine::Application::targetFrameRate());
    auto last = Clock::now();
    auto step = [&] {
      const auto now = Clock::now();
      runtime.Step(std::chrono::duration<double>(now - last).count());
      last = now;
      std::this_thread::sleep_until(now + frame);
    };
    Engine::SceneManager::LoadScene("Splash");

    std::optional<Clock::time_point> backgroundUntil;
    bool backgroundDone = !options.backgroundSeconds;
    bool reported = false;
    std::optional<Clock::time_point> settleUntil;
    bool quitAsked = false;
    bool deleteAsked = false;
    while (!session.failure && session.failureText.empty() && !g_interrupted && !Engine::Application::IsQuitRequested()) {
      const auto now = Clock::now();
      if (Engine::SceneManager::GetActiveScene().Name() != "Main") session.mainMenuStarted = false;
      const bool inMain = session.mainMenuStarted && session.loadingScreenHidden &&
                          Engine::SceneManager::GetActiveScene().Name() == "Main";
      if (inMain && !reported) {
        reported = true;
        if (DependencyContainer::Instance().IsRegistered(Engine::TypeOf<IRemoteConfigCollection>())) {
          auto remoteConfig = DependencyContainer::Instance().Resolve<IRemoteConfigCollection>();
          const auto shop = remoteConfig->GetValue<std::shared_ptr<Dictionary>>("Shop");
          Print("remote configuration: \"Shop\" has " + std::to_string(shop ? shop->Count() : 0) + " sections");
        }
        auto clock = DependencyContainer::Instance().Resolve<IServerDateTime>();
        const auto device = DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
        Print("server clock offset: " + std::to_string(clock->GetCurrentTimestamp() - device) + " s");
      }
      if (inMain && !backgroundDone) {
        if (!backgroundUntil) {
          Print("to the background for " + std::to_string(*options.backgroundSeconds) + " s");
          Engine::Application::NotifyPause(true);
          backgroundUntil = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*options.backgroundSeconds));
        } else if (now >= *backgroundUntil) {
          Engine::Application::NotifyPause(false);
          Print("back from the background");
          backgroundDone = true;
          // A restart, if the time away asks for one, leaves "Main" within these frames.
          settleUntil = now + std::chrono::milliseconds(500);
        }
      }
      const bool settled = !settleUntil || now >= *settleUntil;
      if (inMain && backgroundDone && settled && options.quit && !quitAsked) {
        quitAsked = true;
        session.answerQuitAlert = true;
        Print("back key at the root");
        if (auto navigation = session.mainNavigation.lock()) navigation->OnUserWantsToQuit.Raise();
      }
      if (inMain && backgroundDone && settled && options.deleteAccount && !deleteAsked) {
        deleteAsked = true;
        session.alertAnswer = "Settings/Delete_Button_Yes";
        Print("settings: delete account");
        try {
          OpenSettingsAndTapDelete();
        } catch (...) {
          session.failure = std::current_exception();
        }
      }
      if (session.accountDeleted && Engine::SceneManager::GetActiveScene().Name() == "Deleted") break;
      if (inMain && backgroundDone && settled && !options.quit && !options.deleteAccount && !options.keepRunning) break;
      step();
      HookLoadScreen(&session);
      ActAsPlayer(&session);
    }
    MessageBus::Default()->Unsubscribe(calls.get());
    MessageBus::Default()->Unsubscribe(routes.get());
    MessageBus::Default()->Unsubscribe(mainMenu.get());
    MessageBus::Default()->Unsubscribe(alerts.get());
    if (session.failure) {
      Engine::Console::LogError("Start-up failed: " + ErrorText(session.failure));
      exitCode = 1;
    } else if (!session.failureText.empty()) {
      Engine::Console::LogError("Start-up failed: " + session.failureText);
      exitCode = 1;
    } else if (session.accountDeleted) {
      Print("account deleted");
    } else if (!session.reachedMain || (!session.mainMenuStarted && !Engine::Application::IsQuitRequested())) {
      Engine::Console::LogError("Start-up failed: interrupted before the main menu started");
      exitCode = 1;
    } else if (Engine::Application::IsQuitRequested()) {
      Print("quit from the main menu");
    }
    Print("VNT client stopped");
    DependencyContainer::Instance().ClearAll();
  } catch (...) {
    Engine::Console::LogError("Start-up failed: " + ErrorText(std::current_exception()));
    DependencyContainer::Instance().ClearAll();
    return 1;
  }
  return exitCode;
}
