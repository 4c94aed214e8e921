// vnt: the headless client. Starts the engine, then the loopback stand-in server (unless the active
// profile names an endpoint) with the profile pointed at it; the stand-in keeps its state in the
// persistent folder, so a second run finds its accounts and tokens again. Until the sign-in screens
// exist, the ready player is signed in before the splash when no token is stored (with an endpoint
// of its own, the account in VNT_USERNAME / VNT_PASSWORD). Then the real start-up: "Splash" and its
// window's sequence into "Session" (the application state manager with its listeners and the session
// window, whose check completes from the stored tokens), "LoadScreen" (the load screen's steps) and
// "Main" (the main window: the tab screen on the stack, the overlay queue "main", the loading screen
// hidden, the main menu started). Each server call (method, path, status, milliseconds; never
// headers or bodies), each scene change, splash step, session check, load step and main-menu phase
// is printed with its duration, and the screen stack as it changes. It then runs until the main menu
// started (or, with --keep-running, until interrupted); --background SECONDS sends the application
// to the background that long once the main menu started; --quit then presses the back key at the
// root and answers the quit alert with its quit button. A failure (a check or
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

#include "app/shell/loadscreen/LoadScreenWindow.h"
#include "app/shell/main/MainWindow.h"
#include "engine/anim/AnimationSequenceController.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "app/startup/ApplicationMessages.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "app/shell/session/SessionMessages.h"
#include "app/shell/session/SessionWindow.h"
#include "app/startup/ApplicationStateManager.h"
#include "app/startup/DeeplinkApplicationStateListener.h"
#include "app/startup/DependencyContainerApplicationStateListener.h"
#include "app/startup/OrvexSettings.h"
#include "app/startup/SplashWindow.h"
#include "app/startup/TextRenderingInitializer.h"
#include "app/startup/TimestampTickerApplicationStateListener.h"
#include "app/startup/UtilApplicationStateListener.h"
#include "app/startup/liveops/RemoteConfigAssetTypes.h"
#include "app/vnt/RestartApplicationStateListener.h"
#include "app/vnt/VNTApplication.h"
#include "engine/async/Task.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/FakeConsentSdk.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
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

