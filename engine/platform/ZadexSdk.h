#pragma once
// The maker's native ads SDK as its Android wrapper classes present it: a setup class and an
// ad-management class with static methods, and two callback interfaces of the Android side that
// the ads client implements: one hears how the start ended, the other every ad event. The SDK
// reports later, on threads of its own choosing (not necessarily the main thread).
//
// Texts that may be none are std::optional; a platform hash map is an AndroidHashMap (none: null).
// Formats are the ads client's numbers (1 banners, 2 interstitials, 4 rewarded videos).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

// "java.util.HashMap" of platform strings, filled through its "put" method.
class AndroidHashMap {
 public:
  void put(std::string key, std::string value) { entries_[std::move(key)] = std::move(value); }
  const std::map<std::string, std::string>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string> entries_;
};

// The SDK's initialisation-callback interface.
class IZadexInitialisationCallback {
 public:
  virtual ~IZadexInitialisationCallback() = default;
  virtual void onInitialisationCompleted() = 0;
  virtual void onInitialisationFailed(std::string error) = 0;
};

// The SDK's ad-event interface; the format comes first in every call.
class IZadexAdEventListener {
 public:
  virtual ~IZadexAdEventListener() = default;
  virtual void onAdLoaded(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                          std::string placementId) = 0;
  virtual void onAdFailedToLoad(std::int32_t format, std::string requestId, std::string error) = 0;
  virtual void onAdShown(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                         std::string placementId, std::string entryPointId, double postBidPercentage) = 0;
  virtual void onAdShowFailed(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                              std::string placementId, std::string entryPointId, std::string error) = 0;
  virtual void onAdClicked(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                           std::string placementId, std::string entryPointId) = 0;
  virtual void onAdDismissed(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                             std::string placementId, std::string entryPointId) = 0;
  virtual void onAdImpressionRegistered(std::int32_t format, std::string adUnitId, std::string requestId,
                                        std::string network, std::string placementId, std::string entryPointId,
                                        std::string currency, double revenue, double postBidPercentage) = 0;
  virtual void onAdRewarded(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                            std::string placementId, std::string entryPointId) = 0;
  virtual void onAdExpanded(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                            std::string placementId, std::string entryPointId) = 0;
  virtual void onAdCollapsed(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                             std::string placementId, std::string entryPointId) = 0;
};

// The setup class: starting the SDK and its run-wide settings.
class IZadexSetupClass {
 public:
  virtual ~IZadexSetupClass() = default;
  // childrenProtection: 1 set, 0 cleared, -1 not given; contentRating: its number, -1 not given.
  virtual bool initialize(std::shared_ptr<IZadexInitialisationCallback> callback, std::string appKey,
                          std::int32_t childrenProtection, std::int32_t contentRating,
                          std::optional<std::string> segmentName, std::shared_ptr<AndroidHashMap> segments,
                          bool debugLogs, bool testMode, std::string advertisingId,
                          std::optional<std::string> androidId, std::optional<std::string> segmentationJson) = 0;
  virtual void setUserId(std::string userId) = 0;
  virtual bool isInitialized() = 0;
  virtual std::optional<std::string> getMediationName() = 0;
  virtual void showMediationDebugger() = 0;
  virtual void setGDPRDataProtection(bool consent) = 0;
  virtual void setDoNotSellDataProtection(bool doNotSell) = 0;
};

// The ad-management class: loading and showing ads.
class IZadexAdManagementClass {
 public:
  virtual ~IZadexAdManagementClass() = default;
  virtual void setAdEventListener(std::shared_ptr<IZadexAdEventListener> listener) = 0;
  virtual bool isReady(std::int32_t format) = 0;
  virtual bool loadAd(std::int32_t format) = 0;
  virtual bool showAd(std::int32_t format, std::string entryPointId, std::shared_ptr<AndroidHashMap> rewardToken) = 0;
  virtual bool showBanner(std::int32_t format, std::string entryPointId, std::int32_t position, float maxWidth,
                          float maxHeight) = 0;
  virtual void release(std::int32_t format) = 0;
};

// The wrapper classes, when the build carries the SDK.
PlatformServiceSlot<IZadexSetupClass>& ZadexSetupClass();
PlatformServiceSlot<IZadexAdManagementClass>& ZadexAdManagementClass();

}  // namespace Engine
