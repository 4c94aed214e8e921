#pragma once
// A recording consent SDK. Every call is recorded by name ("setup(false)", "requestConsentIfRequired",
// "manageConsent", "getConsentStatus", "getConsentMode"). Requests are held until the test answers
// them (FinishRequest, FailRequest, …), from the calling thread or from another thread, unless
// `answerAtOnce` is set: then each request and manage call is answered inside the call with
// `consentGiven` (what the headless client uses). Thread-safe.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ConsentSdk.h"

namespace Engine {

class FakeConsentSdk final : public IConsentSdk {
 public:
  // ---- script ----
  std::int32_t status = 0;
  std::map<std::string, std::int32_t> mode;
  bool answerAtOnce = false;
  bool consentGiven = true;

  // ---- answers to the oldest held request / manage call (false when none is held) ----
  bool FinishRequest(bool consentGiven);
  bool FailRequest(std::int32_t errorCode, std::string message);
  bool FinishManage(bool consentGiven);
  bool FailManage(std::int32_t errorCode, std::string message);
  // The same from a new thread, joined before returning (the SDK's own threads).
  bool FinishRequestOnAnotherThread(bool consentGiven);

  // ---- record ----
  std::vector<std::string> Calls() const;
  size_t CountOf(const std::string& call) const;
  std::vector<std::string> ActivityNames() const;  // the activity of every call ("" for none)
  size_t HeldRequests() const;

  void setup(std::shared_ptr<AndroidActivity> activity, bool underAgeOfConsent) override;
  void requestConsentIfRequired(std::shared_ptr<AndroidActivity> activity,
                                std::shared_ptr<IConsentSdkCallback> callback) override;
  void manageConsent(std::shared_ptr<AndroidActivity> activity, std::shared_ptr<IConsentSdkCallback> callback) override;
  std::int32_t getConsentStatus(std::shared_ptr<AndroidActivity> activity) override;
  std::map<std::string, std::int32_t> getConsentMode(std::shared_ptr<AndroidActivity> activity) override;

 private:
  void Record(const std::string& call, const std::shared_ptr<AndroidActivity>& activity);
  std::shared_ptr<IConsentSdkCallback> Take(std::vector<std::shared_ptr<IConsentSdkCallback>>& held);

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::vector<std::string> activities_;
  std::vector<std::shared_ptr<IConsentSdkCallback>> heldRequests_;
  std::vector<std::shared_ptr<IConsentSdkCallback>> heldManages_;
};

}  // namespace Engine
