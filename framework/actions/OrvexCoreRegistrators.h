#pragma once
// The framework core as a module of the start-up: its shared services, and the listener that keeps
// the server clock in step with every server time the game-server client receives.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Actions {

// Registers, in this order: IPlayerPrefWrapper (per resolve), IMessageBus (the default bus),
// ICache (one in-memory cache), IScriptableEventListenerRegistry, IServerDateTime (the clock).
class OrvexCoreDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// On every ServerTimestampUpdateMessage the clock's offset becomes the server's Unix seconds minus
// the device's.
class OrvexCoreScriptableActionHandlerRegistrator final : public IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Actions
