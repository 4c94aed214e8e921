/*
 * Publishes the consent module's two singletons in the container under their interfaces, so that
 * callers resolve them without naming the concrete classes.
 */
#include "framework/services/consent/bootstrap/OrvexConsentDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/core/container/Singleton.h"
#include "framework/services/consent/ConsentManager.h"
#include "framework/services/consent/agegating/AgeGatingManager.h"

namespace Orvex::Consent {

void OrvexConsentDependencyRegistrator::Register(Core::DependencyContainer& container) {
  container.RegisterSingleton<IConsentManager>(Core::Singleton<ConsentManager>::Instance());
  // Hands over a made instance rather than a factory, so resolving it later builds nothing.
  container.RegisterSingleton<IAgeGatingManager>(Core::Singleton<AgeGatingManager>::Instance());
}

}  // namespace Orvex::Consent
