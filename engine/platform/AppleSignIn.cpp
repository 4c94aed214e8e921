/*
 * Keeps the shared slot for the manager factory, constructed on first use.
 */
#include "engine/platform/AppleSignIn.h"

namespace Engine {

PlatformServiceSlot<IAppleAuthManagerFactory>& AppleSignIn() {
  static PlatformServiceSlot<IAppleAuthManagerFactory> slot;
  return slot;
}

}  // namespace Engine
