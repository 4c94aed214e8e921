/*
 * Turns the SDK's separate callbacks into answers that a request can await. Start, load and show
 * each have a completion source in an optional member: a coroutine awaits its task, and a listener
 * method or a timer completes it. An empty member means that nothing is pending, and it is emptied
 * before its source is completed, so that resumed code can begin the next load or show. The
 * coroutines are static and hold a shared owner, which keeps the provider alive across their
 * waits.
 */
#include "framework/services/ads/ZadexAdProvider.h"

#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/Log.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/ads/OrvexAdsConfiguration.h"

namespace Orvex::Ads {

using AdsClient::ZadexAdInfo;

std::shared_ptr<ZadexAdProvider> ZadexAdProvider::Create(std::shared_ptr<Core::IMessageBus> messageBus,
                                                         std::shared_ptr<Consent::IConsentManager> consentManager) {
  auto provider = std::make_shared<ZadexAdProvider>(messageBus, std::move(consentManager));
  if (messageBus) messageBus->Subscribe(provider);
  return provider;
}

ZadexAdProvider::ZadexAdProvider(std::shared_ptr<Core::IMessageBus> messageBus,
                                 std::shared_ptr<Consent::IConsentManager> consentManager)
    : _messageBus(std::move(messageBus)), _consentManager(std::move(consentManager)) {
  // Present from construction until the start report, which completes and empties it; a later
  // start has nothing left to wait for.
  _initializationTaskCompletionSource.emplace();
}

bool ZadexAdProvider::IsEditor() {
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::OSXEditor:
    case Engine::RuntimePlatform::WindowsEditor:
    case Engine::RuntimePlatform::LinuxEditor: return true;
    default: return false;
  }
}

bool ZadexAdProvider::DelayedInitApplies() const {
  auto configuration = OrvexAdsConfiguration::instance();
  // Without a configuration the delay does not apply, so InitializeAsync goes on to
  // DoInitializeAsync and fails there with the configuration error.
  return configuration && configuration->IsDelayedInitEnabled();
}

// ---- start -------------------------------------------------------------------------------------

Engine::Task<void> ZadexAdProvider::InitializeAsync() {
  auto self = shared_from_this();
  // With the delay on, this ends without starting anything; the first ShowVideo starts the SDK
  // instead.
  if (self->DelayedInitApplies()) co_return;
  co_await DoInitializeAsync(self);
}

Engine::Task<void> ZadexAdProvider::DoInitializeAsync(std::shared_ptr<ZadexAdProvider> self) {
  if (self->_isInitialized) co_return;
  auto consentTask = self->_consentManager->GetConsentAsync();
  auto identifierTask = self->_consentManager->GetAdvertisingIdentifierAsync();
  const bool consent = co_await consentTask;
  std::string advertisingId = co_await identifierTask;

  auto configuration = OrvexAdsConfiguration::instance();
  if (!configuration) throw Engine::InvalidOperationException("The ads configuration OrvexAdsConfiguration could not be loaded.");
  auto parameters = AdsClient::InitParameters::Builder(configuration->GetAppKey(),
                                                       std::make_shared<AdsClient::GDPRDataProtection>(consent))
                        .SetAdvertisingId(std::move(advertisingId))
                        .Build();
  // Both listeners are set before the start, so no report can arrive while nobody is listening.
  AdsClient::Configurator::SetListener(self);
  AdsClient::RewardedVideos::AddListener(self);
  AdsClient::Configurator::StartZadex(std::move(parameters));
  // Checked only after the start call: if the report already came during that call, the source is
  // gone and there is nothing to await.
  if (self->_initializationTaskCompletionSource) {
    auto started = self->_initializationTaskCompletionSource->Task();
    co_await started;
  }
}

