#pragma once
// Connects the client to the mobile analytics, crash-reporting and push-messaging services.
//
// Will start (not awaited): the services' start-up check with the project settings
// (FirebaseSettings); unless it answers Available, one error line on MobileNotifications and no
// consent at start. Then SetConsentAsync: the four consent grants (Granted / Denied), and after
// 1000 ms each, the crash collection switch, the analytics collection switch and the event
// "analytics_enabled" — waits on the engine's unscaled clock, so tests step them. A failure in
// these steps goes to crash reporting as a non-fatal report and the run completes normally.
// ConsentUpdateMessage runs it again, not waiting for a run under way.
//
// Did load user: user id, "lang_code" (analytics property and crash key), crash user id, the push
// service's events, token registration at start on, then the token is asked for and registered.
// Each return from the background asks again. A token reaches the game server ("api/v1/user/
// devices") only when it differs from the one stored under "com.quorvane.fcmtoken"; it is stored
// only after the server accepted it (mended: stored before, a failed registration was never sent
// again until the token changed). The token is never logged.
//
// The listed bus messages become analytics events (see the .cpp's table). Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "startup/BaseUserApplicationStateListener.h"
#include "startup/PushNotificationOpenDeviceSettingsMessage.h"
#include "startup/account/data/IDeviceDataSource.h"
#include "startup/account/logic/AccountMessages.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/platform/FirebaseMessaging.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/screens/publishers/UIViewControllerLoadedMessage.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/consent/ConsentUpdateMessage.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "game/match/logic/MatchExperienceMessages.h"
#include "game/modes/logic/ModesMessages.h"

namespace VNT::LiveOps {

class FirebaseSettings;

inline constexpr const char* kFcmTokenPreference = "com.quorvane.fcmtoken";

class FirebaseApplicationStateListener : public Startup::BaseUserApplicationStateListener,
                                         public Orvex::Core::ISubscriber<Account::UserCreatedMessage>,
                                         public Orvex::Core::ISubscriber<Orvex::Economy::ProductVirtualPurchasedMessage>,
                                         public Orvex::Core::ISubscriber<Orvex::Ads::VideoAdImpressionMessage>,
                                         public Orvex::Core::ISubscriber<Orvex::Consent::ConsentUpdateMessage>,
                                         public Orvex::Core::ISubscriber<Orvex::Localization::LanguageChangedMessage>,
                                         public Orvex::Core::ISubscriber<Orvex::Presentation::UIViewControllerLoadedMessage>,
                                         public Orvex::Core::ISubscriber<Match::MatchExperienceStartedMessage>,
                                         public Orvex::Core::ISubscriber<Match::MatchExperienceSkippedMessage>,
                                         public Orvex::Core::ISubscriber<Match::MatchExperienceCompletedMessage>,
                                         public Orvex::Core::ISubscriber<Modes::MatchExperienceEnabledMessage>,
                                         public Orvex::Core::ISubscriber<Modes::MatchPlayedMessage>,
                                         public Orvex::Core::ISubscriber<Startup::PushNotificationOpenDeviceSettingsMessage> {
 public:
  // Raised for every received push message; the push-notification listeners attach here.
  Engine::Event<const Engine::Firebase::FirebaseMessage&> onMessageReceived;
  // The project settings (the settings asset unless set); set before will start.
  std::shared_ptr<FirebaseSettings> settings;

  void OnApplicationWillStart() override;
  void OnApplicationDidStart() override;
  void OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) override;
  void OnApplicationDidForeground(bool willRestart) override;

  // Applies the consent grants; completes normally whatever happens.
  static Engine::Task<void> SetConsentAsync();
  void GetAndRegisterToken();
  Engine::Task<void> RegisterTokenAsync(std::string token);

  void OnMessage(const Account::UserCreatedMessage& message) override;
  void OnMessage(const Orvex::Economy::ProductVirtualPurchasedMessage& message) override;
  void OnMessage(const Orvex::Ads::VideoAdImpressionMessage& message) override;
  void OnMessage(const Orvex::Consent::ConsentUpdateMessage& message) override;
  void OnMessage(const Orvex::Localization::LanguageChangedMessage& message) override;
  void OnMessage(const Orvex::Presentation::UIViewControllerLoadedMessage& message) override;
  void OnMessage(const Match::MatchExperienceStartedMessage& message) override;
  void OnMessage(const Match::MatchExperienceSkippedMessage& message) override;
  void OnMessage(const Match::MatchExperienceCompletedMessage& message) override;
  void OnMessage(const Modes::MatchExperienceEnabledMessage& message) override;
  void OnMessage(const Modes::MatchPlayedMessage& message) override;
  void OnMessage(const Startup::PushNotificationOpenDeviceSettingsMessage& message) override;

  bool FirebaseInitialized() const noexcept { return firebaseInitialized; }

 protected:
  void OnDestroy() override;

 private:
  static Engine::Task<void> StartAsync(std::shared_ptr<FirebaseSettings> settings);
  static Engine::Task<void> GetAndRegisterTokenAsync(std::shared_ptr<Engine::IFirebaseMessaging> messaging,
                                                     std::shared_ptr<FirebaseApplicationStateListener> self);
  static Engine::Task<void> RegisterAsync(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs,
                                          std::shared_ptr<Account::IDeviceDataSource> devices, std::string token);
  void Detach();

  std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencyViewModelCollection;
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> productViewModelCollection;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper;
  std::shared_ptr<Account::IDeviceDataSource> deviceDataSource;
  bool firebaseInitialized = false;

  std::shared_ptr<Engine::IFirebaseMessaging> _messaging;  // the service whose events are attached
  Engine::Event<const std::string&>::Token _tokenSubscription = 0;
  Engine::Event<const Engine::Firebase::FirebaseMessage&>::Token _messageSubscription = 0;
  Engine::Event<>::Token _lowMemorySubscription = 0;
};

}  // namespace VNT::LiveOps
