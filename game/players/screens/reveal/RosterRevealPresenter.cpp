/*
 * Drives the roster reveal from loading to leaving. Loading starts the view's intro and the roster
 * request side by side, then maps the roster, splits it by platoon, gives it to the view and waits
 * for the intro before the first reveal. Completion refreshes the current user and then either
 * removes the reveal or routes to the league-join step. Navigation goes out as messages whose
 * builders run against whichever router handles them. The coroutines hold a reference to the
 * presenter, because much of the work is started without being awaited.
 */
#include "game/players/screens/reveal/RosterRevealPresenter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "startup/account/data/AccountCacheKeys.h"
#include "startup/screens/SessionLeagueJoinView.h"

namespace VNT::Players {

namespace {

// Warms the picture cache; a picture that fails shows as the card views show a missing one.
Engine::Task<void> PreloadPicturesAsync(std::shared_ptr<Orvex::Services::IRemoteTextureGetAllAction> action,
                                        std::vector<std::string> urls) {
  // The task is started and forgotten, so no caller could handle an exception; it ends here and
  // the reveal goes on. The action and the addresses are taken by value so that they last as long
  // as the coroutine.
  try {
    auto load = action->ProcessAsync(std::move(urls));
    co_await load;
  } catch (...) {
  }
}

}  // namespace

RosterRevealPresenter::RosterRevealPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<Playbook::IRosterWithLineupGetAction> rosterWithLineupGetAction,
                                             std::shared_ptr<Orvex::Services::IRemoteTextureGetAllAction> remoteTextureGetAllAction,
                                             std::shared_ptr<IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                                             std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrentAction,
                                             std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                                             std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user,
                                             std::shared_ptr<Orvex::Core::ICache> cache)
    : Presenter(std::move(messageBus)),
      _rosterWithLineupGetAction(std::move(rosterWithLineupGetAction)),
      _remoteTextureGetAllAction(std::move(remoteTextureGetAllAction)),
      _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)),
      _userGetCurrentAction(std::move(userGetCurrentAction)),
      _userViewModelMapper(std::move(userViewModelMapper)),
      _franchise(std::move(franchise)),
      _user(std::move(user)),
      _cache(std::move(cache)) {}

Engine::Task<void> RosterRevealPresenter::LoadDataAsync() {
  // Keeps the presenter alive across the wait, since the callbacks below use a raw this.
  auto keepAlive = Self();
  // The task is stored and not awaited here, so the intro plays while the roster loads;
  // RevealAsync waits for it later.
  if (auto view = _view()) _introTask = view->ShowIntro();
  // Without a current franchise the request goes out with id 0.
  const std::int64_t franchiseId = _franchise && _franchise->current() ? _franchise->current()->id : 0;
  auto load = _rosterWithLineupGetAction->ProcessAsync(franchiseId);
  auto onLoaded = [this](const Playbook::RosterWithLineup& roster) { RevealAsync(roster).Forget(); };
  auto onFailed = [this](std::exception_ptr) { GoToJoinLeagueState(); };
  co_await ExecuteAsync(load, onLoaded, onFailed);
}

// Takes the roster by value because the work runs on past its first wait, after the callback's
// reference may have ended.
Engine::Task<void> RosterRevealPresenter::RevealAsync(Playbook::RosterWithLineup roster) {
  auto keepAlive = Self();
  RosterRevealPlatoon mapped;
  RosterRevealPlayers allPlayers;
  std::vector<std::string> urls;
  for (const auto& [position, entry] : roster) {
    UserPlayerList owned;
    for (const auto& [userPlayer, card] : entry.players) owned.push_back(userPlayer);
    auto models = _userPlayerViewModelMapper->MapMany(owned, nullptr);
    // Models without content or with an empty image address add nothing to the preload, but they
    // stay in the lists given to the view.
    for (const auto& model : models)
      if (model && model->content && !model->content->imageUrl.empty()) urls.push_back(model->content->imageUrl);
    // This copy has to come before the next line, which moves the models away; in the other order
    // the full player list would be left without them.
    allPlayers[position] = models;
    mapped[position] = RosterRevealPosition{std::move(models), entry.starterLimit};
  }
  PreloadPicturesAsync(_remoteTextureGetAllAction, std::move(urls)).Forget();
  auto offense = GetPlayersForPlatoon(mapped, Platoon::Offense);
  auto defense = GetPlayersForPlatoon(mapped, Platoon::Defense);
  auto special = GetPlayersForPlatoon(mapped, Platoon::Special);
  if (auto view = _view()) view->DidLoadData(std::move(allPlayers), std::move(offense), std::move(defense), std::move(special));
  // A load faster than the intro waits here, and a slower one passes straight through. A failed
  // intro is swallowed so that the reveal still proceeds.
  if (_introTask) {
    auto intro = *_introTask;
    try {
      co_await intro;
    } catch (...) {
    }
  }
  _introTask.reset();
  // The view is fetched again because it may have been unbound during the intro.
  if (auto view = _view()) view->ShowNext();
}

// Filters by the platoon's position table. If the data holds positions A, B and C and the table
// lists B and C for the platoon, the result has B and C with their players and limits. A platoon
// missing from the table gives an empty result.
RosterRevealPlatoon RosterRevealPresenter::GetPlayersForPlatoon(const RosterRevealPlatoon& data, Platoon platoon) {
  const auto& table = UI::VNTUIConstants::positions();
  const auto found = table.find(platoon);
  RosterRevealPlatoon players;
  if (found == table.end()) return players;
  for (const auto& [position, entry] : data)
    if (std::find(found->second.begin(), found->second.end(), position) != found->second.end()) players.emplace(position, entry);
  return players;
}

void RosterRevealPresenter::ShowPlayersOfPosition(Player::Position position) {
  Orvex::Presentation::RoutingRequestMessage message;
  // The position is captured by value, so the builder stays valid if it runs after this method
  // returns.
  message.builder = [position](Orvex::Presentation::IRouter& router) {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set(RosterRevealKeys::kPosition, Orvex::Core::Value(position));
    router.Route<IRosterRevealPlayerListView>(std::move(context));
  };
  _messageBus->Publish(message);
}

void RosterRevealPresenter::DidComplete(bool isOverlay) { CompleteAsync(isOverlay).Forget(); }

Engine::Task<void> RosterRevealPresenter::CompleteAsync(bool isOverlay) {
  auto keepAlive = Self();
  _cache->Delete(Account::AccountCacheKeys::kCurrentUser);
  // Tells a finished fetch from a failed one, as no failure handler is passed below. Capturing it
  // by reference works because this coroutine awaits the call, which keeps the variable alive.
  bool loaded = false;
  auto fetch = _userGetCurrentAction->ProcessAsync();
  auto onLoaded = [this, &loaded](const Account::UserPtr& user) {
    loaded = true;
    // An empty user leaves the stored one unchanged but still counts as loaded.
    if (!IsDataEmpty(user)) _user->SetCurrent(_userViewModelMapper->MapSingle(user));
  };
  co_await ExecuteAsync(fetch, onLoaded);
  // Both conditions are needed to close the overlay. Loaded outside an overlay, or failed inside
  // one, leads to the league-join step.
  if (loaded && isOverlay) GoToCompleteState();
  else GoToJoinLeagueState();
}

void RosterRevealPresenter::GoToJoinLeagueState() {
  Orvex::Presentation::RoutingRequestMessage message;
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
