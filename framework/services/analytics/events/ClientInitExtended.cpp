#include "framework/services/analytics/events/ClientInitExtended.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"NotificationId", "notification_id", PharloFieldKind::Text, false, false, 256},
    {"NotificationsEnabled", "notifications_enabled", PharloFieldKind::Boolean, false, false, 0},
    {"PushToken", "push_token", PharloFieldKind::Text, false, false, 256},
};

const PharloEventSchema kSchema{"client_init_extended", kFields};

}  // namespace

ClientInitExtended::ClientInitExtended() : PharloEvent(kSchema) {}

}  // namespace Orvex::Analytics::PharloEvents
