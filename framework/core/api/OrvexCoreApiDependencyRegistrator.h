#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Core {

// Puts the game-server client into the container as the IApiClient singleton, and a request
// factory as IRequestFactory (for plain downloads; the client builds its own). The environment
// profiles must be registered before it runs.
class OrvexCoreApiDependencyRegistrator final : public IOrvexDependencyRegistrator {
 public:
  void Register(DependencyContainer& registrator) override;
};

}  // namespace Orvex::Core
