#pragma once
// The phone's local notification scheduler: notification channels, notifications the client
// schedules on the device itself, the one whose tap opened the application, and an event for a
// scheduled notification that comes due while the application runs. Nothing installed: the build
// delivers no local notifications; the client's local listener holds a scheduler set in its scene.
//
// A notification's delivery time is a reading of the device's local clock (DeviceClock::Now()).
// The scheduler must be initialized before its last notification is asked for. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/platform/PlatformServiceSlot.h"
#include "engine/time/DeviceClock.h"

namespace Engine {

// Channel importance and lock-screen visibility: the numbers of the phone platform's channels.
enum class NotificationImportance : int32_t { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class NotificationLockScreenVisibility : int32_t { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Popup;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = true;
  bool highPriority = false;
  NotificationLockScreenVisibility lockScreenVisibility = NotificationLockScreenVisibility::Public;
  std::vector<int64_t> vibrationPattern;

  bool operator==(const NotificationChannel&) const = default;
};

// One notification as the platform holds it.
struct PlatformNotification {
  std::optional<int32_t> id;
  std::string title;
  std::string body;
  std::string group;
  std::optional<DateTime> deliveryTime;  // device local time
  std::string smallIcon;
  std::optional<std::string> largeIcon;
  std::string data;  // the client's data text
};

// A scheduled notification and whether the platform schedules it again after it fired.
struct PendingNotification {
  std::shared_ptr<PlatformNotification> notification;
  bool reschedule = false;
};

class ILocalNotificationScheduler {
 public:
  virtual ~ILocalNotificationScheduler() = default;
  // Registers the channels, in order; completes when the scheduler is ready.
  virtual Task<void> InitializeAsync(std::vector<NotificationChannel> channels) = 0;
  // The notification whose tap opened the application, or none.
  virtual std::shared_ptr<PlatformNotification> GetLastNotification() = 0;
  // A new, empty notification; none when the platform cannot make one.
  virtual std::shared_ptr<PlatformNotification> CreateNotification() = 0;
  virtual std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<PlatformNotification> notification) = 0;
  virtual void CancelNotification(int32_t id) = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  // The scheduled notifications; none when the platform cannot list them.
  virtual std::optional<std::vector<std::shared_ptr<PendingNotification>>> PendingNotifications() = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;

  // A scheduled notification came due while the application runs.
  Event<const std::shared_ptr<PendingNotification>&> OnNotificationReceived;
};

PlatformServiceSlot<ILocalNotificationScheduler>& LocalNotificationScheduler();

}  // namespace Engine
