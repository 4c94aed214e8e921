#include "engine/platform/FakeZadexSdk.h"

#include <cstdio>
#include <thread>

#include "engine/async/MainThread.h"

namespace Engine {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
std::string Text(const std::optional<std::string>& text) { return text ? Quoted(*text) : "none"; }
std::string Flag(bool value) { return value ? "true" : "false"; }
std::string Map(const std::shared_ptr<AndroidHashMap>& map) {
  if (!map) return "none";
  std::string out = "{";
  for (const auto& [key, value] : map->Entries()) out += (out.size() > 1 ? ", " : "") + key + "=" + value;
  return out + "}";
}
std::string Number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

class DroppingListener final : public IZadexAdEventListener {
 public:
  void onAdLoaded(std::int32_t, std::string, std::string, std::string, std::string) override {}
  void onAdFailedToLoad(std::int32_t, std::string, std::string) override {}
  void onAdShown(std::int32_t, std::string, std::string, std::string, std::string, std::string, double) override {}
  void onAdShowFailed(std::int32_t, std::string, std::string, std::string, std::string, std::string, std::string) override {}
  void onAdClicked(std::int32_t, std::string, std::string, std::string, std::string, std::string) override {}
  void onAdDismissed(std::int32_t, std::string, std::string, std::string, std::string, std::string) override {}
  void onAdImpressionRegistered(std::int32_t, std::string, std::string, std::string, std::string, std::string,
                                std::string, double, double) override {}
  void onAdRewarded(std::int32_t, std::string, std::string, std::string, std::string, std::string) override {}
  void onAdExpanded(std::int32_t, std::string, std::string, std::string, std::string, std::string) override {}
  void onAdCollapsed(std::int32_t, std::string, std::string, std::string, std::string, std::string) override {}
};

}  // namespace

void FakeZadexSdk::Install() {
  ZadexSetupClass().Install(shared_from_this());
  ZadexAdManagementClass().Install(shared_from_this());
}

void FakeZadexSdk::Uninstall() {
  ZadexSetupClass().Install(nullptr);
  ZadexAdManagementClass().Install(nullptr);
}

bool FakeZadexSdk::CompleteInitialisation() {
  std::shared_ptr<IZadexInitialisationCallback> callback;
  {
    std::lock_guard lock(mutex_);
    callback = initCallback_;
    if (callback) initialized_ = true;
  }
  if (!callback) return false;
  callback->onInitialisationCompleted();
  return true;
}

bool FakeZadexSdk::FailInitialisation(std::string error) {
  std::shared_ptr<IZadexInitialisationCallback> callback;
  {
    std::lock_guard lock(mutex_);
    callback = initCallback_;
  }
  if (!callback) return false;
  callback->onInitialisationFailed(std::move(error));
  return true;
}

std::shared_ptr<IZadexAdEventListener> FakeZadexSdk::Listener() const {
  std::lock_guard lock(mutex_);
  return listener_;
}

IZadexAdEventListener& FakeZadexSdk::Report() {
  static DroppingListener dropping;
  auto listener = Listener();
  return listener ? *listener : dropping;
}

void FakeZadexSdk::Loaded(std::int32_t format) { Report().onAdLoaded(format, "unit-1", "request-1", "network-1", "placement-1"); }
void FakeZadexSdk::Rewarded(std::int32_t format, std::string entryPoint) {
  Report().onAdRewarded(format, "unit-1", "request-1", "network-1", "placement-1", std::move(entryPoint));
}
void FakeZadexSdk::Dismissed(std::int32_t format, std::string entryPoint) {
  Report().onAdDismissed(format, "unit-1", "request-1", "network-1", "placement-1", std::move(entryPoint));
}
void FakeZadexSdk::ShowFailed(std::int32_t format, std::string entryPoint, std::string error) {
  Report().onAdShowFailed(format, "unit-1", "request-1", "network-1", "placement-1", std::move(entryPoint), std::move(error));
}
void FakeZadexSdk::Impression(std::int32_t format, double revenue, std::string adUnit) {
  Report().onAdImpressionRegistered(format, std::move(adUnit), "request-1", "network-1", "placement-1", "", "USD", revenue, 0);
}

void FakeZadexSdk::OnAnotherThread(const std::function<void()>& report) {
  std::thread thread(report);
  thread.join();
}

std::vector<std::string> FakeZadexSdk::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

size_t FakeZadexSdk::CountOf(const std::string& method) const {
  std::lock_guard lock(mutex_);
  size_t count = 0;
  for (const auto& call : calls_)
    if (call.rfind(method + "(", 0) == 0) ++count;
  return count;
}

