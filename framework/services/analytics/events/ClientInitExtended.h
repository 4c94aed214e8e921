#pragma once
// The "client_init_extended" event: the push-notification state of the device.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `NotificationId`             "notification_id"              optional text, max 256
//   `NotificationsEnabled`       "notifications_enabled"        boolean
//   `PushToken`                  "push_token"                   optional text, max 256
#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class ClientInitExtended : public PharloEvent {
 public:
  ClientInitExtended();

  const std::string& NotificationId() const { return Get<std::string>(kNotificationId); }
  void NotificationId(std::optional<std::string> value) { SetText(kNotificationId, std::move(value)); }
  bool IsNotificationIdSet() const { return IsSet(kNotificationId); }

  bool NotificationsEnabled() const { return Get<bool>(kNotificationsEnabled); }
  void NotificationsEnabled(bool value) { SetValue(kNotificationsEnabled, value); }
  bool IsNotificationsEnabledSet() const { return IsSet(kNotificationsEnabled); }

  const std::string& PushToken() const { return Get<std::string>(kPushToken); }
  void PushToken(std::optional<std::string> value) { SetText(kPushToken, std::move(value)); }
  bool IsPushTokenSet() const { return IsSet(kPushToken); }

 private:
  enum Field : std::size_t { kNotificationId, kNotificationsEnabled, kPushToken };
};

}  // namespace Orvex::Analytics::PharloEvents
