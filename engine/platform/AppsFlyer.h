#pragma once
// The install-attribution service (AppsFlyer) as the client calls it: start-up with the project's
// developer key and application id, consent, the customer user id, the device's attribution id,
// events with text values, ad revenue, invite links and the deep links of received invites.
// Nothing installed: no attribution in this build, and callers skip the call.
//
// A found deep link arrives as DeepLinkFound with the link's parameters as one JSON object text
// (the service's own form: "deep_link_value", "deep_link_sub1", … and whatever else the link
// carries). Everything in it is outside input. Main thread: the events and the link answers are
// raised there.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine::AppsFlyerSdk {

// Ordered text values, in the order the caller gives them.
using Values = std::vector<std::pair<std::string, std::string>>;

struct AppsFlyerConsent {
  std::optional<bool> isUserSubjectToGDPR;
  std::optional<bool> hasConsentForDataUsage;
  std::optional<bool> hasConsentForAdsPersonalization;
  std::optional<bool> hasConsentForAdStorage;
  bool operator==(const AppsFlyerConsent&) const = default;
};

enum class MediationNetwork : std::int32_t {
  GoogleAdMob = 1,
  IronSource = 2,
  ApplovinMax = 3,
  Fyber = 4,
  Appodeal = 5,
  Admost = 6,
  Topon = 7,
  Tradplus = 8,
  Yandex = 9,
  ChartBoost = 10,
  Unity = 11,
  ToponPte = 12,
  Custom = 13,
  DirectMonetization = 14,
};

struct AFAdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
  bool operator==(const AFAdRevenueData&) const = default;
};

// What the service starts with; kept in a settings asset, never in code or logs.
struct StartOptions {
  std::string devKey;
  std::string appId;
  std::string oneLinkTemplateId;
};

using LinkCallback = std::function<void(const std::string&)>;

}  // namespace Engine::AppsFlyerSdk

namespace Engine {

class IAppsFlyer {
 public:
  virtual ~IAppsFlyer() = default;
  virtual void Start(AppsFlyerSdk::StartOptions options) = 0;
  virtual void SetConsentData(AppsFlyerSdk::AppsFlyerConsent consent) = 0;
  virtual void SetCustomerUserId(std::string id) = 0;
  virtual std::string GetAppsFlyerId() = 0;
  virtual void SendEvent(std::string eventName, AppsFlyerSdk::Values values) = 0;
  virtual void LogAdRevenue(AppsFlyerSdk::AFAdRevenueData data, AppsFlyerSdk::Values additionalParameters) = 0;
  // Asks for an invite link with these parameters; exactly one of the callbacks answers, later,
  // on the main thread: the link, or the service's error text.
  virtual void GenerateInviteLink(AppsFlyerSdk::Values parameters, AppsFlyerSdk::LinkCallback onLink,
                                  AppsFlyerSdk::LinkCallback onFailure) = 0;

  Event<const std::string&> DeepLinkFound;
};

PlatformServiceSlot<IAppsFlyer>& AppsFlyer();

}  // namespace Engine
