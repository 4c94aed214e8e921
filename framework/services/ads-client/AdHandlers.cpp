/*
 * Passes load, show and release requests to the native wrapper and spreads the resulting ad events
 * to listeners. A request the wrapper turns down is reported through the same event methods that
 * handle real results, except when showing a banner. Each event is logged if logging is on, then
 * sent to the list that belongs to the handler's format. The lists are process-wide and guarded by
 * one mutex each, while handlers are shared through a registry with one lookup per format.
 */
#include "framework/services/ads-client/AdHandlers.h"

#include <algorithm>
#include <vector>

#include "framework/services/ads-client/Configurator.h"
#include "framework/services/ads-client/MainThreadDispatcher.h"
#include "framework/services/ads-client/ZadexSDK.h"

namespace Orvex::AdsClient {

namespace {

template <class Listener>
struct ListenerList {
  // Guards the vector below. Code that touches the vector directly must hold it; it is not
  // recursive, so Snapshot must not be called with it held.
  std::mutex mutex;
  std::vector<std::shared_ptr<Listener>> listeners;

  // Copies the list so that no lock is held while listeners run. A listener can therefore add or
  // remove listeners from inside its callback without deadlock.
  std::vector<std::shared_ptr<Listener>> Snapshot() {
    std::lock_guard lock(mutex);
    return listeners;
  }
  // One dispatched action per listener, in list order.
  void CallOn(const std::function<void(Listener&)>& call) {
    // The action owns a reference to its listener, which keeps it alive until the call is made. A
    // listener removed after the snapshot still gets this event, and one added after it does not.
    for (auto& listener : Snapshot())
      MainThreadDispatcher::Invoke([listener, call] { call(*listener); }, true);
  }
};

// The list is created on first use, so it does not depend on the initialization order of statics
// in other source files. The two lists below work alike.
ListenerList<IRewardedVideosListener>& RewardedList() {
  static ListenerList<IRewardedVideosListener> list;
  return list;
}
ListenerList<IInterstitialsListener>& InterstitialList() {
  static ListenerList<IInterstitialsListener> list;
  return list;
}
ListenerList<IBannersListener>& BannerList() {
  static ListenerList<IBannersListener> list;
  return list;
}

// Serializes the creation of handlers in GetAdHandler; it is separate from the listener mutexes.
std::mutex& SyncLock() {
  static std::mutex lock;
  return lock;
}

std::string FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banners: return "Banners";
    case AdFormat::Interstitials: return "Interstitials";
    case AdFormat::RewardedVideos: return "RewardedVideos";
  }
  // A value outside the three named formats is printed as its number.
  return std::to_string(static_cast<std::int32_t>(format));
}

void LogEvent(AdFormat format, const std::string& event, const ZadexAdInfo& info) {
  // Checked first so that the log line is not assembled when logging is off.
  if (!Configurator::IsLoggingEnabled()) return;
  PelAdsDebug::Log(FormatName(format) + " " + event + " - ad unit: " + info.AdUnitId + ", entry point: " + info.EntryPointId);
}

}  // namespace

void AdHandler::Show(std::optional<ShowParams> parameters) {
  // Without parameters the builder's defaults are used, so ShowImpl always receives a complete
  // object.
  ShowImpl(parameters ? *parameters : ShowParams::Builder().Build());
}

ZadexAdHandler::ZadexAdHandler(AdFormat format) : AdHandler(format) {}

std::shared_ptr<ZadexAdHandler> ZadexAdHandler::GetAdHandler(AdFormat format) {
  // The common case finds a registered handler without taking the creation lock.
  if (auto handler = ZadexAdManagementAux::GetAdHandler(format)) return handler;
  std::lock_guard lock(SyncLock());
  // Looks again under the lock, because another thread may have registered a handler between the
  // first look and here. Without this, two threads could each create one for the same format.
  if (auto handler = ZadexAdManagementAux::GetAdHandler(format)) return handler;
  // Banners need their own class because they are shown through a different wrapper call.
  std::shared_ptr<ZadexAdHandler> handler = format == AdFormat::Banners ? std::make_shared<ZadexBannerAdHandler>()
                                                                        : std::make_shared<ZadexAdHandler>(format);
  // Registered once it is held by a shared_ptr (a constructor cannot hand out its own).
  ZadexAdManagementAux::AddAdHandler(format, handler);
  return handler;
}

bool ZadexAdHandler::IsReady() { return ZadexAdManagement::IsReady(Format); }

