/*
 * Feeds the line-up screen: a full load and a save of one position both go through MapRoster,
 * which turns owned players into view models in depth order. The full load splits that list by
 * position, while the save filters it to the position that was changed. An order chosen in the
 * editor comes back through the completion made by MakeLineupPositionContext, which calls
 * UpdateLineupPositionAsync. The view is asked for anew at each use and skipped when there is
 * none.
 */
#include "game/playbook/presentation/lineup/LineupPresenter.h"


#include "engine/text/LocalizedString.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/playbook/presentation/lineup/LineupDepth.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Playbook {

using Players::Player;
using Players::UserPlayer;
using Players::UserPlayerViewModelPtr;
using Players::UserPlayerWithContentList;

// Gives 0 when there is no franchise or no current one; the actions are still called with that id.
std::int64_t LineupPresenter::FranchiseId() const { return _franchise && _franchise->current() ? _franchise->current()->id : 0; }

std::vector<UserPlayerViewModelPtr> LineupPresenter::MapRoster(const UserPlayerWithContentList& pairs, const Lineup* lineup,
                                                               std::optional<Player::Position> position) {
  auto roster = Players::PlayerCollection::GetByLocation(pairs, UserPlayer::Location::Roster);
  if (position) roster = Players::PlayerCollection::GetByPosition(roster, *position);
  // Built from the unfiltered pairs, so the mapper also sees owned players outside the roster or
  // the wanted position.
  const auto all = Players::PlayerCollection::ToPositionDictionary(pairs);
  Players::UserPlayerList owned;
  for (const auto& [player, card] : roster)
    if (player) owned.push_back(player);
  auto players = _userPlayerViewModelMapper->MapMany(owned, &all);
  LineupDepth::SortByDepth(players, lineup);
  return players;
}

Engine::Task<void> LineupPresenter::LoadDataAsync() {
  // Keeps the presenter alive until the coroutine ends: the callbacks capture a bare this, and
  // callers such as OnMessage drop the task with Forget().
  auto keepAlive = Self();
  const auto franchiseId = FranchiseId();
  auto playersLoad = _userPlayerGetAllAction->ProcessAsync();
  auto lineupLoad = _lineupGetAction->ProcessAsync(franchiseId);
  auto limitsLoad = _startingLimitsGetByActiveFormationsAction->ProcessAsync(franchiseId);
  auto onLoaded = [this](const UserPlayerWithContentList& pairs, const LineupPtr& lineup, const StartingLimits& starters) {
    LineupRoster roster;
    // Appending keeps the depth order inside each position: a sorted list A1, B1, A2 becomes A:
    // A1, A2 and B: B1. A position without roster players gets no key, so the view has to handle
    // its absence.
    for (const auto& player : MapRoster(pairs, lineup.get(), std::nullopt)) roster[LineupDepth::PositionOf(player)].push_back(player);
    if (auto view = _view()) view->DidLoadData(std::move(roster), starters);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playersLoad, lineupLoad, limitsLoad, onLoaded, onFailed);
}

Engine::Task<void> LineupPresenter::UpdateLineupPositionAsync(Player::Position position, std::vector<UserPlayerViewModelPtr> players) {
  auto keepAlive = Self();
  if (auto view = _view()) view->SetLoaderEnabled(position, true);
  LineupUpdatePositionInput input;
  input.franchiseId = FranchiseId();
  input.position = position;
  for (const auto& player : players)
    if (player) input.playerIds.push_back(player->id);
  auto save = _lineupUpdatePositionAction->ProcessAsync(input);
  auto playersLoad = _userPlayerGetAllAction->ProcessAsync();
  auto onSaved = [this, position](const LineupPtr& lineup, const UserPlayerWithContentList& pairs) {
    if (auto view = _view()) view->SetLoaderEnabled(position, false);
    auto list = MapRoster(pairs, lineup.get(), position);
    if (auto view = _view()) view->UpdatePlayers(position, std::move(list));
  };
  auto onFailed = [this, position](std::exception_ptr) {
    if (auto view = _view()) view->SetLoaderEnabled(position, false);
    Orvex::Presentation::DisplayToastMessage message;
    message.id = kToastId;
    // Captures nothing, so the toast can be built after this presenter is gone.
    message.builder = [](Orvex::Presentation::IToastView& toast) { toast.SetText(Engine::LocalizedString("Roster", "ToastChangedFailure"), {}); };
    _messageBus->Publish(message);
  };
  co_await ExecuteAsync(save, playersLoad, onSaved, onFailed);
}

std::function<void(Orvex::Presentation::IRouter&)>& LineupPresenter::DefaultShareRosterRoute() {
  // One route for the whole process, returned by reference so that it can be assigned. A presenter
  // copies it in its constructor, so a later assignment does not reach presenters that already
  // exist.
  static std::function<void(Orvex::Presentation::IRouter&)> route;
  return route;
}

void LineupPresenter::DidTapShareRoster() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = shareRosterRoute;
  if (message.builder) _messageBus->Publish(message);
}

std::shared_ptr<Orvex::Core::Dictionary> MakeLineupPositionContext(const UserPlayerViewModelPtr& selected,
                                                                   std::weak_ptr<ILineupPresenter> presenter) {
  // Fixed now and captured by value, so the save names the right position even when the returned
  // list is empty.
  const auto position = LineupDepth::PositionOf(selected);
  auto completion = std::make_shared<std::function<void(const std::vector<UserPlayerViewModelPtr>&)>>(
      [presenter, position](const std::vector<UserPlayerViewModelPtr>& players) {
        if (auto alive = presenter.lock()) alive->UpdateLineupPositionAsync(position, players).Forget();
      });
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("Position", Orvex::Core::Value(position));
  context->Set("completion", Orvex::Core::Value(completion));
  return context;
}

}  // namespace VNT::Playbook
