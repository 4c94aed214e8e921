#pragma once
// Google Play services' advertising id client (AdvertisingIdClient): "getAdvertisingIdInfo" with
// the current activity, then "getId" on the answer. The call blocks its thread while Play services
// answers and throws when they cannot (no Play services, the user reset the id, …).
// The id identifies the device to advertisers: it is never written to a log.
#include <memory>
#include <string>

#include "engine/platform/AndroidActivity.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

class IAdvertisingIdInfo {
 public:
  virtual ~IAdvertisingIdInfo() = default;
  virtual std::string getId() = 0;
};

class IAdvertisingIdClient {
 public:
  virtual ~IAdvertisingIdClient() = default;
  virtual std::shared_ptr<IAdvertisingIdInfo> getAdvertisingIdInfo(std::shared_ptr<AndroidActivity> activity) = 0;
};

PlatformServiceSlot<IAdvertisingIdClient>& AdvertisingIdClient();

}  // namespace Engine