void ZadexAdHandler::PreloadImpl() {
  // True means the wrapper accepted the request, and nothing is reported here. False becomes a
  // failed load event with placeholder info, so listeners learn of it the usual way.
  if (ZadexAdManagement::LoadAd(Format)) return;
  OnAdLoaded(ZadexAdInfo("", "", "Unknown", "", "", 0), false,
             "Unable to call the load function from the native wrapper AdHandler.");
}

void ZadexAdHandler::ShowImpl(const ShowParams& parameters) {
  // Works like the load above, but the placeholder info carries the caller's entry point.
  if (ZadexAdManagement::ShowAd(Format, parameters)) return;
  OnAdShown(ZadexAdInfo("", "", "Unknown", "", parameters.EntryPoint, 0), false,
            "Unable to call the show function from the native wrapper AdHandler.");
}

// No result is examined here, so this call raises no shown event by itself.
void ZadexBannerAdHandler::ShowImpl(const ShowParams& parameters) { ZadexAdManagement::ShowBanner(Format, parameters); }

void ZadexAdHandler::DisposeImpl() {
  ZadexAdManagement::Release(Format);
  // Unregisters only itself. If A is disposed after B has taken its place in the registry, B stays
  // registered.
  if (ZadexAdManagementAux::GetAdHandler(Format).get() == this) ZadexAdManagementAux::RemoveAdHandler(Format);
}

void ZadexAdHandler::OnAdLoaded(ZadexAdInfo info, bool success, std::string message) {
  // Logs network and ad unit on success but only the message on failure, so it does not go through
  // LogEvent.
  if (Configurator::IsLoggingEnabled())
    PelAdsDebug::Log(FormatName(Format) + (success ? " loaded - network: " + info.NetworkName + ", ad unit: " + info.AdUnitId
                                                   : " failed to load: " + message));
  switch (Format) {
    case AdFormat::Banners:
      // The lambda copies info, success and message, because these parameters may be gone when the
      // action runs. It uses nothing of the handler, which may be disposed by then.
      BannerList().CallOn([=](IBannersListener& l) { l.OnBannerLoaded(info, success, message); });
      break;
    case AdFormat::Interstitials:
      InterstitialList().CallOn([=](IInterstitialsListener& l) { l.OnInterstitialLoaded(info, success, message); });
      break;
    case AdFormat::RewardedVideos:
      RewardedList().CallOn([=](IRewardedVideosListener& l) { l.OnRewardedVideoLoaded(info, success, message); });
      break;
  }
}

void ZadexAdHandler::OnAdShown(ZadexAdInfo info, bool success, std::string message) {
  // For a banner with message "no fill", ad unit "u1" and entry point "shop", the line reads
  // "Banners failed to show: no fill - ad unit: u1, entry point: shop".
  LogEvent(Format, success ? "shown" : "failed to show: " + message, info);
  switch (Format) {
    case AdFormat::Banners:
      BannerList().CallOn([=](IBannersListener& l) { l.OnBannerShown(info, success, message); });
      break;
    case AdFormat::Interstitials:
      InterstitialList().CallOn([=](IInterstitialsListener& l) { l.OnInterstitialShown(info, success, message); });
      break;
    case AdFormat::RewardedVideos:
      RewardedList().CallOn([=](IRewardedVideosListener& l) { l.OnRewardedVideoShown(info, success, message); });
      break;
  }
}

void ZadexAdHandler::OnAdImpressionRegistered(ZadexAdInfo info, ImpressionData impressionData) {
  // The log line leaves out the impression data, which goes to the listeners only.
  LogEvent(Format, "impression registered", info);
  switch (Format) {
    case AdFormat::Banners:
      BannerList().CallOn([=](IBannersListener& l) { l.OnBannerImpressionRegistered(info, impressionData); });
      break;
    case AdFormat::Interstitials:
      InterstitialList().CallOn([=](IInterstitialsListener& l) { l.OnInterstitialImpressionRegistered(info, impressionData); });
      break;
    case AdFormat::RewardedVideos:
      RewardedList().CallOn([=](IRewardedVideosListener& l) { l.OnRewardedVideoImpressionRegistered(info, impressionData); });
      break;
  }
}

void ZadexAdHandler::OnAdClicked(ZadexAdInfo info) {
  LogEvent(Format, "clicked", info);
  // A format without a case reaches no listener; the event is then only logged.
  switch (Format) {
    case AdFormat::Banners: BannerList().CallOn([=](IBannersListener& l) { l.OnBannerClicked(info); }); break;
    case AdFormat::Interstitials:
      InterstitialList().CallOn([=](IInterstitialsListener& l) { l.OnInterstitialClicked(info); });
      break;
    case AdFormat::RewardedVideos:
      RewardedList().CallOn([=](IRewardedVideosListener& l) { l.OnRewardedVideoClicked(info); });
      break;
  }
}

