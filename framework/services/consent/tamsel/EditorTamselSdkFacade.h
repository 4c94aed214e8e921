#pragma once
#include <memory>

#include "framework/services/consent/tamsel/ITamselSdkFacade.h"

namespace Orvex::Consent {

// The editor's facade: every call logs "Tamsel SDK is not supported on Editor"; requests and
// "manage" calls finish at once with `ConsentGiven`; the status is Unknown, the mode grants nothing.
class EditorTamselSdkFacade final : public ITamselSdkFacade {
 public:
  bool ConsentGiven = false;

  void Setup(bool underAgeOfConsent) override;
  void RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener) override;
  void ManageConsent(std::shared_ptr<IConsentResultListener> resultListener) override;
  ConsentStatus GetConsentStatus() override;
  ConsentMode GetConsentMode() override;
};

}  // namespace Orvex::Consent