void ZadexAdProvider::OnZadexInitialized(bool isInitialized, std::optional<std::string> error) {
  // A failed start counts as started: loads and shows go to the SDK all the same, and it is not retried.
  if (!isInitialized) Core::Log::Warning(Core::LogChannel::Platform, "The ads SDK reported a failed start: " + error.value_or(""));
  // The flag and the handler are set before the waiters are released, because a delayed first
  // request goes straight on to use the handler.
  _isInitialized = true;
  _adHandler = AdsClient::RewardedVideos::GetAdHandler();
  if (_initializationTaskCompletionSource) {
    auto source = *_initializationTaskCompletionSource;
    _initializationTaskCompletionSource.reset();
    source.TrySetResult();
  }
  // This preload sets up no load source, so its report is dropped by OnRewardedVideoLoaded unless
  // a request has begun waiting for a load meanwhile.
  if (_adHandler) _adHandler->Preload();
}

void ZadexAdProvider::SetUserId(std::int64_t userId) { AdsClient::Configurator::SetUserId(std::to_string(userId)); }

void ZadexAdProvider::SetOnApplicationPaused(bool) {}

Engine::Task<bool> ZadexAdProvider::AvailableAsync(AdType) { co_return true; }

// ---- a request ---------------------------------------------------------------------------------

Engine::Task<bool> ZadexAdProvider::ShowVideoAsync(std::string placement) {
  return ShowVideo(shared_from_this(), std::move(placement));
}

Engine::Task<bool> ZadexAdProvider::ShowVideo(std::shared_ptr<ZadexAdProvider> self, std::string placement) {
  // Comes before the opened message, so a slow start does not hold back restarts or mute the
  // audio. Once the start is reported, later requests pass through at once.
  if (self->DelayedInitApplies()) co_await DoInitializeAsync(self);
  if (IsEditor()) {
    self->_messageBus->Publish(VideoAdOpenedMessage{});
    self->_messageBus->Publish(VideoAdClosedMessage{});
    co_return true;
  }
  self->_messageBus->Publish(VideoAdOpenedMessage{});
  if (!self->_adHandler) {
    // Pairs the opened message before the error leaves; otherwise its listeners would stay in
    // their video state.
    self->_messageBus->Publish(VideoAdClosedMessage{});
    throw Engine::InvalidOperationException("No rewarded video can be shown: the ads SDK has not reported its start.");
  }
  const bool loaded = co_await PreloadAdIfNeeded(self);
  // A load that ran out of time ends the request only when no show is pending. If another
  // request's video is still on, this one goes on to ShowAsync and shares that answer.
  if (!loaded && !self->_currentRewardShowTaskCompletionSource) {
    Core::Log::Warning(Core::LogChannel::Platform, "No rewarded video loaded in time for the placement " + placement + ".");
    self->_messageBus->Publish(VideoAdClosedMessage{});
    self->_messageBus->Publish(VideoAdUnavailableMessage{{}, placement});
    co_return false;
  }
  const bool watched = co_await ShowAsync(self, std::move(placement));
  co_return watched;
}

Engine::Task<bool> ZadexAdProvider::PreloadAdIfNeeded(std::shared_ptr<ZadexAdProvider> self) {
  if (!self->_adHandler) co_return false;
  if (self->_adHandler->IsReady()) co_return true;
  // Joins the load already under way, whether a request or the preload after a dismissal began it,
  // so the SDK is not asked twice.
  if (self->_currentRewardLoadTaskCompletionSource) {
    auto pending = self->_currentRewardLoadTaskCompletionSource->Task();
    const bool joined = co_await pending;
    co_return joined;
  }
  Engine::TaskCompletionSource<bool> load;
  // Stored before Preload is called, so a report made during that call finds it. The copies share
  // one state: completing the member's copy completes the task taken from the local one.
  self->_currentRewardLoadTaskCompletionSource = load;
  auto configuration = OrvexAdsConfiguration::instance();
  LoadWait(self, load, configuration ? configuration->_loadTimeoutSeconds : 30.0, ++self->_loadGeneration).Forget();
  self->_adHandler->Preload();
  auto loadTask = load.Task();
  const bool answer = co_await loadTask;
  co_return answer;
}

