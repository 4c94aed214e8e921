#pragma once
// The push token of this device at the game server, and the install-attribution id of this
// installation. Neither is cached; callers ignore the replies.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/Task.h"

namespace VNT::Account {

class IDeviceDataSource {
 public:
  virtual ~IDeviceDataSource() = default;
  virtual Engine::Task<nlohmann::ordered_json> RegisterAsync(std::string deviceToken) = 0;
};

class IAppsFlyerIdDataSource {
 public:
  virtual ~IAppsFlyerIdDataSource() = default;
  virtual Engine::Task<nlohmann::ordered_json> UpdateAsync(std::string uid) = 0;
};

}  // namespace VNT::Account
