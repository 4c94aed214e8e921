/*
 * Runs a scene's badge types through injection and scheduling one at a time, and finds a type by
 * its identifier's text. Both operations walk the inherited list and pass over null entries.
 */
#include "framework/presentation/notifications/TaskNotificationCollection.h"

#include <exception>

#include "framework/core/foundation/Log.h"

namespace Orvex::UI {

Engine::Task<void> TaskNotificationCollection::ScheduleAllAsync() {
  // A copy held for the pass: the list may change while a type waits.
  const std::vector<std::shared_ptr<TaskNotificationDefinition>> types = _items;
  for (const auto& definition : types) {
    if (!definition) continue;
    std::exception_ptr failure;
    try {
      // Init has to come first, because injection supplies the handler, store and bus that a
      // type's scheduling works with.
      definition->Init();
      co_await definition->ScheduleAsync();
    } catch (...) {
      // Kept outside the handler's scope so that the failure can still be logged below.
      failure = std::current_exception();
    }
    if (failure) {
      Core::Log::Warning(Core::LogChannel::MobileNotifications, "Failed scheduling, skipping");
      Core::Log::Exception(failure);
      co_return;
    }
  }
}

std::shared_ptr<TaskNotificationDefinition> TaskNotificationCollection::GetByType(
    const UITaskNotificationIdentifier& identifier) const {
  for (const auto& definition : _items)
    if (definition && definition->identifier && definition->identifier->value == identifier.value) return definition;
  return nullptr;
}

}  // namespace Orvex::UI
