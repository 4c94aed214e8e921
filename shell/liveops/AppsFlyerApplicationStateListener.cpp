/*
 * Carries invites in both directions between the scene's attribution component, the message bus
 * and the game's actions. Outgoing invite messages store a share text and request a link, and the
 * component's answer events use that text and clear it. Incoming parameters wait in
 * userInviteData, the one slot that PublishDeeplinkAsync and the join screen's appearance handler
 * both consume, so whichever takes the invite first empties it for the other. Event handlers hold
 * a weak guard and re-lock it per call, and subscription tokens are zero while nothing is
 * subscribed.
 */
#include "shell/liveops/AppsFlyerApplicationStateListener.h"

#include "shell/liveops/AppsFlyerInviteData.h"
#include "engine/async/WeakGuard.h"
#include "engine/platform/AppsFlyer.h"
#include "engine/platform/ShareSheet.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/services/consent/IConsentManager.h"
#include "framework/ui/contracts/AppsFlyerUserInviteReceivedMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"

namespace VNT::LiveOps {

using Orvex::Core::Dictionary;
using Orvex::Core::Log;
using Orvex::Core::LogChannel;
using Leagues::LeagueJoinKeys;

namespace {

// Takes its arguments by value because it is a coroutine run detached: the frame owns its copies
// after PublishDeeplinkAsync has returned and its local invite data is gone.
Engine::Task<void> AddInviterAsFriend(std::shared_ptr<Friends::IFriendMutualAddAction> action, std::int64_t userId,
                                      std::int64_t inviterId, std::string friendToken) {
  Friends::FriendMutualAddInput input{userId, inviterId, std::move(friendToken)};
  Engine::Task<Friends::FriendPtr> add = action->ProcessAsync(std::move(input));
  Friends::FriendPtr added = co_await add;  // none for the player's own invite
  (void)added;
}

}  // namespace

// Consent is handed over before Initialize starts the service. The old subscriptions are dropped
// before new ones are added, so running this again does not make one link or invite arrive twice.
void AppsFlyerApplicationStateListener::OnApplicationWillStart() {
  BaseUserApplicationStateListener::OnApplicationWillStart();
  SetConsent();
  if (!appsFlyerObjectScript) return;
  appsFlyerObjectScript->Initialize();
  DetachComponent();
  // The handlers capture a weak guard instead of this, so an event raised after the listener is
  // gone finds no object to lock and does nothing.
  Engine::WeakGuard guard(this);
  _linkSubscription = appsFlyerObjectScript->onLinkGenerated.Add([guard](const std::string& link) {
    if (auto self = guard.Lock()) self->HandleOnLinkGenerated(link);
  });
  _linkFailureSubscription = appsFlyerObjectScript->onLinkGenerationFailed.Add([guard](const std::string& error) {
    if (auto self = guard.Lock()) self->HandleOnLinkGenerationFailed(error);
  });
  _inviteSubscription = appsFlyerObjectScript->onUserInviteReceived.Add([guard](const std::shared_ptr<Dictionary>& data) {
    if (auto self = guard.Lock()) self->HandleOnUserInviteReceived(data);
  });
}

// Reads the current consent mode anew at each call, so it can be repeated after a change. It needs
// the installed service but not the scene component, which is why it also runs when that component
// is not set.
void AppsFlyerApplicationStateListener::SetConsent() {
  auto service = Engine::AppsFlyer().Installed();
  if (!service) return;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Without a registered consent manager the mode keeps its default-constructed values, and those
  // are what the service receives.
  Orvex::Consent::ConsentMode mode;
  if (container.IsRegistered(Engine::TypeOf<Orvex::Consent::IConsentManager>()))
    mode = container.Resolve<Orvex::Consent::IConsentManager>()->GetConsentMode();
  Engine::AppsFlyerSdk::AppsFlyerConsent consent;
  consent.isUserSubjectToGDPR = hasGivenGDPRConsent();
  consent.hasConsentForDataUsage = mode.AdUserData;
  consent.hasConsentForAdsPersonalization = mode.AdPersonalization;
  consent.hasConsentForAdStorage = mode.AdStorage;
  service->SetConsentData(consent);
}

// Resolves the actions that the later user load and invite handling use, then moves the appearance
// subscription to the navigation controller registered now.
void AppsFlyerApplicationStateListener::OnApplicationDidStart() {
  BaseUserApplicationStateListener::OnApplicationDidStart();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  friendMutualAddAction = container.Resolve<Friends::IFriendMutualAddAction>();
  appsFlyerIdUpdateAction = container.Resolve<Account::IAppsFlyerIdUpdateAction>();
  // The token belongs to the controller that issued it, so it is removed from the old one before
  // navigationController is overwritten. Zero marks that nothing is subscribed if no new
  // controller is registered.
  if (navigationController && _willAppearSubscription) navigationController->OnViewControllerWillAppear.Remove(_willAppearSubscription);
  _willAppearSubscription = 0;
  navigationController = container.IsRegistered(Engine::TypeOf<Orvex::Presentation::UINavigationController>())
                             ? container.Resolve<Orvex::Presentation::UINavigationController>()
                             : nullptr;
  if (navigationController) {
    _willAppearSubscription = navigationController->OnViewControllerWillAppear.Add(
        [guard = Engine::WeakGuard(this)](std::shared_ptr<Orvex::Presentation::UIViewController> viewController) {
          if (auto self = guard.Lock()) self->HandleOnViewControllerWillAppear(viewController);
        });
  }
}

// Runs the id update and the invite attempt as separate detached tasks, so a slow or failed update
// does not hold up a waiting invite. Without a user the customer id is the text "0".
void AppsFlyerApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) {
  BaseUserApplicationStateListener::OnApplicationDidLoadUser(user);
  if (auto service = Engine::AppsFlyer().Installed()) {
    service->SetCustomerUserId(std::to_string(user ? user->id : 0));
    UpdateAppsFlyerIdAsync(appsFlyerIdUpdateAction, service->GetAppsFlyerId()).Forget();
  }
  PublishDeeplinkAsync().Forget();
}

