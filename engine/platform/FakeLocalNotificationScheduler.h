#pragma once
// A local notification scheduler that records what it is asked, on the device clock: scheduled
// notifications stay pending until DeliverDue finds their delivery time reached (DeviceClock::Now())
// and moves them to the displayed ones, raising OnNotificationReceived for each, earliest first.
// Scheduling a notification whose id is already pending replaces it, as the platform does.
// Tests set the opened notification with SetLastNotification. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalNotifications.h"

namespace Engine {

class FakeLocalNotificationScheduler final : public ILocalNotificationScheduler {
 public:
  Task<void> InitializeAsync(std::vector<NotificationChannel> channels) override;
  // InvalidOperationException before InitializeAsync.
  std::shared_ptr<PlatformNotification> GetLastNotification() override;
  std::shared_ptr<PlatformNotification> CreateNotification() override;
  std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<PlatformNotification> notification) override;
  void CancelNotification(int32_t id) override;
  void DismissAllDisplayedNotifications() override;
  std::optional<std::vector<std::shared_ptr<PendingNotification>>> PendingNotifications() override;
  void OnForeground() override { ++foregroundCalls; }
  void OnBackground() override { ++backgroundCalls; }

  // Raises OnNotificationReceived for every pending notification now due; gives how many.
  int DeliverDue();
  void SetLastNotification(std::shared_ptr<PlatformNotification> notification) { last_ = std::move(notification); }

  // Script: CreateNotification gives none; PendingNotifications gives none.
  bool failCreate = false;
  bool listsNoPending = false;

  // Record.
  bool initialized = false;
  std::vector<NotificationChannel> channels;
  std::vector<std::shared_ptr<PendingNotification>> pending;    // in scheduling order
  std::vector<std::shared_ptr<PlatformNotification>> displayed;
  std::vector<int32_t> cancelled;                                // ids, in call order
  int dismissCalls = 0;
  int foregroundCalls = 0;
  int backgroundCalls = 0;
  // Every call as text ("schedule 4", "cancel 4", "dismiss"), in order.
  std::vector<std::string> calls;

 private:
  std::shared_ptr<PlatformNotification> last_;
};

}  // namespace Engine
