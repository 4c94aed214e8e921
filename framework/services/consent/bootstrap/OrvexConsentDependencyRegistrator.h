#pragma once
// The consent module's start-up registrations: the one ConsentManager as IConsentManager, then the
// one AgeGatingManager as IAgeGatingManager (making it here makes its platform adapter, and the
// native plugin object, at start-up).
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Consent {

class OrvexConsentDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Consent
