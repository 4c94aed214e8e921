#include "engine/platform/AgeSignals.h"

namespace Engine {

PlatformServiceSlot<IAgeGatingAndroidPluginClass>& AgeGatingAndroidPluginClass() {
  static PlatformServiceSlot<IAgeGatingAndroidPluginClass> slot;
  return slot;
}

}  // namespace Engine
