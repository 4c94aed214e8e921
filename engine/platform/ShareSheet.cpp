#include "engine/platform/ShareSheet.h"

namespace Engine {

PlatformServiceSlot<IShareSheet>& ShareSheet() {
  static PlatformServiceSlot<IShareSheet> slot;
  return slot;
}

PlatformServiceSlot<INotificationSettings>& NotificationSettings() {
  static PlatformServiceSlot<INotificationSettings> slot;
  return slot;
}

}  // namespace Engine
