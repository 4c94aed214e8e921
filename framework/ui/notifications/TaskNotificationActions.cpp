/*
 * Implements the two badge store actions as direct calls to the data source, each returning an
 * already completed task.
 */
#include "framework/ui/notifications/TaskNotificationActions.h"

#include <algorithm>

namespace Orvex::UI {

Actions::Task<std::vector<TaskNotification>> TaskNotificationGetAllAction::GenerateOutputAsync(
    std::vector<std::string> identifiers) {
  std::vector<TaskNotification> found;
  const TaskNotificationList stored = _dataSource->GetAll();
  // Walking the stored list, not the identifiers, keeps stored order and stops a repeated
  // identifier from returning a task twice. Matches are copied, so later store changes don't reach
  // the result.
  for (const auto& task : *stored)
    if (std::find(identifiers.begin(), identifiers.end(), task.identifier) != identifiers.end()) found.push_back(task);
  return Actions::Task<std::vector<TaskNotification>>::FromResult(std::move(found));
}

Actions::Task<std::optional<TaskNotification>> TaskNotificationDeleteAction::GenerateOutputAsync(
    std::tuple<std::string, std::int32_t> input) {
  return Actions::Task<std::optional<TaskNotification>>::FromResult(
      _dataSource->Delete(std::get<0>(input), std::get<1>(input)));
}

}  // namespace Orvex::UI
