#pragma once
// Whether the device can reach the internet, as the phone reports it (the client polls it; nothing
// here probes the network). Nothing installed: a host without the report counts as reachable via
// the local network, so the client never believes itself offline for want of a hook.
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

enum class NetworkReachability : int { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class IInternetReachability {
 public:
  virtual ~IInternetReachability() = default;
  virtual NetworkReachability GetInternetReachability() = 0;
};

PlatformServiceSlot<IInternetReachability>& InternetReachability();

// The installed report's answer, ReachableViaLocalAreaNetwork without one.
NetworkReachability GetInternetReachability();

}  // namespace Engine
