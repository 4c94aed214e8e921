#pragma once
// The store of task notifications. The client's store is TaskNotificationCachedDataSource: one list
// in the shared cache under "TaskNotification", kept 365 days from the latest add, nothing on disk.
//
//   GetAll()               the stored list itself (later changes show in it); without one, a new
//                          empty list that is not stored
//   Add(task)              an equal stored entry is replaced in place, else the task is appended;
//                          the list is stored again with a fresh lifetime
//   Delete(key, objectId)  removes and returns the first entry with that identifier and object id
//                          (the list keeps its lifetime); nothing when there is none
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/notifications/TaskNotification.h"

namespace Orvex::UI {

using TaskNotificationList = std::shared_ptr<std::vector<TaskNotification>>;

class ITaskNotificationDataSource {
 public:
  virtual ~ITaskNotificationDataSource() = default;
  virtual TaskNotificationList GetAll() = 0;
  virtual void Add(TaskNotification taskNotification) = 0;
  virtual std::optional<TaskNotification> Delete(const std::string& key, std::int32_t objectId) = 0;
};

}  // namespace Orvex::UI
