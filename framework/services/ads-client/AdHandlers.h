#pragma once
// The ads client's upper half: one ad handler per format, which asks the bridge to load and show
// ads and passes the SDK's reports to the listener list of its format, and the three listener
// lists.
//
//   auto handler = RewardedVideos::GetAdHandler();   // created on first request, then the same
//   RewardedVideos::AddListener(provider);           // none and duplicates are ignored
//   handler->Preload();  handler->Show(params);
//
// A refused load or show is reported to the handler's own listeners at once (network "Unknown");
// a refused banner show is not reported. Disposal releases the SDK's slot of the format and
// unregisters the handler, so the next request makes a new one.
//
// Threads: handlers are created, lists changed and ads asked for on the main thread; reports come
// on the SDK's threads, where the handler's report operations and the reading of the list run; each
// listener call is handed to MainThreadDispatcher (at once when already on the main thread). The
// lists and the registry are read on report threads while the main thread changes them, so each
// list sits under its own lock and a report walks a copy taken under it: a listener removed while a
// report is under way may still receive the calls already handed over. Handler creation is
// serialised by SyncLock with a second registry look-up inside it.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/core/foundation/IDisposable.h"
#include "framework/services/ads-client/AdsRecords.h"

namespace Orvex::AdsClient {

class IRewardedVideosListener {
 public:
  virtual ~IRewardedVideosListener() = default;
  virtual void OnRewardedVideoLoaded(ZadexAdInfo adInfo, bool success, std::string message) = 0;
  virtual void OnRewardedVideoShown(ZadexAdInfo adInfo, bool success, std::string message) = 0;
  virtual void OnRewardedVideoDismissed(ZadexAdInfo adInfo) = 0;
  virtual void OnRewardedVideoClicked(ZadexAdInfo adInfo) = 0;
  virtual void OnRewardedVideoRewarded(ZadexAdInfo adInfo) = 0;
  virtual void OnRewardedVideoImpressionRegistered(ZadexAdInfo adInfo, ImpressionData impressionData) = 0;
};

class IInterstitialsListener {
 public:
  virtual ~IInterstitialsListener() = default;
  virtual void OnInterstitialLoaded(ZadexAdInfo adInfo, bool success, std::string message) = 0;
  virtual void OnInterstitialShown(ZadexAdInfo adInfo, bool success, std::string message) = 0;
  virtual void OnInterstitialDismissed(ZadexAdInfo adInfo) = 0;
  virtual void OnInterstitialClicked(ZadexAdInfo adInfo) = 0;
  virtual void OnInterstitialImpressionRegistered(ZadexAdInfo adInfo, ImpressionData impressionData) = 0;
};

class IBannersListener {
 public:
  virtual ~IBannersListener() = default;
  virtual void OnBannerLoaded(ZadexAdInfo adInfo, bool success, std::string message) = 0;
  virtual void OnBannerShown(ZadexAdInfo adInfo, bool success, std::string message) = 0;
  virtual void OnBannerDismissed(ZadexAdInfo adInfo) = 0;
  virtual void OnBannerClicked(ZadexAdInfo adInfo) = 0;
  virtual void OnBannerImpressionRegistered(ZadexAdInfo adInfo, ImpressionData impressionData) = 0;
  virtual void OnBannerExpanded(ZadexAdInfo adInfo) = 0;
  virtual void OnBannerCollapsed(ZadexAdInfo adInfo) = 0;
};

class AdHandler : public Core::IDisposable {
 public:
  const AdFormat Format;

  void Preload() { PreloadImpl(); }
  // Without parameters: an empty entry point, no reward token, the default banner layout.
  void Show(std::optional<ShowParams> parameters = std::nullopt);
  void Dispose() final { DisposeImpl(); }

  virtual bool IsReady() = 0;

 protected:
  explicit AdHandler(AdFormat format) : Format(format) {}
  virtual void PreloadImpl() = 0;
  virtual void ShowImpl(const ShowParams& parameters) = 0;
  virtual void DisposeImpl() = 0;
};

class ZadexAdHandler : public AdHandler, public std::enable_shared_from_this<ZadexAdHandler> {
 public:
  // The one handler of the format, created (and registered) on first request.
  static std::shared_ptr<ZadexAdHandler> GetAdHandler(AdFormat format);

  bool IsReady() override;

  // Reports, passed to the listener list of the handler's format (see the table in the .cpp).
  void OnAdLoaded(ZadexAdInfo info, bool success, std::string message);
  void OnAdShown(ZadexAdInfo info, bool success, std::string message);
  void OnAdImpressionRegistered(ZadexAdInfo info, ImpressionData impressionData);
  void OnAdClicked(ZadexAdInfo info);
  void OnAdRewarded(ZadexAdInfo info);
  void OnAdExpanded(ZadexAdInfo info);
  void OnAdCollapsed(ZadexAdInfo info);
  void OnAdDismissed(ZadexAdInfo info);

  explicit ZadexAdHandler(AdFormat format);

 protected:
  void PreloadImpl() override;
  void ShowImpl(const ShowParams& parameters) override;
  void DisposeImpl() override;
};

class ZadexBannerAdHandler final : public ZadexAdHandler {
 public:
  ZadexBannerAdHandler() : ZadexAdHandler(AdFormat::Banners) {}

 protected:
  void ShowImpl(const ShowParams& parameters) override;
};

namespace RewardedVideos {
void AddListener(std::shared_ptr<IRewardedVideosListener> listener);
void RemoveListener(const std::shared_ptr<IRewardedVideosListener>& listener);
std::shared_ptr<ZadexAdHandler> GetAdHandler();
void callOnListeners(const std::function<void(IRewardedVideosListener&)>& call);
size_t ListenerCount();
}  // namespace RewardedVideos

namespace Interstitials {
void callOnListeners(const std::function<void(IInterstitialsListener&)>& call);
}  // namespace Interstitials

namespace Banners {
void callOnListeners(const std::function<void(IBannersListener&)>& call);
}  // namespace Banners

// Empties the listener lists (tests); the handler registry is ZadexAdManagementAux::Clear.
void ResetListenerLists();

}  // namespace Orvex::AdsClient
