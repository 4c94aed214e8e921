#pragma once
// The player's age signals against the minimum age of 13, asked once per run: every caller gets
// the same outcome (the same result object, or the same failure) for the whole run.
#include <memory>

#include "engine/async/Task.h"
#include "framework/services/consent/agegating/AgeGatingResult.h"

namespace Orvex::Consent {

class IAgeGatingManager {
 public:
  virtual ~IAgeGatingManager() = default;
  virtual Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> GetAgeGatingAvailabilityAsync() = 0;
  virtual Engine::Task<std::shared_ptr<AgeGatingResult>> GetAgeGatingAsync() = 0;
};

}  // namespace Orvex::Consent
