#pragma once
// A recording ads SDK: both wrapper classes in one object. Every call is recorded with its
// arguments as one text, "method(arg, …)": texts quoted, none as none, hash maps as {key=value, …},
// the callback object as callback. Reports are made when the test asks, on the calling thread, or
// from a new thread (OnAnotherThread, joined before it returns), as the SDK's own threads make them.
// Thread-safe.
//
//   auto sdk = std::make_shared<FakeZadexSdk>();
//   sdk->Install();                        // into both slots
//   … client calls "initialize" …
//   sdk->CompleteInitialisation();         // "onInitialisationCompleted" on the kept callback
//   sdk->Report().onAdRewarded(4, …);      // any ad event, to the registered listener
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ZadexSdk.h"

namespace Engine {

class FakeZadexSdk final : public IZadexSetupClass, public IZadexAdManagementClass,
                           public std::enable_shared_from_this<FakeZadexSdk> {
 public:
  // ---- script ----
  std::optional<std::string> mediationName = std::string("FakeMediation");
  bool ready = false;        // isReady's answer
  bool acceptLoads = true;   // loadAd's answer
  bool acceptShows = true;   // showAd's and showBanner's answer

  // How a shown rewarded video ends when the SDK plays on its own, as a phone's does: its start
  // completes once asked, a video is always ready, and each accepted show reports its end. The
  // reports come through the main thread's queue on its next pump, as the SDK's thread hands them
  // over (so a waiting client counts as busy until they arrived). None (the default): nothing is
  // reported unless a test asks.
  enum class Play { Watched, Skipped, FailedToShow };
  std::optional<Play> plays;
  // "watched", "skipped" or "failed"; none for any other text.
  static std::optional<Play> PlayNamed(std::string_view name);

  void Install();    // into ZadexSetupClass() and ZadexAdManagementClass()
  static void Uninstall();

  // ---- reports ----
  // To the callback of the last "initialize"; false when none was given. A completed start makes
  // isInitialized true.
  bool CompleteInitialisation();
  bool FailInitialisation(std::string error);
  // The listener set with "setAdEventListener" (a listener that drops everything when none is set).
  IZadexAdEventListener& Report();
  // Ad events with plain values: ad unit "unit-1", request "request-1", network "network-1",
  // placement "placement-1"; the entry point given.
  void Loaded(std::int32_t format);
  void Rewarded(std::int32_t format, std::string entryPoint = "");
  void Dismissed(std::int32_t format, std::string entryPoint = "");
  void ShowFailed(std::int32_t format, std::string entryPoint, std::string error);
  void Impression(std::int32_t format, double revenue, std::string adUnit);
  static void OnAnotherThread(const std::function<void()>& report);

  // ---- record ----
  std::vector<std::string> Calls() const;
  size_t CountOf(const std::string& method) const;  // calls whose text starts with method + "("
  void ClearCalls();

  // IZadexSetupClass
  bool initialize(std::shared_ptr<IZadexInitialisationCallback> callback, std::string appKey,
                  std::int32_t childrenProtection, std::int32_t contentRating, std::optional<std::string> segmentName,
                  std::shared_ptr<AndroidHashMap> segments, bool debugLogs, bool testMode, std::string advertisingId,
                  std::optional<std::string> androidId, std::optional<std::string> segmentationJson) override;
  void setUserId(std::string userId) override;
  bool isInitialized() override;
  std::optional<std::string> getMediationName() override;
  void showMediationDebugger() override;
  void setGDPRDataProtection(bool consent) override;
  void setDoNotSellDataProtection(bool doNotSell) override;

  // IZadexAdManagementClass
  void setAdEventListener(std::shared_ptr<IZadexAdEventListener> listener) override;
  bool isReady(std::int32_t format) override;
  bool loadAd(std::int32_t format) override;
  bool showAd(std::int32_t format, std::string entryPointId, std::shared_ptr<AndroidHashMap> rewardToken) override;
  bool showBanner(std::int32_t format, std::string entryPointId, std::int32_t position, float maxWidth,
                  float maxHeight) override;
  void release(std::int32_t format) override;

 private:
  void Record(std::string call);
  std::shared_ptr<IZadexAdEventListener> Listener() const;

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::shared_ptr<IZadexInitialisationCallback> initCallback_;
  std::shared_ptr<IZadexAdEventListener> listener_;
  bool initialized_ = false;
};

}  // namespace Engine
