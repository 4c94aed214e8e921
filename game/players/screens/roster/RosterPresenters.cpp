/*
 * Fetches owned players through injected actions, maps the rostered ones to view models, puts them
 * in order and hands them to the view. The ordering helpers at the top hold no state. Each load
 * passes its requests to ExecuteAsync and continues in one of two callbacks, one for the results
 * and one for a failure. The view is fetched anew in those callbacks, and a result that finds none
 * is dropped.
 */
#include "game/players/screens/roster/RosterPresenters.h"

#include <algorithm>
#include <exception>

#include "engine/base/Exceptions.h"

namespace VNT::Players {

namespace RosterOrder {

Player::Position PositionOf(const UserPlayerViewModel& player) {
  return player.content ? player.content->position : Player::Position::Unknown;
}

// Compares GetSortedPosition, not the enum value, so the display order can differ from the order
// the positions are declared in. No element may be null, as the comparison dereferences both.
void SortByPosition(std::vector<UserPlayerViewModelPtr>& players) {
  std::stable_sort(players.begin(), players.end(), [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
    return a->GetSortedPosition() < b->GetSortedPosition();
  });
}

// Only the first entry for the player's position is read, because the loop returns from it either
// way. With playerIds 7, 4, 9, player 4 gets 1 and player 5 gets −1, which sorts ahead of the 0 of
// the first listed player.
std::int32_t DepthIndex(const Playbook::Lineup* lineup, const UserPlayerViewModel& player) {
  if (lineup == nullptr) return 0;
  const Player::Position position = PositionOf(player);
  for (const auto& entry : lineup->positions) {
    if (entry.position != position) continue;
    const auto found = std::find(entry.playerIds.begin(), entry.playerIds.end(), player.id);
    return found == entry.playerIds.end() ? -1 : static_cast<std::int32_t>(found - entry.playerIds.begin());
  }
  return 0;
}

void SortByPositionAndDepth(std::vector<UserPlayerViewModelPtr>& players, const Playbook::Lineup* lineup) {
  // Each depth is looked up once and kept beside its player, so the sort compares stored numbers
  // instead of searching the line-up at every comparison.
  std::vector<std::pair<UserPlayerViewModelPtr, std::int32_t>> keyed;
  keyed.reserve(players.size());
  for (auto& player : players) keyed.emplace_back(player, DepthIndex(lineup, *player));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const auto positionA = a.first->GetSortedPosition();
    const auto positionB = b.first->GetSortedPosition();
    if (positionA != positionB) return positionA < positionB;
    return a.second < b.second;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) players[i] = std::move(keyed[i].first);
}

// Players keep their input order inside a group, so any ordering has to happen before this call.
RosterByPosition GroupByPosition(const std::vector<UserPlayerViewModelPtr>& players) {
  RosterByPosition grouped;
  for (const auto& player : players) grouped[PositionOf(*player)].push_back(player);
  return grouped;
}

}  // namespace RosterOrder

RosterPresenter::RosterPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                                 std::shared_ptr<IUserPlayerGetAllByFranchiseAction> userPlayerGetAllByFranchiseAction)
    : Presenter(std::move(messageBus)), _mapper(std::move(mapper)),
      _userPlayerGetAllByFranchiseAction(std::move(userPlayerGetAllByFranchiseAction)) {}

Engine::Task<void> RosterPresenter::LoadDataAsync(std::int64_t franchiseId) {
  auto task = _userPlayerGetAllByFranchiseAction->ProcessAsync(franchiseId);
  co_await ExecuteAsync(
      task,
      [this](const UserPlayerList& players) {
        // Filtering by location comes before mapping, so no view model is built for players kept
        // elsewhere.
        auto models = _mapper->MapMany(PlayerCollection::GetByLocation(players, UserPlayer::Location::Roster), nullptr);
        RosterOrder::SortByPosition(models);
        auto roster = RosterOrder::GroupByPosition(models);
        if (auto view = _view()) view->DidLoadData(std::move(roster));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

RosterContextPresenter::RosterContextPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                               std::shared_ptr<IUserPlayerGetAllAction> userPlayerGetAllAction,
                                               std::shared_ptr<Playbook::ILineupGetAction> lineupGetAction,
                                               std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                                               std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimitsAction,
                                               std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)), _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
      _lineupGetAction(std::move(lineupGetAction)), _mapper(std::move(mapper)), _startingLimitsAction(std::move(startingLimitsAction)),
      _franchise(std::move(franchise)) {}

void RosterContextPresenter::Fail() {
  if (auto view = _view()) view->DidFailToLoadData();
}

Engine::Task<void> RosterContextPresenter::LoadDataAsync(UserPlayerViewModelPtr userPlayer) {
  const auto& current = _franchise->current();
  if (!current || !userPlayer) {
    // Nothing to read the line-up of, or no player to place: a failed load.
    Fail();
    co_return;
  }
  // Copied before the requests are made, so the line-up and the limits are asked for the same
  // franchise, and nothing after the suspension reads the current reference.
  const std::int64_t franchiseId = current->id;
  // All three requests are created before the single await, so none waits for another's result to
  // be asked for.
  auto players = _userPlayerGetAllAction->ProcessAsync();
  auto lineup = _lineupGetAction->ProcessAsync(franchiseId);
  auto limits = _startingLimitsAction->ProcessAsync(franchiseId);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, userPlayer](const UserPlayerList& all, const Playbook::LineupPtr& line,
                                     const Playbook::StartingLimits& starting) { DidLoad(userPlayer, all, line, starting); };
  co_await ExecuteAsync(players, lineup, limits, onLoaded, [this](std::exception_ptr) { Fail(); });
}

// userPlayer must not be null, which LoadDataAsync has checked. A null lineup is allowed:
// DepthIndex then gives 0 for all, and the players keep the order they were mapped in.
void RosterContextPresenter::DidLoad(const UserPlayerViewModelPtr& userPlayer, const UserPlayerList& players,
                                     const Playbook::LineupPtr& lineup, const Playbook::StartingLimits& limits) {
  const Player::Position position = RosterOrder::PositionOf(*userPlayer);
  const auto limit = limits.find(position);
  // The limit is checked before any player is mapped, so the view has been given nothing when this
  // throws.
  if (limit == limits.end())
    throw Engine::KeyNotFoundException("No starting limit for the position " + std::to_string(static_cast<int>(position)) + ".");
  std::vector<UserPlayerViewModelPtr> depthChart;
  for (auto& model : _mapper->MapMany(PlayerCollection::GetByLocation(players, UserPlayer::Location::Roster), nullptr))
    if (RosterOrder::PositionOf(*model) == position) depthChart.push_back(std::move(model));
  RosterOrder::SortByPositionAndDepth(depthChart, lineup.get());
  if (auto view = _view()) view->DidLoadData(userPlayer, std::move(depthChart), limit->second);
}

}  // namespace VNT::Players
