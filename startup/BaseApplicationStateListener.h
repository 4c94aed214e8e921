#pragma once
// The base of every application-state listener. The state manager calls these operations on its
// listener list; each base operation forwards the same call to `childApplicationStateListeners`
// in order, so listeners form a tree. An override calls the base first, then does its own work.
//
// `_isInMainMenu`: false until main menu started; false during a main-menu pause and from a
// restart until the next main menu started. Going to the background leaves it alone.
//
// When it wakes the listener subscribes itself to MessageBus::Default(), so every ISubscriber<T>
// a subclass implements receives its messages. Main thread.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Startup {

class BaseApplicationStateListener : public Engine::Component {
 public:
  std::vector<std::shared_ptr<BaseApplicationStateListener>> childApplicationStateListeners;

  virtual void OnApplicationWillStart();
  virtual void OnApplicationDidStart();
  virtual void OnApplicationRestart();
  virtual void OnApplicationWillLoadData();
  virtual void OnApplicationDidLoadData();
  virtual void OnApplicationDidForeground(bool willRestart);
  virtual void OnApplicationWillBackground();
  virtual void OnApplicationMainMenuLoaded();
  virtual void OnApplicationMainMenuStarted();
  virtual void OnApplicationMainMenuPaused();
  virtual void OnApplicationMainMenuResumed();

  bool IsInMainMenu() const noexcept { return _isInMainMenu; }

 protected:
  void Awake() override;

  // Whether the player accepted the terms and privacy notice (stored 1; absent counts as 0).
  static bool hasGivenGDPRConsent();
  static const std::shared_ptr<Orvex::Core::IMessageBus>& _messageBus();

  // True while a parent forwards a call to its children (main thread): a user listener reached
  // that way hears of the user through its parent, not by listening itself.
  static bool IsForwardedCall() noexcept { return ForwardingDepth() > 0; }

  template <class F>
  void ForEachChild(F&& call) {
    struct Depth {
      Depth() { ++ForwardingDepth(); }
      ~Depth() { --ForwardingDepth(); }
    } depth;
    // Indexed with the length read again: a child may be added while the pass runs.
    for (size_t i = 0; i < childApplicationStateListeners.size(); ++i) {
      auto child = childApplicationStateListeners[i];
      if (child) call(*child);
    }
  }

  bool _isInMainMenu = false;

 private:
  static int& ForwardingDepth() noexcept;
};

}  // namespace VNT::Startup
