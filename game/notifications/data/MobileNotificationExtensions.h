#pragma once
// Operations on a platform notification, each setting one property and giving the same
// notification back so that calls chain, and the data text that carries a notification's data
// dictionary through the platform.
//
//   SetTitle(SetIdentifier(n, 4), "Hi");
//   GetTimeRemaining(&n);                  // whole seconds to delivery, 0 without one
//
// The data text: each entry as key "=" value, joined with "&" in the dictionary's order; no
// dictionary gives "". Keys and values carry user and franchise names, so "%", "&" and "=" in them
// are written as "%25", "%26" and "%3D": any text survives the round trip. Decoding splits at "&"
// (empty pieces dropped), each piece at its first "=" ("" without one), then turns every "%" and
// two hexadecimal digits back into that byte (any other "%" stays as it is, as texts stored before
// the escaping have it). A repeated key fails with ArgumentException: the only failure.
//
// The device clock's local time is the clock of delivery times. Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LocalNotifications.h"
#include "framework/core/foundation/Value.h"

namespace VNT::Notifications {

std::string EncodeNotificationData(const Orvex::Core::StringDictionary* data);
Orvex::Core::StringDictionary DecodeNotificationData(std::string_view text);

namespace MobileNotificationExtensions {

using Notification = Engine::PlatformNotification;

Notification& SetIdentifier(Notification& n, int32_t identifier);
Notification& SetTitle(Notification& n, std::string value);
Notification& SetBody(Notification& n, std::string value);
Notification& SetData(Notification& n, const Orvex::Core::StringDictionary* data);
// The date-time unchanged.
Notification& SetDeliveryTime(Notification& n, std::optional<Engine::DateTime> dateTime);
// Device local now plus the seconds; without seconds the delivery time stays as it was.
Notification& SetDeliveryTimeInSeconds(Notification& n, std::optional<int32_t> deliveryTimeInSeconds);
Notification& SetGroup(Notification& n, std::string value);
Notification& SetSmallIcon(Notification& n, std::string value);
// An empty name leaves the large icon unset.
Notification& SetLargeIcon(Notification& n, const std::string& value);
// Whole seconds from device local now to the delivery time, truncated toward zero; 0 without a
// notification or a delivery time.
int64_t GetTimeRemaining(const Notification* n);
// The decoded data text, a new dictionary (empty for no notification).
Orvex::Core::StringDictionary GetData(const Notification* n);

}  // namespace MobileNotificationExtensions

}  // namespace VNT::Notifications
