/*
 * Turns the consent SDK's callbacks into a task that several callers can share. A request stores a
 * completion source and then calls the bridge with this object as listener. The answer returns
 * through OnConsentFinished or OnFailure, and Finish takes it to the main thread, where the source
 * is completed and the message published. The source stays stored after the answer, so later
 * GetConsentAsync calls find it.
 */
#include "framework/services/consent/ConsentManager.h"

#include "engine/async/MainThread.h"
#include "engine/platform/AdvertisingId.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Log.h"
#include "framework/services/consent/ConsentUpdateMessage.h"
#include "framework/services/consent/tamsel/TamselBridge.h"

namespace Orvex::Consent {

ConsentManager::ConsentManager() : _messageBus(Core::MessageBus::Default()) {}

std::shared_ptr<IConsentResultListener> ConsentManager::Self() {
  // A manager made outside a shared_ptr still answers; it is then the caller's to keep alive.
  auto self = weak_from_this().lock();
  if (self) return self;
  // The aliasing constructor with an empty owner gives a pointer to this object that owns nothing
  // and deletes nothing.
  return std::shared_ptr<IConsentResultListener>(std::shared_ptr<IConsentResultListener>{}, this);
}

void ConsentManager::Init() {
  TamselBridge::Setup(false);
  _initCompleted = true;
}

Engine::Task<bool> ConsentManager::GetConsentAsync() {
  if (!_initCompleted) Init();
  if (!_tamselTaskCompletionSource) {
    // The source must exist before the bridge is called, because an answer given during that call
    // completes whatever is stored.
    _tamselTaskCompletionSource.emplace();
    TamselBridge::RequestConsentIfRequired(Self());
  }
  return _tamselTaskCompletionSource->Task();
}

Engine::Task<bool> ConsentManager::UpdateConsentAsync() {
  _tamselTaskCompletionSource.emplace();
  // Taken before the dialog starts: an answer during the call can resume a caller that starts
  // another update, and the stored source would then belong to that one.
  auto task = _tamselTaskCompletionSource->Task();
  TamselBridge::ManageConsent(Self());
  return task;
}

bool ConsentManager::IsConsentRequired() { return TamselBridge::GetConsentStatus() != ConsentStatus::NotRequired; }

ConsentMode ConsentManager::GetConsentMode() {
  // An Unknown status counts as required, so the SDK's own grants are used until it reports
  // NotRequired; only then are all four granted here.
  if (IsConsentRequired()) return TamselBridge::GetConsentMode();
  return ConsentMode(true, true, true, true);
}

Engine::Task<std::string> ConsentManager::GetAdvertisingIdentifierAsync() {
  try {
    auto client = Engine::AdvertisingIdClient().Installed();
    // Caught below like the client's own exceptions, so a missing client ends in the log and an
    // empty id, not in a failed task.
    if (!client) throw Engine::InvalidOperationException("Google Play services' advertising id client is not available.");
    auto info = client->getAdvertisingIdInfo(Engine::AndroidActivity::Current());
    if (!info) throw Engine::InvalidOperationException("No advertising id info.");
    return Engine::Task<std::string>::FromResult(info->getId());
  } catch (const std::exception& failure) {
    Core::Log::Error(Core::LogChannel::Platform, std::string("Could not read the advertising id: ") + failure.what());
  }
  return Engine::Task<std::string>::FromResult(std::string());
}

void ConsentManager::OnConsentFinished(bool consentGiven) { Finish(consentGiven); }

void ConsentManager::OnFailure(std::int32_t, std::string) { Finish(false); }

void ConsentManager::Finish(bool accepted) {
  if (Engine::MainThread::IsCurrent()) {
    FinishOnMainThread(accepted);
    return;
  }
  // The SDK's own thread: requests complete and the bus runs on the main thread only.
  std::weak_ptr<ConsentManager> weak = weak_from_this();
  // The weak reference does not prolong the manager's life; if it is gone when the post runs, the
  // answer is dropped.
  Engine::MainThread::Post([weak, accepted] {
    if (auto self = weak.lock()) self->FinishOnMainThread(accepted);
  });
}

void ConsentManager::FinishOnMainThread(bool accepted) {
  // Through a copy: completing resumes callers at once, and one of them may start an update,
  // which replaces the stored source.
  if (auto source = _tamselTaskCompletionSource) source->TrySetResult(accepted);
  // Published after the source is completed, so callers resumed by it run before the bus's
  // listeners. It does not depend on a stored request.
  ConsentUpdateMessage message;
  message.isAccepted = accepted;
  _messageBus->Publish(message);
}

}  // namespace Orvex::Consent
