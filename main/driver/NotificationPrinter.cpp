// The print of the local notifications pending on the recording scheduler.
#include <string>

#include "main/driver/Scenes.h"
#include "main/driver/Session.h"
#include "shell/scenes/SceneReadings.h"

namespace VNT::Driver {

void PrintPendingLocalNotifications() {
  for (const auto& line : VNT::Shell::PendingLocalNotificationLines()) Print(line);
}

}  // namespace VNT::Driver
