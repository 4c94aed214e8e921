#pragma once
// The ads configuration asset (data file "OrvexAdsConfiguration"): the ads SDK's application key
// per phone platform, the delayed start and the longest wait for a load report. The keys stay in
// the data file and are never logged.
#include <cstdint>
#include <string>

#include "framework/core/config/OrvexConfiguration.h"

namespace Orvex::Ads {

struct OrvexAdConfigAppKey {
  std::string iOSAppKey;
  std::string androidAppKey;
};

class OrvexAdsConfiguration : public Core::OrvexConfiguration<OrvexAdsConfiguration> {
 public:
  OrvexAdConfigAppKey appKeysProduction;
  bool _isAndroidDelayedInitEnabled = false;
  std::int32_t _maxDelayedInitSdkVersion = 33;
  // Seconds of frame time a request waits for the SDK's load report before it ends as not watched
  // (the SDK may never report a load).
  double _loadTimeoutSeconds = 30;

  // The iPhone platform's key there, the Android key anywhere else.
  std::string GetAppKey() const;
  // "SDK_INT" of "android.os.Build$VERSION" through the platform bridge, read each time; a failed
  // read propagates.
  static std::int32_t GetAndroidSDKLevel();
  bool IsDelayedInitEnabled() const;

  void Deserialize(const Engine::AssetReader& fields) override;
};

void RegisterAdsAssetTypes();

}  // namespace Orvex::Ads
