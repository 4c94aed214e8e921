#pragma once
// The Android adapter over the studio's age-gating plugin, made with the current activity when the
// adapter is made (no activity, or a plugin that cannot be made, is logged and leaves no plugin).
// Eligibility is always true on Android without a native call. The age request calls
// "getAgeStatus"(minimum age, callback, 0); the plugin's "onResult" may come on any thread: the
// JSON is read there and the request completes on the main thread. Without a plugin the request
// fails with an InvalidOperationException.
#include <memory>

#include "engine/platform/AgeSignals.h"
#include "framework/services/consent/agegating/BaseAgeGatingPlatformAdapter.h"

namespace Orvex::Consent {

class AndroidAgeGatingPlatformAdapter final : public BaseAgeGatingPlatformAdapter {
 public:
  AndroidAgeGatingPlatformAdapter();
  bool HasPlugin() const { return _plugin != nullptr; }

 protected:
  void ExecuteNativeGetAgeGatingEligibility() override;
  void ExecuteNativeGetAgeGating(std::int32_t minimumAge) override;

 private:
  std::shared_ptr<Engine::IAgeGatingAndroidPlugin> _plugin;
};

}  // namespace Orvex::Consent
