/*
 * Carries consent calls to the Android SDK and brings its answers back to the listeners. Setup
 * must come first, because it stores the activity that later calls pass on; until then they end
 * early with a failure or an empty value. A request stores its listener, then gives the SDK a
 * Callback that leads the answer to Forward, which picks the listener by kind. The mutex guards
 * the activity and both listeners, and is released before the SDK or a listener is called.
 */
#include "framework/services/consent/tamsel/TamselSdkFacade.h"

#include "framework/core/foundation/Log.h"

namespace Orvex::Consent {

namespace {
void LogError(const std::string& message) { Core::Log::Error(Core::LogChannel::Platform, message); }

// A missing key counts as not granted, as does a value other than 1: with adStorage 1 and
// adUserData 0, adStorage alone is granted.
bool Granted(const std::map<std::string, std::int32_t>& mode, const char* key) {
  auto it = mode.find(key);
  return it != mode.end() && it->second == 1;
}
}  // namespace

// The object the SDK calls back; it holds the facade weakly (the SDK may keep it longer).
class TamselSdkFacade::Callback final : public Engine::IConsentSdkCallback {
 public:
  explicit Callback(std::weak_ptr<TamselSdkFacade> facade) : facade_(std::move(facade)) {}
  void onRequestConsentFinished(bool consentGiven) override { Forward(Kind::Request, true, consentGiven, 0, {}); }
  void onRequestConsentFailed(std::int32_t errorCode, std::string message) override {
    Forward(Kind::Request, false, false, errorCode, std::move(message));
  }
  void onManageConsentFinished(bool consentGiven) override { Forward(Kind::Manage, true, consentGiven, 0, {}); }
  void onManageConsentFailed(std::int32_t errorCode, std::string message) override {
    Forward(Kind::Manage, false, false, errorCode, std::move(message));
  }

 private:
  void Forward(Kind kind, bool finished, bool consentGiven, std::int32_t errorCode, std::string message) {
    // lock() keeps the facade alive during the call; once the facade is gone it yields null and a
    // late answer is dropped without a log line.
    if (auto facade = facade_.lock()) facade->Forward(kind, finished, consentGiven, errorCode, std::move(message));
  }
  std::weak_ptr<TamselSdkFacade> facade_;
};

TamselSdkFacade::TamselSdkFacade(std::shared_ptr<Engine::IConsentSdk> sdk) : _sdk(std::move(sdk)) {}

std::shared_ptr<Engine::AndroidActivity> TamselSdkFacade::Activity() const {
  std::lock_guard lock(_mutex);
  return _activity;
}

std::shared_ptr<Engine::IConsentSdkCallback> TamselSdkFacade::CallbackObject() {
  // The facade must be owned by a shared_ptr; otherwise weak_from_this() is empty and the answers
  // would not reach it.
  return std::make_shared<Callback>(weak_from_this());
}

void TamselSdkFacade::Setup(bool underAgeOfConsent) {
  auto activity = Engine::AndroidActivity::Current();
  // Returns before the store below, so an activity kept by an earlier Setup stays in use.
  if (!activity) {
    LogError("Could not setup - activity is null");
    return;
  }
  {
    std::lock_guard lock(_mutex);
    _activity = activity;
  }
  _sdk->setup(activity, underAgeOfConsent);
}

void TamselSdkFacade::RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener) {
  {
    std::lock_guard lock(_mutex);
    // Stored ahead of the SDK call, because the answer may come on another thread before that call
    // returns. Requests have one slot, so a later request replaces the listener.
    _requestListener = resultListener;
  }
  auto activity = Activity();
  if (!activity) {
    LogError("Could not request consent - activity is null");
    if (resultListener) resultListener->OnFailure(-1, "activity is null");
    return;
  }
  _sdk->requestConsentIfRequired(activity, CallbackObject());
}

void TamselSdkFacade::ManageConsent(std::shared_ptr<IConsentResultListener> resultListener) {
  {
    std::lock_guard lock(_mutex);
    _manageListener = resultListener;
  }
  auto activity = Activity();
  if (!activity) {
    LogError("Could not manage consent - activity is null");
    if (resultListener) resultListener->OnFailure(-1, "activity is null");
    return;
  }
  _sdk->manageConsent(activity, CallbackObject());
}

ConsentStatus TamselSdkFacade::GetConsentStatus() {
  auto activity = Activity();
  if (!activity) {
    LogError("Could not get consent status - activity is null");
    return ConsentStatus::Unknown;
  }
  // The SDK's number is cast as it is, so ConsentStatus must keep the same numbering.
  return static_cast<ConsentStatus>(_sdk->getConsentStatus(activity));
}

ConsentMode TamselSdkFacade::GetConsentMode() {
  auto activity = Activity();
  if (!activity) {
    LogError("Could not get consent mode - activity is null");
    return ConsentMode(false, false, false, false);
  }
  auto mode = _sdk->getConsentMode(activity);
  return ConsentMode(Granted(mode, "analyticsStorage"), Granted(mode, "adStorage"), Granted(mode, "adUserData"),
                     Granted(mode, "adPersonalization"));
}

void TamselSdkFacade::Forward(Kind kind, bool finished, bool consentGiven, std::int32_t errorCode, std::string message) {
  std::shared_ptr<IConsentResultListener> listener;
  {
    std::lock_guard lock(_mutex);
    // Copied under the lock and called outside it, so that a listener may start a new request from
    // its answer without locking the mutex twice.
    listener = kind == Kind::Request ? _requestListener : _manageListener;
  }
  if (!listener) {
    const char* which = kind == Kind::Request ? "request" : "manage";
    LogError(std::string("Could not forward ") + which + (finished ? " finished" : " failed") + " callback - " + which +
             " listener is null");
    return;
  }
  if (finished) listener->OnConsentFinished(consentGiven);
  else listener->OnFailure(errorCode, std::move(message));
}

}  // namespace Orvex::Consent
