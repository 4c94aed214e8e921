#pragma once
// The ads client's static entry points over the platform facades.
//
//   ZadexSDK             starting the SDK and its run-wide settings (SDK facade)
//   ZadexAdManagement    loading and showing ads (ad facade)
//   ZadexAdManagementAux the registry of ad handlers by format (at most one a format)
//   ZadexAdEventCallback the router from the SDK's ad events to the handler of their format
//
// The factory is picked for the running platform on first use and kept: Android → the Android
// factory over the SDK's wrapper classes (none when the build lacks them), the editor → the inert
// editor factory, the iPhone platform (whose factory this build lacks) and anything else → none,
// logged. The SDK facade is built on the first use of ZadexSDK, the ad facade on the first use of
// ZadexAdManagement. Without a facade ZadexSDK's calls do nothing (false, the empty text; a start
// never reports) and ZadexAdManagement's log "ZadexSDK - ZadexAdFacade is null!" and answer false.
//
// Threads: the game calls these on the main thread; the router runs on the SDK's report threads.
// The registry is read there while the main thread adds and removes handlers, so it sits under a
// lock; a looked-up handler is held by the caller for the report.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/services/ads-client/AdsRecords.h"
#include "framework/services/ads-client/ZadexFacades.h"

namespace Orvex::AdsClient {

class ZadexAdHandler;

namespace ZadexSDK {
void SetUserId(std::string userId);
bool IsZadexInitialized();
std::string GetMediationName();
void ShowMediationDebugger();
void StartZadex(const InitParameters& initParameters, ZadexInitCallback callback);
// The entries whose value is not none; an empty map for none.
std::map<std::string, std::string> ValidateDictionary(const std::optional<std::map<std::string, std::optional<std::string>>>& entries);
std::shared_ptr<IZadexInstanceFactory> GetInstanceFactory();
// Forgets the factory and both facades, so that the next use picks them again (tests).
void Reset();
}  // namespace ZadexSDK

namespace ZadexAdManagement {
bool IsReady(AdFormat format);
bool LoadAd(AdFormat format);
bool ShowAd(AdFormat format, const ShowParams& parameters);
bool ShowBanner(AdFormat format, const ShowParams& parameters);
void Release(AdFormat format);
}  // namespace ZadexAdManagement

namespace ZadexAdManagementAux {
// A second handler for a format is an InvalidOperationException.
void AddAdHandler(AdFormat format, std::shared_ptr<ZadexAdHandler> handler);
std::shared_ptr<ZadexAdHandler> GetAdHandler(AdFormat format);
void RemoveAdHandler(AdFormat format);
// Empties the registry (tests).
void Clear();
}  // namespace ZadexAdManagementAux

// The router: the handler of the report's format (1, 2 or 4; any other number finds none), looked
// up without creating one; a report without a handler is logged as an error and dropped.
namespace ZadexAdEventCallback {
void OnAdLoaded(std::int32_t format, ZadexAdInfo info);
void OnAdFailedToLoad(std::int32_t format, ZadexAdInfo info, std::string error);
void OnAdShown(std::int32_t format, ZadexAdInfo info);
void OnAdFailedToShow(std::int32_t format, ZadexAdInfo info, std::string error);
void OnAdClicked(std::int32_t format, ZadexAdInfo info);
void OnAdDismissed(std::int32_t format, ZadexAdInfo info);
void OnAdImpressionRegistered(std::int32_t format, ZadexAdInfo info, ImpressionData impressionData);
void OnAdRewarded(std::int32_t format, ZadexAdInfo info);
void OnAdExpanded(std::int32_t format, ZadexAdInfo info);
void OnAdCollapsed(std::int32_t format, ZadexAdInfo info);
}  // namespace ZadexAdEventCallback

}  // namespace Orvex::AdsClient
