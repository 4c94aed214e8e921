/*
 * Keeps the ads client's run-wide settings in one locked state and drives the SDK's start. The
 * start report stores the mediation name first and then goes through the dispatcher to the
 * listener, so a listener that asks for the name on success already finds it. Calls into the SDK
 * and to the listener are made with the lock released.
 */
#include "framework/services/ads-client/Configurator.h"

#include <mutex>

#include "engine/base/Console.h"
#include "framework/core/foundation/Log.h"
#include "framework/services/ads-client/MainThreadDispatcher.h"
#include "framework/services/ads-client/ZadexSDK.h"

namespace Orvex::AdsClient {

namespace {

// Default listener that swallows the start report, so a start works before SetListener is called.
class StubListener final : public IConfiguratorListener {
 public:
  void OnZadexInitialized(bool, std::optional<std::string>) override {}
};

struct State {
  std::mutex mutex;
  std::string userId;
  std::optional<std::string> mediatorName;
  bool isLoggingEnabled = false;
  std::shared_ptr<IConfiguratorListener> listener = std::make_shared<StubListener>();
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

namespace Configurator {

void SetListener(std::shared_ptr<IConfiguratorListener> listener) {
  std::lock_guard lock(TheState().mutex);
  TheState().listener = std::move(listener);
}

// The returned pointer shares ownership, so the listener stays alive during a call even if it is
// replaced meanwhile.
std::shared_ptr<IConfiguratorListener> Listener() {
  std::lock_guard lock(TheState().mutex);
  return TheState().listener;
}

void SetUserId(std::string userId) {
  {
    std::lock_guard lock(TheState().mutex);
    TheState().userId = userId;
  }
  ZadexSDK::SetUserId(std::move(userId));
}

std::string UserId() {
  std::lock_guard lock(TheState().mutex);
  return TheState().userId;
}

// Takes the state's lock, which is not recursive: constructing a ZadexAdInfo or ImpressionData
// while holding it would deadlock.
std::optional<std::string> MediatorName() {
  std::lock_guard lock(TheState().mutex);
  return TheState().mediatorName;
}

bool IsLoggingEnabled() {
  std::lock_guard lock(TheState().mutex);
  return TheState().isLoggingEnabled;
}

void StartZadex(InitParameters parameters) {
  // The component that drains the queue must exist before the SDK can report from another thread,
  // or the listener call would stay queued.
  MainThreadDispatcher::Setup();
  if (ZadexSDK::IsZadexInitialized()) {
    Engine::Console::Log("Zadex SDK has already been initialized - Mediation: " + MediatorName().value_or(""));
    return;
  }
  {
    std::lock_guard lock(TheState().mutex);
    TheState().isLoggingEnabled = parameters.DebugLogsEnabled;
  }
  ZadexSDK::StartZadex(parameters, [](bool initialised, std::optional<std::string> error) {
    if (initialised) {
      // The SDK is asked for its name before the lock is taken, which keeps foreign code out of
      // the locked section.
      std::string name = ZadexSDK::GetMediationName();
      std::lock_guard lock(TheState().mutex);
      TheState().mediatorName = std::move(name);
    }
    std::optional<std::string> reported = initialised ? std::nullopt : std::move(error);
    // The listener is read when the call runs on the main thread, not when the report arrives.
    MainThreadDispatcher::Invoke(
        [initialised, reported] {
          if (auto listener = Listener()) listener->OnZadexInitialized(initialised, reported);
        },
        true);
  });
}

void ShowMediationDebugger() { ZadexSDK::ShowMediationDebugger(); }

// Resets this state only. The SDK is not stopped, so if it still reports itself initialised, a
// later StartZadex returns early and the mediation name stays none.
void Reset() {
  std::lock_guard lock(TheState().mutex);
  TheState().userId.clear();
  TheState().mediatorName.reset();
  TheState().isLoggingEnabled = false;
  TheState().listener = std::make_shared<StubListener>();
}

}  // namespace Configurator

namespace PelAdsDebug {

void Log(const std::string& message) {
  if (Configurator::IsLoggingEnabled()) Core::Log::Debug(Core::LogChannel::Platform, message);
}

void LogError(const std::string& message) { Core::Log::Error(Core::LogChannel::Platform, message); }

}  // namespace PelAdsDebug

}  // namespace Orvex::AdsClient
