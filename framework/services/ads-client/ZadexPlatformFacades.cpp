/*
 * Implements the facades for Android by forwarding to the SDK's setup and ad-management classes.
 * The factory looks up the installed class and wraps it in a facade, whose methods convert the
 * arguments and pass them on. Reports return by two paths: start results go through the facade's
 * callback object to the stored function, and ad events go through one shared listener to
 * ZadexAdEventCallback. Both callback objects are in place before the SDK call that could trigger
 * them.
 */
#include "framework/services/ads-client/ZadexPlatformFacades.h"

#include "engine/base/Exceptions.h"
#include "framework/services/ads-client/Configurator.h"
#include "framework/services/ads-client/ZadexSDK.h"

namespace Orvex::AdsClient::Android {

namespace {

// The one ad-event callback object: builds the ad info of each SDK event and hands it to the router.
class ZadexAdWrapperEventCallback final : public Engine::IZadexAdEventListener {
 public:
  // A load report carries no entry point or floor percentage, so the record gets an empty text and
  // 0; they come with the later show report.
  void onAdLoaded(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                  std::string placementId) override {
    ZadexAdEventCallback::OnAdLoaded(format, ZadexAdInfo(std::move(adUnitId), std::move(requestId), std::move(network),
                                                         std::move(placementId), "", 0));
  }
  // Only the request id is known when a load fails; the ad unit, network and placement are left
  // empty.
  void onAdFailedToLoad(std::int32_t format, std::string requestId, std::string error) override {
    ZadexAdEventCallback::OnAdFailedToLoad(format, ZadexAdInfo("", std::move(requestId), "", "", "", 0), std::move(error));
  }
  void onAdShown(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                 std::string placementId, std::string entryPointId, double postBidPercentage) override {
    ZadexAdEventCallback::OnAdShown(format, ZadexAdInfo(std::move(adUnitId), std::move(requestId), std::move(network),
                                                        std::move(placementId), std::move(entryPointId), postBidPercentage));
  }
  // The error takes the place of the percentage that a successful show reports, so Info fills in
  // 0.
  void onAdShowFailed(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                      std::string placementId, std::string entryPointId, std::string error) override {
    ZadexAdEventCallback::OnAdFailedToShow(
        format, Info(std::move(adUnitId), std::move(requestId), std::move(network), std::move(placementId), std::move(entryPointId)),
        std::move(error));
  }
  void onAdClicked(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                   std::string placementId, std::string entryPointId) override {
    ZadexAdEventCallback::OnAdClicked(format, Info(std::move(adUnitId), std::move(requestId), std::move(network),
                                                   std::move(placementId), std::move(entryPointId)));
  }
  void onAdDismissed(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                     std::string placementId, std::string entryPointId) override {
    ZadexAdEventCallback::OnAdDismissed(format, Info(std::move(adUnitId), std::move(requestId), std::move(network),
                                                     std::move(placementId), std::move(entryPointId)));
  }
  void onAdImpressionRegistered(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                                std::string placementId, std::string entryPointId, std::string currency, double revenue,
                                double postBidPercentage) override {
    // Must be built before the ad info: it copies adUnitId, which the next statement moves from.
    // In the other order the impression's ad unit could come out empty. The revenue arrives as a
    // plain double, so RevenueAmount always has a value here, even when it is 0.
    ImpressionData impression(revenue, std::move(currency), adUnitId);
    ZadexAdEventCallback::OnAdImpressionRegistered(
        format,
        ZadexAdInfo(std::move(adUnitId), std::move(requestId), std::move(network), std::move(placementId),
                    std::move(entryPointId), postBidPercentage),
        std::move(impression));
  }
  void onAdRewarded(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                    std::string placementId, std::string entryPointId) override {
    ZadexAdEventCallback::OnAdRewarded(format, Info(std::move(adUnitId), std::move(requestId), std::move(network),
                                                    std::move(placementId), std::move(entryPointId)));
  }
  void onAdExpanded(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                    std::string placementId, std::string entryPointId) override {
    ZadexAdEventCallback::OnAdExpanded(format, Info(std::move(adUnitId), std::move(requestId), std::move(network),
                                                    std::move(placementId), std::move(entryPointId)));
  }
  void onAdCollapsed(std::int32_t format, std::string adUnitId, std::string requestId, std::string network,
                     std::string placementId, std::string entryPointId) override {
    ZadexAdEventCallback::OnAdCollapsed(format, Info(std::move(adUnitId), std::move(requestId), std::move(network),
                                                     std::move(placementId), std::move(entryPointId)));
  }

