/*
 * Reads the ads configuration asset and derives two answers from it: the key for the running
 * platform, and whether the SDK's start is put off on this device.
 */
#include "framework/services/ads/OrvexAdsConfiguration.h"

#include "engine/core/DeviceFacts.h"
#include "engine/core/Runtime.h"

namespace Orvex::Ads {

std::string OrvexAdsConfiguration::GetAppKey() const {
  return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer ? appKeysProduction.iOSAppKey
                                                                                   : appKeysProduction.androidAppKey;
}

std::int32_t OrvexAdsConfiguration::GetAndroidSDKLevel() {
  return Engine::DeviceFacts::ReadStaticIntField("android.os.Build$VERSION", "SDK_INT");
}

bool OrvexAdsConfiguration::IsDelayedInitEnabled() const {
  // The flag is tested first, so the platform read, which can fail, happens only with the delay
  // switched on. The limit is inclusive: with 33, level 33 is delayed and level 34 is not.
  return _isAndroidDelayedInitEnabled && GetAndroidSDKLevel() <= _maxDelayedInitSdkVersion;
}

void OrvexAdsConfiguration::Deserialize(const Engine::AssetReader& fields) {
  // Cleared first, so an asset without the keys object leaves both keys empty instead of keeping
  // earlier ones.
  appKeysProduction = {};
  if (fields.Has("appKeysProduction")) {
    const Engine::AssetReader keys = fields.GetObject("appKeysProduction");
    appKeysProduction.iOSAppKey = keys.GetString("iOSAppKey");
    appKeysProduction.androidAppKey = keys.GetString("androidAppKey");
  }
  _isAndroidDelayedInitEnabled = fields.GetBool("_isAndroidDelayedInitEnabled", false);
  _maxDelayedInitSdkVersion = fields.GetInt("_maxDelayedInitSdkVersion", 33);
  _loadTimeoutSeconds = fields.GetDouble("_loadTimeoutSeconds", 30);
}

void RegisterAdsAssetTypes() { Core::ConfigAssetRegistry::RegisterType<OrvexAdsConfiguration>(); }

}  // namespace Orvex::Ads