#ifndef VNT_CONTENT_DIR
#define VNT_CONTENT_DIR "data/config"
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
    } else if (std::strcmp(argv[i], "--background") == 0 && i + 1 < argc) {
      char* end = nullptr;
      const double seconds = std::strtod(argv[++i], &end);
      if (!end || *end != '\0' || !(seconds >= 0) || seconds > 86400) {
        std::fprintf(stderr, "vnt: --background needs a number of seconds from 0 to 86400\n");
        return false;
      }
      options.backgroundSeconds = seconds;
    } else {
      std::fprintf(stderr,
                   "usage: vnt [--keep-running] [--persistent-path DIR] [--content-path DIR] [--background SECONDS] [--quit]\n");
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

// What the start-up needs to keep alive for the run.
struct Session {
  std::unique_ptr<VNT::Tools::StandInServer> standIn;
  std::shared_ptr<EnvironmentProfileDefinition> profile;
  std::string username;
  std::string password;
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

using Clock = std::chrono::steady_clock;

long Milliseconds(Clock::duration duration) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

void Fail(Session* session, std::string text) {
  if (!session->failureText.empty()) return;
  session->failureText = std::move(text);
}

// The configuration assets the splash window lists, in order: each a data file of data/config.
const char* const kConfigAssets[] = {"Environments", "CountryCodeSettings", "OrvexSettings", "RemoteConfigCollection"};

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
// at when it names no endpoint (with credentials made for this run; the ready player's password too).
void PrepareServer(Session* session) {
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<Orvex::Authentication::CountryCodeSettings>();
  ConfigAssetRegistry::RegisterType<VNT::Startup::OrvexSettings>();
  VNT::LiveOps::RegisterRemoteConfigAssetTypes();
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
    session->username = "ready-player";
    session->password = RandomText(20);
    profile->endPoint = session->standIn->BaseUrl();
    // The stand-in answers the geolocation service's "/country" too.
    if (countryCode) countryCode->_serviceAddress = profile->endPoint;
    Print("stand-in game server listening on " + profile->endPoint);
  } else if (const char* user = std::getenv("VNT_USERNAME")) {
    session->username = user;
    if (const char* password = std::getenv("VNT_PASSWORD")) session->password = password;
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
    Engine::AssetRegistry::Register<BaseConfigAsset>(key, [asset] { return asset; });
  }
}

// Until the sign-in screens exist: with no stored token, the ready player (or VNT_USERNAME) signs
// in with the password grant before the splash; the tokens go to the protected storage, where the
// session check finds them.
Engine::Task<void> SignInBeforeSplash(Session* session) {
  auto client = ApiClient::Create(session->profile->clientId, session->profile->clientSecret, session->profile->endPoint,
                                  static_cast<std::int32_t>(Platform::Android),
                                  std::make_shared<TokenDataSource>(std::make_shared<PlayerPrefWrapper>()),
                                  std::make_shared<ApiRequestFactory>(), MessageBus::Default(), Engine::Application::version());
  if (client->IsAuthenticated()) {
    Print("tokens found in the protected storage");
    co_return;
  }
  if (session->username.empty()) co_return;
  if (session->standIn) session->standIn->AddAccount(session->username, session->password);
  auto token = co_await client->AuthenticateAsync(session->username, session->password);
  if (!token) throw Engine::InvalidOperationException("The sign-in was refused.");
  Print("signed in as " + session->username + "; tokens stored in the protected storage");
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

// Headless there is no sign-in choice or account creation screen yet: a route to one ends the run.
class RoutePrinter : public ISubscriber<VNT::Shell::SessionCreateMessage>,
                     public ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public ISubscriber<VNT::Shell::SessionCompletedMessage> {
 public:
  explicit RoutePrinter(Session* session) : _session(session) {}
  void OnMessage(const VNT::Shell::SessionCreateMessage&) override {
    Fail(_session, "the session leads to account creation, which this client cannot show yet");
  }
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage&) override {
    if (Engine::SceneManager::GetActiveScene().Name() == "Session")
      Fail(_session, "the session leads to a screen this client cannot show yet (no stored token?)");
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
    if (_session->answerQuitAlert && !alert.buttons.empty()) {
      Print("alert: pressing \"" + alert.firstTitle + "\"");
      alert.buttons.front()(alert, nullptr);
    }
  }

 private:
  class PrintedAlert final : public Orvex::Presentation::IAlertView {
   public:
    std::vector<ButtonCompletion> buttons;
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

void RegisterScenes(Session* session) {
  Engine::SceneManager::RegisterScene("Splash", [session](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("SplashWindow", scene);
    object->AddComponent<Engine::Canvas>();
    auto window = object->AddComponent<VNT::Startup::SplashWindow>();
    for (const char* key : kConfigAssets)
      if (Engine::AssetRegistry::Contains(key)) window->_configAssets.emplace_back(key);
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
  Engine::SceneManager::RegisterScene("Quit", [](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("QuitWindow", scene);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<VNT::Shell::QuitWindow>();
  });
}

}  // namespace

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

    Session session;
    PrepareServer(&session);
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
    auto signIn = SignInBeforeSplash(&session);
    while (!signIn.IsCompleted() && !g_interrupted) step();
    if (signIn.IsCompleted() && !signIn.IsCompletedSuccessfully()) session.failure = signIn.Exception();
    if (!session.failure) Engine::SceneManager::LoadScene("Splash");

    std::optional<Clock::time_point> backgroundUntil;
    bool backgroundDone = !options.backgroundSeconds;
    bool reported = false;
    std::optional<Clock::time_point> settleUntil;
    bool quitAsked = false;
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
      if (inMain && backgroundDone && settled && !options.quit && !options.keepRunning) break;
      step();
      HookLoadScreen(&session);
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
