/*
 * Puts the core services into the dependency container and subscribes the listener that corrects
 * the server clock. The two steps meet in the container: the listener looks up the IServerDateTime
 * registered by the first class.
 */
#include "framework/actions/OrvexCoreRegistrators.h"

#include "engine/time/DeviceClock.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"

namespace Orvex::Actions {

void OrvexCoreDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>(Core::DependencyScope::PerResolve);
  registrator.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
  registrator.RegisterSingleton<Core::ICache>(std::make_shared<Core::InMemoryCache>());
  registrator.RegisterSingleton<IScriptableEventListenerRegistry>(std::make_shared<ScriptableEventListenerRegistry>());
  registrator.RegisterSingleton<Core::IServerDateTime>(Core::Singleton<Core::ServerDateTime>::Instance());
}

void OrvexCoreScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer& registrator) {
  // The listener keeps this pointer and uses it on every message, so the container must outlive
  // the listener.
  Core::DependencyContainer* container = &registrator;
  CreateScriptableEventListener<Core::ServerTimestampUpdateMessage>(
      this, [container](const Core::ServerTimestampUpdateMessage& message) {
        // Both sides are in seconds: with a server time of 1000 and a device time of 970 the
        // offset becomes 30. The device clock is read when the message is handled, so any delay
        // before that goes into the offset.
        const std::int64_t deviceSeconds = Core::DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
        container->Resolve<Core::IServerDateTime>()->UpdateServerTimeOffset(message.serverTimestamp - deviceSeconds);
      });
}

}  // namespace Orvex::Actions
