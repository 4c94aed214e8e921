#pragma once
// The consent SDK's client entry. Its facade is built once, on first use, for the running
// platform: Android → TamselSdkFacade over the SDK's Android wrapper (none when the build lacks
// it), the engine's editor → EditorTamselSdkFacade, anything else → none; a missing facade is
// logged. Without a facade the status is Unknown and the mode grants nothing (both logged), and a
// request or "manage" call is answered at once with OnFailure, so that no caller waits for ever for
// an answer that cannot come. Main thread, except where a facade says otherwise.
#include <memory>

#include "framework/services/consent/tamsel/ITamselSdkFacade.h"

namespace Orvex::Consent::TamselBridge {

void Setup(bool underAgeOfConsent);
void RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener);
void ManageConsent(std::shared_ptr<IConsentResultListener> resultListener);
ConsentStatus GetConsentStatus();
ConsentMode GetConsentMode();

// The facade in use (built on first use); null when there is none.
std::shared_ptr<ITamselSdkFacade> Facade();
// Replaces the facade (null: none) / forgets it, so that the next use builds it again (tests).
void SetFacade(std::shared_ptr<ITamselSdkFacade> facade);
void Reset();

}  // namespace Orvex::Consent::TamselBridge
