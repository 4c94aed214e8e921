/*
 * Records each SDK call with the name of its activity, then either answers the callback inside the
 * call or parks it until a Finish or Fail method releases it, oldest first. Requests and manage
 * calls wait in separate lists, so answering one kind leaves the other waiting. One mutex guards
 * the records and both lists, and callbacks run with it released, so a callback can call back into
 * this object without deadlocking.
 */
#include "engine/platform/FakeConsentSdk.h"

#include <algorithm>
#include <thread>

namespace Engine {

// Both lists grow under one lock, so entry n of activities_ belongs to entry n of calls_ even when
// several threads call at once.
void FakeConsentSdk::Record(const std::string& call, const std::shared_ptr<AndroidActivity>& activity) {
  std::lock_guard lock(mutex_);
  calls_.push_back(call);
  // A missing activity still adds an entry, which keeps the two lists the same length.
  activities_.push_back(activity ? activity->Name() : "");
}

// Removes the oldest callback under the lock and hands it back, so the caller invokes it after the
// lock is gone.
std::shared_ptr<IConsentSdkCallback> FakeConsentSdk::Take(std::vector<std::shared_ptr<IConsentSdkCallback>>& held) {
  std::lock_guard lock(mutex_);
  if (held.empty()) return nullptr;
  auto callback = held.front();
  held.erase(held.begin());
  return callback;
}

void FakeConsentSdk::setup(std::shared_ptr<AndroidActivity> activity, bool underAgeOfConsent) {
  Record(underAgeOfConsent ? "setup(true)" : "setup(false)", activity);
}

void FakeConsentSdk::requestConsentIfRequired(std::shared_ptr<AndroidActivity> activity,
                                              std::shared_ptr<IConsentSdkCallback> callback) {
  Record("requestConsentIfRequired", activity);
  if (answerAtOnce) {
    if (callback) callback->onRequestConsentFinished(consentGiven);
    return;
  }
  // Locked only now because Record takes the same non-recursive mutex; holding it across that call
  // would deadlock.
  std::lock_guard lock(mutex_);
  heldRequests_.push_back(std::move(callback));
}

void FakeConsentSdk::manageConsent(std::shared_ptr<AndroidActivity> activity, std::shared_ptr<IConsentSdkCallback> callback) {
  Record("manageConsent", activity);
  if (answerAtOnce) {
    if (callback) callback->onManageConsentFinished(consentGiven);
    return;
  }
  std::lock_guard lock(mutex_);
  heldManages_.push_back(std::move(callback));
}

std::int32_t FakeConsentSdk::getConsentStatus(std::shared_ptr<AndroidActivity> activity) {
  Record("getConsentStatus", activity);
  std::lock_guard lock(mutex_);
  return status;
}

std::map<std::string, std::int32_t> FakeConsentSdk::getConsentMode(std::shared_ptr<AndroidActivity> activity) {
  Record("getConsentMode", activity);
  std::lock_guard lock(mutex_);
  return mode;
}

bool FakeConsentSdk::FinishRequest(bool given) {
  auto callback = Take(heldRequests_);
  if (callback) callback->onRequestConsentFinished(given);
  return callback != nullptr;
}

bool FakeConsentSdk::FailRequest(std::int32_t errorCode, std::string message) {
  auto callback = Take(heldRequests_);
  if (callback) callback->onRequestConsentFailed(errorCode, std::move(message));
  return callback != nullptr;
}

bool FakeConsentSdk::FinishManage(bool given) {
  auto callback = Take(heldManages_);
  if (callback) callback->onManageConsentFinished(given);
  return callback != nullptr;
}

bool FakeConsentSdk::FailManage(std::int32_t errorCode, std::string message) {
  auto callback = Take(heldManages_);
  if (callback) callback->onManageConsentFailed(errorCode, std::move(message));
  return callback != nullptr;
}

bool FakeConsentSdk::FinishRequestOnAnotherThread(bool given) {
  bool answered = false;
  // The join comes before `answered` is read, so the captured references stay valid and the result
  // is final.
  std::thread([&] { answered = FinishRequest(given); }).join();
  return answered;
}

std::vector<std::string> FakeConsentSdk::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

size_t FakeConsentSdk::CountOf(const std::string& call) const {
  std::lock_guard lock(mutex_);
  // Matches the whole recorded text: "setup(true)" is counted, plain "setup" finds nothing.
  return static_cast<size_t>(std::count(calls_.begin(), calls_.end(), call));
}

std::vector<std::string> FakeConsentSdk::ActivityNames() const {
  std::lock_guard lock(mutex_);
  return activities_;
}

size_t FakeConsentSdk::HeldRequests() const {
  std::lock_guard lock(mutex_);
  return heldRequests_.size();
}

}  // namespace Engine
