/*
 * Routes consent calls to one process-wide facade chosen by the running platform. Client calls
 * fetch it through Facade(), which builds it under a mutex on first use and hands out a shared
 * copy; the call into the facade then runs with the mutex free. When there is none, the getters
 * return empty values and requests are answered with a failure at once.
 */
#include "framework/services/consent/tamsel/TamselBridge.h"

#include <mutex>

#include "engine/core/Runtime.h"
#include "framework/core/foundation/Log.h"
#include "framework/services/consent/tamsel/EditorTamselSdkFacade.h"
#include "framework/services/consent/tamsel/TamselSdkFacade.h"

namespace Orvex::Consent::TamselBridge {

namespace {

struct State {
  std::mutex mutex;
  // Kept apart from the pointer because null is a valid outcome: after a failed build, built is
  // true and facade is null, and later calls do not try again.
  bool built = false;
  std::shared_ptr<ITamselSdkFacade> facade;
};

State& Bridge() {
  static State state;
  return state;
}

void LogError(const std::string& message) { Core::Log::Error(Core::LogChannel::Platform, message); }

// Runs while Facade() holds the mutex, which is not recursive, so nothing here may call back into
// the bridge.
std::shared_ptr<ITamselSdkFacade> Build() {
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::Android: {
      auto sdk = Engine::ConsentSdk().Installed();
      if (!sdk) {
        LogError("Typename wasn't null, but type couldn't be found - failed to build Tamsel SDK Facade");
        return nullptr;
      }
      return std::make_shared<TamselSdkFacade>(std::move(sdk));
    }
    case Engine::RuntimePlatform::OSXEditor:
    case Engine::RuntimePlatform::WindowsEditor:
      return std::make_shared<EditorTamselSdkFacade>();
    case Engine::RuntimePlatform::IPhonePlayer:
      // The other phone platform's facade is not part of this build.
      LogError("Typename wasn't null, but type couldn't be found - failed to build Tamsel SDK Facade");
      return nullptr;
    default:
      LogError("Unsupported platform - failed to build Tamsel SDK Facade");
      return nullptr;
  }
}

void AnswerWithoutFacade(const std::shared_ptr<IConsentResultListener>& listener, const char* what) {
  LogError(std::string("Tamsel SDK Facade was null while trying to ") + what + ".");
  if (listener) listener->OnFailure(-1, "Tamsel SDK Facade was null.");
}

}  // namespace

std::shared_ptr<ITamselSdkFacade> Facade() {
  auto& state = Bridge();
  std::lock_guard lock(state.mutex);
  if (!state.built) {
    state.built = true;
    state.facade = Build();
  }
  // The copy keeps the facade alive for a caller in the middle of a call, even if SetFacade or
  // Reset drops the bridge's own reference.
  return state.facade;
}

void SetFacade(std::shared_ptr<ITamselSdkFacade> facade) {
  auto& state = Bridge();
  std::lock_guard lock(state.mutex);
  // Marked as built even for null, so that a facade deliberately set to none is not replaced by a
  // platform build on the next use.
  state.built = true;
  state.facade = std::move(facade);
}

void Reset() {
  auto& state = Bridge();
  std::lock_guard lock(state.mutex);
  state.built = false;
  state.facade = nullptr;
}

void Setup(bool underAgeOfConsent) {
  if (auto facade = Facade()) facade->Setup(underAgeOfConsent);
}

void RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener) {
  // The listener is moved only in the branch that has a facade, so the other branch still holds it
  // and can report the failure.
  if (auto facade = Facade()) facade->RequestConsentIfRequired(std::move(resultListener));
  else AnswerWithoutFacade(resultListener, "request consent");
}

void ManageConsent(std::shared_ptr<IConsentResultListener> resultListener) {
  if (auto facade = Facade()) facade->ManageConsent(std::move(resultListener));
  else AnswerWithoutFacade(resultListener, "manage consent");
}

ConsentStatus GetConsentStatus() {
  if (auto facade = Facade()) return facade->GetConsentStatus();
  LogError("Tamsel SDK Facade was null while trying to access Consent Status.");
  return ConsentStatus::Unknown;
}

ConsentMode GetConsentMode() {
  if (auto facade = Facade()) return facade->GetConsentMode();
  LogError("Tamsel SDK Facade was null while trying to access Consent Mode.");
  return ConsentMode(false, false, false, false);
}

}  // namespace Orvex::Consent::TamselBridge
