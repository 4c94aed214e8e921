#include "engine/platform/PlayServicesAvailability.h"

namespace Engine {

PlatformServiceSlot<IGoogleApiAvailability>& GoogleApiAvailability() {
  static PlatformServiceSlot<IGoogleApiAvailability> slot;
  return slot;
}

}  // namespace Engine
