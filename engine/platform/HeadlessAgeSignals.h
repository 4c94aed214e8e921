#pragma once
// The headless platform's age-gating plugin class: no age-signal service exists here, so every
// "getAgeStatus" is answered at once, on the caller's thread, as the platform's editor adapter
// answers: eligible, declared status shared (1), the minimum age as both bounds, not denied.
// `vnt` installs it, so a boot without a phone is the normal case and logs no error; a plugin that
// is missing or fails to be made where one is expected still does. Stateless, thread-safe.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/AgeSignals.h"

namespace Engine {

class HeadlessAgeSignals final : public IAgeGatingAndroidPluginClass {
 public:
  std::shared_ptr<IAgeGatingAndroidPlugin> Create(std::shared_ptr<AndroidActivity> activity) override;

  // The answer for `minimumAge`, as the plugin's JSON text.
  static std::string Answer(std::int32_t minimumAge);
};

}  // namespace Engine
