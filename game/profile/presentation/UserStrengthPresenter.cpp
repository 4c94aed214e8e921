/*
 * Loads a franchise's players for the strength view and loads them again when something affecting
 * them changes. LoadDataAsync stores its argument in trackedFranchise, and the strength event and
 * both bus messages meet in Reload, which passes that stored franchise back in. Reloads therefore
 * stay with the franchise last shown, even when it is not the player's own.
 */
#include "game/profile/presentation/UserStrengthPresenter.h"

#include <utility>

#include "engine/async/WeakGuard.h"

namespace VNT::Profile {

UserStrengthPresenter::UserStrengthPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
    std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> userPlayerGetAllByFranchiseAction,
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUserStrength> userStrength)
    : Presenter(std::move(messageBus)),
      mapper(std::move(mapper)),
      userPlayerGetAllByFranchiseAction(std::move(userPlayerGetAllByFranchiseAction)),
      franchise(std::move(franchise)),
      userStrength(std::move(userStrength)) {}

UserStrengthPresenter::~UserStrengthPresenter() { DropSubscription(); }

void UserStrengthPresenter::Bind(std::shared_ptr<IUserStrengthStatsView> view) {
  Presenter::Bind(std::move(view));
  DropSubscription();  // binding again must not follow twice
  // The holder of the event is shared, so its handler keeps only a weak guard and does nothing
  // once the presenter has gone.
  Engine::WeakGuard<UserStrengthPresenter> guard(this);
  _strengthSubscription = userStrength->onUpdated().Add([guard] {
    if (auto self = guard.Lock()) self->Reload();
  });
}

void UserStrengthPresenter::Unbind() {
  Presenter::Unbind();
  DropSubscription();
}

void UserStrengthPresenter::DropSubscription() {
  if (_strengthSubscription != 0) userStrength->onUpdated().Remove(_strengthSubscription);
  _strengthSubscription = 0;
}

Engine::Task<void> UserStrengthPresenter::LoadDataAsync(std::shared_ptr<Account::FranchiseViewModel> loaded) {
  auto keepAlive = Self();
  // Stored before the null check on purpose of order: loading none also clears the tracked
  // franchise, and later events then reload nothing until a franchise is loaded again.
  trackedFranchise = loaded;
  if (!loaded) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  co_await ExecuteAsync(
      userPlayerGetAllByFranchiseAction->ProcessAsync(loaded->id),
      [this](const Players::UserPlayerList& players) {
        // With the screen gone the players are not even mapped.
        auto view = _view();
        if (!view) return;
        if (IsDataEmpty(players)) {
          view->DidLoadNoData();
          return;
        }
        view->DidLoadData(mapper->MapMany(players, nullptr));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

// The current franchise is picked once, at the call; later reloads use the tracked one and do not
// ask again.
Engine::Task<void> UserStrengthPresenter::LoadOwnDataAsync() { return LoadDataAsync(franchise->current()); }

void UserStrengthPresenter::Reload() {
  if (!trackedFranchise) return;
  // Nothing awaits this task; its result reaches the screen through the handlers in LoadDataAsync.
  LoadDataAsync(trackedFranchise).Forget();
}

void UserStrengthPresenter::OnMessage(const Players::UserPlayerSubstitutedMessage&) { Reload(); }
void UserStrengthPresenter::OnMessage(const Playbook::LineupPositionChangedMessage&) { Reload(); }

}  // namespace VNT::Profile
