#pragma once
// Every badge task type of a scene, scheduled together when the main window loads.
//
//   ScheduleAllAsync()   starts each listed definition's ScheduleAsync (null entries skipped), then
//                        awaits them in list order; a definition that fails (at once or later) is
//                        logged with its name and skipped, so the task itself always succeeds.
// Main thread.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"

namespace Orvex::UI {

class TaskNotificationCollection {
 public:
  std::vector<std::shared_ptr<TaskNotificationDefinition>> definitions;

  Engine::Task<void> ScheduleAllAsync();
};

}  // namespace Orvex::UI
