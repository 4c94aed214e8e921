#pragma once
// Turns the engine's pause callbacks and the application messages into calls on the listener
// list, and decides when coming back from the background restarts the session.
//
// One per process: it lives in the "Session" scene and survives later loads; the copy a restart's
// reload of "Session" brings wakes, sees the first and removes itself, so will start and did start
// happen once. When it wakes: will start on each listener, `_onApplicationInitialized`, then it
// resolves the bus (a missing bus stops it here: no messages, no did start) and did start.
//
// Coming back restarts when the rule is on (timeout messages), the player accepted the terms
// (preference "com.quorvane.gdprconsent" not 0), at least `_secondsBeforeForceReload` seconds
// passed on the device clock and the active scene is none of "splash", "session", "deleted" (any
// case). A restart: OnApplicationRestart on each listener, then "Session" loaded in single mode
// (priority 100).
// There is no guard: a restart during a restart's load starts a second load. A listener that throws
// ends the pass and the error reaches whoever caused it (engine callback or publisher); just before,
// ListenerFailed() names the listener of the list (a child's failure names its parent) and the
// operation, so a host can end the run by name instead of going on half-composed. Main thread.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "startup/ApplicationMessages.h"
#include "startup/BaseApplicationStateListener.h"
#include "engine/base/Event.h"
#include "engine/core/Scene.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/container/Singleton.h"

namespace VNT::Startup {

class ApplicationStateManager final : public Orvex::Core::PersistentSceneSingleton<ApplicationStateManager>,
                                      public Orvex::Core::ISubscriber<ApplicationWillLoadDataMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationDidLoadDataMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationMainMenuLoadedMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationMainMenuStartedMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationMainMenuPausedMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationMainMenuResumedMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationRestartRequestMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationTimeoutDisabledMessage>,
                                      public Orvex::Core::ISubscriber<ApplicationTimeoutEnabledMessage> {
 public:
  static constexpr const char* kSessionScene = "Session";
  static constexpr int kSceneLoadPriority = 100;

  // Set in the scene before the manager wakes.
  int _secondsBeforeForceReload = 60;
  std::vector<std::shared_ptr<BaseApplicationStateListener>> _listeners;
  Engine::Event<> _onApplicationInitialized;
  // (listener's type name, operation, the error): raised when a listener of the list throws, and
  // when a user listener's did-load-user call does (that call comes from the user's update event).
  // Process-wide, as the listeners are.
  using ListenerFailedEvent = Engine::Event<const std::string&, const char*, std::exception_ptr>;
  static ListenerFailedEvent& ListenerFailed();
  // A listener's name as ListenerFailed() gives it: its type's short name.
  static std::string ListenerName(const BaseApplicationStateListener& listener);

  // Starts the scene-loading routine: progress (0 to 1) at the end of each frame until the load
  // completes, then activation when asked, then the completion callback with the scene.
  void LoadSceneAsync(const std::string& sceneName, Engine::LoadSceneMode loadSceneMode, bool allowAutoSceneActivation,
                      std::function<void(float)> onProgress, std::function<void(const Engine::Scene&)> onComplete);

  bool ShouldRestartOnForegrounding() const;
  bool IsApplicationRestartEnabled() const noexcept { return _isApplicationRestartEnabled; }

  void OnMessage(const ApplicationWillLoadDataMessage&) override;
  void OnMessage(const ApplicationDidLoadDataMessage&) override;
  void OnMessage(const ApplicationMainMenuLoadedMessage&) override;
  void OnMessage(const ApplicationMainMenuStartedMessage&) override;
  void OnMessage(const ApplicationMainMenuPausedMessage&) override;
  void OnMessage(const ApplicationMainMenuResumedMessage&) override;
  void OnMessage(const ApplicationRestartRequestMessage&) override;
  void OnMessage(const ApplicationTimeoutDisabledMessage&) override;
  void OnMessage(const ApplicationTimeoutEnabledMessage&) override;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  template <class F>
  void ForEachListener(const char* operation, F&& call) {
    for (size_t i = 0; i < _listeners.size(); ++i) {
      auto listener = _listeners[i];
      if (!listener) continue;
      try {
        call(*listener);
      } catch (...) {
        // Told first, then the error goes on to whoever caused the pass.
        if (ListenerFailed().Count() > 0) ListenerFailed().Raise(ListenerName(*listener), operation, std::current_exception());
        throw;
      }
    }
  }

  void Restart();

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  Engine::DateTime _focusLostDateTime = Engine::DeviceClock::Now();
  bool _isApplicationRestartEnabled = true;
};

}  // namespace VNT::Startup
