#pragma once
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/services/consent/agegating/AgeGatingResult.h"

namespace Orvex::Consent {

// One platform's way of asking for the player's age signals.
class IAgeGatingPlatformAdapter {
 public:
  virtual ~IAgeGatingPlatformAdapter() = default;
  virtual Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> GetAgeGatingEligibilityAsync() = 0;
  virtual Engine::Task<std::shared_ptr<AgeGatingResult>> GetAgeGatingAsync(std::int32_t minimumAge) = 0;
};

}  // namespace Orvex::Consent
