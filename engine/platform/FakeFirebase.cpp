/*
 * Turns analytics calls into text entries in call order, with events and consents also kept as
 * full values, and scripts the start-up check and the token answers. A check finishes at once
 * unless a hold is set, in which case its task waits for CompleteCheck.
 */
#include "engine/platform/FakeFirebase.h"

#include "engine/base/Exceptions.h"

namespace Engine {

Task<Firebase::DependencyStatus> FakeFirebaseAnalytics::CheckAndFixDependenciesAsync(Firebase::AppOptions options) {
  _options = std::move(options);
  _calls.push_back("CheckAndFixDependencies");
  if (!_holdCheck) return Task<Firebase::DependencyStatus>::FromResult(_status);
  // The source stays in the list so that CompleteCheck can later finish the task returned here.
  _heldChecks.emplace_back();
  return _heldChecks.back().Task();
}

void FakeFirebaseAnalytics::CompleteCheck() {
  // The list is emptied and the hold lifted before any result is set, so a check started in
  // response is answered at once. Held checks get the status as it is now, not as it was when they
  // began.
  auto held = std::move(_heldChecks);
  _heldChecks.clear();
  _holdCheck = false;
  for (auto& source : held) source.TrySetResult(_status);
}

void FakeFirebaseAnalytics::SetConsent(Firebase::ConsentSettings consent) {
  _calls.push_back("SetConsent");
  _consents.push_back(std::move(consent));
}

void FakeFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  _calls.push_back(std::string("SetAnalyticsCollectionEnabled=") + (enabled ? "True" : "False"));
}

void FakeFirebaseAnalytics::SetUserId(std::string userId) { _calls.push_back("SetUserId=" + userId); }

void FakeFirebaseAnalytics::SetUserProperty(std::string name, std::string value) {
  _calls.push_back("SetUserProperty " + name + "=" + value);
}

void FakeFirebaseAnalytics::LogEvent(std::string name, Firebase::Parameters parameters) {
  // The name is copied into the text first, because the next line moves it away.
  _calls.push_back("LogEvent " + name);
  _events.push_back({std::move(name), std::move(parameters)});
}

std::vector<FakeFirebaseAnalytics::LoggedEvent> FakeFirebaseAnalytics::EventsNamed(const std::string& name) const {
  std::vector<LoggedEvent> found;
  for (const auto& event : _events)
    if (event.name == name) found.push_back(event);
  return found;
}

void FakeFirebaseAnalytics::ClearRecords() {
  _calls.clear();
  _events.clear();
  _consents.clear();
}

Task<std::string> FakeFirebaseMessaging::GetTokenAsync() {
  ++_requests;
  // Each scripted failure is used up by one request, in the order given; after that the token is
  // returned again.
  if (!_failures.empty()) {
    std::string message = std::move(_failures.front());
    _failures.pop_front();
    return Task<std::string>::FromException(InvalidOperationException(message));
  }
  return Task<std::string>::FromResult(_token);
}

}  // namespace Engine
