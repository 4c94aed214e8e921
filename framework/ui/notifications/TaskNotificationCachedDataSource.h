#pragma once
// The task-notification store actually used (see ITaskNotificationDataSource.h): one list in the
// shared cache under "TaskNotification", 365 days from the latest add.
#include <chrono>
#include <memory>

#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/ui/notifications/ITaskNotificationDataSource.h"

namespace Orvex::UI {

class TaskNotificationCachedDataSource : public Core::BaseCachedDataSource<ITaskNotificationDataSource>,
                                         public ITaskNotificationDataSource {
 public:
  static constexpr const char* kCacheKey = "TaskNotification";
  static constexpr std::chrono::hours kLifetime{365 * 24};

  TaskNotificationCachedDataSource(std::shared_ptr<ITaskNotificationDataSource> innerComponent,
                                   std::shared_ptr<Core::ICache> cache);

  TaskNotificationList GetAll() override;
  void Add(TaskNotification taskNotification) override;
  std::optional<TaskNotification> Delete(const std::string& key, std::int32_t objectId) override;

 private:
  TaskNotificationList Stored() const;
  std::shared_ptr<Core::ICache> _store;
};

}  // namespace Orvex::UI
