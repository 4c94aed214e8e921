#pragma once
// Privacy consent, asked once and shared: the splash window awaits GetConsentAsync at start-up; the
// ads provider awaits it and the advertising id; analytics, attribution and marketing pass
// GetConsentMode on; the settings screen offers UpdateConsentAsync while IsConsentRequired.
#include <string>

#include "engine/async/Task.h"
#include "framework/services/consent/ConsentMode.h"

namespace Orvex::Consent {

class IConsentManager {
 public:
  virtual ~IConsentManager() = default;
  virtual void Init() = 0;
  virtual Engine::Task<bool> GetConsentAsync() = 0;
  virtual Engine::Task<bool> UpdateConsentAsync() = 0;
  virtual ConsentMode GetConsentMode() = 0;
  virtual bool IsConsentRequired() = 0;
  virtual Engine::Task<std::string> GetAdvertisingIdentifierAsync() = 0;
};

}  // namespace Orvex::Consent
