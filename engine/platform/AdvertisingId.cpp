#include "engine/platform/AdvertisingId.h"

namespace Engine {

PlatformServiceSlot<IAdvertisingIdClient>& AdvertisingIdClient() {
  static PlatformServiceSlot<IAdvertisingIdClient> slot;
  return slot;
}

}  // namespace Engine