 private:
  // Builds the record for events that report no floor percentage and sets it to 0. A 0 in such a
  // record therefore means "not reported" and says nothing about the ad's actual percentage.
  static ZadexAdInfo Info(std::string adUnitId, std::string requestId, std::string network, std::string placementId,
                          std::string entryPointId) {
    return ZadexAdInfo(std::move(adUnitId), std::move(requestId), std::move(network), std::move(placementId),
                       std::move(entryPointId), 0);
  }
};

}  // namespace

// An empty map becomes a null pointer, not an empty hash map. StartMediation and ShowAd both rely
// on this, so a show without a reward token and one with an empty token look the same to the SDK.
std::shared_ptr<Engine::AndroidHashMap> ConvertDictionaryToHashMap(const std::map<std::string, std::string>& map) {
  if (map.empty()) return nullptr;
  auto hashMap = std::make_shared<Engine::AndroidHashMap>();
  for (const auto& [key, value] : map) hashMap->put(key, value);
  return hashMap;
}

// The SDK's initialisation callback object; it forwards to the facade that made it.
class ZadexSdkFacade::Callback final : public Engine::IZadexInitialisationCallback {
 public:
  explicit Callback(ZadexSdkFacade* facade) : _facade(facade) {}
  void onInitialisationCompleted() override { _facade->Completed(true, std::nullopt); }
  void onInitialisationFailed(std::string error) override { _facade->Completed(false, std::move(error)); }

