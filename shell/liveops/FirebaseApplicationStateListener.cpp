/*
 * Connects the application's lifecycle and message bus to Firebase analytics, crash reporting and
 * push messaging. Start-up checks the dependencies and then applies the player's consent in timed
 * steps; a consent message runs those steps again. Loading a user sets the user id and language,
 * subscribes to messaging and begins token registration, which foregrounding repeats from then on.
 * The message handlers mostly translate one bus message into analytics events.
 * OnApplicationDidStart must run before a user loads, because token registration and the purchase
 * handler use the services it resolves. Platform services are looked up when needed, and a missing
 * one turns its step into a no-op.
 */
#include "shell/liveops/FirebaseApplicationStateListener.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "shell/liveops/LiveOpsServiceSettings.h"
#include "engine/async/MainThread.h"
#include "engine/async/WeakGuard.h"
#include "engine/core/Waits.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/FirebaseAnalytics.h"
#include "engine/platform/ShareSheet.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/services/consent/IConsentManager.h"

// Events logged from bus messages (parameters are texts unless marked; booleans "True"/"False"):
//   UserCreatedMessage                 "sign_up"
//   ProductVirtualPurchasedMessage     "spend_virtual_currency": "value" (the price's amount as
//                                      text), "virtual_currency_name" (its currency's placement)
//   VideoAdImpressionMessage           "ad_impression", then "custom_ad_impression": "ad_platform"
//                                      "ironSource", "ad_source", "ad_unit_name", "ad_format",
//                                      "currency" "USD", "value" (double, 0 without revenue)
//   UIViewControllerLoadedMessage      "screen_view" {"screen_name"} for tracked screens with a name
//   MatchExperienceStarted/Skipped/Completed   "matchId" (integer: the id's low 32 bits, signed),
//                                      "matchType" (integer), "isReplay"; skipped adds "quarter",
//                                      "awayScore", "homeScore" (integers)
//   MatchExperienceEnabledMessage      "MatchExperienceEnabled" {"isEnabled"}
//   MatchPlayedMessage                 "MatchPlayed": "matchId" (the whole 64-bit id), "matchType",
//                                      "matchIsOwn", "isReplay"

namespace VNT::LiveOps {

namespace Firebase = Engine::Firebase;
using Orvex::Core::Log;
using Orvex::Core::LogChannel;

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

// Gives an empty string when no locale is selected, so the language property is then set to empty
// text instead of being left at an earlier value.
std::string SelectedLocaleCode() {
  auto locale = Engine::LocalizationSettings::SelectedLocale();
  return locale ? locale->Identifier().Code() : std::string();
}

// Without installed analytics the event is dropped silently, which is why the message handlers
// call this with no check of their own. Nothing is queued for later.
void LogEvent(std::string name, Firebase::Parameters parameters = {}) {
  if (auto analytics = Engine::FirebaseAnalytics().Installed()) analytics->LogEvent(std::move(name), std::move(parameters));
}

// The replay's id narrowed as the service's 32-bit parameter takes it: the low 32 bits, signed.
std::int64_t NarrowedMatchId(std::int64_t id) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(id)); }

// Fits messages that expose `id`, `mode` and `isReplay`. MatchPlayedMessage names its fields
// differently and sends the full id, so its handler builds its own list.
template <class TMessage>
Firebase::Parameters MatchExperienceParameters(const TMessage& message) {
  return {{"matchId", NarrowedMatchId(message.id)},
          {"matchType", static_cast<std::int64_t>(message.mode)},
          {"isReplay", std::string(Bool(message.isReplay))}};
}

}  // namespace

void FirebaseApplicationStateListener::OnApplicationWillStart() {
  BaseUserApplicationStateListener::OnApplicationWillStart();
  // Settings already placed on the listener take precedence over the shared instance. The task is
  // not awaited, so application start does not wait for the dependency check.
  StartAsync(settings ? settings : FirebaseSettings::instance()).Forget();
}

// `settings` is taken by value so the coroutine holds its own share across the suspensions below;
// a reference could dangle once the caller has returned.
Engine::Task<void> FirebaseApplicationStateListener::StartAsync(std::shared_ptr<FirebaseSettings> settings) {
  auto analytics = Engine::FirebaseAnalytics().Installed();
  if (!analytics) co_return;
  Firebase::AppOptions options;
  // Without settings the check runs with default-constructed options.
  if (settings) options = settings->options;
  Engine::Task<Firebase::DependencyStatus> check = analytics->CheckAndFixDependenciesAsync(std::move(options));
  Firebase::DependencyStatus status = co_await check;
  // The check may finish on another thread, so control returns to the main thread before logging
  // and before the consent steps.
  co_await Engine::SwitchToMain();
  if (status != Firebase::DependencyStatus::Available) {
    Log::Error(LogChannel::MobileNotifications,
               std::string("FirebaseApplicationStateListener | Could not resolve all Firebase dependencies: ") +
                   Firebase::ToString(status));
    // Consent is not applied from here when the dependencies are unavailable; a later
    // ConsentUpdateMessage still runs SetConsentAsync, which does not look at this status.
    co_return;
  }
  co_await SetConsentAsync();
}

