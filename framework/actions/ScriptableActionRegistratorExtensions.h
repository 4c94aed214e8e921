#pragma once
// What a module's handler registrator calls inside RegisterHandlers to wire its part of the action
// pipeline. Every operation works on DependencyContainer::Instance(); the registrator argument only
// says who asks.
//
//   void RegisterHandlers(DependencyContainer&) override {
//     AddHandlers<IUserGetAction, UserGetAction, std::shared_ptr<User>>(this).AddCacheUpdateHandler(…);
//     CreateActionGroup<IUserPreloadGroup, UserPreloadGroup>(this, {userGet, franchiseGet});
//     CreateScriptableEventListener<RemoteConfigChangedMessage>(this, [](const auto&) { … });
//     CreateScriptableTimestampTickListener<ShopTimer>(this);
//   }
#include <functional>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/time/ServerDateTime.h"

namespace Orvex::Actions {

template <class TInterface, class TImplementation, class TInput, class TOutput>
ScriptableActionInputOutputBuilder<TInterface, TImplementation, TInput, TOutput> AddHandlers(
    IOrvexScriptableActionHandlerRegistrator*) {
  return ScriptableActionInputOutputBuilder<TInterface, TImplementation, TInput, TOutput>(Core::DependencyContainer::Instance());
}

template <class TInterface, class TImplementation, class TOutput>
ScriptableActionOutputBuilder<TInterface, TImplementation, TOutput> AddHandlers(IOrvexScriptableActionHandlerRegistrator*) {
  return ScriptableActionOutputBuilder<TInterface, TImplementation, TOutput>(Core::DependencyContainer::Instance());
}

// `isVoid` only tells this form from the output-only one; its value plays no part.
template <class TInterface, class TImplementation, class TInput>
ScriptableActionInputVoidBuilder<TInterface, TImplementation, TInput> AddHandlers(IOrvexScriptableActionHandlerRegistrator*,
                                                                                bool isVoid) {
  return ScriptableActionInputVoidBuilder<TInterface, TImplementation, TInput>(Core::DependencyContainer::Instance());
}

template <class TInterface, class TImplementation>
ScriptableActionVoidBuilder<TInterface, TImplementation> AddHandlers(IOrvexScriptableActionHandlerRegistrator*) {
  return ScriptableActionVoidBuilder<TInterface, TImplementation>(Core::DependencyContainer::Instance());
}

template <class TInterface, class TImplementation>
  requires std::is_base_of_v<ScriptableActionGroupVoid, TImplementation>
ScriptableActionGroupVoidBuilder<TInterface, TImplementation> CreateActionGroup(
    IOrvexScriptableActionHandlerRegistrator*, const std::vector<typename TImplementation::InnerAction>& innerActions) {
  return ScriptableActionGroupVoidBuilder<TInterface, TImplementation>(Core::DependencyContainer::Instance(), innerActions);
}

template <class TInterface, class TImplementation, class TInput>
ScriptableActionGroupInputVoidBuilder<TInterface, TImplementation, TInput> CreateActionGroup(
    IOrvexScriptableActionHandlerRegistrator*, const std::vector<typename TImplementation::InnerAction>& innerActions) {
  return ScriptableActionGroupInputVoidBuilder<TInterface, TImplementation, TInput>(Core::DependencyContainer::Instance(),
                                                                                   innerActions);
}

// A callback that receives every TMessage published on the default bus for the whole run; the
// registry in the container owns the listener.
template <class TMessage>
void CreateScriptableEventListener(IOrvexScriptableActionHandlerRegistrator*,
                                   std::function<void(const TMessage&)> onMessage) {
  auto registry = std::dynamic_pointer_cast<ScriptableEventListenerRegistry>(
      Core::DependencyContainer::Instance().Resolve<IScriptableEventListenerRegistry>());
  if (!registry) throw Engine::InvalidCastException("IScriptableEventListenerRegistry is not a ScriptableEventListenerRegistry.");
  registry->listeners.push_back(ScriptableEventListener<TMessage>::Create(Core::MessageBus::Default(), std::move(onMessage)));
}

// Puts the container's TListener on the per-second ticker, in mode Always.
template <class TListener>
void CreateScriptableTimestampTickListener(IOrvexScriptableActionHandlerRegistrator*) {
  auto& container = Core::DependencyContainer::Instance();
  auto ticker = container.Resolve<Core::ITimestampTicker>();
  auto listener = container.Resolve<TListener>();
  ticker->AddListener(Core::TimestampTickerUpdateMode::Always, listener);
}

}  // namespace Orvex::Actions
