/*
 * Provides the attribution service slot and a recording fake of that service. Each fake call
 * appends a line to one ordered log, and calls with structured arguments also store them in their
 * own list. Invite link requests wait in a queue until AnswerLink or FailLink settles the oldest.
 */
#include "engine/platform/AppsFlyer.h"

#include "engine/base/Exceptions.h"
#include "engine/platform/FakeAppsFlyer.h"

namespace Engine {

PlatformServiceSlot<IAppsFlyer>& AppsFlyer() {
  static PlatformServiceSlot<IAppsFlyer> slot;
  return slot;
}

void FakeAppsFlyer::Start(AppsFlyerSdk::StartOptions options) {
  _options = std::move(options);
  _calls.push_back("Start");
}

void FakeAppsFlyer::SetConsentData(AppsFlyerSdk::AppsFlyerConsent consent) {
  _calls.push_back("SetConsentData");
  _consents.push_back(consent);
}

void FakeAppsFlyer::SetCustomerUserId(std::string id) {
  // Logged before the move below, which may leave id empty.
  _calls.push_back("SetCustomerUserId=" + id);
  _customerUserId = std::move(id);
}

std::string FakeAppsFlyer::GetAppsFlyerId() {
  _calls.push_back("GetAppsFlyerId");
  return _appsFlyerId;
}

void FakeAppsFlyer::SendEvent(std::string eventName, AppsFlyerSdk::Values values) {
  _calls.push_back("SendEvent " + eventName);
  _events.push_back({std::move(eventName), std::move(values)});
}

void FakeAppsFlyer::LogAdRevenue(AppsFlyerSdk::AFAdRevenueData data, AppsFlyerSdk::Values additionalParameters) {
  _calls.push_back("LogAdRevenue");
  _adRevenues.push_back({std::move(data), std::move(additionalParameters)});
}

void FakeAppsFlyer::GenerateInviteLink(AppsFlyerSdk::Values parameters, AppsFlyerSdk::LinkCallback onLink,
                                       AppsFlyerSdk::LinkCallback onFailure) {
  _calls.push_back("GenerateInviteLink");
  _linkRequests.push_back(std::move(parameters));
  _pending.push_back({std::move(onLink), std::move(onFailure)});
}

// Removes the oldest request before its callback runs, so a callback may request another link
// without disturbing this one. Throws when none waits.
FakeAppsFlyer::Pending FakeAppsFlyer::TakePending() {
  if (_pending.empty()) throw InvalidOperationException("No invite link request is waiting.");
  Pending pending = std::move(_pending.front());
  _pending.pop_front();
  return pending;
}

void FakeAppsFlyer::AnswerLink(const std::string& link) {
  auto pending = TakePending();
  if (pending.onLink) pending.onLink(link);
}

void FakeAppsFlyer::FailLink(const std::string& error) {
  auto pending = TakePending();
  if (pending.onFailure) pending.onFailure(error);
}

// Forgets what was recorded but keeps waiting link requests, start options and the customer user
// id, so a link can still be answered afterwards.
void FakeAppsFlyer::ClearRecords() {
  _calls.clear();
  _events.clear();
  _adRevenues.clear();
  _consents.clear();
  _linkRequests.clear();
}

}  // namespace Engine
