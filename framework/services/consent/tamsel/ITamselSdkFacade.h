#pragma once
// One platform's wire to the consent SDK. Requests and "manage" calls answer later through the
// listener they were given.
#include <memory>

#include "framework/services/consent/ConsentMode.h"
#include "framework/services/consent/ConsentStatus.h"
#include "framework/services/consent/IConsentResultListener.h"

namespace Orvex::Consent {

class ITamselSdkFacade {
 public:
  virtual ~ITamselSdkFacade() = default;
  virtual void Setup(bool underAgeOfConsent) = 0;
  virtual void RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener) = 0;
  virtual void ManageConsent(std::shared_ptr<IConsentResultListener> resultListener) = 0;
  virtual ConsentStatus GetConsentStatus() = 0;
  virtual ConsentMode GetConsentMode() = 0;
};

}  // namespace Orvex::Consent
