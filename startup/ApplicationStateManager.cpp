/*
 * Drives the application's lifecycle: engine callbacks and bus messages come in, and go out as
 * ordered passes over the listener list. Awake sets up the bus subscription between its two
 * passes, so the message handlers take effect only from then on. A pause stores the time that the
 * next resume measures against. Both that resume and a restart request end in Restart, which hands
 * the scene change to a coroutine and returns before the load is done.
 */
#include "startup/ApplicationStateManager.h"

#include <cctype>

#include "engine/base/TypeName.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneContent.h"
#include "engine/core/Waits.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The parameters are taken by value so that they live in the coroutine's frame; references to the
// caller's arguments could dangle after the first suspension.
Engine::Routine LoadSceneInternal(std::string sceneName, Engine::LoadSceneMode mode, bool activate,
                                  std::function<void(float)> onProgress,
                                  std::function<void(const Engine::Scene&)> onComplete) {
  auto operation =
      Engine::ContentDelivery::LoadSceneAsync(sceneName, mode, activate, ApplicationStateManager::kSceneLoadPriority)
          .operation;
  // Without activation the load runs to its ready point (0.9) and waits there for activation.
  auto finished = [&] { return operation->IsDone() || (!activate && operation->Progress() >= 0.9f); };
  // The state is tested again after the wait, so the finishing value is never reported. Without
  // activation, readings of 0.4, 0.7 and 0.9 give callbacks for 0.4 and 0.7 only. A load already
  // finished here reports nothing.
  while (!finished()) {
    co_await Engine::WaitForEndOfFrame();
    if (onProgress && !finished()) onProgress(operation->Progress());
  }
  // When no scene is found under this name, the completion callback is skipped without an error,
  // so it is not a guaranteed end signal.
  if (onComplete)
    if (auto* scene = Engine::SceneManager::GetSceneByName(sceneName)) onComplete(*scene);
}

}  // namespace

ApplicationStateManager::ListenerFailedEvent& ApplicationStateManager::ListenerFailed() {
  static ListenerFailedEvent event;
  return event;
}

std::string ApplicationStateManager::ListenerName(const BaseApplicationStateListener& listener) {
  return Engine::TypeOfDynamic(listener)->ShortName();
}

void ApplicationStateManager::Awake() {
  Orvex::Core::PersistentSceneSingleton<ApplicationStateManager>::Awake();
  if (_isDestroyed) return;
  ForEachListener("OnApplicationWillStart", [](BaseApplicationStateListener& l) { l.OnApplicationWillStart(); });
  if (_onApplicationInitialized.Count() > 0) _onApplicationInitialized.Raise();
  // Subscribing comes after the first pass, so messages published during will start don't reach
  // this object, while those published during did start can.
  _messageBus = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>();
  _messageBus->Subscribe(SharedAs<ApplicationStateManager>());
  ForEachListener("OnApplicationDidStart", [](BaseApplicationStateListener& l) { l.OnApplicationDidStart(); });
}

void ApplicationStateManager::OnApplicationPause(bool paused) {
  if (_isDestroyed) return;
  if (paused) {
    _focusLostDateTime = Engine::DeviceClock::Now();
    ForEachListener("OnApplicationWillBackground", [](BaseApplicationStateListener& l) { l.OnApplicationWillBackground(); });
    if (_messageBus) _messageBus->Publish(ApplicationBackgroundMessage{});
    return;
  }
  // Decided once, before Restart and the listeners run, so that nothing they change can alter the
  // flag the listeners receive. On a restart they get OnApplicationRestart first, then
  // OnApplicationDidForeground(true).
  const bool shouldRestart = ShouldRestartOnForegrounding();
  if (shouldRestart) Restart();
  ForEachListener("OnApplicationDidForeground", [shouldRestart](BaseApplicationStateListener& l) { l.OnApplicationDidForeground(shouldRestart); });
  if (_messageBus) _messageBus->Publish(ApplicationForegroundMessage{});
}

bool ApplicationStateManager::ShouldRestartOnForegrounding() const {
  if (!_isApplicationRestartEnabled) return false;
  if (Engine::PlayerPrefs::GetInt("com.quorvane.gdprconsent", 0) == 0) return false;
  // Microseconds become fractional seconds: with a limit of 60, a gap of 59,999,999 gives
  // 59.999999 and no restart, while 60,000,000 gives 60.0 and passes. A negative gap counts as too
  // short.
  const double away =
      static_cast<double>(Engine::DeviceClock::Now().UnixMicroseconds() - _focusLostDateTime.UnixMicroseconds()) / 1e6;
  if (away < _secondsBeforeForceReload) return false;
  const std::string scene = Lower(Engine::SceneManager::GetActiveScene().Name());
  return scene != "splash" && scene != "session" && scene != "deleted";
}

// The listeners run before the load is started, so one that throws leaves the current scene in
// place.
void ApplicationStateManager::Restart() {
  ForEachListener("OnApplicationRestart", [](BaseApplicationStateListener& l) { l.OnApplicationRestart(); });
  LoadSceneAsync(kSessionScene, Engine::LoadSceneMode::Single, true, nullptr, nullptr);
}

void ApplicationStateManager::LoadSceneAsync(const std::string& sceneName, Engine::LoadSceneMode loadSceneMode,
                                             bool allowAutoSceneActivation, std::function<void(float)> onProgress,
                                             std::function<void(const Engine::Scene&)> onComplete) {
  StartCoroutine(LoadSceneInternal(sceneName, loadSceneMode, allowAutoSceneActivation, std::move(onProgress),
                                   std::move(onComplete)));
}

void ApplicationStateManager::OnMessage(const ApplicationWillLoadDataMessage&) {
  ForEachListener("OnApplicationWillLoadData", [](BaseApplicationStateListener& l) { l.OnApplicationWillLoadData(); });
}
void ApplicationStateManager::OnMessage(const ApplicationDidLoadDataMessage&) {
  ForEachListener("OnApplicationDidLoadData", [](BaseApplicationStateListener& l) { l.OnApplicationDidLoadData(); });
}
void ApplicationStateManager::OnMessage(const ApplicationMainMenuLoadedMessage&) {
  ForEachListener("OnApplicationMainMenuLoaded", [](BaseApplicationStateListener& l) { l.OnApplicationMainMenuLoaded(); });
}
void ApplicationStateManager::OnMessage(const ApplicationMainMenuStartedMessage&) {
  ForEachListener("OnApplicationMainMenuStarted", [](BaseApplicationStateListener& l) { l.OnApplicationMainMenuStarted(); });
}
void ApplicationStateManager::OnMessage(const ApplicationMainMenuPausedMessage&) {
  ForEachListener("OnApplicationMainMenuPaused", [](BaseApplicationStateListener& l) { l.OnApplicationMainMenuPaused(); });
}
void ApplicationStateManager::OnMessage(const ApplicationMainMenuResumedMessage&) {
  ForEachListener("OnApplicationMainMenuResumed", [](BaseApplicationStateListener& l) { l.OnApplicationMainMenuResumed(); });
}
// Goes straight to Restart, so neither the disabled timeout, the consent preference, the time away
// nor the active scene holds a requested restart back.
void ApplicationStateManager::OnMessage(const ApplicationRestartRequestMessage&) { Restart(); }
// A plain flag, not a count: one enable message undoes any number of disables.
void ApplicationStateManager::OnMessage(const ApplicationTimeoutDisabledMessage&) { _isApplicationRestartEnabled = false; }
void ApplicationStateManager::OnMessage(const ApplicationTimeoutEnabledMessage&) { _isApplicationRestartEnabled = true; }

}  // namespace VNT::Startup
