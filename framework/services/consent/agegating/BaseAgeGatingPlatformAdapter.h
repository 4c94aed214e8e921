#pragma once
// The request logic every adapter shares. One native request of each kind is in flight at a time
// (the pending sources are shared by all adapters): a caller arriving meanwhile waits for it.
// An age request first asks for eligibility; a device that cannot answer gets, without a native
// age request, a result with "DeclaredAgeRange not supported on device or OS version. | " + the
// eligibility's message and isEligible false. A platform supplies the two native steps, each of
// which must end by completing (or failing) its pending source, on the main thread, through a copy of
// it (completing resumes the waiters, which clear the pending source).
#include <optional>

#include "engine/async/TaskCompletionSource.h"
#include "framework/services/consent/agegating/IAgeGatingPlatformAdapter.h"

namespace Orvex::Consent {

class BaseAgeGatingPlatformAdapter : public IAgeGatingPlatformAdapter {
 public:
  using EligibilitySource = Engine::TaskCompletionSource<std::shared_ptr<AgeGatingIsEligibleResult>>;
  using AgeGatingSource = Engine::TaskCompletionSource<std::shared_ptr<AgeGatingResult>>;

  Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> GetAgeGatingEligibilityAsync() override;
  Engine::Task<std::shared_ptr<AgeGatingResult>> GetAgeGatingAsync(std::int32_t minimumAge) override;

  // The native requests in flight (main thread).
  static std::optional<EligibilitySource>& pendingEligibilityTaskCompletionSource();
  static std::optional<AgeGatingSource>& pendingAgeGatingTaskCompletionSource();

 protected:
  virtual void ExecuteNativeGetAgeGatingEligibility() = 0;
  virtual void ExecuteNativeGetAgeGating(std::int32_t minimumAge) = 0;
};

}  // namespace Orvex::Consent
