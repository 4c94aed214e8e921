// The print of the local notifications pending on the recording scheduler.
#include <optional>
#include <string>

#include "engine/platform/LocalNotifications.h"
#include "game/notifications/data/MobileNotificationExtensions.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void PrintPendingLocalNotifications() {
  auto scheduler = Engine::LocalNotificationScheduler().Installed();
  auto pending = scheduler ? scheduler->PendingNotifications() : std::nullopt;
  if (!pending || pending->empty()) {
    Print("local notifications pending: none");
    return;
  }
  for (const auto& entry : *pending) {
    const auto* n = entry ? entry->notification.get() : nullptr;
    if (!n) continue;
    Print("local notification pending: " + std::to_string(n->id.value_or(-1)) + " \"" + n->title + "\" in " +
          std::to_string(VNT::Notifications::MobileNotificationExtensions::GetTimeRemaining(n)) + " s");
  }
}

}  // namespace VNT::Driver
