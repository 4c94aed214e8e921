#pragma once
// The rewarded video provider over the ads client library: starts the SDK with the player's consent
// and the advertising id, keeps one rewarded video loaded ahead, shows it when asked, pairs the
// SDK's separate reward and dismissal reports into one answer and publishes the video messages.
//
// A request (ShowVideoAsync), once the SDK reported its start:
//   VideoAdOpenedMessage → a loaded ad (one load at a time, shared) → the show (one at a time: a
//   request during a show shares its answer) → the reward and the dismissal, in either order:
//     both            → true;
//     dismissal only  → a reward wait of 30 s of frame time; a reward within it → true, else a
//                       cancellation;
//   then VideoAdClosedMessage, once per show, after the answer. A preload follows 100 ms of frame
//   time after every dismissal.
// Mended endings (the SDK would otherwise leave the request open for ever): a failed show (the
// shown report with success false, also the library's refused show) and a load the SDK does not
// report within the configuration's `_loadTimeoutSeconds` of frame time end the request as not
// watched (false) with VideoAdClosedMessage and VideoAdUnavailableMessage{placement}.
// Without the rewarded-video handler (no start report yet) a request publishes VideoAdClosedMessage
// and fails with an InvalidOperationException.
//
// Kept as designed: the consent read at the start stays the SDK's for the run (ConsentUpdateMessage
// is heard and ignored); a failed start counts as started and is not retried; AvailableAsync is
// always true; SetOnApplicationPaused does nothing; in the development editor a request publishes
// the two messages and answers true without the SDK.
//
// Main thread only: the library hands every report here through its main-thread dispatcher, and
// the timers are frame waits. Made with Create (the bus holds it weakly, so it subscribes once it
// is shared).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/ads-client/AdHandlers.h"
#include "framework/services/ads-client/Configurator.h"
#include "framework/services/ads/IAdProvider.h"
#include "framework/services/consent/ConsentUpdateMessage.h"
#include "framework/services/consent/IConsentManager.h"

namespace Orvex::Ads {

class ZadexAdProvider final : public IAdProvider,
                              public Core::ISubscriber<Consent::ConsentUpdateMessage>,
                              public AdsClient::IConfiguratorListener,
                              public AdsClient::IRewardedVideosListener,
                              public std::enable_shared_from_this<ZadexAdProvider> {
 public:
  static constexpr double kRewardWaitSeconds = 30.0;
  static constexpr double kPreloadAfterDismissalSeconds = 0.1;

  static std::shared_ptr<ZadexAdProvider> Create(std::shared_ptr<Core::IMessageBus> messageBus,
                                                 std::shared_ptr<Consent::IConsentManager> consentManager);
  ZadexAdProvider(std::shared_ptr<Core::IMessageBus> messageBus, std::shared_ptr<Consent::IConsentManager> consentManager);

  // IAdProvider
  Engine::Task<void> InitializeAsync() override;
  void SetUserId(std::int64_t userId) override;
  void SetOnApplicationPaused(bool isPaused) override;
  Engine::Task<bool> AvailableAsync(AdType type) override;
  Engine::Task<bool> ShowVideoAsync(std::string placement) override;
  void Dispose() override;

  // Reports (main thread)
  void OnMessage(const Consent::ConsentUpdateMessage& message) override;
  void OnZadexInitialized(bool isInitialized, std::optional<std::string> error) override;
  void OnRewardedVideoLoaded(AdsClient::ZadexAdInfo adInfo, bool success, std::string message) override;
  void OnRewardedVideoShown(AdsClient::ZadexAdInfo adInfo, bool success, std::string message) override;
  void OnRewardedVideoDismissed(AdsClient::ZadexAdInfo adInfo) override;
  void OnRewardedVideoClicked(AdsClient::ZadexAdInfo adInfo) override;
  void OnRewardedVideoRewarded(AdsClient::ZadexAdInfo adInfo) override;
  void OnRewardedVideoImpressionRegistered(AdsClient::ZadexAdInfo adInfo, AdsClient::ImpressionData impressionData) override;

  bool IsInitialized() const { return _isInitialized; }

 private:
  struct Current {
    bool rewarded = false;
    bool dismissed = false;
  };

  static Engine::Task<void> DoInitializeAsync(std::shared_ptr<ZadexAdProvider> self);
  static Engine::Task<bool> ShowVideo(std::shared_ptr<ZadexAdProvider> self, std::string placement);
  static Engine::Task<bool> PreloadAdIfNeeded(std::shared_ptr<ZadexAdProvider> self);
  static Engine::Task<bool> ShowAsync(std::shared_ptr<ZadexAdProvider> self, std::string placement);
  static Engine::Task<void> RewardWait(std::shared_ptr<ZadexAdProvider> self, Engine::CancellationToken token,
                                       std::uint64_t generation);
  static Engine::Task<void> LoadWait(std::shared_ptr<ZadexAdProvider> self, Engine::TaskCompletionSource<bool> load,
                                     double seconds, std::uint64_t generation);
  static Engine::Task<void> PreloadAfterDismissal(std::shared_ptr<ZadexAdProvider> self);

  static bool IsEditor();
  bool DelayedInitApplies() const;
  void FinishCurrentTaskIfCompleted();
  void EndRewardWait();
  // Ends the pending show as not watched: false, VideoAdClosedMessage, VideoAdUnavailableMessage.
  void EndAsUnavailable(const std::string& placement);
  void StopRewardWait();

  bool _isDisposed = false;
  std::optional<Engine::TaskCompletionSource<void>> _initializationTaskCompletionSource;
  Current _current;
  std::optional<Engine::TaskCompletionSource<bool>> _currentRewardShowTaskCompletionSource;
  std::optional<Engine::TaskCompletionSource<bool>> _currentRewardLoadTaskCompletionSource;
  bool _isInitialized = false;
  std::shared_ptr<Core::IMessageBus> _messageBus;
  std::shared_ptr<Consent::IConsentManager> _consentManager;
  std::optional<Engine::CancellationTokenSource> _rewardCancellationTokenSource;
  std::shared_ptr<AdsClient::ZadexAdHandler> _adHandler;
  std::string _currentPlacement;
  std::uint64_t _rewardWaitGeneration = 0;
  std::uint64_t _loadGeneration = 0;
};

}  // namespace Orvex::Ads