// Static and given its action and id by value, so the detached run does not touch the listener and
// may outlast it.
Engine::Task<void> AppsFlyerApplicationStateListener::UpdateAppsFlyerIdAsync(
    std::shared_ptr<Account::IAppsFlyerIdUpdateAction> action, std::string appsFlyerId) {
  // There is no action before OnApplicationDidStart has resolved it; the update is then skipped
  // without a log line.
  if (!action) co_return;
  bool failed = false;
  try {
    co_await action->ProcessAsync(std::move(appsFlyerId));
  } catch (...) {
    // The failure is only noted here and logged below; swallowing it keeps the detached task from
    // ending in an exception.
    failed = true;
  }
  // The server keeps the id for attribution only; the next run sends it again.
  if (failed) Log::Debug(LogChannel::Networking, "AppsFlyer | The attribution id update failed.");
}

void AppsFlyerApplicationStateListener::OnApplicationRestart() {
  BaseUserApplicationStateListener::OnApplicationRestart();
  if (auto service = Engine::AppsFlyer().Installed()) service->SendEvent("af_login", {});
}

// Following a link usually brings the application back from the background, so a held invite is
// tried again here. The attempt does nothing while one of its conditions is still missing.
void AppsFlyerApplicationStateListener::OnApplicationDidForeground(bool willRestart) {
  BaseUserApplicationStateListener::OnApplicationDidForeground(willRestart);
  PublishDeeplinkAsync().Forget();
}

void AppsFlyerApplicationStateListener::OnApplicationMainMenuStarted() {
  BaseUserApplicationStateListener::OnApplicationMainMenuStarted();
  PublishDeeplinkAsync().Forget();
}

// The share text must be in place before the link is requested, because the answer handler joins
// the two. The list order fixes the parameter names: the user id becomes "deep_link_sub1" and the
// friend token "deep_link_sub2", the keys the receiving side reads.
void AppsFlyerApplicationStateListener::OnMessage(const Friends::FriendExternalInviteMessage& message) {
  linkShareText = Engine::LocalizedString("Share", "share_friendinvite_link_description").GetLocalizedString();
  if (appsFlyerObjectScript)
    appsFlyerObjectScript->GenerateUserInviteLink("friend_invite", {std::to_string(message.userId), message.friendToken});
}

// Same path as the friend invite with the league id as third entry, "deep_link_sub3". The value
// "league_invite" must match the text TryParseLeagueInviteData compares with, or the receiver
// would not open the join screen.
void AppsFlyerApplicationStateListener::OnMessage(const Leagues::LeagueExternalInviteMessage& message) {
  linkShareText = Engine::LocalizedString("Share", "share_leagueinvite_link_description").GetLocalizedString();
  if (appsFlyerObjectScript)
    appsFlyerObjectScript->GenerateUserInviteLink(
        "league_invite", {std::to_string(message.userId), message.friendToken, std::to_string(message.leagueId)});
}

