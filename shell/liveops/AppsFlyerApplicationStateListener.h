#pragma once
// Connects the client to the install-attribution service: consent (at will start and on every
// ConsentUpdateMessage), the customer user id and the device's attribution id stored on the game
// server once the user is known (a failed update is swallowed), "af_login" at every restart, the
// friend and league invite links the player shares, and the invites the player follows.
//
// A followed invite is held (one at most; a newer one replaces it) until the signed-in player is in
// the main menu — tried when it arrives, when the user loads, when the main menu starts and on each
// return from the background. Then a league invite opens the league-join screen (forced; joining
// stays the player's act) with "userId", "friendtoken" and "leagueId", and every invite asks the
// server to befriend the inviter with the inviter's token: the server decides on the token, the
// link grants nothing by itself. An invite followed before the account exists is taken instead by
// the first session's league-join step, whose context receives the three values where missing;
// nobody is befriended for it. Ids are read as decimal only (AppsFlyerInviteData.h).
//
// Mended: a held league invite whose ids are no decimal numbers is dropped with one error line; as
// designed it failed again at every later attempt until a newer invite replaced it. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "shell/liveops/AppsFlyerObjectScript.h"
#include "startup/BaseUserApplicationStateListener.h"
#include "startup/account/logic/AccountGroups.h"
#include "engine/async/Task.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/services/consent/ConsentUpdateMessage.h"
#include "game/friends/logic/FriendActions.h"
#include "game/leagues/logic/LeagueMessages.h"

namespace VNT::LiveOps {

class AppsFlyerApplicationStateListener : public Startup::BaseUserApplicationStateListener,
                                          public Orvex::Core::ISubscriber<Friends::FriendExternalInviteMessage>,
                                          public Orvex::Core::ISubscriber<Leagues::LeagueExternalInviteMessage>,
                                          public Orvex::Core::ISubscriber<Orvex::Consent::ConsentUpdateMessage> {
 public:
  // The scene's attribution component, set by the scene.
  std::shared_ptr<AppsFlyerObjectScript> appsFlyerObjectScript;

  void OnApplicationWillStart() override;
  void OnApplicationDidStart() override;
  void OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) override;
  void OnApplicationRestart() override;
  void OnApplicationDidForeground(bool willRestart) override;
  void OnApplicationMainMenuStarted() override;

  void OnMessage(const Friends::FriendExternalInviteMessage& message) override;
  void OnMessage(const Leagues::LeagueExternalInviteMessage& message) override;
  void OnMessage(const Orvex::Consent::ConsentUpdateMessage& message) override;

  void SetConsent();
  // Starts the held invite's work when everything it needs holds; the friend add runs detached.
  Engine::Task<void> PublishDeeplinkAsync();
  static Engine::Task<void> UpdateAppsFlyerIdAsync(std::shared_ptr<Account::IAppsFlyerIdUpdateAction> action,
                                                   std::string appsFlyerId);

  const std::shared_ptr<Orvex::Core::Dictionary>& UserInviteData() const noexcept { return userInviteData; }
  const std::string& LinkShareText() const noexcept { return linkShareText; }

 protected:
  void OnDestroy() override;

 private:
  void HandleOnLinkGenerated(const std::string& link);
  void HandleOnLinkGenerationFailed(const std::string& error);
  void HandleOnUserInviteReceived(const std::shared_ptr<Orvex::Core::Dictionary>& data);
  void HandleOnViewControllerWillAppear(const std::shared_ptr<Orvex::Presentation::UIViewController>& viewController);
  // The held invite's league parts; a malformed one is dropped (logged) and answers false.
  bool TryTakeLeagueInvite(std::int64_t& userId, std::optional<std::string>& friendToken, std::int64_t& leagueId);
  std::shared_ptr<Account::UserViewModel> CurrentUser() const;
  void DetachComponent();

  std::shared_ptr<Friends::IFriendMutualAddAction> friendMutualAddAction;
  std::shared_ptr<Account::IAppsFlyerIdUpdateAction> appsFlyerIdUpdateAction;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigationController;
  std::string linkShareText;
  std::shared_ptr<Orvex::Core::Dictionary> userInviteData;

  Orvex::Presentation::UINavigationController::ScreenEvent::Token _willAppearSubscription = 0;
  Engine::Event<const std::string&>::Token _linkSubscription = 0;
  Engine::Event<const std::string&>::Token _linkFailureSubscription = 0;
  Engine::Event<const std::shared_ptr<Orvex::Core::Dictionary>&>::Token _inviteSubscription = 0;
};

}  // namespace VNT::LiveOps
