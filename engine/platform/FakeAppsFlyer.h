#pragma once
// A recording stand-in for the attribution service. Link requests wait until the test answers
// them (AnswerLink / FailLink, oldest first); ReceiveDeepLink plays a followed invite link. The
// developer key and application id it is started with are kept for the test and never logged.
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/AppsFlyer.h"

namespace Engine {

class FakeAppsFlyer final : public IAppsFlyer {
 public:
  struct SentEvent {
    std::string name;
    AppsFlyerSdk::Values values;
    bool operator==(const SentEvent&) const = default;
  };
  struct AdRevenue {
    AppsFlyerSdk::AFAdRevenueData data;
    AppsFlyerSdk::Values additionalParameters;
    bool operator==(const AdRevenue&) const = default;
  };

  void Start(AppsFlyerSdk::StartOptions options) override;
  void SetConsentData(AppsFlyerSdk::AppsFlyerConsent consent) override;
  void SetCustomerUserId(std::string id) override;
  std::string GetAppsFlyerId() override;
  void SendEvent(std::string eventName, AppsFlyerSdk::Values values) override;
  void LogAdRevenue(AppsFlyerSdk::AFAdRevenueData data, AppsFlyerSdk::Values additionalParameters) override;
  void GenerateInviteLink(AppsFlyerSdk::Values parameters, AppsFlyerSdk::LinkCallback onLink,
                          AppsFlyerSdk::LinkCallback onFailure) override;

  // "Start", "SetConsentData", "SetCustomerUserId=42", "GetAppsFlyerId", "SendEvent af_login",
  // "LogAdRevenue", "GenerateInviteLink", in call order.
  const std::vector<std::string>& Calls() const { return _calls; }
  const std::vector<SentEvent>& Events() const { return _events; }
  const std::vector<AdRevenue>& AdRevenues() const { return _adRevenues; }
  const std::vector<AppsFlyerSdk::AppsFlyerConsent>& Consents() const { return _consents; }
  const std::string& CustomerUserId() const { return _customerUserId; }
  const AppsFlyerSdk::StartOptions& Options() const { return _options; }
  // The parameters of each link request, in order.
  const std::vector<AppsFlyerSdk::Values>& LinkRequests() const { return _linkRequests; }
  size_t PendingLinkCount() const { return _pending.size(); }
  void ClearRecords();

  void SetAppsFlyerId(std::string id) { _appsFlyerId = std::move(id); }
  // Answers the oldest waiting link request.
  void AnswerLink(const std::string& link);
  void FailLink(const std::string& error);
  // The service found the deep link of a followed link (its parameters as a JSON object text).
  void ReceiveDeepLink(const std::string& json) { DeepLinkFound.Raise(json); }

 private:
  struct Pending {
    AppsFlyerSdk::LinkCallback onLink;
    AppsFlyerSdk::LinkCallback onFailure;
  };
  Pending TakePending();

  std::vector<std::string> _calls;
  std::vector<SentEvent> _events;
  std::vector<AdRevenue> _adRevenues;
  std::vector<AppsFlyerSdk::AppsFlyerConsent> _consents;
  std::vector<AppsFlyerSdk::Values> _linkRequests;
  std::deque<Pending> _pending;
  std::string _customerUserId;
  std::string _appsFlyerId = "1700000000000-1234567";
  AppsFlyerSdk::StartOptions _options;
};

}  // namespace Engine
