// vnt: the headless client. Starts the engine, then the loopback stand-in server (unless the active
// profile names an endpoint) with the profile pointed at it, and runs the real start-up: the scene
// "Splash" and its window's sequence (consent from a fake that answers at once, the configuration
// assets of data/config, the application object's lists) into "Session", whose application state
// manager carries the lifecycle listeners. In "Session" it registers a device account, signs in with
// the password grant and stores the tokens (until the session flow exists); the player's country is
// looked up at the stand-in. Each scene change and splash step is printed with its duration. Then it
// runs the frame loop until it is done (or, with --keep-running, until interrupted);
// --background SECONDS sends the application to the background that long once started, so the
// restart rule can be watched. A failure is one error line and a non-zero exit.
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

#include "app/startup/ApplicationStateManager.h"
#include "app/startup/DeeplinkApplicationStateListener.h"
#include "app/startup/DependencyContainerApplicationStateListener.h"
#include "app/startup/OrvexSettings.h"
#include "app/startup/SplashWindow.h"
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
                   "usage: vnt [--keep-running] [--persistent-path DIR] [--content-path DIR] [--background SECONDS]\n");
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
  std::shared_ptr<Orvex::Authentication::CountryCodeSettings> countryCode;
  std::string username;
  std::string password;
  std::exception_ptr failure;
  bool splashFailed = false;
  Engine::Task<void> signIn;
  bool signInStarted = false;
};

// The configuration assets the splash window lists, in order: each a data file of data/config.
const char* const kConfigAssets[] = {"Environments", "CountryCodeSettings", "OrvexSettings", "RemoteConfigCollection"};

// Before the start-up: the environment profiles, and the stand-in server the active profile points
// at when it names no endpoint (with credentials made for this run).
void PrepareServer(Session* session) {
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<Orvex::Authentication::CountryCodeSettings>();
  ConfigAssetRegistry::RegisterType<VNT::Startup::OrvexSettings>();
  VNT::LiveOps::RegisterRemoteConfigAssetTypes();
  auto environments = std::dynamic_pointer_cast<EnvironmentProfileDefinitionCollection>(ConfigAssetRegistry::Load("Environments"));
  if (!environments) throw Engine::InvalidOperationException("No environment profiles in " + Engine::ConfigAssetFiles::ContentPath());
  session->countryCode =
      std::dynamic_pointer_cast<Orvex::Authentication::CountryCodeSettings>(ConfigAssetRegistry::Load("CountryCodeSettings"));
  auto profile = environments->GetActive();
  if (!profile) throw Engine::InvalidOperationException("No environment profile is active.");
  if (profile->endPoint.empty()) {
    if (profile->clientSecret.empty()) profile->clientSecret = RandomText(32);
    session->standIn = std::make_unique<VNT::Tools::StandInServer>(
        VNT::Tools::StandInOptions{profile->clientId, profile->clientSecret, 0});
    session->standIn->Start();
    session->username = "coach-" + RandomText(6);
    session->password = RandomText(20);
    session->standIn->AddAccount(session->username, session->password);
    profile->endPoint = session->standIn->BaseUrl();
    // The stand-in answers the geolocation service's "/country" too.
    if (session->countryCode) session->countryCode->_serviceAddress = profile->endPoint;
    Print("stand-in game server listening on " + profile->endPoint);
  } else if (const char* user = std::getenv("VNT_USERNAME")) {
    session->username = user;
    if (const char* password = std::getenv("VNT_PASSWORD")) session->password = password;
  }
  Print("environment " + profile->environmentName + " at " + profile->endPoint);

  // The content-delivery entries of the listed assets, read from their data files (the ones read
  // above handed out as they are: the profile now points at the stand-in).
  std::shared_ptr<BaseConfigAsset> loaded[std::size(kConfigAssets)] = {environments, session->countryCode};
  for (size_t i = 0; i < std::size(kConfigAssets); ++i) {
    const std::string key = kConfigAssets[i];
    auto asset = loaded[i];
    if (!asset) asset = ConfigAssetRegistry::Load(key);
    if (!asset) continue;  // no data file: not listed
    Engine::AssetRegistry::Register<BaseConfigAsset>(key, [asset] { return asset; });
  }
}

