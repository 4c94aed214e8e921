/*
 * Holds the two process-wide slots for the ads SDK's wrapper classes, each constructed on first
 * use.
 */
#include "engine/platform/ZadexSdk.h"

namespace Engine {

PlatformServiceSlot<IZadexSetupClass>& ZadexSetupClass() {
  static PlatformServiceSlot<IZadexSetupClass> slot;
  return slot;
}

PlatformServiceSlot<IZadexAdManagementClass>& ZadexAdManagementClass() {
  static PlatformServiceSlot<IZadexAdManagementClass> slot;
  return slot;
}

}  // namespace Engine
