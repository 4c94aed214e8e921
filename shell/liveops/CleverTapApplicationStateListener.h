#pragma once
// Connects the game to the marketing-automation service (CleverTap): who the player is (profile
// pushes), what the player does (events, store purchases), the analytics consent, and the
// notification channel for promotional pushes. The service in turn delivers remote variable
// values, inbox messages and in-app templates (CleverTapApplicationStateListenerTemplates.cpp).
//
// Did load user, in order: the services below are resolved and the tier's and user strength's
// events attached; the service's template, variables and push notifications attached; the inbox
// initialised and in-app messages suspended; every remote variable defined; the old channel
// "vnt_clevertap" deleted once (remembered under "vnt_clevertap_channel_importance_migrated"); the
// channel "vnt-clevertap" created; consent applied. A failure ends the steps where it happened.
//
// Data load and restart fetch variables and in-app messages and push the attributes; main-menu
// start resumes in-app messages, records "MainMenu", shows one queued triggered offer and reads the
// inbox. Main thread.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "startup/BaseUserApplicationStateListener.h"
#include "startup/account/logic/AccountMessages.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/platform/CleverTap.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/services/consent/ConsentUpdateMessage.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "game/progression/logic/TierMessages.h"

namespace Orvex::Consent {
class IConsentManager;
}
namespace Orvex::Core {
class IPlayerPrefWrapper;
class IRequestFactory;
}  // namespace Orvex::Core
namespace Orvex::Content {
class ITier;
}
namespace Orvex::Economy {
class StoreStyleDefinitionCollection;
}
namespace Orvex::Presentation {
class UIDeepLinkDefinition;
}
namespace VNT::Account {
class IFranchise;
class IUserStrength;
}  // namespace VNT::Account
namespace VNT::Shop {
class TriggeredOfferViewController;  // game/shop/presentation/TriggeredOfferViewController.h
}

namespace VNT::LiveOps {

class RemoteConfigCollection;

inline constexpr const char* kCleverTapChannelMigratedPreference = "vnt_clevertap_channel_importance_migrated";
inline constexpr const char* kCleverTapOldChannelId = "vnt_clevertap";
inline constexpr const char* kCleverTapChannelId = "vnt-clevertap";

class CleverTapApplicationStateListener
    : public Startup::BaseUserApplicationStateListener,
      public Orvex::Core::ISubscriber<Orvex::Economy::ProductIAPPurchasedMessage>,
      public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage>,
      public Orvex::Core::ISubscriber<Progression::TierPointsChangedMessage>,
      public Orvex::Core::ISubscriber<Account::FranchiseCreatedMessage>,
      public Orvex::Core::ISubscriber<Account::UserCreatedMessage>,
      public Orvex::Core::ISubscriber<Orvex::Localization::LanguageChangedMessage>,
      public Orvex::Core::ISubscriber<Orvex::Consent::ConsentUpdateMessage> {
 public:
  CleverTapApplicationStateListener();
  ~CleverTapApplicationStateListener() override;

  // Designer links.
  std::shared_ptr<Orvex::Economy::StoreStyleDefinitionCollection> _storeStyleDefinitionCollection;
  std::shared_ptr<RemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _liveOpsPlayersViewControllerDeepLinkDefinition;
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _liveOpsCenterPopupViewDeepLinkDefinition;
  std::shared_ptr<Shop::TriggeredOfferViewController> _triggeredOfferViewController;  // the template
  std::vector<Orvex::Economy::CurrencyIdentifier> _currencyIdentifiers;                // reported, in order

  void OnApplicationRestart() override;
  void OnApplicationWillLoadData() override;
  void OnApplicationDidLoadData() override;
  void OnApplicationMainMenuStarted() override;
  void OnApplicationMainMenuResumed() override;
  void OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) override;

  void OnMessage(const Orvex::Economy::ProductIAPPurchasedMessage& message) override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;
  void OnMessage(const Progression::TierPointsChangedMessage& message) override;
  void OnMessage(const Account::FranchiseCreatedMessage& message) override;
  void OnMessage(const Account::UserCreatedMessage& message) override;
  void OnMessage(const Orvex::Localization::LanguageChangedMessage& message) override;
  void OnMessage(const Orvex::Consent::ConsentUpdateMessage& message) override;

  // Remote changes and in-app templates (CleverTapApplicationStateListenerTemplates.cpp).
  void OnVariablesChanged();
  void OnTemplatePresented(const Engine::CleverTapTemplateContextPtr& context);
  void OnTemplateClosed(const Engine::CleverTapTemplateContextPtr& context);
  // Shows the first queued triggered offer, if any; one per call.
  void ProcessTriggeredOfferQueue();

 protected:
  void OnDestroy() override;

  void ApplyConsent();
  void FetchVariables();
  void FetchInAppMessages();
  // Starts a detached attribute push; each run sends its own dictionary.
  void PushAttributes();
  Engine::Task<void> PushAttributesAsync();
  void OnTierChanged(std::int32_t oldLevel, std::int32_t newLevel);
  void OnUserStrengthUpdated();
  void Detach();

  // Services resolved when the user is loaded.
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Consent::IConsentManager> _consentManager;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _productViewModelCollection;
  std::shared_ptr<Orvex::Core::IRequestFactory> _requestFactory;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Account::IUserStrength> _userStrength;

  // State.
  bool _isLoadingData = false;
  Engine::CleverTapValue::Dictionary _signupAttributes;  // sent with every attribute push of the run
  // Image address → the products that show it; grows for the whole run.
  std::map<std::string, std::vector<Orvex::Economy::ProductViewModelPtr>> _cachedSprites;
  // Triggered-offer templates waiting for the main menu, first in first out.
  std::deque<Engine::CleverTapTemplateContextPtr> _triggeredOfferQueue;
  // Image addresses downloaded (or tried) in this run.
  std::set<std::string> _downloadedTextureUrls;

 private:
  // The remote-change and template steps' own helpers live with their definitions.
  friend struct CleverTapTemplateOperations;

  std::shared_ptr<Engine::ICleverTap> _service;  // the one the notifications are attached to
  Engine::Event<std::int32_t, std::int32_t>::Token _tierSubscription = 0;
  Engine::Event<>::Token _userStrengthSubscription = 0;
  Engine::Event<const Engine::CleverTapTemplateContextPtr&>::Token _templatePresentedSubscription = 0;
  Engine::Event<const Engine::CleverTapTemplateContextPtr&>::Token _templateClosedSubscription = 0;
  Engine::Event<>::Token _variablesChangedSubscription = 0;
  Engine::Event<const std::string&>::Token _pushOpenedSubscription = 0;
};

// Gives `listener` its triggered-offer popup template: the shop's popup, made inactive under the
// listener's object (it lives as long as the listener; each offer shows a copy).
void GiveTriggeredOfferTemplate(CleverTapApplicationStateListener& listener);

// Gives `listener` the deep links it creates the centre and players popups through: the live-ops
// module's templates "LiveOpsCenterPopup" and "LiveOpsPlayersPopup" (popups/LiveOpsPopupTemplates.h),
// over the current screen.
void GiveLiveOpsPopupLinks(CleverTapApplicationStateListener& listener);

}  // namespace VNT::LiveOps
