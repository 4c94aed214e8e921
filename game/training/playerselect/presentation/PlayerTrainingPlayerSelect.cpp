/*
 * Turns the loaded roster into grouped rows for the player select view and routes onward once a
 * player is chosen. DidLoadPlayersAsync reads the line-up and the starter limits for the current
 * franchise, and BuildRows combines them with the players: it places, sorts and then groups them.
 * BuildRows and DepthIndex are static and work from their arguments alone. An exception from
 * BuildRows surfaces inside the load callback and ends in the view's failure call.
 */
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"

namespace VNT::Training {

using Players::Player;

namespace {

Player::Position PositionOf(const Players::UserPlayerViewModelPtr& player) {
  // A null player and one without content both count as Unknown, so BuildRows can treat them like
  // the rest.
  return player && player->content ? player->content->position : Player::Position::Unknown;
}

}  // namespace

std::int32_t PlayerTrainingPlayerSelectPresenter::DepthIndex(const Players::UserPlayerViewModelPtr& player, const Playbook::Lineup* lineup) {
  if (!lineup || !player) return 0;
  const auto position = PositionOf(player);
  for (const auto& entry : lineup->positions) {
    if (entry.position != position) continue;
    // The search ends at the first entry for the position, even when the player is missing from it
    // and a later entry would name him. With playerIds 7, 5, 9, player 5 gets index 1 and player 8
    // gets -1.
    const auto found = std::find(entry.playerIds.begin(), entry.playerIds.end(), player->id);
    return found == entry.playerIds.end() ? -1 : static_cast<std::int32_t>(found - entry.playerIds.begin());
  }
  return 0;
}

PlayerTrainingPlayerSelectPresenter::PlayerTrainingPlayerSelectPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> players, std::shared_ptr<Playbook::ILineupGetAction> lineup,
    std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimits, std::shared_ptr<Account::IFranchise> franchise)
    : PlayerListBasePresenter(std::move(messageBus), std::move(mapper), std::move(players)),
      _lineup(std::move(lineup)),
      _startingLimits(std::move(startingLimits)),
      _franchise(std::move(franchise)) {}

PlayerTrainingPlayerRows PlayerTrainingPlayerSelectPresenter::BuildRows(const std::vector<Players::UserPlayerViewModelPtr>& players,
                                                                        const Playbook::Lineup* lineup, const Playbook::StartingLimits& limits) {
  struct Placed {
    Players::UserPlayerViewModelPtr player;
    Player::Position position;
    std::int32_t depth;
  };
  std::vector<Placed> placed;
  placed.reserve(players.size());
  // Position and depth are worked out once per player here, so the sort does not search the
  // line-up again at each comparison.
  for (const auto& player : players) placed.push_back({player, PositionOf(player), DepthIndex(player, lineup)});
  // The sort is stable, so players who tie on position order and depth, such as several with -1,
  // keep their incoming order. Depth sorts upward, which puts the -1 players ahead of the one at
  // 0.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    const auto orderA = Player::defaultSorter(a.position), orderB = Player::defaultSorter(b.position);
    return orderA != orderB ? orderA < orderB : a.depth < b.depth;
  });
  PlayerTrainingPlayerRows rows;
  for (const auto& entry : placed) {
    const auto limit = limits.find(entry.position);
    // This also applies to Unknown: one null player or one without content fails the build unless
    // the limits have an entry for that position.
    if (limit == limits.end())
      throw Engine::InvalidOperationException("No starter limit for the position " +
                                              std::to_string(static_cast<std::int32_t>(entry.position)) + " of player " +
                                              std::to_string(entry.player ? entry.player->id : 0) + ".");
    // Groups in the order of their first member.
    auto group = std::find_if(rows.begin(), rows.end(), [&entry](const auto& row) { return row.first == entry.position; });
    // The group is looked up by position and not taken to be the last one, so two positions with
    // the same sort order cannot split a group. The iterator returned by insert is the valid one,
    // as the insertion may move the rows.
    if (group == rows.end()) group = rows.insert(rows.end(), {entry.position, {}});
    // With a limit of 2, depths -1, 0 and 1 are starters and depth 2 is not.
    group->second.emplace_back(entry.player, entry.depth < limit->second, entry.depth);
  }
  return rows;
}

Engine::Task<void> PlayerTrainingPlayerSelectPresenter::DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) {
  const auto current = _franchise ? _franchise->current() : nullptr;
  // Without a current franchise both reads are made with id 0.
  const std::int64_t franchiseId = current ? current->id : 0;
  auto lineup = _lineup->ProcessAsync(franchiseId);
  auto limits = _startingLimits->ProcessAsync(franchiseId);
  // The callback holds its own copy of the player list, and takes both results together, so rows
  // are not built from a line-up without its limits. A null line-up is accepted: DepthIndex then
  // gives 0 for each player.
  std::function<void(const Playbook::LineupPtr&, const Playbook::StartingLimits&)> onLoaded =
      [this, players](const Playbook::LineupPtr& read, const Playbook::StartingLimits& startingLimits) {
        // Throws for a position without a limit: the failure path below.
        auto rows = BuildRows(players, read.get(), startingLimits);
        if (auto view = _view()) view->DidLoadData(std::move(rows));
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(lineup, limits, onLoaded, onFailed);
}

void PlayerTrainingPlayerSelectPresenter::OpenTrainingSelect(std::shared_ptr<Orvex::Core::Dictionary> data) {
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder shares ownership of the dictionary, so the data is still there when the router is
  // handed to it.
  message.builder = [data = std::move(data)](Orvex::Presentation::IRouter& router) {
    router.Route<IPlayerTrainingTrainingSelectView>(data);
  };
  _messageBus->Publish(message);
}

}  // namespace VNT::Training