Engine::Task<void> ZadexAdProvider::LoadWait(std::shared_ptr<ZadexAdProvider> self, Engine::TaskCompletionSource<bool> load,
                                             double seconds, std::uint64_t generation) {
  co_await Engine::Delay(seconds);
  auto loadTask = load.Task();
  // An old timer must not touch a newer load. If load 1 is reported after 5 s and load 2 begins at
  // 20 s, timer 1 wakes at 30 s, finds its own task completed and leaves load 2 alone.
  if (loadTask.IsCompleted()) co_return;
  // The SDK never reported this load: give up on it, so the request waiting for it can end.
  if (generation == self->_loadGeneration) self->_currentRewardLoadTaskCompletionSource.reset();
  load.TrySetResult(false);
}

void ZadexAdProvider::OnRewardedVideoLoaded(ZadexAdInfo, bool, std::string) {
  // Loaded or not, the pending load is over: the show is attempted, a failed load is tried again
  // at the next preload.
  if (!_currentRewardLoadTaskCompletionSource) return;
  auto source = *_currentRewardLoadTaskCompletionSource;
  _currentRewardLoadTaskCompletionSource.reset();
  source.TrySetResult(true);
}

Engine::Task<bool> ZadexAdProvider::ShowAsync(std::shared_ptr<ZadexAdProvider> self, std::string placement) {
  // A joining request gets the running show's answer; its own placement is not passed to the SDK.
  if (self->_currentRewardShowTaskCompletionSource) {
    auto shared = self->_currentRewardShowTaskCompletionSource->Task();
    const bool answer = co_await shared;
    co_return answer;
  }
  Engine::TaskCompletionSource<bool> show;
  self->_currentRewardShowTaskCompletionSource = show;
  // Drops reports left from an earlier show. A reward arriving after its wait had ended would
  // otherwise stay set and make the next dismissal alone count as watched.
  self->_current = {};
  self->_currentPlacement = placement;
  self->_adHandler->Show(AdsClient::ShowParams::Builder().SetEntryPoint(placement).Build());
  // Taken from the local source, since a refusal reported during Show has already emptied the
  // member.
  auto showTask = show.Task();
  const bool watched = co_await showTask;
  co_return watched;
}

// ---- reward and dismissal ----------------------------------------------------------------------

void ZadexAdProvider::OnRewardedVideoRewarded(ZadexAdInfo) {
  _current.rewarded = true;
  // A running wait means that the dismissal came first: dismissed at 0 s and rewarded at 4 s, the
  // request answers true at 4 s. Without a wait the reward is only recorded, and the dismissal
  // decides.
  if (_rewardCancellationTokenSource) {
    StopRewardWait();
    EndRewardWait();
  }
}

void ZadexAdProvider::OnRewardedVideoDismissed(ZadexAdInfo) {
  _current.dismissed = true;
  FinishCurrentTaskIfCompleted();
  PreloadAfterDismissal(shared_from_this()).Forget();
}

void ZadexAdProvider::FinishCurrentTaskIfCompleted() {
  // Nothing pending: the show already ended (a failed show), so there is nothing to close twice.
  if (!_currentRewardShowTaskCompletionSource) return;
  if (_current.rewarded && _current.dismissed) {
    StopRewardWait();
    auto source = *_currentRewardShowTaskCompletionSource;
    _currentRewardShowTaskCompletionSource.reset();
    _current = {};
    source.TrySetResult(true);
    _messageBus->Publish(VideoAdClosedMessage{});
    return;
  }
  // The dismissal is in but the reward is not. Stopping first raises the generation, say from 4 to
  // 5, and the new wait carries 5; the next stop makes it 6, which turns this wait's timer into a
  // no-op.
  StopRewardWait();
  _rewardCancellationTokenSource.emplace();
  RewardWait(shared_from_this(), _rewardCancellationTokenSource->Token(), _rewardWaitGeneration).Forget();
}

