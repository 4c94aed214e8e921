#pragma once
// The receiving end of the overlay messages (toasts, alerts, mission toasts): a listener that takes
// every published TMessage and either handles it now or holds it until the main menu runs.
//
//   OnMessage(m)   awaits AwaitForHandling(), then: outside the main menu a message whose priority
//                  is not High is appended to _pendingMessages; otherwise HandleMessage(m) at once.
//                  The main-menu flag is read after the wait, so a subclass that delays handling
//                  decides on the state at the end of its wait. A High message is never held.
//   OnApplicationMainMenuStarted / OnApplicationMainMenuResumed
//                  the base operation first (flag set, children told), then DequeueAll: the held
//                  messages are handled in arrival order.
//   pause, restart only clear the flag (the base's work); held messages stay held.
//
// Subclasses implement HandleMessage; one may override AwaitForHandling (the base's is complete).
// The listener holds itself weakly across the wait: one destroyed meanwhile handles nothing.
// Main thread only.
#include <deque>
#include <memory>

#include "startup/BaseApplicationStateListener.h"
#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/ui/contracts/OverlayPriority.h"

namespace VNT::Startup {

template <Orvex::Presentation::DisplayOverlayMessage TMessage>
class OverlayComponentApplicationStateListener : public BaseApplicationStateListener,
                                                 public Orvex::Core::ISubscriber<TMessage> {
 public:
  void OnApplicationMainMenuResumed() override {
    BaseApplicationStateListener::OnApplicationMainMenuResumed();
    DequeueAll();
  }
  void OnApplicationMainMenuStarted() override {
    BaseApplicationStateListener::OnApplicationMainMenuStarted();
    DequeueAll();
  }

  // Handles every held message, oldest first.
  virtual void DequeueAll() {
    while (!_pendingMessages.empty()) {
      TMessage message = std::move(_pendingMessages.front());
      _pendingMessages.pop_front();
      HandleMessage(message);
    }
  }

  void OnMessage(const TMessage& message) override { Receive(message).Forget(); }

  const std::deque<TMessage>& pendingMessages() const noexcept { return _pendingMessages; }

 protected:
  virtual void HandleMessage(const TMessage& message) = 0;
  virtual Engine::Task<void> AwaitForHandling() { return Engine::CompletedTask(); }

  std::deque<TMessage> _pendingMessages;

 private:
  Engine::Task<void> Receive(TMessage message) {
    std::weak_ptr<OverlayComponentApplicationStateListener> weak =
        this->template SharedAs<OverlayComponentApplicationStateListener>();
    Engine::Task<void> wait = AwaitForHandling();
    co_await wait;
    auto self = weak.lock();
    if (!self || self->IsDestroyed()) co_return;
    if (!self->_isInMainMenu && message.priority != Orvex::Presentation::OverlayPriority::High)
      self->_pendingMessages.push_back(std::move(message));
    else
      self->HandleMessage(message);
  }
};

}  // namespace VNT::Startup
