/*
 * Finds out whether age gating is available and which age range the player declares.
 * AgeGatingManager keeps the first task for each question and hands the work to a platform
 * adapter. The base adapter checks eligibility first and then runs the native age step, each with
 * a static pending source that overlapping calls join. The derived adapters complete these
 * sources, either within the call or, for the Android age step, from the plugin's callback. The
 * sources have no lock, so the callback's answer is moved to the main thread before it touches
 * them.
 */
#include "engine/async/MainThread.h"
#include "engine/json/JsonException.h"
#include "framework/core/foundation/Log.h"
#include "framework/services/consent/agegating/AgeGatingManager.h"
#include "framework/services/consent/agegating/AndroidAgeGatingPlatformAdapter.h"
#include "framework/services/consent/agegating/EditorAgeGatingPlatformAdapter.h"

namespace Orvex::Consent {

namespace {

void LogError(const std::string& message) { Core::Log::Error(Core::LogChannel::Platform, message); }

// Turns an exception thrown while starting into a failed task, so the manager has a task to store
// in either case.
template <class T>
Engine::Task<T> Guarded(std::function<Engine::Task<T>()> start) {
  try {
    return start();
  } catch (...) {
    return Engine::Task<T>::FromException(std::current_exception());
  }
}

// Waits for a shared eligibility request and, for the call that started it, clears the source
// afterwards. A call that merely joined must not clear it: if A starts, B joins, and C starts a
// new request after A has cleared the source, a reset by B would discard C's source.
Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> AwaitEligibility(
    Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> pending, bool owner) {
  std::shared_ptr<AgeGatingIsEligibleResult> result;
  std::exception_ptr failure;
  try {
    result = co_await pending;
  } catch (...) {
    // Held back so that the source is cleared on failure too; otherwise later calls would keep
    // joining the failed request.
    failure = std::current_exception();
  }
  // Cleared before this task completes, so a caller resumed by it can start a fresh request.
  if (owner) BaseAgeGatingPlatformAdapter::pendingEligibilityTaskCompletionSource().reset();
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

Engine::Task<std::shared_ptr<AgeGatingResult>> AwaitAgeGating(Engine::Task<std::shared_ptr<AgeGatingResult>> pending,
                                                              bool owner) {
  std::shared_ptr<AgeGatingResult> result;
  std::exception_ptr failure;
  try {
    result = co_await pending;
  } catch (...) {
    failure = std::current_exception();
  }
  // Same ownership rule as in AwaitEligibility, applied to the age source.
  if (owner) BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource().reset();
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

// Completes the pending age request on the main thread (the plugin answers on its own thread).
void CompleteAgeGating(std::shared_ptr<AgeGatingResult> result) {
  // Holds the result by shared pointer, which keeps it alive until the main thread runs the
  // lambda. If no request is pending by then, the answer is dropped.
  auto complete = [result] {
    // A copy: completing resumes the waiter, which clears the pending source.
    if (auto pending = BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource()) pending->TrySetResult(result);
  };
  if (Engine::MainThread::IsCurrent()) complete();
  else Engine::MainThread::Post(complete);
}

class AgeGatingAndroidCallback final : public Engine::IAgeGatingAndroidCallback {
 public:
  void onResult(std::string jsonResult) override {
    // Parsing runs on the thread that delivers the callback; only the completion is moved to the
    // main thread.
    CompleteAgeGating(std::make_shared<AgeGatingResult>(ParseAgeGatingResult(jsonResult)));
  }
};

}  // namespace

// Unreadable JSON becomes an ordinary result with errorMessage set and the other fields at their
// defaults. The waiting request therefore completes instead of failing, and callers have to look
// at errorMessage.
AgeGatingResult ParseAgeGatingResult(std::string_view json) {
  try {
    return Engine::Json::Decode<AgeGatingResult>(json);
  } catch (const std::exception& failure) {
    LogError(std::string("Unable to parse AgeGatingResult: ") + failure.what());
    AgeGatingResult result;
    result.errorMessage = std::string("Unable to parse AgeGatingResult. ex=") + failure.what();
    return result;
  }
}

// ---- BaseAgeGatingPlatformAdapter -----------------------------------------------------------------

std::optional<BaseAgeGatingPlatformAdapter::EligibilitySource>&
BaseAgeGatingPlatformAdapter::pendingEligibilityTaskCompletionSource() {
  // One source for all adapters in the process, made on first use. It is returned by reference so
  // that callers can fill and clear it in place.
  static std::optional<EligibilitySource> source;
  return source;
}

std::optional<BaseAgeGatingPlatformAdapter::AgeGatingSource>& BaseAgeGatingPlatformAdapter::pendingAgeGatingTaskCompletionSource() {
  static std::optional<AgeGatingSource> source;
  return source;
}

// Joins a running eligibility request or starts one. The source is filled before the native step
// because both adapters here answer inside that call and would otherwise find nothing to complete.
Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> BaseAgeGatingPlatformAdapter::GetAgeGatingEligibilityAsync() {
  auto& pending = pendingEligibilityTaskCompletionSource();
  if (pending) return AwaitEligibility(pending->Task(), false);
  pending.emplace();
  auto task = pending->Task();
  try {
    ExecuteNativeGetAgeGatingEligibility();
  } catch (...) {
    // Sent through the source rather than thrown, so that calls which joined meanwhile receive the
    // failure as well. The copy stays valid if a resumed waiter clears the stored source.
    if (auto current = pendingEligibilityTaskCompletionSource()) current->TrySetException(std::current_exception());
  }
  return AwaitEligibility(task, true);
}

namespace {
// Runs the native age step only once eligibility is confirmed. Both parameters are taken by value
// because the coroutine keeps using them after it suspends, when the caller's own objects may be
// gone. A failed eligibility task is rethrown by the wait and fails this task too.
Engine::Task<std::shared_ptr<AgeGatingResult>> AgeAfterEligibility(
    Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> eligibilityTask,
    std::function<Engine::Task<std::shared_ptr<AgeGatingResult>>()> native) {
  std::shared_ptr<AgeGatingIsEligibleResult> eligibility = co_await eligibilityTask;
  // A missing result counts as not eligible. The caller then gets a normal result with isEligible
  // false, not an exception.
  if (!eligibility || !eligibility->isEligible) {
    std::string message = eligibility ? eligibility->errorMessage : std::string();
    if (!message.empty()) LogError("Error while fetch age gating eligibility: " + message);
    auto result = std::make_shared<AgeGatingResult>();
    // The eligibility message follows the bar: "no service" gives a text ending in "| no service",
    // and an empty message leaves nothing after it.
    result->errorMessage = "DeclaredAgeRange not supported on device or OS version. | " + message;
    result->isEligible = false;
    co_return result;
  }
  std::shared_ptr<AgeGatingResult> result = co_await native();
  co_return result;
}
}  // namespace

// Joins an age request already under way, or checks eligibility and then starts one. A call that
// joins gets the answer to the first call's minimumAge, as its own is not passed on.
Engine::Task<std::shared_ptr<AgeGatingResult>> BaseAgeGatingPlatformAdapter::GetAgeGatingAsync(std::int32_t minimumAge) {
  if (auto& pending = pendingAgeGatingTaskCompletionSource()) return AwaitAgeGating(pending->Task(), false);
  // The native step runs after the eligibility wait; the adapter lives as long as its manager (the run).
  auto native = [this, minimumAge]() -> Engine::Task<std::shared_ptr<AgeGatingResult>> {
    auto& pending = pendingAgeGatingTaskCompletionSource();
    // Checked again because the source is filled only after the eligibility wait. Two calls can
    // both pass the first check during that wait; the second to arrive here joins the first if
    // that is still pending.
    if (pending) return AwaitAgeGating(pending->Task(), false);
    pending.emplace();
    auto task = pending->Task();
    try {
      ExecuteNativeGetAgeGating(minimumAge);
    } catch (...) {
      if (auto current = pendingAgeGatingTaskCompletionSource()) current->TrySetException(std::current_exception());
    }
    return AwaitAgeGating(task, true);
  };
  return AgeAfterEligibility(GetAgeGatingEligibilityAsync(), std::move(native));
}

// ---- Editor ---------------------------------------------------------------------------------------

void EditorAgeGatingPlatformAdapter::ExecuteNativeGetAgeGatingEligibility() {
  auto result = std::make_shared<AgeGatingIsEligibleResult>();
  result->isEligible = true;
  if (auto pending = pendingEligibilityTaskCompletionSource()) pending->TrySetResult(std::move(result));
}

void EditorAgeGatingPlatformAdapter::ExecuteNativeGetAgeGating(std::int32_t minimumAge) {
  // Answers within the call with both bounds set to the age asked for, so a minimumAge of 13 gives
  // the range 13 to 13.
  auto result = std::make_shared<AgeGatingResult>();
  result->isEligible = true;
  result->declaredStatus = AgeGatingDeclaredStatus::Shared;
  result->lowerAge = minimumAge;
  result->upperAge = minimumAge;
  result->isDenied = false;
  if (auto pending = pendingAgeGatingTaskCompletionSource()) pending->TrySetResult(std::move(result));
}

// ---- Android --------------------------------------------------------------------------------------

AndroidAgeGatingPlatformAdapter::AndroidAgeGatingPlatformAdapter() {
  // A missing activity, a missing plugin class or an exception from Create is logged and leaves
  // _plugin empty. The adapter still exists, and the age step reports the lack later.
  auto activity = Engine::AndroidActivity::Current();
  if (!activity) {
    LogError("AgeGating: no current Android activity found; the age-gating plugin was not made.");
    return;
  }
  auto pluginClass = Engine::AgeGatingAndroidPluginClass().Installed();
  if (!pluginClass) {
    LogError("AgeGating: class com.quorvane.agegating.AgeGatingAndroidPlugin not found.");
    return;
  }
  try {
    _plugin = pluginClass->Create(std::move(activity));
  } catch (const std::exception& failure) {
    LogError(std::string("AgeGating: could not make the age-gating plugin: ") + failure.what());
    _plugin = nullptr;
  }
}

void AndroidAgeGatingPlatformAdapter::ExecuteNativeGetAgeGatingEligibility() {
  auto result = std::make_shared<AgeGatingIsEligibleResult>();
  // Says eligible without consulting _plugin, so a missing plugin shows up in the age step, not
  // here.
  result->isEligible = true;
  if (auto pending = pendingEligibilityTaskCompletionSource()) pending->TrySetResult(std::move(result));
}

void AndroidAgeGatingPlatformAdapter::ExecuteNativeGetAgeGating(std::int32_t minimumAge) {
  // The base adapter catches this and fails the pending request with it, so waiting calls are
  // released.
  if (!_plugin) throw Engine::InvalidOperationException("The age-gating plugin is not available.");
  // The callback carries no state of its own and finds the request through the static source.
  _plugin->getAgeStatus(minimumAge, std::make_shared<AgeGatingAndroidCallback>(), 0);
}

// ---- Manager --------------------------------------------------------------------------------------

AgeGatingManager::AgeGatingManager() : _platformAdapter(CreatePlatformAdapter()) {}

// Uses the adapter it is given instead of making the Android one, so the manager can also run over
// the editor adapter.
AgeGatingManager::AgeGatingManager(std::shared_ptr<IAgeGatingPlatformAdapter> platformAdapter)
    : _platformAdapter(std::move(platformAdapter)) {}

std::shared_ptr<IAgeGatingPlatformAdapter> AgeGatingManager::CreatePlatformAdapter() {
  return std::make_shared<AndroidAgeGatingPlatformAdapter>();
}

Engine::Task<std::shared_ptr<AgeGatingIsEligibleResult>> AgeGatingManager::GetAgeGatingAvailabilityAsync() {
  // The task is kept for the manager's lifetime, a failed one included, so later calls get the
  // same outcome and the adapter is asked once.
  if (!_ageGatingAvailability) {
    auto adapter = _platformAdapter;
    _ageGatingAvailability = Guarded<std::shared_ptr<AgeGatingIsEligibleResult>>(
        [adapter] { return adapter->GetAgeGatingEligibilityAsync(); });
  }
  return *_ageGatingAvailability;
}

Engine::Task<std::shared_ptr<AgeGatingResult>> AgeGatingManager::GetAgeGatingAsync() {
  // Stored separately from the availability answer. The adapter checks eligibility itself, joining
  // a check that is still running or making a new one if the earlier has ended.
  if (!_ageGatingResult) {
    auto adapter = _platformAdapter;
    _ageGatingResult =
        Guarded<std::shared_ptr<AgeGatingResult>>([adapter] { return adapter->GetAgeGatingAsync(minimumAge); });
  }
  return *_ageGatingResult;
}

}  // namespace Orvex::Consent
