/*
 * Holds both stores: the server one, which throws from each operation, and the cached one, which
 * does the work. The cached store fetches one shared list through Stored and changes it in place,
 * so a list handed out by GetAll is the same vector that Add and Delete modify. Adding or deleting
 * while looping over it invalidates the loop's iterators.
 */
#include <algorithm>

#include "engine/base/Exceptions.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"

namespace Orvex::UI {

TaskNotificationList TaskNotificationDataSource::GetAll() { throw Engine::NotImplementedException(); }
void TaskNotificationDataSource::Add(TaskNotification) { throw Engine::NotImplementedException(); }
std::optional<TaskNotification> TaskNotificationDataSource::Delete(const std::string&, std::int32_t) {
  throw Engine::NotImplementedException();
}

// The cache is copied, not moved, into the base because _store needs it too: reads go through
// _store, writes through the base's AddOrUpdateInCache.
TaskNotificationCachedDataSource::TaskNotificationCachedDataSource(std::shared_ptr<ITaskNotificationDataSource> innerComponent,
                                                                   std::shared_ptr<Core::ICache> cache)
    : Core::BaseCachedDataSource<ITaskNotificationDataSource>(std::move(innerComponent), cache), _store(cache) {}

TaskNotificationList TaskNotificationCachedDataSource::Stored() const { return _store->Get<TaskNotificationList>(kCacheKey); }

TaskNotificationList TaskNotificationCachedDataSource::GetAll() {
  TaskNotificationList list = Stored();
  // The result is never null, so callers such as TaskNotificationGetAllAction can dereference it
  // directly.
  return list ? list : std::make_shared<std::vector<TaskNotification>>();
}

void TaskNotificationCachedDataSource::Add(TaskNotification taskNotification) {
  TaskNotificationList list = Stored();
  if (!list) list = std::make_shared<std::vector<TaskNotification>>();
  auto found = std::find(list->begin(), list->end(), taskNotification);
  if (found != list->end())
    *found = std::move(taskNotification);
  else
    list->push_back(std::move(taskNotification));
  // Needed even when the list was already stored, since this call renews the lifetime; it also
  // stores a list created just above.
  AddOrUpdateInCache(kCacheKey, list, kLifetime);
}

std::optional<TaskNotification> TaskNotificationCachedDataSource::Delete(const std::string& key, std::int32_t objectId) {
  TaskNotificationList list = Stored();
  if (!list) return std::nullopt;
  auto found = std::find_if(list->begin(), list->end(),
                            [&](const TaskNotification& t) { return t.identifier == key && t.objectId == objectId; });
  if (found == list->end()) return std::nullopt;
  // The entry has to be moved out before erase destroys its place in the vector.
  TaskNotification removed = std::move(*found);
  list->erase(found);
  return removed;
}

}  // namespace Orvex::UI
