#pragma once
// Recording stand-ins for the mobile analytics and push-messaging services. Tests script the
// start-up check, the token answers, and raise token and message events themselves; every call
// is kept in order. The project settings and push tokens they are given are kept for the test to
// read and never written to a log.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/platform/FirebaseAnalytics.h"
#include "engine/platform/FirebaseMessaging.h"

namespace Engine {

class FakeFirebaseAnalytics final : public IFirebaseAnalytics {
 public:
  struct LoggedEvent {
    std::string name;
    Firebase::Parameters parameters;
    bool operator==(const LoggedEvent&) const = default;
  };

  Task<Firebase::DependencyStatus> CheckAndFixDependenciesAsync(Firebase::AppOptions options) override;
  void SetConsent(Firebase::ConsentSettings consent) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetUserId(std::string userId) override;
  void SetUserProperty(std::string name, std::string value) override;
  void LogEvent(std::string name, Firebase::Parameters parameters) override;

  // "SetConsent", "SetAnalyticsCollectionEnabled=True", "SetUserId=7", "SetUserProperty lang_code=en",
  // "LogEvent <name>", in call order.
  const std::vector<std::string>& Calls() const { return _calls; }
  const std::vector<LoggedEvent>& Events() const { return _events; }
  // The events of that name, in order.
  std::vector<LoggedEvent> EventsNamed(const std::string& name) const;
  const std::vector<Firebase::ConsentSettings>& Consents() const { return _consents; }
  const Firebase::AppOptions& Options() const { return _options; }
  void ClearRecords();

  // The start-up check's answer (Available unless set); a held check waits for CompleteCheck.
  void SetDependencyStatus(Firebase::DependencyStatus status) { _status = status; }
  void HoldDependencyCheck() { _holdCheck = true; }
  void CompleteCheck();

 private:
  std::vector<std::string> _calls;
  std::vector<LoggedEvent> _events;
  std::vector<Firebase::ConsentSettings> _consents;
  Firebase::AppOptions _options;
  Firebase::DependencyStatus _status = Firebase::DependencyStatus::Available;
  bool _holdCheck = false;
  std::vector<TaskCompletionSource<Firebase::DependencyStatus>> _heldChecks;
};

class FakeFirebaseMessaging final : public IFirebaseMessaging {
 public:
  Task<std::string> GetTokenAsync() override;
  void SetTokenRegistrationOnInitEnabled(bool enabled) override { _registrationOnInit = enabled; }

  // The token the next requests answer with; a scripted failure answers the next request only.
  void SetToken(std::string token) { _token = std::move(token); }
  void FailNextTokenRequest(std::string message) { _failures.push_back(std::move(message)); }
  int TokenRequestCount() const { return _requests; }
  bool TokenRegistrationOnInitEnabled() const { return _registrationOnInit; }

  // The service announces a new token / a received message / the system's low-memory warning.
  void ReceiveToken(const std::string& token) { TokenReceived.Raise(token); }
  void ReceiveMessage(const Firebase::FirebaseMessage& message) { MessageReceived.Raise(message); }
  void WarnLowMemory() { LowMemory.Raise(); }

 private:
  std::string _token;
  std::deque<std::string> _failures;
  int _requests = 0;
  bool _registrationOnInit = false;
};

}  // namespace Engine
