#pragma once
// A reachability report that answers what the test (or the headless client) set.
#include <atomic>

#include "engine/platform/InternetReachability.h"

namespace Engine {

class FakeInternetReachability final : public IInternetReachability {
 public:
  NetworkReachability GetInternetReachability() override { return reachability.load(); }

  std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace Engine
