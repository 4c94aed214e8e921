#pragma once
// IConsentManager over the consent SDK's bridge (tamsel/TamselBridge.h). One object for the run
// (Singleton<ConsentManager>).
//
// Requests: the first GetConsentAsync sets the SDK up (never declaring the player under the age of
// consent) and asks it once; every later call, before or after the answer, gets that same task,
// until UpdateConsentAsync starts a new request (the SDK's "manage" dialog) whose task replaces it.
// The SDK's answer (finished: its value; a failure: false) completes the current request and is
// announced with ConsentUpdateMessage. SDK callbacks may arrive on any thread: they are handed to
// the main thread, so requests complete and the message is published there. An SDK failure is no
// error for the callers.
//
// The advertising id comes from Google Play services, synchronously on the calling thread (which
// it blocks); any failure is logged and gives "". The id is never logged.
#include <memory>
#include <optional>

#include "engine/async/TaskCompletionSource.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/services/consent/IConsentManager.h"
#include "framework/services/consent/IConsentResultListener.h"

namespace Orvex::Consent {

class ConsentManager final : public IConsentManager,
                             public IConsentResultListener,
                             public std::enable_shared_from_this<ConsentManager> {
 public:
  ConsentManager();

  void Init() override;
  Engine::Task<bool> GetConsentAsync() override;
  Engine::Task<bool> UpdateConsentAsync() override;
  ConsentMode GetConsentMode() override;
  bool IsConsentRequired() override;
  Engine::Task<std::string> GetAdvertisingIdentifierAsync() override;

  void OnConsentFinished(bool consentGiven) override;
  void OnFailure(std::int32_t errorCode, std::string error) override;

 private:
  // Completes the current request with `accepted` and announces it, on the main thread.
  void Finish(bool accepted);
  void FinishOnMainThread(bool accepted);
  std::shared_ptr<IConsentResultListener> Self();

  std::shared_ptr<Core::IMessageBus> _messageBus;
  std::optional<Engine::TaskCompletionSource<bool>> _tamselTaskCompletionSource;
  bool _initCompleted = false;
};

}  // namespace Orvex::Consent
