#pragma once
// Long-lived callbacks on bus messages. A listener subscribes itself when it is made and forwards
// every message of its type to its callback; the registry owns every listener, since the bus holds
// subscribers only weakly. Nothing unsubscribes or removes a listener.
#include <functional>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Actions {

template <class TMessage>
class ScriptableEventListener final : public IScriptableEventListener, public Core::ISubscriber<TMessage> {
 public:
  // Made through Create, which subscribes the listener once a shared_ptr holds it.
  static std::shared_ptr<ScriptableEventListener> Create(const std::shared_ptr<Core::IMessageBus>& messageBus,
                                                         std::function<void(const TMessage&)> onMessage) {
    auto listener = std::shared_ptr<ScriptableEventListener>(new ScriptableEventListener(std::move(onMessage)));
    messageBus->Subscribe(listener);
    return listener;
  }

  void OnMessage(const TMessage& message) override { onMessage(message); }

 private:
  explicit ScriptableEventListener(std::function<void(const TMessage&)> callback) : onMessage(std::move(callback)) {}
  std::function<void(const TMessage&)> onMessage;
};

class ScriptableEventListenerRegistry final : public IScriptableEventListenerRegistry {
 public:
  std::vector<std::shared_ptr<IScriptableEventListener>> listeners;
};

}  // namespace Orvex::Actions