Engine::Task<void> SignIn(Session* session) {
  auto api = DependencyContainer::Instance().Resolve<IApiClient>();
  auto registered = co_await api->RegisterAsync();
  if (!registered) throw Engine::InvalidOperationException("The device registration was refused.");
  Print("registered a device account");
  if (!session->username.empty()) {
    auto token = co_await api->AuthenticateAsync(session->username, session->password);
    if (!token) throw Engine::InvalidOperationException("The sign-in was refused.");
    Print("signed in as " + session->username);
  }
  if (!api->IsAuthenticated()) throw Engine::InvalidOperationException("Not signed in.");
  Print("tokens stored in the protected storage");
  if (session->countryCode) {
    auto country = co_await DependencyContainer::Instance().Resolve<Orvex::Authentication::ICountryCodeGetAction>()->ProcessAsync();
    Print("country: " + country);
  }
  if (DependencyContainer::Instance().IsRegistered(Engine::TypeOf<IRemoteConfigCollection>())) {
    auto remoteConfig = DependencyContainer::Instance().Resolve<IRemoteConfigCollection>();
    const auto shop = remoteConfig->GetValue<std::shared_ptr<Dictionary>>("Shop");
    Print("remote configuration: \"Shop\" has " + std::to_string(shop ? shop->Count() : 0) + " sections");
  }
  auto clock = DependencyContainer::Instance().Resolve<IServerDateTime>();
  const auto device = DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  Print("server clock offset: " + std::to_string(clock->GetCurrentTimestamp() - device) + " s");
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
    window->onStartupFailed.Add([session](const char*, std::exception_ptr error, bool) {
      session->failure = error;
      session->splashFailed = true;
    });
  });
  Engine::SceneManager::RegisterScene("Session", [](Engine::Scene& scene) {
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
    using Clock = std::chrono::steady_clock;
    auto sceneSince = Clock::now();
    Engine::SceneManager::activeSceneChanged().Add([&sceneSince](const Engine::Scene&, const Engine::Scene& to) {
      const auto now = Clock::now();
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - sceneSince).count();
      Print("scene \"" + to.Name() + "\" active, " + std::to_string(ms) + " ms after the previous one");
      sceneSince = now;
    });
    Engine::SceneManager::LoadScene("Splash");

    const auto frame = std::chrono::microseconds(1000000 / Engine::Application::targetFrameRate());
    auto last = Clock::now();
    std::optional<Clock::time_point> backgroundUntil;
    bool backgroundDone = !options.backgroundSeconds;
    for (;;) {
      const auto now = Clock::now();
      runtime.Step(std::chrono::duration<double>(now - last).count());
      last = now;
      if (!session.signInStarted && Engine::SceneManager::GetActiveScene().Name() == "Session") {
        session.signInStarted = true;
        session.signIn = SignIn(&session);
      }
      const bool signedIn = session.signInStarted && session.signIn.IsCompleted();
      if (signedIn && !session.signIn.IsCompletedSuccessfully()) session.failure = session.signIn.Exception();
      if (signedIn && !backgroundDone && !session.failure) {
        if (!backgroundUntil) {
          Print("to the background for " + std::to_string(*options.backgroundSeconds) + " s");
          Engine::Application::NotifyPause(true);
          backgroundUntil = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*options.backgroundSeconds));
        } else if (now >= *backgroundUntil) {
          Engine::Application::NotifyPause(false);
          Print("back from the background");
          backgroundDone = true;
        }
      }
      const bool done = (signedIn && backgroundDone) || session.failure;
      if (done && (!options.keepRunning || session.failure)) Engine::Application::Quit();
      if (g_interrupted) Engine::Application::Quit();
      if (Engine::Application::IsQuitRequested()) break;
      std::this_thread::sleep_until(now + frame);
    }
    if (session.failure) {
      Engine::Console::LogError("Start-up failed: " + ErrorText(session.failure));
      exitCode = 1;
    } else if (!session.signInStarted) {
      Engine::Console::LogError("Start-up failed: interrupted before the session");
      exitCode = 1;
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
