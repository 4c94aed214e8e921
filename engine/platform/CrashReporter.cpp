/*
 * Keeps the one crash reporter slot, constructed on first use.
 */
#include "engine/platform/CrashReporter.h"

namespace Engine {

PlatformServiceSlot<ICrashReporter>& CrashReporter() {
  static PlatformServiceSlot<ICrashReporter> slot;
  return slot;
}

}  // namespace Engine
