#pragma once
// The mobile analytics service (Firebase Analytics) as the client calls it: its start-up check,
// consent, the collection switch, the user id, user properties and events. Nothing installed: the
// build has no such service, and callers skip the call.
//
//   if (auto analytics = Engine::FirebaseAnalytics().Installed())
//     analytics->LogEvent("screen_view", {{"screen_name", std::string("Shop")}});
//
// The service's own behaviour (batching, sending, consent storage) lies outside the client. Main
// thread; CheckAndFixDependenciesAsync may complete on another thread.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine::Firebase {

enum class DependencyStatus : std::int32_t {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavilableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};
const char* ToString(DependencyStatus status);

enum class ConsentType : std::int32_t { AdStorage = 0, AnalyticsStorage = 1, AdUserData = 2, AdPersonalization = 3 };
enum class ConsentStatus : std::int32_t { Denied = 0, Granted = 1 };
using ConsentSettings = std::vector<std::pair<ConsentType, ConsentStatus>>;

// One event parameter: a text, a 64-bit integer or a double.
using ParameterValue = std::variant<std::string, std::int64_t, double>;
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

// The project's settings the service starts with (kept in a settings asset, never in code).
struct AppOptions {
  std::string apiKey;
  std::string appId;
  std::string projectId;
  std::string messageSenderId;
};

}  // namespace Engine::Firebase

namespace Engine {

class IFirebaseAnalytics {
 public:
  virtual ~IFirebaseAnalytics() = default;
  // Configures the service's app with the project's settings, then checks (and where it can,
  // repairs) what the service needs on the device.
  virtual Task<Firebase::DependencyStatus> CheckAndFixDependenciesAsync(Firebase::AppOptions options) = 0;
  virtual void SetConsent(Firebase::ConsentSettings consent) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(std::string userId) = 0;
  virtual void SetUserProperty(std::string name, std::string value) = 0;
  virtual void LogEvent(std::string name, Firebase::Parameters parameters = {}) = 0;
};

PlatformServiceSlot<IFirebaseAnalytics>& FirebaseAnalytics();

}  // namespace Engine