// Applies one consent decision in order: consent flags, crash collection, analytics collection,
// then an event reporting the outcome. The mode is read once before the pauses, so a run of about
// three seconds uses the same values throughout. A change made meanwhile is picked up by the run
// its own message starts.
Engine::Task<void> FirebaseApplicationStateListener::SetConsentAsync() {
  try {
    auto consent = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Consent::IConsentManager>();
    const Orvex::Consent::ConsentMode mode = consent->GetConsentMode();
    auto status = [](bool granted) { return granted ? Firebase::ConsentStatus::Granted : Firebase::ConsentStatus::Denied; };
    auto analytics = Engine::FirebaseAnalytics().Installed();
    if (analytics)
      analytics->SetConsent({{Firebase::ConsentType::AnalyticsStorage, status(mode.AnalyticsStorage)},
                             {Firebase::ConsentType::AdStorage, status(mode.AdStorage)},
                             {Firebase::ConsentType::AdUserData, status(mode.AdUserData)},
                             {Firebase::ConsentType::AdPersonalization, status(mode.AdPersonalization)}});
    // The pauses ignore the time scale, so a slowed or paused game does not hold up the remaining
    // steps.
    co_await Engine::Delay(1.0, /*ignoreTimeScale=*/true);
    if (auto crash = Engine::CrashReporter().Installed()) crash->SetCollectionEnabled(mode.AnalyticsStorage);
    co_await Engine::Delay(1.0, /*ignoreTimeScale=*/true);
    // Follows the analytics storage choice, as crash collection does; the advertising choices
    // affect just the consent flags set above.
    if (analytics) analytics->SetAnalyticsCollectionEnabled(mode.AnalyticsStorage);
    co_await Engine::Delay(1.0, /*ignoreTimeScale=*/true);
    // Comes after the collection switch so that, when storage is granted, collection is already on
    // for this event. It is also issued with "False" when storage is denied.
    if (analytics) analytics->LogEvent("analytics_enabled", {{"enabled", std::string(Bool(mode.AnalyticsStorage))}});
  } catch (...) {
    // Failures end here and go to the crash reporter, which lets callers use Forget() without
    // losing them. The steps after the failing one are skipped, while those already applied stay.
    if (auto crash = Engine::CrashReporter().Installed()) crash->LogNonFatal(std::current_exception());
  }
}

void FirebaseApplicationStateListener::OnApplicationDidStart() {
  BaseUserApplicationStateListener::OnApplicationDidStart();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // These members stay in use for the listener's later work: the collections resolve purchases,
  // and the preferences and device source register tokens. They are used there without null
  // checks.
  currencyViewModelCollection = container.Resolve<Orvex::Economy::ICurrencyViewModelCollection>();
  productViewModelCollection = container.Resolve<Orvex::Economy::IProductViewModelCollection>();
  playerPrefWrapper = container.Resolve<Orvex::Core::IPlayerPrefWrapper>();
  deviceDataSource = container.Resolve<Account::IDeviceDataSource>();
}

void FirebaseApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) {
  BaseUserApplicationStateListener::OnApplicationDidLoadUser(user);
  // A missing user is reported as id "0", which also replaces the id of a previously loaded user.
  const std::string userId = std::to_string(user ? user->id : 0);
  const std::string language = SelectedLocaleCode();
  auto analytics = Engine::FirebaseAnalytics().Installed();
  auto crash = Engine::CrashReporter().Installed();
  if (analytics) analytics->SetUserId(userId);
  if (analytics) analytics->SetUserProperty("lang_code", language);
  if (crash) crash->SetCustomKey("lang_code", language);
  if (crash) crash->SetUserId(userId);
  // Needed when a second user loads: it removes the old handlers, which would otherwise fire
  // alongside the new ones. It must precede the assignment to _messaging, since Detach
  // unsubscribes through the object stored there.
  Detach();
  _messaging = Engine::FirebaseMessaging().Installed();
  if (_messaging) {
    // The callbacks hold the listener weakly, so the messaging service does not keep it alive, and
    // a callback arriving after it is gone does nothing.
    Engine::WeakGuard guard(this);
    _messageSubscription = _messaging->MessageReceived.Add([guard](const Firebase::FirebaseMessage& message) {
      if (auto self = guard.Lock()) self->onMessageReceived.Raise(message);
    });
    _tokenSubscription = _messaging->TokenReceived.Add([guard](const std::string& token) {
      if (auto self = guard.Lock()) self->RegisterTokenAsync(token).Forget();
    });
    // Enabled after the token handler is attached, so a token delivered as a result finds a
    // subscriber.
    _messaging->SetTokenRegistrationOnInitEnabled(true);
    // This handler captures nothing from the listener, so it needs no guard.
    _lowMemorySubscription = _messaging->LowMemory.Add([] { LogEvent("Low memory warning received!"); });
  }
  // Set even when messaging is not installed; GetAndRegisterToken checks for the service itself.
  firebaseInitialized = true;
  GetAndRegisterToken();
}

