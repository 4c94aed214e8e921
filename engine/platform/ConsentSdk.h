#pragma once
// The maker's native consent SDK as its Android wrapper class presents it: static calls taking the
// current activity, and one callback object that hears how a request or a "manage" dialog ended.
// The SDK decides itself whether to show its dialog; it answers each request once, later, on a
// thread of its own choosing (not necessarily the main thread).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/AndroidActivity.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

// The SDK's Android callback interface.
class IConsentSdkCallback {
 public:
  virtual ~IConsentSdkCallback() = default;
  virtual void onRequestConsentFinished(bool consentGiven) = 0;
  virtual void onRequestConsentFailed(std::int32_t errorCode, std::string message) = 0;
  virtual void onManageConsentFinished(bool consentGiven) = 0;
  virtual void onManageConsentFailed(std::int32_t errorCode, std::string message) = 0;
};

class IConsentSdk {
 public:
  virtual ~IConsentSdk() = default;
  virtual void setup(std::shared_ptr<AndroidActivity> activity, bool underAgeOfConsent) = 0;
  virtual void requestConsentIfRequired(std::shared_ptr<AndroidActivity> activity,
                                        std::shared_ptr<IConsentSdkCallback> callback) = 0;
  virtual void manageConsent(std::shared_ptr<AndroidActivity> activity, std::shared_ptr<IConsentSdkCallback> callback) = 0;
  // 0 unknown, 1 not required, 2 required, 3 obtained.
  virtual std::int32_t getConsentStatus(std::shared_ptr<AndroidActivity> activity) = 0;
  // The grants by key ("analyticsStorage", "adStorage", "adUserData", "adPersonalization"); 1 grants.
  virtual std::map<std::string, std::int32_t> getConsentMode(std::shared_ptr<AndroidActivity> activity) = 0;
};

// The wrapper class, when the build carries the SDK.
PlatformServiceSlot<IConsentSdk>& ConsentSdk();

}  // namespace Engine
