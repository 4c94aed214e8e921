#include "engine/platform/LocalNotifications.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/platform/FakeLocalNotificationScheduler.h"

namespace Engine {

PlatformServiceSlot<ILocalNotificationScheduler>& LocalNotificationScheduler() {
  static PlatformServiceSlot<ILocalNotificationScheduler> slot;
  return slot;
}

Task<void> FakeLocalNotificationScheduler::InitializeAsync(std::vector<NotificationChannel> list) {
  channels = std::move(list);
  initialized = true;
  calls.push_back("initialize");
  return CompletedTask();
}

std::shared_ptr<PlatformNotification> FakeLocalNotificationScheduler::GetLastNotification() {
  if (!initialized) throw InvalidOperationException("The local notification scheduler is not initialized.");
  return last_;
}

std::shared_ptr<PlatformNotification> FakeLocalNotificationScheduler::CreateNotification() {
  if (failCreate) return nullptr;
  return std::make_shared<PlatformNotification>();
}

std::shared_ptr<PendingNotification> FakeLocalNotificationScheduler::ScheduleNotification(
    std::shared_ptr<PlatformNotification> notification) {
  if (!notification) throw ArgumentNullException("notification");
  calls.push_back("schedule " + (notification->id ? std::to_string(*notification->id) : std::string("-")));
  if (notification->id)
    std::erase_if(pending, [&](const auto& p) { return p->notification->id == notification->id; });
  auto scheduled = std::make_shared<PendingNotification>();
  scheduled->notification = std::move(notification);
  pending.push_back(scheduled);
  return scheduled;
}

void FakeLocalNotificationScheduler::CancelNotification(int32_t id) {
  calls.push_back("cancel " + std::to_string(id));
  cancelled.push_back(id);
  std::erase_if(pending, [id](const auto& p) { return p->notification->id == id; });
}

void FakeLocalNotificationScheduler::DismissAllDisplayedNotifications() {
  calls.push_back("dismiss");
  ++dismissCalls;
  displayed.clear();
}

std::optional<std::vector<std::shared_ptr<PendingNotification>>> FakeLocalNotificationScheduler::PendingNotifications() {
  if (listsNoPending) return std::nullopt;
  return pending;
}

int FakeLocalNotificationScheduler::DeliverDue() {
  const DateTime now = DeviceClock::Now();
  std::vector<std::shared_ptr<PendingNotification>> due;
  for (const auto& p : pending)
    if (p->notification->deliveryTime && *p->notification->deliveryTime <= now) due.push_back(p);
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return *a->notification->deliveryTime < *b->notification->deliveryTime;
  });
  for (const auto& p : due) {
    std::erase(pending, p);
    displayed.push_back(p->notification);
    OnNotificationReceived.Raise(p);
  }
  return static_cast<int>(due.size());
}

}  // namespace Engine