void FirebaseApplicationStateListener::OnApplicationDidForeground(bool willRestart) {
  BaseUserApplicationStateListener::OnApplicationDidForeground(willRestart);
  // Before the first user load this does nothing. Afterwards each foregrounding asks for the token
  // again, which also retries a registration that failed earlier; an unchanged token stops in
  // RegisterAsync.
  if (firebaseInitialized) GetAndRegisterToken();
}

void FirebaseApplicationStateListener::GetAndRegisterToken() {
  auto messaging = Engine::FirebaseMessaging().Installed();
  if (!messaging) return;
  // The strong pointer keeps the listener's memory valid until the request completes.
  // shared_from_this requires that a shared_ptr already owns the listener.
  auto self = std::dynamic_pointer_cast<FirebaseApplicationStateListener>(shared_from_this());
  GetAndRegisterTokenAsync(std::move(messaging), std::move(self)).Forget();
}

Engine::Task<void> FirebaseApplicationStateListener::GetAndRegisterTokenAsync(
    std::shared_ptr<Engine::IFirebaseMessaging> messaging, std::shared_ptr<FirebaseApplicationStateListener> self) {
  Engine::Task<std::string> request = messaging->GetTokenAsync();
  std::string token;
  std::string failure;
  // C++ does not allow co_await inside a catch handler, so the failure is only recorded there and
  // is logged after the switch to the main thread.
  bool failed = false;
  try {
    token = co_await request;
  } catch (const std::exception& error) {
    failed = true;
    failure = error.what();
  }
  // Both outcomes pass through here, so the log call and the listener's state are touched on the
  // main thread.
  co_await Engine::SwitchToMain();
  if (failed) {
    // The service's own message; the token is never part of a line.
    Log::Error(LogChannel::MobileNotifications, failure);
    co_return;
  }
  // `self` keeps the object allocated but does not stop it from being destroyed as a component
  // while the token was pending, so that is checked before registering.
  if (self->IsDestroyed()) co_return;
  Engine::Task<void> registration = self->RegisterTokenAsync(std::move(token));
  co_await registration;
}

// Shared by the token callback and the explicit request. The services are handed over as
// arguments, so the running registration holds its own shares and does not read the listener's
// members again.
Engine::Task<void> FirebaseApplicationStateListener::RegisterTokenAsync(std::string token) {
  return RegisterAsync(playerPrefWrapper, deviceDataSource, std::move(token));
}

Engine::Task<void> FirebaseApplicationStateListener::RegisterAsync(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs,
                                                                   std::shared_ptr<Account::IDeviceDataSource> devices,
                                                                   std::string token) {
  // A preference that was never written reads as "", so an empty token compares equal to it and is
  // not sent on a fresh install.
  const std::string previous = prefs->GetString(kFcmTokenPreference, "");
  if (previous == token) co_return;
  co_await devices->RegisterAsync(token);
  // Stored once the server took it, so a failed registration is tried again at the next ask.
  prefs->SetString(kFcmTokenPreference, token);
}

void FirebaseApplicationStateListener::OnMessage(const Account::UserCreatedMessage&) { LogEvent("sign_up"); }

