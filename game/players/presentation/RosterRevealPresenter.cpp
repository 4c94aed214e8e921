/*
 * Ends the roster reveal by refreshing the current user and then choosing where to go. DidComplete
 * starts CompleteAsync and returns at once; the coroutine updates _user and publishes one of two
 * routing requests on the message bus.
 */
#include "game/players/presentation/RosterRevealPresenter.h"

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "startup/account/data/AccountCacheKeys.h"
#include "startup/screens/SessionLeagueJoinView.h"

namespace VNT::Players {

RosterRevealPresenter::RosterRevealPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrentAction,
                                             std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                                             std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Core::ICache> cache)
    : Presenter(std::move(messageBus)),
      _userGetCurrentAction(std::move(userGetCurrentAction)),
      _userViewModelMapper(std::move(userViewModelMapper)),
      _user(std::move(user)),
      _cache(std::move(cache)) {}

void RosterRevealPresenter::DidComplete(bool isOverlay) { CompleteAsync(isOverlay).Forget(); }

Engine::Task<void> RosterRevealPresenter::CompleteAsync(bool isOverlay) {
  // The task is forgotten by DidComplete, so this local reference keeps the presenter and its
  // members valid across the wait.
  auto keepAlive = Self();
  _cache->Delete(Account::AccountCacheKeys::kCurrentUser);
  bool loaded = false;
  co_await ExecuteAsync(_userGetCurrentAction->ProcessAsync(), [this, &loaded](const Account::UserPtr& user) {
    // Set before the empty check, so an empty user still counts as loaded: an overlay closes as
    // usual and _user stays unchanged.
    loaded = true;
    if (!IsDataEmpty(user)) _user->SetCurrent(_userViewModelMapper->MapSingle(user));
  });
  // The reveal removes itself only when both hold; an overlay whose fetch failed goes to the
  // league-join step.
  if (loaded && isOverlay) GoToCompleteState();
  else GoToJoinLeagueState();
}

void RosterRevealPresenter::GoToJoinLeagueState() {
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder captures nothing, so it does not depend on this presenter still existing when it
  // runs.
  message.builder = [](Orvex::Presentation::IRouter& router) {
    router.Route<Startup::ISessionLeagueJoinView>(std::make_shared<Orvex::Core::Dictionary>());
  };
  _messageBus->Publish(message);
}

void RosterRevealPresenter::GoToCompleteState() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IRosterRevealView>(true); };
  _messageBus->Publish(message);
}

}  // namespace VNT::Players
