// vnt: the headless client. Starts the engine and runs the start-up as far as it is built: the
// container, the bus and the log, the environment profiles, the game-server client; against the
// loopback stand-in server (started here unless the active profile names an endpoint) it registers
// a device account, signs in with the password grant and stores the tokens. The consent SDK is a
// fake that answers at once (given); the player's country is looked up at the stand-in when it runs
// (the geolocation setting points there). Then it runs the frame
// loop until it is done (or, with --keep-running, until interrupted). A failure is one error line
// and a non-zero exit.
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

#include "engine/async/Task.h"
#include "engine/base/Console.h"
#include "engine/platform/FakeConsentSdk.h"
#include "engine/core/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/actions/StartupSequence.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/config/EnvironmentProfiles.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/OrvexCoreApiDependencyRegistrator.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationScriptableActionHandlerRegistrator.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "framework/services/consent/IConsentManager.h"
#include "framework/services/consent/bootstrap/OrvexConsentDependencyRegistrator.h"
#include "tools/standin/StandInServer.h"

#ifndef VNT_CONTENT_DIR
#define VNT_CONTENT_DIR "data/config"
#endif

namespace {

using namespace Orvex::Core;

std::atomic<bool> g_interrupted{false};
void OnSignal(int) { g_interrupted = true; }

struct Options {
  bool keepRunning = false;
  std::string persistentPath;
  std::string contentPath = VNT_CONTENT_DIR;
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
    } else {
      std::fprintf(stderr, "usage: vnt [--keep-running] [--persistent-path DIR] [--content-path DIR]\n");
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
};

Engine::Task<void> SignIn(Session* session) {
  auto api = DependencyContainer::Instance().Resolve<IApiClient>();
  auto registered = co_await api->RegisterAsync();
  if (!registered) throw Engine::InvalidOperationException("The device registration was refused.");
  Log::Debug(LogChannel::Networking, "Registered a device account");
  if (!session->username.empty()) {
    auto token = co_await api->AuthenticateAsync(session->username, session->password);
    if (!token) throw Engine::InvalidOperationException("The sign-in was refused.");
    Log::Debug(LogChannel::Networking, "Signed in as " + session->username);
  }
  if (!api->IsAuthenticated()) throw Engine::InvalidOperationException("Not signed in.");
  Log::Debug(LogChannel::Networking, "Tokens stored in the protected storage");
}

// Before any registration: point the active environment at the stand-in server when it names no
// endpoint, with credentials made for this run.
class StandInInitializer final : public IOrvexInitializer {
 public:
  explicit StandInInitializer(Session* session) : session_(session) {}
  Engine::Task<void> InitializeAsync() override {
    auto profile = DependencyContainer::Instance().Resolve<IEnvironmentProfileDefinitionCollection>()->GetActive();
    if (!profile) throw Engine::InvalidOperationException("No environment profile is active.");
    if (profile->endPoint.empty()) {
      if (profile->clientSecret.empty()) profile->clientSecret = RandomText(32);
      session_->standIn = std::make_unique<VNT::Tools::StandInServer>(
          VNT::Tools::StandInOptions{profile->clientId, profile->clientSecret, 0});
      session_->standIn->Start();
      session_->username = "coach-" + RandomText(6);
      session_->password = RandomText(20);
      session_->standIn->AddAccount(session_->username, session_->password);
      profile->endPoint = session_->standIn->BaseUrl();
      // The stand-in answers the geolocation service's "/country" too.
      if (session_->countryCode) session_->countryCode->_serviceAddress = profile->endPoint;
      Log::Debug(LogChannel::Networking, "Stand-in game server listening on " + profile->endPoint);
    } else if (const char* user = std::getenv("VNT_USERNAME")) {
      session_->username = user;
      if (const char* password = std::getenv("VNT_PASSWORD")) session_->password = password;
    }
    Log::Debug(LogChannel::Networking, "Environment " + profile->environmentName + " at " + profile->endPoint);
    return Engine::CompletedTask();
  }

 private:
  Session* session_;
};

Engine::Task<void> StartUp(Session* session) {
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<Orvex::Authentication::CountryCodeSettings>();
  auto environments = ConfigAssetRegistry::Load("Environments");
  if (!environments) throw Engine::InvalidOperationException("No environment profiles in " + Engine::ConfigAssetFiles::ContentPath());
  session->countryCode =
      std::dynamic_pointer_cast<Orvex::Authentication::CountryCodeSettings>(ConfigAssetRegistry::Load("CountryCodeSettings"));

  Orvex::Actions::StartupLists lists;
  lists.assets = {environments};
  if (session->countryCode) lists.assets.push_back(session->countryCode);
  lists.initializers = {std::make_shared<StandInInitializer>(session)};
  lists.registrators = {std::make_shared<Orvex::Actions::OrvexCoreDependencyRegistrator>(),
                        std::make_shared<OrvexCoreApiDependencyRegistrator>(),
                        std::make_shared<Orvex::Consent::OrvexConsentDependencyRegistrator>(),
                        std::make_shared<Orvex::Authentication::OrvexAuthenticationDependencyRegistrator>()};
  lists.handlerRegistrators = {std::make_shared<Orvex::Actions::OrvexCoreScriptableActionHandlerRegistrator>(),
                               std::make_shared<Orvex::Authentication::OrvexAuthenticationScriptableActionHandlerRegistrator>()};
  co_await Orvex::Actions::RunStartupAsync(lists, &DependencyContainer::Instance());
  bool consent = co_await DependencyContainer::Instance().Resolve<Orvex::Consent::IConsentManager>()->GetConsentAsync();
  Log::Debug(LogChannel::Platform, consent ? "Consent given" : "Consent not given");
  co_await SignIn(session);
  if (session->countryCode) {
    auto country = co_await DependencyContainer::Instance().Resolve<Orvex::Authentication::ICountryCodeGetAction>()->ProcessAsync();
    Log::Debug(LogChannel::Networking, "Country: " + country);
  }
  auto clock = DependencyContainer::Instance().Resolve<IServerDateTime>();
  const auto device = DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  Log::Debug(LogChannel::General, "Server clock offset: " + std::to_string(clock->GetCurrentTimestamp() - device) + " s");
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
    Log::Debug(LogChannel::General, "VNT client started");

    // No phone here: the consent SDK is a fake that answers every request at once, consent given.
    auto consentSdk = std::make_shared<Engine::FakeConsentSdk>();
    consentSdk->answerAtOnce = true;
    consentSdk->consentGiven = true;
    Engine::ConsentSdk().Install(consentSdk);

    Session session;
    auto startUp = StartUp(&session);

    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1000000 / Engine::Application::targetFrameRate());
    auto last = Clock::now();
    for (;;) {
      const auto now = Clock::now();
      runtime.Step(std::chrono::duration<double>(now - last).count());
      last = now;
      if (startUp.IsCompleted() && !options.keepRunning) Engine::Application::Quit();
      if (g_interrupted) Engine::Application::Quit();
      if (Engine::Application::IsQuitRequested()) break;
      std::this_thread::sleep_until(now + frame);
    }
    if (startUp.IsFaulted() || startUp.IsCanceled()) {
      Log::Error(LogChannel::General, "Start-up failed: " + ErrorText(startUp.Exception()));
      exitCode = 1;
    }
    Log::Debug(LogChannel::General, "VNT client stopped");
    DependencyContainer::Instance().ClearAll();
  } catch (...) {
    Log::Error(LogChannel::General, "Start-up failed: " + ErrorText(std::current_exception()));
    DependencyContainer::Instance().ClearAll();
    return 1;
  }
  return exitCode;
}