void AppsFlyerApplicationStateListener::OnMessage(const Orvex::Consent::ConsentUpdateMessage&) { SetConsent(); }

// The shared text is the stored description, a blank line and the link. The description is cleared
// even when no share sheet is installed, so it cannot be joined to a later link.
void AppsFlyerApplicationStateListener::HandleOnLinkGenerated(const std::string& link) {
  if (auto sheet = Engine::ShareSheet().Installed()) sheet->ShareText(linkShareText + "\n\n" + link, "Select App To Share With");
  linkShareText.clear();
}

// The pending share text is dropped as well, since no link will come for it. The toast shows the
// service's error text as it is, and the builder captures a copy because it may run after this
// call.
void AppsFlyerApplicationStateListener::HandleOnLinkGenerationFailed(const std::string& error) {
  Log::Error(LogChannel::Networking, "AppsFlyer | HandleOnLinkGenerationFailed with error: " + error);
  linkShareText.clear();
  Orvex::Presentation::DisplayToastMessage toast;
  toast.builder = [error](Orvex::Presentation::IToastView& view) { view.SetRawText(error); };
  _messageBus()->Publish(toast);
}

// The slot is filled before the message is published, so a subscriber that reacts at once already
// finds the new invite held. The attempt to use it comes last.
void AppsFlyerApplicationStateListener::HandleOnUserInviteReceived(const std::shared_ptr<Dictionary>& data) {
  userInviteData = data;
  Orvex::Presentation::AppsFlyerUserInviteReceivedMessage message;
  message.data = data;
  _messageBus()->Publish(message);
  PublishDeeplinkAsync().Forget();
}

// Prefers the user held by the base listener and falls back to the container's one. Null means
// that nobody is signed in yet, and the invite stays held.
std::shared_ptr<Account::UserViewModel> AppsFlyerApplicationStateListener::CurrentUser() const {
  auto user = _user;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!user && container.IsRegistered(Engine::TypeOf<Account::IUser>())) user = container.Resolve<Account::IUser>();
  return user ? user->current() : nullptr;
}

// Leaves the invite in the slot both when it answers true and when it answers false; the caller
// decides when it is used up. Only unreadable ids empty it here.
bool AppsFlyerApplicationStateListener::TryTakeLeagueInvite(std::int64_t& userId, std::optional<std::string>& friendToken,
                                                           std::int64_t& leagueId) {
  try {
    return TryParseLeagueInviteData(*userInviteData, userId, friendToken, leagueId);
  } catch (const Engine::Exception&) {
    // Kept, it would fail the same way at every later attempt.
    userInviteData.reset();
    Log::Error(LogChannel::Networking, "AppsFlyer | A league invite whose ids are no decimal numbers was dropped.");
    // Rethrown so that callers can tell a dropped invite from one that is simply no league invite.
    // PublishDeeplinkAsync goes on to the friend add after false, but must stop after the
    // exception because the slot is now empty.
    throw;
  }
}

