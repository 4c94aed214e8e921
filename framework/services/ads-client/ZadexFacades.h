/*
 * Separates the ads client from the platform's SDK through abstract facades that a factory builds.
 * Formats, ratings and similar choices cross as plain numbers, while ad events do not come back
 * through these interfaces; only the start has a callback here.
 */
#pragma once
// The per-platform facades behind the ads client's static entry points.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/services/ads-client/AdsRecords.h"

namespace Orvex::AdsClient {

// Called with whether the SDK started and, when not, its error; on the thread of the SDK's report.
using ZadexInitCallback = std::function<void(bool initialised, std::optional<std::string> error)>;

class IZadexSdkFacade {
 public:
  virtual ~IZadexSdkFacade() = default;
  virtual void SetUserId(std::string userId) = 0;
  virtual bool IsZadexInitialized() = 0;
  virtual std::optional<std::string> GetMediationName() = 0;
  // The callback may run on another thread, even before this call returns, so an implementation
  // must store it before it starts the SDK. Segment values are plain strings here: entries without
  // a value have to be removed by the caller.
  virtual void StartMediation(std::string zadexAppKey, std::shared_ptr<IDataProtection> dataProtection,
                              std::optional<bool> childrenProtection, std::int32_t contentRating,
                              std::optional<std::string> segmentName, std::map<std::string, std::string> segments,
                              bool debugLogsEnabled, bool testModeEnabled, std::string advertisingId,
                              std::optional<std::string> androidId, std::shared_ptr<Segmentation> segmentation,
                              ZadexInitCallback zadexInitCallback) = 0;
  virtual void ShowMediationDebugger() = 0;
};

// The adFormat argument is the number of an AdFormat: 1 for banners, 2 for interstitials, 4 for
// rewarded videos. The results of LoadAd and the show calls are immediate answers.
class IZadexAdFacade {
 public:
  virtual ~IZadexAdFacade() = default;
  virtual bool IsReady(std::int32_t adFormat) = 0;
  virtual bool LoadAd(std::int32_t adFormat) = 0;
  virtual bool ShowAd(std::int32_t adFormat, std::string entryPointId, std::map<std::string, std::string> rewardToken) = 0;
  virtual bool ShowBanner(std::int32_t adFormat, std::string entryPointId, BannerLayout layout) = 0;
  virtual void Release(std::int32_t adFormat) = 0;
};

class IZadexInstanceFactory {
 public:
  virtual ~IZadexInstanceFactory() = default;
  virtual std::shared_ptr<IZadexSdkFacade> BuildZadexSdkFacade() = 0;
  virtual std::shared_ptr<IZadexAdFacade> BuildZadexAdFacade() = 0;
};

}  // namespace Orvex::AdsClient
