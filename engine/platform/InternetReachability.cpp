#include "engine/platform/InternetReachability.h"

namespace Engine {

PlatformServiceSlot<IInternetReachability>& InternetReachability() {
  static PlatformServiceSlot<IInternetReachability> slot;
  return slot;
}

NetworkReachability GetInternetReachability() {
  auto installed = InternetReachability().Installed();
  return installed ? installed->GetInternetReachability() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace Engine
