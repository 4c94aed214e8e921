/*
 * Keeps the single clipboard slot that every caller shares by reference.
 */
#include "engine/platform/Clipboard.h"

namespace Engine {

PlatformServiceSlot<IClipboard>& Clipboard() {
  static PlatformServiceSlot<IClipboard> slot;
  return slot;
}

}  // namespace Engine
