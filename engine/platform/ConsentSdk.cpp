/*
 * Keeps the one consent SDK slot, constructed on first use.
 */
#include "engine/platform/ConsentSdk.h"

namespace Engine {

PlatformServiceSlot<IConsentSdk>& ConsentSdk() {
  static PlatformServiceSlot<IConsentSdk> slot;
  return slot;
}

}  // namespace Engine