void FakeZadexSdk::ClearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void FakeZadexSdk::Record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

bool FakeZadexSdk::initialize(std::shared_ptr<IZadexInitialisationCallback> callback, std::string appKey,
                              std::int32_t childrenProtection, std::int32_t contentRating,
                              std::optional<std::string> segmentName, std::shared_ptr<AndroidHashMap> segments,
                              bool debugLogs, bool testMode, std::string advertisingId,
                              std::optional<std::string> androidId, std::optional<std::string> segmentationJson) {
  Record("initialize(" + std::string(callback ? "callback" : "none") + ", " + Quoted(appKey) + ", " +
         std::to_string(childrenProtection) + ", " + std::to_string(contentRating) + ", " + Text(segmentName) + ", " +
         Map(segments) + ", " + Flag(debugLogs) + ", " + Flag(testMode) + ", " + Quoted(advertisingId) + ", " +
         Text(androidId) + ", " + Text(segmentationJson) + ")");
  std::optional<Play> playing;
  {
    std::lock_guard lock(mutex_);
    initCallback_ = std::move(callback);
    playing = plays;
  }
  if (playing) MainThread::Post([self = shared_from_this()] { self->CompleteInitialisation(); });
  return true;
}

void FakeZadexSdk::setUserId(std::string userId) { Record("setUserId(" + Quoted(userId) + ")"); }

bool FakeZadexSdk::isInitialized() {
  Record("isInitialized()");
  std::lock_guard lock(mutex_);
  return initialized_;
}

std::optional<std::string> FakeZadexSdk::getMediationName() {
  Record("getMediationName()");
  std::lock_guard lock(mutex_);
  return mediationName;
}

void FakeZadexSdk::showMediationDebugger() { Record("showMediationDebugger()"); }
void FakeZadexSdk::setGDPRDataProtection(bool consent) { Record("setGDPRDataProtection(" + Flag(consent) + ")"); }
void FakeZadexSdk::setDoNotSellDataProtection(bool doNotSell) {
  Record("setDoNotSellDataProtection(" + Flag(doNotSell) + ")");
}

void FakeZadexSdk::setAdEventListener(std::shared_ptr<IZadexAdEventListener> listener) {
  Record(std::string("setAdEventListener(") + (listener ? "callback" : "none") + ")");
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

bool FakeZadexSdk::isReady(std::int32_t format) {
  Record("isReady(" + std::to_string(format) + ")");
  std::lock_guard lock(mutex_);
  return ready || plays.has_value();
}

bool FakeZadexSdk::loadAd(std::int32_t format) {
  Record("loadAd(" + std::to_string(format) + ")");
  std::lock_guard lock(mutex_);
  return acceptLoads;
}

bool FakeZadexSdk::showAd(std::int32_t format, std::string entryPointId, std::shared_ptr<AndroidHashMap> rewardToken) {
  Record("showAd(" + std::to_string(format) + ", " + Quoted(entryPointId) + ", " + Map(rewardToken) + ")");
  std::optional<Play> playing;
  {
    std::lock_guard lock(mutex_);
    if (!acceptShows) return false;
    playing = plays;
  }
  if (!playing) return true;
  MainThread::Post([self = shared_from_this(), format, entryPoint = std::move(entryPointId), play = *playing] {
    switch (play) {
      case Play::Watched:
        self->Rewarded(format, entryPoint);
        self->Dismissed(format, entryPoint);
        break;
      case Play::Skipped: self->Dismissed(format, entryPoint); break;
      case Play::FailedToShow: self->ShowFailed(format, entryPoint, "no fill"); break;
    }
  });
  return true;
}

std::optional<FakeZadexSdk::Play> FakeZadexSdk::PlayNamed(std::string_view name) {
  if (name == "watched") return Play::Watched;
  if (name == "skipped") return Play::Skipped;
  if (name == "failed") return Play::FailedToShow;
  return std::nullopt;
}

bool FakeZadexSdk::showBanner(std::int32_t format, std::string entryPointId, std::int32_t position, float maxWidth,
                              float maxHeight) {
  Record("showBanner(" + std::to_string(format) + ", " + Quoted(entryPointId) + ", " + std::to_string(position) + ", " +
         Number(maxWidth) + ", " + Number(maxHeight) + ")");
  std::lock_guard lock(mutex_);
  return acceptShows;
}

void FakeZadexSdk::release(std::int32_t format) { Record("release(" + std::to_string(format) + ")"); }

}  // namespace Engine
