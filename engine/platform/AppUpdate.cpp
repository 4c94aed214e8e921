/*
 * Keeps the one process-wide update service slot, constructed on first use.
 */
#include "engine/platform/AppUpdate.h"

namespace Engine {

PlatformServiceSlot<IAppUpdateManager>& AppUpdateService() {
  static PlatformServiceSlot<IAppUpdateManager> slot;
  return slot;
}

}  // namespace Engine
