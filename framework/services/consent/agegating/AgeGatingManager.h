#pragma once
// IAgeGatingManager (Singleton<AgeGatingManager>): its adapter is the Android one, made with the
// manager (so the plugin object exists from start-up); the first request is made when a caller
// first asks. Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/services/consent/agegating/IAgeGatingManager.h"
#include "framework/services/consent/agegating/IAgeGatingPlatformAdapter.h"

namespace Orvex::Consent {

class AgeGatingManager final : public IAgeGatingManager {
 public:
  static constexpr std::int32_t minimumAge = 13;

  AgeGatingManager();
  explicit AgeGatingManager(std::shared_ptr<IAgeGatingPlatformAdapter> platformAdapter);

  Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> GetAgeGatingAvailabilityAsync() override;
  Engine::Task<std::shared_ptr<AgeGatingResult>> GetAgeGatingAsync() override;

 private:
  static std::shared_ptr<IAgeGatingPlatformAdapter> CreatePlatformAdapter();

  std::shared_ptr<IAgeGatingPlatformAdapter> _platformAdapter;
  std::optional<Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>>> _ageGatingAvailability;
  std::optional<Engine::Task<std::shared_ptr<AgeGatingResult>>> _ageGatingResult;
};

}  // namespace Orvex::Consent
