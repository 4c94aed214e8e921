#include "framework/presentation/notifications/TaskNotificationCollection.h"

#include <string>
#include <utility>

#include "framework/core/foundation/Log.h"

namespace Orvex::UI {

namespace {
void LogFailure(const TaskNotificationDefinition& definition, std::exception_ptr failure) {
  std::string text = "unknown failure";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  Core::Log::Error(Core::LogChannel::MobileNotifications,
                   "Badge task '" + definition.Name() + "' could not be scheduled: " + text);
}
}  // namespace

Engine::Task<void> TaskNotificationCollection::ScheduleAllAsync() {
  std::vector<std::pair<std::shared_ptr<TaskNotificationDefinition>, Engine::Task<void>>> running;
  for (const auto& definition : definitions) {
    if (!definition) continue;
    try {
      running.emplace_back(definition, definition->ScheduleAsync());
    } catch (...) {
      LogFailure(*definition, std::current_exception());
    }
  }
  for (auto& [definition, task] : running) {
    try {
      co_await task;
    } catch (...) {
      LogFailure(*definition, std::current_exception());
    }
  }
}

}  // namespace Orvex::UI
