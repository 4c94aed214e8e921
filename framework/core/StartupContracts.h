#pragma once
// What a module contributes to start-up, and the fixed order in which the application calls it:
//   1. the start-up configuration assets are registered as singletons under their interfaces;
//   2. every IOrvexInitializer is awaited, one after the other, in list order;
//   3. every IOrvexDependencyRegistrator registers its services, in list order;
//   4. every handler registrator (framework/actions) wires validators, handlers, groups and
//      listeners, in list order;
//   5. Initialize() runs on every start-up asset that is IInitializable, in asset order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/DependencyContainer.h"
#include "framework/core/IMessageBus.h"

namespace Orvex::Core {

class IOrvexInitializer {
 public:
  virtual ~IOrvexInitializer() = default;
  virtual Engine::Task<void> InitializeAsync() = 0;
};

class IOrvexDependencyRegistrator {
 public:
  virtual ~IOrvexDependencyRegistrator() = default;
  virtual void Register(DependencyContainer& registrator) = 0;
};

// Called on start-up configuration assets once every registration is done. Assets are never
// registered under this interface.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// Reset by an editor build step; never at run time, and never registered.
class IConfigAssetResetOnBuild {
 public:
  virtual ~IConfigAssetResetOnBuild() = default;
  virtual void ResetOnBuild() = 0;
};

class IUserIdProvider {
 public:
  virtual ~IUserIdProvider() = default;
  virtual std::int64_t Provide() = 0;
};

class IUserCreatedTimestampProvider {
 public:
  virtual ~IUserCreatedTimestampProvider() = default;
  virtual std::int64_t Provide() = 0;
};

// Marker of logic interactors (objects that coordinate several actions for one feature).
class IInteractor {
 public:
  virtual ~IInteractor() = default;
};

// The remote configuration variables have new values.
struct RemoteConfigChangedMessage : IMessage {};

struct OrvexConstants {
  struct userPrefKeys {
    static constexpr const char* targetedAds = "targetads";
  };
};

}  // namespace Orvex::Core
