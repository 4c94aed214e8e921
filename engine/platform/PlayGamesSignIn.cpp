#include "engine/platform/PlayGamesSignIn.h"

namespace Engine {

PlatformServiceSlot<IPlayGamesPlatform>& PlayGamesPlatform() {
  static PlatformServiceSlot<IPlayGamesPlatform> slot;
  return slot;
}

}  // namespace Engine