// A plain function, not a coroutine: checks, routing and emptying the slot are done before it
// returns, and only the friend add is left in the returned task. Calling it often is harmless,
// since an unmet condition returns a completed task and leaves the invite held.
Engine::Task<void> AppsFlyerApplicationStateListener::PublishDeeplinkAsync() {
  auto user = CurrentUser();
  if (!user || !userInviteData || !_isInMainMenu || !IsCompleteInvite(*userInviteData)) return Engine::CompletedTask();
  std::int64_t inviterId = 0;
  std::int64_t leagueId = 0;
  std::optional<std::string> friendToken;
  bool isLeagueInvite = false;
  // Parsed before anything is published, so an invite with unreadable ids opens no screen and
  // befriends nobody.
  try {
    isLeagueInvite = TryTakeLeagueInvite(inviterId, friendToken, leagueId);
  } catch (const Engine::Exception&) {
    return Engine::CompletedTask();
  }
  // A league invite opens the join screen and then falls through to the friend add. One that lacks
  // "deep_link_sub3" counts as no league invite here and leads to the friend add only.
  if (isLeagueInvite) {
    auto parameters = std::make_shared<Dictionary>();
    parameters->Set(std::string(LeagueJoinKeys::userId), inviterId);
    // A token that was no text is passed on as an empty value, so the key itself is still present.
    parameters->Set(std::string(LeagueJoinKeys::friendToken),
                    friendToken ? Orvex::Core::Value(*friendToken) : Orvex::Core::Value());
    parameters->Set(std::string(LeagueJoinKeys::leagueId), leagueId);
    Orvex::Presentation::RoutingRequestMessage routing;
    // The builder shares ownership of the parameters, which therefore live until the router has
    // used them.
    routing.builder = [parameters](Orvex::Presentation::IRouter& router) {
      router.Force().Route<Leagues::ILeagueJoinView>(parameters);
    };
    _messageBus()->Publish(routing);
  }
  // Taken out of the slot before the friend add starts, so the next trigger, such as a return from
  // the background, does not send the same request again.
  auto data = std::move(userInviteData);
  userInviteData.reset();
  // A friend invite with a non-numeric inviter fails here, in its detached task; it is not kept.
  std::int64_t inviter = 0;
  // The exception is put into the returned task instead of being thrown, because callers only
  // detach the task and would otherwise be left through their own event handler.
  try {
    inviter = ToInt64(data->At(kInviteUserIdKey));
  } catch (...) {
    return Engine::Task<void>::FromException(std::current_exception());
  }
  return AddInviterAsFriend(friendMutualAddAction, user->id, inviter, data->At(kInviteFriendTokenKey).ToString());
}

// Runs for each screen about to appear and acts only on the session's join screen. A friend invite
// answers false below and stays held for the main menu.
void AppsFlyerApplicationStateListener::HandleOnViewControllerWillAppear(
    const std::shared_ptr<Orvex::Presentation::UIViewController>& viewController) {
  if (!std::dynamic_pointer_cast<Leagues::SessionLeagueJoinViewController>(viewController) || !userInviteData) return;
  std::int64_t inviterId = 0;
  std::int64_t leagueId = 0;
  std::optional<std::string> friendToken;
  try {
    if (!TryTakeLeagueInvite(inviterId, friendToken, leagueId)) return;
  } catch (const Engine::Exception&) {
    return;
  }
  auto context = viewController->context();
  if (!context) {
    context = std::make_shared<Dictionary>();
    viewController->SetContext(context);
  }
  // Values already in the context win; the invite fills only the gaps. With "leagueId" present and
  // the other two missing, just the user id and the token are added.
  if (!context->ContainsKey(LeagueJoinKeys::userId)) context->Set(std::string(LeagueJoinKeys::userId), inviterId);
  if (!context->ContainsKey(LeagueJoinKeys::friendToken))
    context->Set(std::string(LeagueJoinKeys::friendToken), friendToken ? Orvex::Core::Value(*friendToken) : Orvex::Core::Value());
  if (!context->ContainsKey(LeagueJoinKeys::leagueId)) context->Set(std::string(LeagueJoinKeys::leagueId), leagueId);
  // Used up even if nothing was missing, so the main menu does not take the same invite a second
  // time.
  userInviteData.reset();
}

// Also runs before the first subscription, when the tokens are still zero and there is nothing to
// remove. Zeroing them afterwards makes a second call harmless.
void AppsFlyerApplicationStateListener::DetachComponent() {
  if (!appsFlyerObjectScript) return;
  if (_linkSubscription) appsFlyerObjectScript->onLinkGenerated.Remove(_linkSubscription);
  if (_linkFailureSubscription) appsFlyerObjectScript->onLinkGenerationFailed.Remove(_linkFailureSubscription);
  if (_inviteSubscription) appsFlyerObjectScript->onUserInviteReceived.Remove(_inviteSubscription);
  _linkSubscription = _linkFailureSubscription = _inviteSubscription = 0;
}

// The scene may have destroyed the component first, in which case its events are left alone. The
// base class is torn down last, after the subscriptions are gone.
void AppsFlyerApplicationStateListener::OnDestroy() {
  if (navigationController && _willAppearSubscription) navigationController->OnViewControllerWillAppear.Remove(_willAppearSubscription);
  _willAppearSubscription = 0;
  if (appsFlyerObjectScript && !appsFlyerObjectScript->IsDestroyed()) DetachComponent();
  BaseUserApplicationStateListener::OnDestroy();
}

}  // namespace VNT::LiveOps
