/*
 * Keeps the player's profile at the engagement service in step with the game and controls when its
 * in-app messages may show. User load resolves the game's services, subscribes to their events and
 * prepares the inbox, channel and consent. Data load and restart then fetch remote content and
 * push the full profile, while bus messages and change events push single values in between.
 * In-app messages are suspended from user load and from a restart until the main menu starts.
 * Pushes are skipped while no service is installed.
 */
#include "shell/liveops/CleverTapApplicationStateListener.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "engine/async/MainThread.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Console.h"
#include "engine/base/LogEscape.h"
#include "engine/platform/CrashReporter.h"
#include "engine/text/LocalizationSettings.h"
#include "game/content/presentation/Tiers.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "framework/services/consent/IConsentManager.h"
#include "game/shop/VNTShopConstants.h"

namespace VNT::LiveOps {

using Engine::CleverTapValue;
using Orvex::Core::Log;
using Orvex::Core::LogChannel;
using Dictionary = CleverTapValue::Dictionary;

namespace {

// Android shows the name and description to the player in the system's notification settings.
constexpr const char* kChannelName = "Promotions & Offers";
constexpr const char* kChannelDescription = "Receive updates about special offers, discounts, and promotions.";
constexpr std::int32_t kChannelImportance = 3;

// The prices come as decimals; snapping the scaled double to a millionth first keeps an exact half
// (0.125 × 100) a half before the tie goes to the even neighbour.
std::int32_t RoundHalfToEven(double value) {
  const double snapped = std::round(value * 1e6) / 1e6;
  const double floor = std::floor(snapped);
  const double fraction = snapped - floor;
  double rounded;
  // After snapping, 12.5 has the even floor 12 and gives 12, while 13.5 has the odd floor 13 and
  // gives 14. A price of 19.99 scaled to just under 1999 is snapped to 1999 first.
  if (fraction > 0.5)
    rounded = floor + 1;
  else if (fraction < 0.5)
    rounded = floor;
  else
    rounded = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
  return static_cast<std::int32_t>(rounded);
}

// Gives an empty code while no locale is selected.
std::string SelectedLanguageCode() {
  auto locale = Engine::LocalizationSettings::SelectedLocale();
  return locale ? locale->Identifier().Code() : std::string();
}

// The character goes through unsigned char because tolower is undefined for negative values, which
// a plain char may hold for non-ASCII bytes.
std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The placement, lowered by the callers, is the profile key under which a currency's balance is
// sent.
std::string Placement(const Orvex::Economy::CurrencyIdentifier& identifier) {
  auto currency = identifier.GetData();
  return currency && currency->definition ? currency->definition->placement : std::string();
}

void ProfilePush(const Dictionary& properties) {
  if (auto service = Engine::CleverTap().Installed()) service->ProfilePush(properties);
}

// Sets `key` in `dictionary`, replacing an existing entry in its place.
void SetEntry(Dictionary& dictionary, const std::string& key, CleverTapValue value) {
  for (auto& [held, heldValue] : dictionary)
    if (held == key) {
      // The dictionary is a plain sequence of pairs, so appending an existing key would leave two
      // entries for it. Overwriting also keeps the entry's position.
      heldValue = std::move(value);
      return;
    }
  dictionary.emplace_back(key, std::move(value));
}

// Builds the exception without throwing it: the crash reporter gets a non-fatal entry and play
// goes on.
void ReportFailedFetch(const char* what) {
  if (auto crash = Engine::CrashReporter().Installed())
    crash->LogNonFatal(std::make_exception_ptr(std::runtime_error(std::string("[CLEVERTAP] Failed to fetch ") + what)));
}

}  // namespace

CleverTapApplicationStateListener::CleverTapApplicationStateListener() = default;
CleverTapApplicationStateListener::~CleverTapApplicationStateListener() = default;

// May run again for a later user, so each subscription is guarded by its token or by the service
// instance. An exception at one step is logged and skips the steps after it, including the consent
// at the end.
void CleverTapApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) {
  BaseUserApplicationStateListener::OnApplicationDidLoadUser(user);
  try {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    _franchise = container.Resolve<Account::IFranchise>();
    _consentManager = container.Resolve<Orvex::Consent::IConsentManager>();
    _playerPrefWrapper = container.Resolve<Orvex::Core::IPlayerPrefWrapper>();
    _productViewModelCollection = container.Resolve<Orvex::Economy::IProductViewModelCollection>();
    _requestFactory = container.Resolve<Orvex::Core::IRequestFactory>();
    _tier = container.Resolve<Orvex::Content::ITier>();
    Engine::WeakGuard guard(this);
    // A token that is already set means the handler is in place; adding another would push each
    // tier change twice.
    if (_tier && !_tierSubscription)
      _tierSubscription = _tier->onTierChanged().Add([guard](std::int32_t oldLevel, std::int32_t newLevel) {
        if (auto self = guard.Lock()) self->OnTierChanged(oldLevel, newLevel);
      });

    auto service = Engine::CleverTap().Installed();
    // Subscribes only when the installed service is not the one already held. Detach then removes
    // the handlers from the previous instance before _service is replaced, because the tokens
    // belong to that instance.
    if (service && service != _service) {
      Detach();
      _service = service;
      _templatePresentedSubscription =
          service->TemplatePresented().Add([guard](const Engine::CleverTapTemplateContextPtr& context) {
            if (auto self = guard.Lock()) self->OnTemplatePresented(context);
          });
      _templateClosedSubscription =
          service->TemplateClosed().Add([guard](const Engine::CleverTapTemplateContextPtr& context) {
            if (auto self = guard.Lock()) self->OnTemplateClosed(context);
          });
      _variablesChangedSubscription = service->VariablesChanged().Add([guard] {
        if (auto self = guard.Lock()) self->OnVariablesChanged();
      });
      // Uses nothing of the listener and so needs no guard. The payload comes from outside and is
      // escaped before it is written to the log.
      _pushOpenedSubscription = service->PushOpened().Add(
          [](const std::string& payload) { Engine::Console::Log(Engine::EscapeLogText(payload)); });
    }

    _userStrength = container.Resolve<Account::IUserStrength>();
    if (_userStrength && !_userStrengthSubscription)
      _userStrengthSubscription = _userStrength->onUpdated().Add([guard] {
        if (auto self = guard.Lock()) self->OnUserStrengthUpdated();
      });

    if (service) {
      service->InitializeInbox();
      // Keeps messages from appearing over the loading screens; OnApplicationMainMenuStarted
      // resumes them.
      service->SuspendInAppNotifications();
    }
    // The variables are defined here, ahead of the first FetchVariables in
    // OnApplicationDidLoadData.
    if (_remoteConfigCollection) _remoteConfigCollection->Define();

    if (service) {
      // The old channel is deleted once per installation. The preference is written after the
      // deletion, and only with a service installed, so without one the step stays due for a later
      // run.
      if (!_playerPrefWrapper->HasKey(kCleverTapChannelMigratedPreference)) {
        service->DeleteNotificationChannel(kCleverTapOldChannelId);
        _playerPrefWrapper->SetBool(kCleverTapChannelMigratedPreference, true);
      }
      service->CreateNotificationChannel(kCleverTapChannelId, kChannelName, kChannelDescription, kChannelImportance,
                                         /*showBadge=*/true);
    }
    ApplyConsent();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// One consent value drives all three switches, and the opt-out is its inverse: with analytics
// storage denied, the player is opted out apart from system events, and network reporting and
// personalization are off. Called at user load and again at each consent change, so it sets both
// directions explicitly.
void CleverTapApplicationStateListener::ApplyConsent() {
  auto service = Engine::CleverTap().Installed();
  if (!service || !_consentManager) return;
  const bool analytics = _consentManager->GetConsentMode().AnalyticsStorage;
  service->SetOptOut(!analytics, /*allowSystemEvents=*/true);
  service->EnableDeviceNetworkInfoReporting(analytics);
  if (analytics)
    service->EnablePersonalization();
  else
    service->DisablePersonalization();
}

void CleverTapApplicationStateListener::OnApplicationWillLoadData() {
  BaseUserApplicationStateListener::OnApplicationWillLoadData();
  // Stays true until OnApplicationDidLoadData clears it, which happens before the fetches and the
  // push start.
  _isLoadingData = true;
}

void CleverTapApplicationStateListener::OnApplicationDidLoadData() {
  BaseUserApplicationStateListener::OnApplicationDidLoadData();
  _isLoadingData = false;
  FetchVariables();
  FetchInAppMessages();
  PushAttributes();
}

// A restart goes through loading again, so messages are held back until the next main menu start,
// and content and profile are refreshed as after a data load.
void CleverTapApplicationStateListener::OnApplicationRestart() {
  BaseUserApplicationStateListener::OnApplicationRestart();
  if (auto service = Engine::CleverTap().Installed()) service->SuspendInAppNotifications();
  FetchVariables();
  FetchInAppMessages();
  PushAttributes();
}

void CleverTapApplicationStateListener::OnApplicationMainMenuStarted() {
  BaseUserApplicationStateListener::OnApplicationMainMenuStarted();
  auto service = Engine::CleverTap().Installed();
  if (service) {
    // Resumed before the queue is processed and only here, so returning to an already started menu
    // does not need to repeat it.
    service->ResumeInAppNotifications();
    service->RecordEvent("MainMenu");
  }
  ProcessTriggeredOfferQueue();
  // The answer is not used: the inbox screens read the messages themselves.
  if (service) service->GetAllInboxMessagesParsed();
}

void CleverTapApplicationStateListener::OnApplicationMainMenuResumed() {
  BaseUserApplicationStateListener::OnApplicationMainMenuResumed();
  ProcessTriggeredOfferQueue();
}

// Has two ways to fail and lets neither reach the caller: an unsuccessful answer goes to the crash
// reporter, and a standard exception from the call itself goes to the console.
void CleverTapApplicationStateListener::FetchVariables() {
  auto service = Engine::CleverTap().Installed();
  if (!service) return;
  try {
    service->FetchVariables([](bool success) {
      if (!success) ReportFailedFetch("variables");
    });
  } catch (const std::exception& error) {
    Engine::Console::Log(error.what());
  }
}

// Handles failures as FetchVariables does. The callback captures nothing, so it may arrive after
// the listener is gone.
void CleverTapApplicationStateListener::FetchInAppMessages() {
  auto service = Engine::CleverTap().Installed();
  if (!service) return;
  try {
    service->FetchInApps([](bool success) {
      if (!success) ReportFailedFetch("in app messages");
    });
  } catch (const std::exception& error) {
    Engine::Console::Log(error.what());
  }
}

void CleverTapApplicationStateListener::PushAttributes() { PushAttributesAsync().Forget(); }

// Waits for the balances, then the external connections, then builds one dictionary and pushes it
// in a single call. If either request fails nothing is sent, so the profile never receives a
// half-filled set from here.
Engine::Task<void> CleverTapApplicationStateListener::PushAttributesAsync() {
  // Kept alive by the run: the listener may be asked again before this one ends.
  auto self = SharedAs<CleverTapApplicationStateListener>();
  Orvex::Economy::BalanceList balances;
  Orvex::Authentication::ExternalConnectionList connections;
  bool failed = false;
  try {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto balanceAction = container.Resolve<Orvex::Economy::IBalanceGetAllAction>();
    auto connectionAction = container.Resolve<Orvex::Authentication::IExternalConnectionGetAllAction>();
    balances = co_await balanceAction->ProcessAsync();
    connections = co_await connectionAction->ProcessAsync();
  } catch (...) {
    // Only a flag is set because C++ allows no co_await inside a catch block, and the switch to
    // the main thread has to follow on both paths.
    failed = true;
    Log::Exception(std::current_exception());
  }
  // The awaited actions may resume on another thread, while the listener's state and the service
  // are used on the main thread below.
  co_await Engine::SwitchToMain();
  // Holding self keeps the memory valid but does not stop the component from being destroyed
  // during the waits, so that is checked before its members are used.
  if (failed || self->IsDestroyed()) co_return;

  // Gives 1 or 0 rather than a boolean; a missing connection list counts as not linked.
  auto linked = [&](Orvex::Authentication::AuthenticationPlatform platform) -> std::int32_t {
    if (!connections) return 0;
    return std::any_of(connections->begin(), connections->end(),
                       [&](const auto& connection) { return connection.platformId == platform; })
               ? 1
               : 0;
  };
  using Orvex::Authentication::AuthenticationPlatform;
  Dictionary properties;
  // Read after the waits, so the push carries the user as it is now and not as it was when the
  // requests started. Without a user the name is empty and the numbers are 0.
  const auto user = self->_user ? self->_user->current() : nullptr;
  properties.emplace_back("Name", user ? user->name : std::string());
  properties.emplace_back("Identity", user ? user->id : std::int64_t{0});
  properties.emplace_back("userId", user ? user->id : std::int64_t{0});
  properties.emplace_back("createdTimestamp", user ? user->createdTimestamp : std::int64_t{0});
  const std::int32_t google = linked(AuthenticationPlatform::Google);
  const std::int32_t apple = linked(AuthenticationPlatform::Apple);
  properties.emplace_back("googleConnected", google);
  properties.emplace_back("appleConnected", apple);
  properties.emplace_back("facebookConnected", linked(AuthenticationPlatform::Facebook));

  // A currency without a matching balance is left out rather than sent as 0, so its earlier
  // profile value is not overwritten.
  for (const auto& identifier : self->_currencyIdentifiers) {
    if (!balances) break;
    const auto balance = std::find_if(balances->begin(), balances->end(), [&](const auto& held) {
      return held && held->currencyId == identifier.identifier;
    });
    if (balance != balances->end()) SetEntry(properties, Lowered(Placement(identifier)), (*balance)->amount);
  }
  // Only Google and Apple count here: a player linked to Facebook alone is still sent as a guest.
  properties.emplace_back("isGuest", google != 1 && apple != 1);
  for (const auto& [key, value] : self->_signupAttributes) SetEntry(properties, key, value);

  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  // Without a franchise the language code is left out too, as it belongs to this group.
  if (franchise) {
    SetEntry(properties, "franchiseId", franchise->id);
    SetEntry(properties, "franchiseName", franchise->name);
    SetEntry(properties, "tierPoints", franchise->tierPoints);
    SetEntry(properties, "highestTierPoints", franchise->highestTierPoints);
    SetEntry(properties, "lang-code", SelectedLanguageCode());
  }
  ProfilePush(properties);
}

// Marks each starter product as not bought for a new account. The values are kept in
// _signupAttributes and go out with the next full push, when the user's identity is sent as well.
void CleverTapApplicationStateListener::OnMessage(const Account::UserCreatedMessage&) {
  for (const std::int64_t id : Shop::VNTShopConstants::starterProductIds)
    SetEntry(_signupAttributes, "boughtStarterPack" + std::to_string(id), false);
}

void CleverTapApplicationStateListener::OnMessage(const Account::FranchiseCreatedMessage& message) {
  if (!message.franchise) return;
  ProfilePush({{"franchiseId", message.franchise->id},
               {"franchiseName", message.franchise->name},
               {"tierPoints", message.franchise->tierPoints}});
}

// A loss or no gain cannot raise the highest value, so a change of 0 or -20 points sends nothing.
void CleverTapApplicationStateListener::OnMessage(const Progression::TierPointsChangedMessage& message) {
  if (message.tierPointsGained < 1) return;
  ProfilePush({{"highestTierPoints", message.highestTierPoints}});
}

// Only currencies listed in _currencyIdentifiers are mirrored. The key is built exactly as in the
// full push, so both write the same attribute; a placement "Coins" would be sent as "coins". A
// message without a new balance sends 0.
void CleverTapApplicationStateListener::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  const std::int64_t currencyId = message.currencyId();
  const auto identifier = std::find_if(_currencyIdentifiers.begin(), _currencyIdentifiers.end(),
                                       [&](const auto& held) { return held.identifier == currencyId; });
  if (identifier == _currencyIdentifiers.end()) return;
  ProfilePush({{Lowered(Placement(*identifier)), message.after ? message.after->amount : std::int64_t{0}}});
}

// Takes the code from the message instead of the selected locale, so the result does not depend on
// whether the selection has already changed.
void CleverTapApplicationStateListener::OnMessage(const Orvex::Localization::LanguageChangedMessage& message) {
  ProfilePush({{"lang-code", message.locale ? message.locale->Identifier().Code() : std::string()}});
}

void CleverTapApplicationStateListener::OnMessage(const Orvex::Consent::ConsentUpdateMessage&) { ApplyConsent(); }

// Pushes the profile flags first, then records the charge and finally fetches the variables again.
// The product may be unknown and the store data missing; the charge is then recorded with default
// store values.
void CleverTapApplicationStateListener::OnMessage(const Orvex::Economy::ProductIAPPurchasedMessage& message) {
  // A failure here would otherwise pass out of the purchase's own Publish: logged, nothing sent.
  try {
    auto product = _productViewModelCollection ? _productViewModelCollection->GetByIdentifier(message.productId) : nullptr;
    const Engine::StoreProductMetadata store =
        message.purchasedProduct ? message.purchasedProduct->metadata : Engine::StoreProductMetadata{};
    // The amount is sent in hundredths of the currency, so a price of 4.99 becomes 499.
    const Dictionary details{{"Amount", RoundHalfToEven(store.localizedPrice * 100)},
                             {"Currency", store.isoCurrencyCode},
                             {"Payment Mode", "iAP"},
                             {"Charged ID", message.transactionId}};
    const std::string id = std::to_string(message.productId);
    const auto& starters = Shop::VNTShopConstants::starterProductIds;
    // Uses the same key as the sign-up attributes, so the true sent here replaces the false set
    // for a new account.
    if (std::find(starters.begin(), starters.end(), message.productId) != starters.end())
      ProfilePush({{"boughtStarterPack" + id, true}});
    const auto& oneTime = Shop::VNTShopConstants::oneTimeProductIds;
    // The value sent is the start time of the promotion the product was bought in, or 0 when it
    // has no promotion metadata. A product in both lists gets both attributes.
    if (std::find(oneTime.begin(), oneTime.end(), message.productId) != oneTime.end()) {
      std::shared_ptr<Shop::ProductDefinitionPromotionMetadata> promotion;
      if (product && product->definition) product->definition->metadata.TryGetMetaData(promotion);
      ProfilePush({{"boughtOneTimeProduct" + id, promotion ? promotion->startTimestamp : std::int64_t{0}}});
    }
    if (auto service = Engine::CleverTap().Installed()) service->RecordChargedEventWithDetailsAndItems(details, {});
    FetchVariables();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// Moving from level 5 to level 4 pushes 4; moving from 4 to 5 returns without a push.
void CleverTapApplicationStateListener::OnTierChanged(std::int32_t oldLevel, std::int32_t newLevel) {
  // Level 1 is the top: a smaller or equal number is a climb or a stay.
  if (newLevel > oldLevel) return;
  ProfilePush({{"highestTierLevel ", newLevel}});
}

// The update event carries no value, so the current strength is read here, and nothing is sent
// while there is none. A strength of 82.5 is sent as 82.
void CleverTapApplicationStateListener::OnUserStrengthUpdated() {
  if (!_userStrength || !_userStrength->current()) return;
  ProfilePush({{"averageRosterRating", RoundHalfToEven(_userStrength->current()->strength)}});
}

// Works on the held _service, not on the one installed now, because the tokens are valid only
// there. Without a held service it returns at once, as on the first user load.
void CleverTapApplicationStateListener::Detach() {
  if (!_service) return;
  if (_templatePresentedSubscription) _service->TemplatePresented().Remove(_templatePresentedSubscription);
  if (_templateClosedSubscription) _service->TemplateClosed().Remove(_templateClosedSubscription);
  if (_variablesChangedSubscription) _service->VariablesChanged().Remove(_variablesChangedSubscription);
  if (_pushOpenedSubscription) _service->PushOpened().Remove(_pushOpenedSubscription);
  _templatePresentedSubscription = _templateClosedSubscription = 0;
  _variablesChangedSubscription = _pushOpenedSubscription = 0;
  _service.reset();
}

// The tier and strength objects come from the container and can outlive this listener, so its
// handlers are removed from them before the base class is torn down.
void CleverTapApplicationStateListener::OnDestroy() {
  if (_tier && _tierSubscription) _tier->onTierChanged().Remove(_tierSubscription);
  if (_userStrength && _userStrengthSubscription) _userStrength->onUpdated().Remove(_userStrengthSubscription);
  _tierSubscription = _userStrengthSubscription = 0;
  BaseUserApplicationStateListener::OnDestroy();
}

}  // namespace VNT::LiveOps
