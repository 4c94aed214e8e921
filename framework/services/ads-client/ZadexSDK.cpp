/*
 * Turns static calls into calls on one lazily built pair of platform facades, and sends the SDK's
 * ad events back to the handler registered for their format. Outward, a call fetches its facade
 * under the bridge's lock, releases the lock, and then calls the facade through its own shared
 * pointer. Inward, an event carries a bare format number, which is checked, looked up in the
 * registry and passed to the handler after the registry's lock is released. The bridge and the
 * registry are separate process-wide states with separate locks, and the code shown here never
 * holds both at once.
 */
#include "framework/services/ads-client/ZadexSDK.h"

#include <mutex>

#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ZadexSdk.h"
#include "framework/services/ads-client/AdHandlers.h"
#include "framework/services/ads-client/Configurator.h"
#include "framework/services/ads-client/ZadexPlatformFacades.h"

namespace Orvex::AdsClient {

namespace {

// Each flag records that a build was tried, and the pointer beside it holds the result, which may
// be null. Testing the pointer alone would repeat a failed pick, with its error logs, on every
// call. One mutex covers all six fields.
struct Bridge {
  std::mutex mutex;
  bool factoryPicked = false;
  std::shared_ptr<IZadexInstanceFactory> factory;
  bool sdkFacadeBuilt = false;
  std::shared_ptr<IZadexSdkFacade> sdkFacade;
  bool adFacadeBuilt = false;
  std::shared_ptr<IZadexAdFacade> adFacade;
};

// A function-local static is constructed on the first call, and C++ makes that construction safe
// when several threads arrive together.
Bridge& TheBridge() {
  static Bridge bridge;
  return bridge;
}

// The returned names are used for the log and for the null test; no type is looked up by them.
// PickFactory chooses the concrete class from the platform value itself.
const char* TypeNameFor(Engine::RuntimePlatform platform) {
  switch (platform) {
    case Engine::RuntimePlatform::Android: return "Zadex.Platforms.Android.ZadexInstanceFactory,PelAds";
    case Engine::RuntimePlatform::OSXEditor:
    case Engine::RuntimePlatform::WindowsEditor:
    case Engine::RuntimePlatform::LinuxEditor: return "Zadex.Platforms.Editor.ZadexInstanceFactory,PelAds";
    case Engine::RuntimePlatform::IPhonePlayer: return "Zadex.Platforms.iOS.ZadexInstanceFactory,PelAds";
    default: return nullptr;
  }
}

// Caller holds the bridge's lock.
std::shared_ptr<IZadexInstanceFactory> PickFactory() {
  const auto platform = Engine::Application::platform();
  const char* typeName = TypeNameFor(platform);
  if (!typeName) PelAdsDebug::LogError("The platform was not detected - no Zadex Facade for it");
  PelAdsDebug::Log(std::string("The resolved typeName is :") + (typeName ? typeName : ""));
  if (!typeName) {
    PelAdsDebug::LogError("The typename for the Zadex Facade is null - failed to build Zadex Facade");
    return nullptr;
  }
  // The Android factory stands on the SDK's wrapper classes; the iPhone platform's is not in this build.
  const bool android = platform == Engine::RuntimePlatform::Android;
  const bool haveClasses = Engine::ZadexSetupClass().Installed() && Engine::ZadexAdManagementClass().Installed();
  // A platform can have a type name and still get no factory. The iPhone platform is always turned
  // away here, and Android is turned away unless both wrapper classes are installed. The class
  // check has no say for the editor platforms.
  if (platform == Engine::RuntimePlatform::IPhonePlayer || (android && !haveClasses)) {
    PelAdsDebug::LogError("Typename wasn't null, but type couldn't be found - failed to build Zadex Facade");
    return nullptr;
  }
  if (android) return std::make_shared<Android::ZadexInstanceFactory>();
  return std::make_shared<Editor::ZadexInstanceFactory>();
}

// The caller must hold the bridge's mutex, which is a plain std::mutex: locking it again here
// would deadlock the facade getters. A null result is kept like any other, so changing the
// platform later has no effect until Reset.
std::shared_ptr<IZadexInstanceFactory> FactoryLocked() {
  auto& bridge = TheBridge();
  if (!bridge.factoryPicked) {
    bridge.factoryPicked = true;
    bridge.factory = PickFactory();
  }
  return bridge.factory;
}

// The lock spans the whole build, so two first callers cannot create two facades. A factory's
// build method must therefore not call back into this getter, AdFacade or Reset on the same
// thread. The caller gets a copy of the pointer, which keeps the facade alive through its call
// even if Reset runs meanwhile.
std::shared_ptr<IZadexSdkFacade> SdkFacade() {
  auto& bridge = TheBridge();
  std::lock_guard lock(bridge.mutex);
  if (!bridge.sdkFacadeBuilt) {
    bridge.sdkFacadeBuilt = true;
    if (auto factory = FactoryLocked()) bridge.sdkFacade = factory->BuildZadexSdkFacade();
  }
  return bridge.sdkFacade;
}

std::shared_ptr<IZadexAdFacade> AdFacade() {
  auto& bridge = TheBridge();
  std::lock_guard lock(bridge.mutex);
  if (!bridge.adFacadeBuilt) {
    bridge.adFacadeBuilt = true;
    if (auto factory = FactoryLocked()) bridge.adFacade = factory->BuildZadexAdFacade();
  }
  return bridge.adFacade;
}

// The factory's failure is logged once per pick, but this error is logged on each ad call that
// finds no facade.
std::shared_ptr<IZadexAdFacade> AdFacadeOrLog() {
  auto facade = AdFacade();
  if (!facade) PelAdsDebug::LogError("ZadexSDK - ZadexAdFacade is null!");
  return facade;
}

std::int32_t Number(AdFormat format) { return static_cast<std::int32_t>(format); }

struct Registry {
  std::mutex mutex;
  std::map<AdFormat, std::shared_ptr<ZadexAdHandler>> AdHandlers;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Formats the router knows; any other number finds no handler.
std::shared_ptr<ZadexAdHandler> HandlerFor(std::int32_t format) {
  // The number comes from outside, so it is compared before the cast. For example, 9 returns null
  // without touching the registry, while 2 goes on to the lookup and may still find nothing.
  if (format != 1 && format != 2 && format != 4) return nullptr;
  return ZadexAdManagementAux::GetAdHandler(static_cast<AdFormat>(format));
}

// The local shared pointer keeps the handler alive until the call returns, even if it is removed
// from the registry meanwhile. The registry's lock is already free by then, so a handler may add
// or remove handlers from inside its event.
template <class Call>
void Route(std::int32_t format, const char* missing, Call call) {
  if (auto handler = HandlerFor(format)) call(*handler);
  else PelAdsDebug::LogError(missing);
}

}  // namespace

namespace ZadexSDK {

void SetUserId(std::string userId) {
  if (auto facade = SdkFacade()) facade->SetUserId(std::move(userId));
}

bool IsZadexInitialized() {
  auto facade = SdkFacade();
  return facade && facade->IsZadexInitialized();
}

std::string GetMediationName() {
  auto facade = SdkFacade();
  if (!facade) return {};
  // A missing facade and a facade without a mediation name both end as the empty text, so callers
  // cannot tell them apart.
  return facade->GetMediationName().value_or("");
}

void ShowMediationDebugger() {
  if (auto facade = SdkFacade()) facade->ShowMediationDebugger();
}

void StartZadex(const InitParameters& initParameters, ZadexInitCallback callback) {
  // The facade takes a plain number, so a missing rating is sent as -1 and a given one as its enum
  // value.
  const std::int32_t contentRating =
      initParameters.ContentRating ? static_cast<std::int32_t>(*initParameters.ContentRating) : -1;
  auto facade = SdkFacade();
  if (!facade) return;
  std::optional<std::map<std::string, std::optional<std::string>>> segments = initParameters.MediationSegments;
  facade->StartMediation(initParameters.ZadexAppKey, initParameters.Policy, initParameters.IsChildrenPrivacyProtectionEnabled,
                         contentRating, initParameters.SegmentName, ValidateDictionary(segments),
                         initParameters.DebugLogsEnabled, initParameters.TestModeEnabled, initParameters.AdvertisingId,
                         initParameters.AndroidId, initParameters.Segmentation, std::move(callback));
}

// Entries without a value are dropped, but an empty text is a value and stays. For example, {a:
// none, tier: gold} becomes {tier: gold}. The result is a new map, so the caller's entries are
// untouched.
std::map<std::string, std::string> ValidateDictionary(
    const std::optional<std::map<std::string, std::optional<std::string>>>& entries) {
  std::map<std::string, std::string> valid;
  if (!entries) return valid;
  for (const auto& [key, value] : *entries)
    if (value) valid.emplace(key, *value);
  return valid;
}

std::shared_ptr<IZadexInstanceFactory> GetInstanceFactory() {
  std::lock_guard lock(TheBridge().mutex);
  return FactoryLocked();
}

// Flags and pointers are cleared together under the lock. A flag left set over a null pointer
// would read as a build that failed and would block the next one.
void Reset() {
  auto& bridge = TheBridge();
  std::lock_guard lock(bridge.mutex);
  bridge.factoryPicked = bridge.sdkFacadeBuilt = bridge.adFacadeBuilt = false;
  bridge.factory = nullptr;
  bridge.sdkFacade = nullptr;
  bridge.adFacade = nullptr;
}

}  // namespace ZadexSDK

namespace ZadexAdManagement {

bool IsReady(AdFormat format) {
  auto facade = AdFacadeOrLog();
  return facade && facade->IsReady(Number(format));
}

bool LoadAd(AdFormat format) {
  auto facade = AdFacadeOrLog();
  return facade && facade->LoadAd(Number(format));
}

// A missing reward token, an empty one and one holding only none values all reach the facade as
// the same empty map.
bool ShowAd(AdFormat format, const ShowParams& parameters) {
  auto facade = AdFacadeOrLog();
  return facade && facade->ShowAd(Number(format), parameters.EntryPoint, ZadexSDK::ValidateDictionary(parameters.RewardToken));
}

bool ShowBanner(AdFormat format, const ShowParams& parameters) {
  auto facade = AdFacadeOrLog();
  return facade && facade->ShowBanner(Number(format), parameters.EntryPoint, parameters.BannerLayout);
}

void Release(AdFormat format) {
  if (auto facade = AdFacadeOrLog()) facade->Release(Number(format));
}

}  // namespace ZadexAdManagement

namespace ZadexAdManagementAux {

// emplace leaves an existing entry alone, so on a duplicate the first handler stays registered and
// the caller gets the exception. Replacing a handler means removing the old one first.
void AddAdHandler(AdFormat format, std::shared_ptr<ZadexAdHandler> handler) {
  std::lock_guard lock(TheRegistry().mutex);
  if (!TheRegistry().AdHandlers.emplace(format, std::move(handler)).second)
    throw Engine::InvalidOperationException("An ad handler for the format " + std::to_string(Number(format)) +
                                            " is already registered.");
}

std::shared_ptr<ZadexAdHandler> GetAdHandler(AdFormat format) {
  std::lock_guard lock(TheRegistry().mutex);
  auto it = TheRegistry().AdHandlers.find(format);
  return it == TheRegistry().AdHandlers.end() ? nullptr : it->second;
}

// Removing a format that has no handler does nothing. The pointer is declared before the lock
// guard, so it is destroyed after the guard: if this was the last owner, the handler's destructor
// runs with the mutex free and may use the registry.
void RemoveAdHandler(AdFormat format) {
  std::shared_ptr<ZadexAdHandler> removed;
  std::lock_guard lock(TheRegistry().mutex);
  auto it = TheRegistry().AdHandlers.find(format);
  if (it == TheRegistry().AdHandlers.end()) return;
  removed = std::move(it->second);
  TheRegistry().AdHandlers.erase(it);
}

// As in RemoveAdHandler, the order of the two locals matters: the swapped-out handlers are
// destroyed only after the lock is released.
void Clear() {
  std::map<AdFormat, std::shared_ptr<ZadexAdHandler>> removed;
  std::lock_guard lock(TheRegistry().mutex);
  removed.swap(TheRegistry().AdHandlers);
}

}  // namespace ZadexAdManagementAux

namespace ZadexAdEventCallback {

void OnAdLoaded(std::int32_t format, ZadexAdInfo info) {
  Route(format, "The ad load callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdLoaded(std::move(info), true, ""); });
}
// Success and failure share one handler method: the flag tells them apart, and a success carries
// an empty message. Showing follows the same pattern.
void OnAdFailedToLoad(std::int32_t format, ZadexAdInfo info, std::string error) {
  Route(format, "The ad load failed callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdLoaded(std::move(info), false, std::move(error)); });
}
void OnAdShown(std::int32_t format, ZadexAdInfo info) {
  Route(format, "The ad show callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdShown(std::move(info), true, ""); });
}
void OnAdFailedToShow(std::int32_t format, ZadexAdInfo info, std::string error) {
  Route(format, "The ad show failed callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdShown(std::move(info), false, std::move(error)); });
}
void OnAdClicked(std::int32_t format, ZadexAdInfo info) {
  Route(format, "The ad clicked callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdClicked(std::move(info)); });
}
void OnAdDismissed(std::int32_t format, ZadexAdInfo info) {
  Route(format, "The ad dismissed callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdDismissed(std::move(info)); });
}
void OnAdImpressionRegistered(std::int32_t format, ZadexAdInfo info, ImpressionData impressionData) {
  Route(format, "The ad impression registered callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdImpressionRegistered(std::move(info), std::move(impressionData)); });
}
void OnAdRewarded(std::int32_t format, ZadexAdInfo info) {
  Route(format, "The ad rewarded callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdRewarded(std::move(info)); });
}
void OnAdExpanded(std::int32_t format, ZadexAdInfo info) {
  Route(format, "The ad expanded callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdExpanded(std::move(info)); });
}
void OnAdCollapsed(std::int32_t format, ZadexAdInfo info) {
  Route(format, "The ad collapsed callback didn't find the AdHandler to trigger the event.",
        [&](ZadexAdHandler& handler) { handler.OnAdCollapsed(std::move(info)); });
}

}  // namespace ZadexAdEventCallback

}  // namespace Orvex::AdsClient
