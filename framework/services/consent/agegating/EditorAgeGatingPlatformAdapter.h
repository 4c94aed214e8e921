#pragma once
#include "framework/services/consent/agegating/BaseAgeGatingPlatformAdapter.h"

namespace Orvex::Consent {

// Answers without native calls: eligible; the age Shared, minimum to minimum, not denied.
class EditorAgeGatingPlatformAdapter final : public BaseAgeGatingPlatformAdapter {
 protected:
  void ExecuteNativeGetAgeGatingEligibility() override;
  void ExecuteNativeGetAgeGating(std::int32_t minimumAge) override;
};

}  // namespace Orvex::Consent
