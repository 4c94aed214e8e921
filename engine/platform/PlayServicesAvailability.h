#pragma once
// Google Play services' availability check (GoogleApiAvailability: "getInstance", then
// "isGooglePlayServicesAvailable" with the current activity): 0 means available; other numbers
// are the platform's reasons (missing, updating, disabled, …).
#include <cstdint>
#include <memory>

#include "engine/platform/AndroidActivity.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

class IGoogleApiAvailability {
 public:
  virtual ~IGoogleApiAvailability() = default;
  virtual std::int32_t isGooglePlayServicesAvailable(std::shared_ptr<AndroidActivity> activity) = 0;
};

// "getInstance": the installed instance, or null when the build has no Play services.
PlatformServiceSlot<IGoogleApiAvailability>& GoogleApiAvailability();

}  // namespace Engine
