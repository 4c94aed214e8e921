#pragma once
// The Android facade: calls the consent SDK's Android wrapper with the activity taken at Setup
// and forwards the SDK's callbacks ("onRequestConsentFinished"/"…Failed" to the request listener,
// "onManageConsentFinished"/"…Failed" to the manage listener) on whatever thread they come. A call
// without an activity logs "Could not … - activity is null" and does nothing else, except that a
// request or "manage" call is answered at once with OnFailure (its listener would otherwise never
// hear back). A callback that finds no listener is logged and dropped. Thread-safe.
#include <memory>
#include <mutex>

#include "engine/platform/ConsentSdk.h"
#include "framework/services/consent/tamsel/ITamselSdkFacade.h"

namespace Orvex::Consent {

class TamselSdkFacade final : public ITamselSdkFacade, public std::enable_shared_from_this<TamselSdkFacade> {
 public:
  explicit TamselSdkFacade(std::shared_ptr<Engine::IConsentSdk> sdk);

  void Setup(bool underAgeOfConsent) override;
  void RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener) override;
  void ManageConsent(std::shared_ptr<IConsentResultListener> resultListener) override;
  ConsentStatus GetConsentStatus() override;
  ConsentMode GetConsentMode() override;

 private:
  class Callback;
  enum class Kind { Request, Manage };
  void Forward(Kind kind, bool finished, bool consentGiven, std::int32_t errorCode, std::string message);
  std::shared_ptr<Engine::AndroidActivity> Activity() const;
  std::shared_ptr<Engine::IConsentSdkCallback> CallbackObject();

  std::shared_ptr<Engine::IConsentSdk> _sdk;
  mutable std::mutex _mutex;
  std::shared_ptr<Engine::AndroidActivity> _activity;
  std::shared_ptr<IConsentResultListener> _requestListener;
  std::shared_ptr<IConsentResultListener> _manageListener;
};

}  // namespace Orvex::Consent