void FirebaseApplicationStateListener::OnMessage(const Orvex::Economy::ProductVirtualPurchasedMessage& message) {
  // A failure here would otherwise pass out of the purchase's own Publish: logged, no event.
  try {
    auto product = productViewModelCollection->GetByIdentifier(message.productId);
    if (!product) throw Engine::KeyNotFoundException("No product " + std::to_string(message.productId) + ".");
    const auto& price = product->GetPriceById(message.priceId);
    // Missing links degrade instead of failing: a price without a currency looks up id 0, and a
    // currency or definition that is not found gives an empty placement. The event is still
    // logged, with a blank currency name.
    auto currency = currencyViewModelCollection->GetByIdentifier(price.currency ? price.currency->id : 0);
    const std::string placement = currency && currency->definition ? currency->definition->placement : std::string();
    LogEvent("spend_virtual_currency", {{"value", std::to_string(price.amount)}, {"virtual_currency_name", placement}});
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void FirebaseApplicationStateListener::OnMessage(const Orvex::Ads::VideoAdImpressionMessage& message) {
  const Firebase::Parameters parameters{{"ad_platform", std::string("ironSource")},
                                        {"ad_source", message.adNetwork},
                                        {"ad_unit_name", message.adUnit},
                                        {"ad_format", message.instanceName},
                                        {"currency", std::string("USD")},
                                        {"value", message.revenue.value_or(0.0)}};
  // LogEvent takes its parameters by value, so this call works on a copy and the list is intact
  // for the second event.
  LogEvent("ad_impression", parameters);
  LogEvent("custom_ad_impression", parameters);
}

// The handler returns at once while the timed steps continue in the background, so the publisher
// of the message is not held up.
void FirebaseApplicationStateListener::OnMessage(const Orvex::Consent::ConsentUpdateMessage&) { SetConsentAsync().Forget(); }

void FirebaseApplicationStateListener::OnMessage(const Orvex::Localization::LanguageChangedMessage& message) {
  // Uses the locale carried by the message, not the currently selected one, and overwrites the
  // same "lang_code" entries that were set when the user loaded.
  const std::string code = message.locale ? message.locale->Identifier().Code() : std::string();
  if (auto crash = Engine::CrashReporter().Installed()) crash->SetCustomKey("lang_code", code);
  if (auto analytics = Engine::FirebaseAnalytics().Installed()) analytics->SetUserProperty("lang_code", code);
}

void FirebaseApplicationStateListener::OnMessage(const Orvex::Presentation::UIViewControllerLoadedMessage& message) {
  if (!message.viewController) return;
  // A definition of another type gives null from the cast and is filtered out together with
  // untracked and unnamed screens.
  auto definition = std::dynamic_pointer_cast<Orvex::Presentation::BaseViewControllerDefinition>(
      message.viewController->baseDefinition());
  if (!definition || !definition->isTrackingEnabled || definition->trackedName.empty()) return;
  LogEvent("screen_view", {{"screen_name", definition->trackedName}});
}

void FirebaseApplicationStateListener::OnMessage(const Match::MatchExperienceStartedMessage& message) {
  LogEvent("MatchExperienceStarted", MatchExperienceParameters(message));
}

void FirebaseApplicationStateListener::OnMessage(const Match::MatchExperienceSkippedMessage& message) {
  // Starts from the parameters shared with the started and completed events, so a parameter added
  // to the helper appears in all three.
  auto parameters = MatchExperienceParameters(message);
  parameters.emplace_back("quarter", static_cast<std::int64_t>(message.quarter));
  parameters.emplace_back("awayScore", message.awayScore);
  parameters.emplace_back("homeScore", message.homeScore);
  LogEvent("MatchExperienceSkipped", std::move(parameters));
}

void FirebaseApplicationStateListener::OnMessage(const Match::MatchExperienceCompletedMessage& message) {
  LogEvent("MatchExperienceCompleted", MatchExperienceParameters(message));
}

void FirebaseApplicationStateListener::OnMessage(const Modes::MatchExperienceEnabledMessage& message) {
  LogEvent("MatchExperienceEnabled", {{"isEnabled", std::string(Bool(message.isEnabled))}});
}

void FirebaseApplicationStateListener::OnMessage(const Modes::MatchPlayedMessage& message) {
  // The id is sent whole here: 4294967297 stays as it is, while the MatchExperience events report
  // the same id as 1. Matching the two kinds of event by id needs the same narrowing first.
  LogEvent("MatchPlayed", {{"matchId", message.matchId},
                           {"matchType", static_cast<std::int64_t>(message.matchType)},
                           {"matchIsOwn", std::string(Bool(message.matchIsOwn))},
                           {"isReplay", std::string(Bool(message.isReplay))}});
}

void FirebaseApplicationStateListener::OnMessage(const Startup::PushNotificationOpenDeviceSettingsMessage&) {
  if (auto settingsScreen = Engine::NotificationSettings().Installed()) settingsScreen->OpenApplicationNotificationSettings();
}

// Can be called repeatedly: with no stored messaging it returns at once, and a subscription id of
// 0 means there is nothing to remove. It uses the stored service, not a fresh lookup, so handlers
// are removed from the object they were added to.
void FirebaseApplicationStateListener::Detach() {
  if (!_messaging) return;
  if (_tokenSubscription) _messaging->TokenReceived.Remove(_tokenSubscription);
  if (_messageSubscription) _messaging->MessageReceived.Remove(_messageSubscription);
  if (_lowMemorySubscription) _messaging->LowMemory.Remove(_lowMemorySubscription);
  _tokenSubscription = _messageSubscription = _lowMemorySubscription = 0;
  _messaging.reset();
}

void FirebaseApplicationStateListener::OnDestroy() {
  // Unsubscribes before the base class tears down, so messaging callbacks no longer reach a
  // listener that is being destroyed.
  Detach();
  BaseUserApplicationStateListener::OnDestroy();
}

}  // namespace VNT::LiveOps
