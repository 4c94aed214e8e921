/*
 * Turns stored tasks and bus messages into one number for a badge. LoadDataAsync sets the
 * identifiers to follow and fetches the starting list, the two OnMessage overloads then edit that
 * list, and the view is given its size through SetAmount.
 */
#include "framework/presentation/notifications/TaskNotificationIndicatorPresenter.h"

#include <algorithm>

namespace Orvex::UI {

Engine::Task<void> TaskNotificationIndicatorPresenter::LoadDataAsync(TaskNotificationIdentifiers identifiers) {
  // Returning here leaves the earlier identifiers tracked and the view's amount as it was.
  if (identifiers.empty()) co_return;
  // Set before the wait, so messages arriving during the load are already matched against the new
  // identifiers.
  _trackedIdentifiers = identifiers;
  std::vector<std::string> values;
  for (const auto& identifier : identifiers)
    if (identifier) values.push_back(identifier->value);
  co_await ExecuteAsync<std::vector<TaskNotification>>(
      _taskNotificationGetAllAction->ProcessAsync(std::move(values)),
      [this](const std::vector<TaskNotification>& tasks) {
        _trackedNotifications = tasks;
        SetAmount(static_cast<int>(_trackedNotifications.size()));
      },
      [this](std::exception_ptr) { SetAmount(0); });
}

bool TaskNotificationIndicatorPresenter::ShouldHandleMessage(const std::string& identifier) const {
  return std::any_of(_trackedIdentifiers.begin(), _trackedIdentifiers.end(),
                     [&](const auto& tracked) { return tracked && tracked->value == identifier; });
}

void TaskNotificationIndicatorPresenter::OnMessage(const TaskNotificationCreatedMessage& message) {
  if (!ShouldHandleMessage(message.taskNotification.identifier)) return;
  _trackedNotifications.push_back(message.taskNotification);
  SetAmount(static_cast<int>(_trackedNotifications.size()));
}

void TaskNotificationIndicatorPresenter::OnMessage(const TaskNotificationDeletedMessage& message) {
  if (!ShouldHandleMessage(message.taskNotification.identifier)) return;
  // Removes by equality, not by position: deleting t from [t, t, u] leaves [u] and an amount of 1.
  std::erase(_trackedNotifications, message.taskNotification);
  SetAmount(static_cast<int>(_trackedNotifications.size()));
}

void TaskNotificationIndicatorPresenter::SetAmount(int amount) {
  if (auto view = _view()) view->SetAmount(amount);
}

}  // namespace Orvex::UI
