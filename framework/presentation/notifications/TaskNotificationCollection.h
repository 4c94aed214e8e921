#pragma once
// Every badge task type of a scene, in designer order (the main window holds one).
//
//   ScheduleAllAsync()   one type after another, in list order (null entries skipped): the type's
//                        injection runs (base and subclass; the bus ignores a second subscription of
//                        the same asset), then its ScheduleAsync is awaited. The first failure, in an
//                        injection or a schedule, ends the pass: "Failed scheduling, skipping" is
//                        written as a warning, then the failure itself, the later types are left for
//                        this pass, and the task completes normally
//   GetByType(id)        the first type whose identifier has the same value, or none
// Main thread.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"

namespace Orvex::UI {

class TaskNotificationCollection : public Core::CollectionConfigAssetBase<TaskNotificationDefinition> {
 public:
  TaskNotificationCollection() = default;
  // A copy's `definitions` would name the original's list.
  TaskNotificationCollection(const TaskNotificationCollection&) = delete;

  // The asset's list itself.
  std::vector<std::shared_ptr<TaskNotificationDefinition>>& definitions = _items;

  Engine::Task<void> ScheduleAllAsync();
  std::shared_ptr<TaskNotificationDefinition> GetByType(const UITaskNotificationIdentifier& identifier) const;
};

}  // namespace Orvex::UI
