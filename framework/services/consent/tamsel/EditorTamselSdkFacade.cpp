/*
 * Takes the consent SDK's place where it cannot run, answering from ConsentGiven or with fixed
 * values and starting no native work. Requests are answered inside the call itself, so the
 * listener runs before the request returns.
 */
#include "framework/services/consent/tamsel/EditorTamselSdkFacade.h"

#include "framework/core/foundation/Log.h"

namespace Orvex::Consent {

void EditorTamselSdkFacade::Setup(bool) { Core::Log::Debug(Core::LogChannel::Platform, "Tamsel SDK is not supported on Editor"); }

void EditorTamselSdkFacade::RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener) {
  Core::Log::Debug(Core::LogChannel::Platform, "Tamsel SDK is not supported on Editor");
  // A null listener is allowed and leaves just the log line. With ConsentGiven at its default, the
  // listener gets OnConsentFinished(false), which is an answer and not a failure.
  if (resultListener) resultListener->OnConsentFinished(ConsentGiven);
}

void EditorTamselSdkFacade::ManageConsent(std::shared_ptr<IConsentResultListener> resultListener) {
  Core::Log::Debug(Core::LogChannel::Platform, "Tamsel SDK is not supported on Editor");
  if (resultListener) resultListener->OnConsentFinished(ConsentGiven);
}

ConsentStatus EditorTamselSdkFacade::GetConsentStatus() {
  Core::Log::Debug(Core::LogChannel::Platform, "Tamsel SDK is not supported on Editor");
  return ConsentStatus::Unknown;
}

ConsentMode EditorTamselSdkFacade::GetConsentMode() {
  Core::Log::Debug(Core::LogChannel::Platform, "Tamsel SDK is not supported on Editor");
  return ConsentMode(false, false, false, false);
}

}  // namespace Orvex::Consent
