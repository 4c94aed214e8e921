/*
 * Turns the loaded owned players into rows for those still recovering and hands them to the view.
 * A load comes back through DidLoadPlayersAsync, which reads the line-up and starter limits of the
 * current franchise; BuildRows then filters, sorts and marks starters from these inputs. BuildRows
 * touches no member and takes the time as an argument, so its result depends on its arguments
 * alone. A modified-player message starts the whole path again.
 */
#include "game/training/playerselect/presentation/PlayerTrainingReplenishment.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {

PlayerTrainingReplenishmentPresenter::PlayerTrainingReplenishmentPresenter(
    std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> players, std::shared_ptr<Playbook::ILineupGetAction> lineup,
    std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimits, std::shared_ptr<Account::IFranchise> franchise)
    : PlayerListBasePresenter(std::move(messageBus), std::move(mapper), std::move(players)),
      _lineup(std::move(lineup)),
      _startingLimits(std::move(startingLimits)),
      _franchise(std::move(franchise)) {}

void PlayerTrainingReplenishmentPresenter::OnMessage(const Players::UserPlayerModifiedMessage&) {
  // The message's content goes unused: a changed moment or rating can add, drop or move rows, so
  // the list is loaded afresh instead of patched.
  LoadDataAsync(-1, RosterPlayersOnly(), nullptr).Forget();
}

std::vector<PlayerTrainingPlayerRow> PlayerTrainingReplenishmentPresenter::BuildRows(const std::vector<Players::UserPlayerViewModelPtr>& players,
                                                                                     const Playbook::Lineup* lineup,
                                                                                     const Playbook::StartingLimits& limits, std::int64_t now) {
  struct Placed {
    Players::UserPlayerViewModelPtr player;
    std::int32_t depth;
  };
  std::vector<Placed> placed;
  // The comparison is strict: with now at 1000, a moment of 1000 is dropped and 1001 stays. Null
  // players are dropped here too, which lets the code below dereference without a check.
  for (const auto& player : players)
    if (player && player->fitnessReplenishedTimestamp > now)
      placed.push_back({player, PlayerTrainingPlayerSelectPresenter::DepthIndex(player, lineup)});
  // Moments 1500, 2000, 2000 with depths 0, 3, 1 come out as 2000/1, 2000/3, 1500/0.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.player->fitnessReplenishedTimestamp != b.player->fitnessReplenishedTimestamp)
      return a.player->fitnessReplenishedTimestamp > b.player->fitnessReplenishedTimestamp;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.player->primaryRating() > b.player->primaryRating();
  });
  std::vector<PlayerTrainingPlayerRow> rows;
  rows.reserve(placed.size());
  for (const auto& entry : placed) {
    // A player without content counts as Unknown and needs a limit for that position too. One
    // failed lookup gives up the whole list, not just his row.
    const auto position = entry.player->content ? entry.player->content->position : Players::Player::Position::Unknown;
    const auto limit = limits.find(position);
    if (limit == limits.end())
      throw Engine::InvalidOperationException("No starter limit for the position " + std::to_string(static_cast<std::int32_t>(position)) +
                                              " of player " + std::to_string(entry.player->id) + ".");
    // Depth counts from 0, so a limit of 2 makes depths 0 and 1 starters and depth 2 not.
    rows.emplace_back(entry.player, entry.depth < limit->second, entry.depth);
  }
  return rows;
}

Engine::Task<void> PlayerTrainingReplenishmentPresenter::DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) {
  // Without a current franchise both reads still go out, with id 0.
  const auto current = _franchise ? _franchise->current() : nullptr;
  const std::int64_t franchiseId = current ? current->id : 0;
  auto lineup = _lineup->ProcessAsync(franchiseId);
  auto limits = _startingLimits->ProcessAsync(franchiseId);
  std::function<void(const Playbook::LineupPtr&, const Playbook::StartingLimits&)> onLoaded =
      [this, players](const Playbook::LineupPtr& read, const Playbook::StartingLimits& startingLimits) {
        // The device's clock, by design: the server clock only groups the rows (fit or not).
        const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / Engine::DateTime::kMicrosecondsPerSecond;
        // The division above drops the fraction: 5,900,000 microseconds become second 5, so a
        // moment of 6 still lies ahead.
        auto rows = BuildRows(players, read.get(), startingLimits, now);
        if (auto view = _view()) view->DidLoadData(std::move(rows));
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(lineup, limits, onLoaded, onFailed);
}

}  // namespace VNT::Training