Engine::Task<void> ZadexAdProvider::RewardWait(std::shared_ptr<ZadexAdProvider> self, Engine::CancellationToken token,
                                               std::uint64_t generation) {
  bool fired = true;
  try {
    co_await Engine::Delay(kRewardWaitSeconds, false, token);
  } catch (const Engine::OperationCanceledException&) {
    fired = false;
  }
  // A reward ends the wait itself, at once; a stopped wait's timer does nothing.
  if (!fired || generation != self->_rewardWaitGeneration) co_return;
  // Emptied so that a reward arriving from now on does not take this wait for a running one.
  self->_rewardCancellationTokenSource.reset();
  self->EndRewardWait();
}

void ZadexAdProvider::StopRewardWait() {
  ++_rewardWaitGeneration;
  if (!_rewardCancellationTokenSource) return;
  // Moved out of the member before cancelling, because Cancel may resume RewardWait within the
  // call; it then finds the generation already raised and returns.
  auto timer = *_rewardCancellationTokenSource;
  _rewardCancellationTokenSource.reset();
  timer.Cancel();
}

// Reached from a reward during the wait, which gives true, or from the timer with the reward still
// missing, which gives a cancellation instead of false.
void ZadexAdProvider::EndRewardWait() {
  if (!_currentRewardShowTaskCompletionSource) {
    _current = {};
    return;
  }
  auto source = *_currentRewardShowTaskCompletionSource;
  _currentRewardShowTaskCompletionSource.reset();
  const bool watched = _current.rewarded && _current.dismissed;
  _current = {};
  if (watched) source.TrySetResult(true);
  else source.TrySetCanceled();
  _messageBus->Publish(VideoAdClosedMessage{});
}

Engine::Task<void> ZadexAdProvider::PreloadAfterDismissal(std::shared_ptr<ZadexAdProvider> self) {
  co_await Engine::Delay(kPreloadAfterDismissalSeconds);
  // The provider may have been disposed during the delay, and no new load should begin then.
  if (self->_isDisposed) co_return;
  co_await PreloadAdIfNeeded(self);
}

void ZadexAdProvider::OnRewardedVideoShown(ZadexAdInfo, bool success, std::string message) {
  if (success || !_currentRewardShowTaskCompletionSource) return;
  Core::Log::Warning(Core::LogChannel::Platform, "The rewarded video could not be shown: " + message);
  EndAsUnavailable(_currentPlacement);
}

// Needs a pending show, as the source is read unchecked; OnRewardedVideoShown tests for it before
// calling.
void ZadexAdProvider::EndAsUnavailable(const std::string& placement) {
  StopRewardWait();
  auto source = *_currentRewardShowTaskCompletionSource;
  _currentRewardShowTaskCompletionSource.reset();
  _current = {};
  source.TrySetResult(false);
  _messageBus->Publish(VideoAdClosedMessage{});
  _messageBus->Publish(VideoAdUnavailableMessage{{}, placement});
}

void ZadexAdProvider::OnRewardedVideoClicked(ZadexAdInfo) {}

void ZadexAdProvider::OnRewardedVideoImpressionRegistered(ZadexAdInfo, AdsClient::ImpressionData impressionData) {
  VideoAdImpressionMessage message;
  // Carries the SDK's ad unit, not the placement given to Show. A missing mediation name becomes
  // empty text, and the fields not set here keep their defaults.
  message.placement = impressionData.AdUnit;
  message.adNetwork = impressionData.MediationName.value_or("");
  message.revenue = impressionData.RevenueAmount;
  _messageBus->Publish(message);
}

// The consent given to the SDK is the one read at its start.
void ZadexAdProvider::OnMessage(const Consent::ConsentUpdateMessage&) {}

void ZadexAdProvider::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  AdsClient::Configurator::SetListener(nullptr);
  // Locking the weak pointer gives null when no shared owner is left, where shared_from_this would
  // throw.
  if (auto self = weak_from_this().lock()) AdsClient::RewardedVideos::RemoveListener(self);
  if (_adHandler) _adHandler->Dispose();
  // Without the handler, a later request takes the closed-message-and-error path, and a preload
  // answers false.
  _adHandler.reset();
  StopRewardWait();
}

}  // namespace Orvex::Ads