void ZadexAdHandler::OnAdRewarded(ZadexAdInfo info) {
  LogEvent(Format, "rewarded", info);
  // Only the rewarded listeners have a reward callback, so for another format the event ends with
  // the log line.
  if (Format == AdFormat::RewardedVideos)
    RewardedList().CallOn([=](IRewardedVideosListener& l) { l.OnRewardedVideoRewarded(info); });
}

void ZadexAdHandler::OnAdExpanded(ZadexAdInfo info) {
  LogEvent(Format, "expanded", info);
  // Expanding, like collapsing below, is passed on for banners only.
  if (Format == AdFormat::Banners) BannerList().CallOn([=](IBannersListener& l) { l.OnBannerExpanded(info); });
}

void ZadexAdHandler::OnAdCollapsed(ZadexAdInfo info) {
  LogEvent(Format, "collapsed", info);
  if (Format == AdFormat::Banners) BannerList().CallOn([=](IBannersListener& l) { l.OnBannerCollapsed(info); });
}

void ZadexAdHandler::OnAdDismissed(ZadexAdInfo info) {
  LogEvent(Format, "dismissed", info);
  switch (Format) {
    case AdFormat::Banners: BannerList().CallOn([=](IBannersListener& l) { l.OnBannerDismissed(info); }); break;
    case AdFormat::Interstitials:
      InterstitialList().CallOn([=](IInterstitialsListener& l) { l.OnInterstitialDismissed(info); });
      break;
    case AdFormat::RewardedVideos:
      RewardedList().CallOn([=](IRewardedVideosListener& l) { l.OnRewardedVideoDismissed(info); });
      break;
  }
}

namespace RewardedVideos {

void AddListener(std::shared_ptr<IRewardedVideosListener> listener) {
  // Null is refused here because CallOn dereferences every entry without checking.
  if (!listener) {
    PelAdsDebug::Log("The Listener can't be null.");
    return;
  }
  auto& list = RewardedList();
  std::lock_guard lock(list.mutex);
  // Compares pointers, not contents. A listener stored twice would get each event twice. Search
  // and insertion share one lock, so two threads cannot both add the same listener.
  if (std::find(list.listeners.begin(), list.listeners.end(), listener) != list.listeners.end()) {
    PelAdsDebug::Log("The listener has already been added to the Rewarded Videos interface.");
    return;
  }
  list.listeners.push_back(std::move(listener));
}

void RemoveListener(const std::shared_ptr<IRewardedVideosListener>& listener) {
  if (!listener) return;
  auto& list = RewardedList();
  std::lock_guard lock(list.mutex);
  // Removing a listener that is not in the list changes nothing.
  std::erase(list.listeners, listener);
}

std::shared_ptr<ZadexAdHandler> GetAdHandler() { return ZadexAdHandler::GetAdHandler(AdFormat::RewardedVideos); }

// Reaches every rewarded listener directly, without a handler and without a log line.
void callOnListeners(const std::function<void(IRewardedVideosListener&)>& call) { RewardedList().CallOn(call); }

size_t ListenerCount() {
  // Held until the size has been read, so the count is consistent, though it may be outdated once
  // returned.
  std::lock_guard lock(RewardedList().mutex);
  return RewardedList().listeners.size();
}

}  // namespace RewardedVideos

namespace Interstitials {
void callOnListeners(const std::function<void(IInterstitialsListener&)>& call) { InterstitialList().CallOn(call); }
}  // namespace Interstitials

namespace Banners {
void callOnListeners(const std::function<void(IBannersListener&)>& call) { BannerList().CallOn(call); }
}  // namespace Banners

// Empties the three lists one after another, not as a single atomic step. Registered handlers are
// left alone.
void ResetListenerLists() {
  // The listeners move into these locals and are released at the end of the function, after the
  // locks are gone. A listener whose destructor calls RemoveListener therefore cannot deadlock on
  // its list's mutex.
  std::vector<std::shared_ptr<IRewardedVideosListener>> rewarded;
  std::vector<std::shared_ptr<IInterstitialsListener>> interstitials;
  std::vector<std::shared_ptr<IBannersListener>> banners;
  {
    std::lock_guard a(RewardedList().mutex);
    rewarded.swap(RewardedList().listeners);
  }
  {
    std::lock_guard b(InterstitialList().mutex);
    interstitials.swap(InterstitialList().listeners);
  }
  {
    std::lock_guard c(BannerList().mutex);
    banners.swap(BannerList().listeners);
  }
}

}  // namespace Orvex::AdsClient
