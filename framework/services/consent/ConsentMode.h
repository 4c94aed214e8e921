#pragma once
// The player's consent grants as the SDK reports them (map keys "analyticsStorage", "adStorage",
// "adUserData", "adPersonalization"; a grant is the value 1).
namespace Orvex::Consent {

struct ConsentMode {
  ConsentMode() = default;
  ConsentMode(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization)
      : AnalyticsStorage(analyticsStorage), AdStorage(adStorage), AdUserData(adUserData),
        AdPersonalization(adPersonalization) {}

  bool AnalyticsStorage = false;
  bool AdStorage = false;
  bool AdUserData = false;
  bool AdPersonalization = false;

  bool operator==(const ConsentMode&) const = default;
};

}  // namespace Orvex::Consent
