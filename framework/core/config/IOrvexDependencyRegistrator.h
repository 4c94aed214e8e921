#pragma once
// Step 3 of start-up (see IOrvexInitializer.h for the whole order).
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Core {

class IOrvexDependencyRegistrator {
 public:
  virtual ~IOrvexDependencyRegistrator() = default;
  virtual void Register(DependencyContainer& registrator) = 0;
};

}  // namespace Orvex::Core
