#pragma once
// The studio's native age-gating plugin on Android (class "com.quorvane.agegating.AgeGatingAndroidPlugin"),
// made with the current activity. "getAgeStatus"(minimum age, callback, test mode) asks the
// platform's age-signal service; the plugin answers once, later, through the callback's
// "onResult" with a JSON text, on a thread of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AndroidActivity.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

// The Android interface "com.quorvane.agegating.AgeGatingAndroidCallback".
class IAgeGatingAndroidCallback {
 public:
  virtual ~IAgeGatingAndroidCallback() = default;
  virtual void onResult(std::string jsonResult) = 0;
};

class IAgeGatingAndroidPlugin {
 public:
  virtual ~IAgeGatingAndroidPlugin() = default;
  virtual void getAgeStatus(std::int32_t minimumAge, std::shared_ptr<IAgeGatingAndroidCallback> callback,
                            std::int32_t testMode) = 0;
};

// The plugin's class: makes a plugin object for an activity (and may throw, as a native
// constructor does). Nothing installed: the build has no such class.
class IAgeGatingAndroidPluginClass {
 public:
  virtual ~IAgeGatingAndroidPluginClass() = default;
  virtual std::shared_ptr<IAgeGatingAndroidPlugin> Create(std::shared_ptr<AndroidActivity> activity) = 0;
};

PlatformServiceSlot<IAgeGatingAndroidPluginClass>& AgeGatingAndroidPluginClass();

}  // namespace Engine
