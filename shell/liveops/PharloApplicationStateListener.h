#pragma once
// Reports the player's sessions, matches, consent, linked accounts and purchases to the maker's
// analytics service. At will start it picks the "production" environment's keys (a settings
// asset, EnvironmentsDefinition) and quietens the client's logger; once the user is known it sets
// up the analytics session layer with itself as the delegate and the user id in decimal. The
// session layer then asks for "init" + "client_init" + "client_init_extended" at every new
// session, "session" when a foreground stretch ends and "match" when a timed match ends.
//
// Order on the client's queue: "privacy_policy_consent" (only in a run that created the account)
// is queued at once, "init" only after the linked-accounts call answers, so the consent usually
// comes first. "init" names the linked platforms in the server's order ("guest" without any); a
// platform outside the name table fails the detached report (logged) and sends no "init".
//
// Messages: UserCreatedMessage marks the run as one that created the account (never cleared);
// ExternalConnectionCreatedMessage sends "external_id_update" only in such a run; a virtual
// purchase sends "virtual_currency_purchase", and for a quick match also a zero-length "match";
// a store purchase sends "in_app_purchase". A message whose event cannot be made (a price or
// platform it does not know) is logged and sends nothing; the publisher does not see the failure.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "startup/BaseUserApplicationStateListener.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/async/Task.h"
#include "engine/platform/Pharlo.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/services/analytics/IPharloBusinessLayerDelegate.h"
#include "framework/services/authentication/AuthenticationPlatform.h"
#include "framework/services/authentication/logic/ExternalConnectionMessages.h"

namespace Orvex::Analytics {
class EnvironmentsDefinition;
class PharloBusinessLayer;
}  // namespace Orvex::Analytics

namespace VNT::LiveOps {

class PharloApplicationStateListener : public Startup::BaseUserApplicationStateListener,
                                       public Orvex::Core::ISubscriber<Account::UserCreatedMessage>,
                                       public Orvex::Core::ISubscriber<Orvex::Authentication::ExternalConnectionCreatedMessage>,
                                       public Orvex::Core::ISubscriber<Orvex::Economy::ProductVirtualPurchasedMessage>,
                                       public Orvex::Core::ISubscriber<Orvex::Economy::ProductIAPPurchasedMessage> {
 public:
  PharloApplicationStateListener();

  void OnApplicationWillStart() override;
  void OnApplicationDidStart() override;
  void OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) override;

  // The session layer's delegate calls.
  void ReportInitEvent();
  void ReportClientInitEvent();
  void ReportMatchEvent(std::string matchId, std::int64_t durationInSeconds, double durationInSecondsWithDecimals);
  void ReportSessionEvent(std::int64_t durationInSeconds);

  void OnMessage(const Account::UserCreatedMessage& message) override;
  void OnMessage(const Orvex::Authentication::ExternalConnectionCreatedMessage& message) override;
  void OnMessage(const Orvex::Economy::ProductVirtualPurchasedMessage& message) override;
  void OnMessage(const Orvex::Economy::ProductIAPPurchasedMessage& message) override;

  // "apple", "google_gamer", "facebook"; any other platform is an ArgumentOutOfRangeException
  // naming "platform".
  static std::string GetExternalConnectionName(Orvex::Authentication::AuthenticationPlatform platform);

  // Where the keys and the session layer come from (the settings asset and the process-wide
  // layer unless set); set before will start.
  std::shared_ptr<Orvex::Analytics::EnvironmentsDefinition> environmentsDefinition;
  Orvex::Analytics::PharloBusinessLayer* businessLayer = nullptr;

  const std::shared_ptr<const Engine::Pharlo::EnvironmentProperties>& EnvironmentProperties() const {
    return environmentProperties;
  }
  bool DidCreateUser() const noexcept { return didCreateUser; }

 private:
  static Engine::Task<void> InitEvent();
  void ReportVirtualPurchase(const Orvex::Economy::ProductVirtualPurchasedMessage& message);
  template <class F>
  static void ReportFailure(F&& report);

  std::shared_ptr<const Engine::Pharlo::EnvironmentProperties> environmentProperties;
  std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencyDefinitionCollection;
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> productViewModelCollection;
  std::shared_ptr<Account::IFranchise> franchise;
  std::shared_ptr<Orvex::Analytics::IPharloBusinessLayerDelegate> _delegate;
  bool didCreateUser = false;
};

}  // namespace VNT::LiveOps