 private:
  ZadexSdkFacade* _facade;  // the facade lives for the run, as long as the bridge keeps it
};

// The callback object is made once and passed to each start. It points back to this facade without
// owning it, which avoids an ownership cycle.
ZadexSdkFacade::ZadexSdkFacade(std::shared_ptr<Engine::IZadexSetupClass> setupClass)
    : _setupClass(std::move(setupClass)), _callbackObject(std::make_shared<Callback>(this)) {}

// Copies the stored function under the lock and calls it after release, so the function may start
// the SDK again without deadlocking on this mutex. It is not cleared afterwards: a second report
// from the SDK calls it again.
void ZadexSdkFacade::Completed(bool initialised, std::optional<std::string> error) {
  ZadexInitCallback callback;
  {
    std::lock_guard lock(_mutex);
    callback = initialisationCallback;
  }
  if (!callback) {
    PelAdsDebug::Log(initialised
                         ? "ZadexSDK - No initialization callback has been set - not calling initialization complete"
                         : "ZadexSDK - No initialization failure callback has been set - not calling initialization failed");
    return;
  }
  callback(initialised, std::move(error));
}

void ZadexSdkFacade::SetUserId(std::string userId) { _setupClass->setUserId(std::move(userId)); }
bool ZadexSdkFacade::IsZadexInitialized() { return _setupClass->isInitialized(); }
std::optional<std::string> ZadexSdkFacade::GetMediationName() { return _setupClass->getMediationName(); }
void ZadexSdkFacade::ShowMediationDebugger() { _setupClass->showMediationDebugger(); }

void ZadexSdkFacade::StartMediation(std::string zadexAppKey, std::shared_ptr<IDataProtection> dataProtection,
                                    std::optional<bool> childrenProtection, std::int32_t contentRating,
                                    std::optional<std::string> segmentName, std::map<std::string, std::string> segments,
                                    bool debugLogsEnabled, bool testModeEnabled, std::string advertisingId,
                                    std::optional<std::string> androidId, std::shared_ptr<Segmentation> segmentation,
                                    ZadexInitCallback zadexInitCallback) {
  {
    // Stored before initialize is called, because the SDK may report during that call or from
    // another thread. A new start replaces the function of an earlier one.
    std::lock_guard lock(_mutex);
    initialisationCallback = std::move(zadexInitCallback);
  }
  auto hashMap = ConvertDictionaryToHashMap(segments);
  // The policy's concrete type decides which privacy setting is sent, and it is sent before
  // initialize so that it is in place when the SDK starts. NoDataProtection and a null policy
  // match neither branch, so nothing is set.
  if (auto gdpr = std::dynamic_pointer_cast<GDPRDataProtection>(dataProtection)) {
    _setupClass->setGDPRDataProtection(gdpr->Consent);
  } else if (auto doNotSell = std::dynamic_pointer_cast<DoNotSellDataProtection>(dataProtection)) {
    // The flag is inverted because the SDK's setting is the prohibition while the record holds the
    // consent: Consent true sends false, and Consent false sends true.
    _setupClass->setDoNotSellDataProtection(!doNotSell->Consent);
  }
  // Three states in one number: true gives 1, false gives 0, and unset gives -1, so "not
  // specified" stays distinct from "no".
  const std::int32_t children = childrenProtection ? (*childrenProtection ? 1 : 0) : -1;
  std::optional<std::string> segmentationJson;
  // No segmentation passes none, whereas a segmentation without segments passes the text {}.
  if (segmentation) segmentationJson = segmentation->ToJson();
  _setupClass->initialize(_callbackObject, std::move(zadexAppKey), children, contentRating, std::move(segmentName),
                          std::move(hashMap), debugLogsEnabled, testModeEnabled, std::move(advertisingId),
                          std::move(androidId), std::move(segmentationJson));
}

ZadexAdFacade::ZadexAdFacade(std::shared_ptr<Engine::IZadexAdManagementClass> adManagementClass)
    : _class(std::move(adManagementClass)) {
  // One callback object per ad-management class (one for the run on a phone), registered before
  // the first ad call. Facades are built under the bridge's lock.
  static std::shared_ptr<Engine::IZadexAdManagementClass> registeredWith;
  // The static pointer remembers the class across facades, so a second facade for the same class
  // registers nothing and events are not delivered through a new listener. A different class gets
  // its own listener. The pointer also keeps the last class alive.
  if (registeredWith != _class) {
    registeredWith = _class;
    _class->setAdEventListener(std::make_shared<ZadexAdWrapperEventCallback>());
  }
}

bool ZadexAdFacade::IsReady(std::int32_t adFormat) { return _class->isReady(adFormat); }
bool ZadexAdFacade::LoadAd(std::int32_t adFormat) { return _class->loadAd(adFormat); }
bool ZadexAdFacade::ShowAd(std::int32_t adFormat, std::string entryPointId, std::map<std::string, std::string> rewardToken) {
  return _class->showAd(adFormat, std::move(entryPointId), ConvertDictionaryToHashMap(rewardToken));
}
// The position crosses as its enum number and the size limits as they are: a default layout sends
// 5 (BOTTOM_CENTER) with 0 and 0.
bool ZadexAdFacade::ShowBanner(std::int32_t adFormat, std::string entryPointId, BannerLayout layout) {
  return _class->showBanner(adFormat, std::move(entryPointId), static_cast<std::int32_t>(layout.position), layout.maxWidth,
                            layout.maxHeight);
}
void ZadexAdFacade::Release(std::int32_t adFormat) { _class->release(adFormat); }

// Throws when the platform has no setup class, so a facade built here holds a non-null class and
// its methods call through without checking.
std::shared_ptr<IZadexSdkFacade> ZadexInstanceFactory::BuildZadexSdkFacade() {
  auto setupClass = Engine::ZadexSetupClass().Installed();
  if (!setupClass) throw Engine::Exception("The ads SDK's setup class is missing from the platform.");
  return std::make_shared<ZadexSdkFacade>(std::move(setupClass));
}

// The same rule holds for ad management, whose facade already uses the class in its constructor to
// register the event listener.
std::shared_ptr<IZadexAdFacade> ZadexInstanceFactory::BuildZadexAdFacade() {
  auto adClass = Engine::ZadexAdManagementClass().Installed();
  if (!adClass) throw Engine::Exception("The ads SDK's ad-management class is missing from the platform.");
  return std::make_shared<ZadexAdFacade>(std::move(adClass));
}

}  // namespace Orvex::AdsClient::Android
