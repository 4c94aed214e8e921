#pragma once
// The server side of the task notifications: the server keeps none, so every operation fails with
// NotImplementedException. The cached store never calls it.
#include "framework/ui/notifications/ITaskNotificationDataSource.h"

namespace Orvex::UI {

class TaskNotificationDataSource : public ITaskNotificationDataSource {
 public:
  TaskNotificationList GetAll() override;
  void Add(TaskNotification taskNotification) override;
  std::optional<TaskNotification> Delete(const std::string& key, std::int32_t objectId) override;
};

}  // namespace Orvex::UI
