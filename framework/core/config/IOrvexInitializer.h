#pragma once
// What a module contributes to start-up, and the fixed order in which the application calls it
// (framework/actions/StartupSequence.h runs it):
//   1. the start-up configuration assets are registered as singletons under their interfaces;
//   2. every IOrvexInitializer is awaited, one after the other, in list order;
//   3. every IOrvexDependencyRegistrator registers its services, in list order;
//   4. every handler registrator (framework/actions) wires validators, handlers, groups and
//      listeners, in list order;
//   5. Initialize() runs on every start-up asset that is IInitializable, in asset order.
// Step 2.
#include "engine/async/Task.h"

namespace Orvex::Core {

class IOrvexInitializer {
 public:
  virtual ~IOrvexInitializer() = default;
  virtual Engine::Task<void> InitializeAsync() = 0;
};

}  // namespace Orvex::Core
