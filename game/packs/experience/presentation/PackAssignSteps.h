#pragma once
// What the two assign presenters (the experience's and the plain pack screens') share: the
// destinations, the fields of one entry, the order of the list, the quick-sell alert and the three
// sub-tasks of Continue.
//
// BuildPackAssignFields(entity, owned, byPosition, prices, mapper)
//   a player (type 3): the first owned player of the entity's id mapped with its substitute and
//   flags; quickSellPrice = the amount of the first price row of the card's overall rating and
//   rarity (the row's entity type is not compared). No owned player, or no such row:
//   InvalidOperationException (the caller's load fails). Any other type: no player, price 0.
// SortPackAssignEntries(list)   the players, best first (unrated last, ties in order), moved as one
//   block to where the first player stood; a list without players stays as it is.
// PublishQuickSellAlert   a High alert: tap-to-close off, close button hidden, the title, the
//   description (36), DarkBlue decline, Green confirm ("Pack_Assign"). Decline runs `onDecline`
//   and dismisses; Confirm dismisses and runs `onConfirm` once the dismissal completed.
// ProcessRosterLineupAsync   per move, strictly one after the other: an Unassigned player is first
//   moved to the collection, then substituted; the first failing call ends the sub-task with its
//   failure (the later players stay as they are). A move without a substitute (id 0) is only moved
//   to the collection: there is no roster place for it to take.
// ProcessQuickSellPlayerAsync   every sale at once, fail-fast; then one RoutingRewardRequestMessage of
//   {sold id, {credited id, "", credited type}} in entry order; true when every sale named a player.
//   No sale: true, nothing sent.
// ProcessUnassignedPlayersAsync   one location request moving the players to the collection; none
//   when the list is empty unless `sendWhenEmpty`; true when every returned pair names a player.
// Main thread.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"
#include "game/content/GameContent.h"
#include "game/content/VNTEntityType.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Account {
class IFranchise;
}

namespace VNT::Packs {

// Where a drawn entity goes on Continue; every entry starts in the collection.
enum class PackAssignDestination : std::int32_t { Collection = 0, Roster = 1, QuickSell = 2 };

struct PackAssignFields {
  Orvex::Content::VNTEntityType entityType = Orvex::Content::VNTEntityType::Unknown;
  Players::UserPlayerViewModelPtr userPlayerViewModel;
  std::int64_t quickSellPrice = 0;
};

PackAssignFields BuildPackAssignFields(const Orvex::Content::UserEntityReferenceViewModelPtr& entity,
                                       const Players::UserPlayerList& userPlayers,
                                       const Players::UserPlayersByPosition& allPlayers,
                                       const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices,
                                       Players::IUserPlayerViewModelMapper& userPlayerViewModelMapper);

// In place; TEntry has `entityType` and `userPlayerViewModel`.
template <class TEntryPtr>
void SortPackAssignEntries(std::vector<TEntryPtr>& list) {
  const auto isPlayer = [](const TEntryPtr& entry) {
    return entry && entry->entityType == Orvex::Content::VNTEntityType::Player;
  };
  const auto first = std::find_if(list.begin(), list.end(), isPlayer);
  if (first == list.end()) return;
  const auto at = static_cast<std::size_t>(first - list.begin());
  std::vector<TEntryPtr> players;
  std::vector<TEntryPtr> others;
  for (auto& entry : list) (isPlayer(entry) ? players : others).push_back(entry);
  std::stable_sort(players.begin(), players.end(), [](const TEntryPtr& a, const TEntryPtr& b) {
    if (!a->userPlayerViewModel || !b->userPlayerViewModel) return a->userPlayerViewModel && !b->userPlayerViewModel;
    return a->userPlayerViewModel->primaryRating() > b->userPlayerViewModel->primaryRating();
  });
  others.insert(others.begin() + static_cast<std::ptrdiff_t>(at), players.begin(), players.end());
  list = std::move(others);
}

void PublishQuickSellAlert(Orvex::Core::IMessageBus& messageBus, std::function<void()> onDecline, std::function<void()> onConfirm);

// One roster-bound player: the drawn owned player, its location and the owned player it replaces.
struct PackAssignRosterMove {
  std::int64_t userPlayerId = 0;
  Players::UserPlayer::Location location = Players::UserPlayer::Location::Unknown;
  std::int64_t substituteUserPlayerId = 0;
};

// The entries of a Continue split by destination: the roster moves, the players to sell and the
// Unassigned players kept in the collection (with `playersOnly`, only entries of type Player).
// Entries without a player are left to the pack opening, which credited them already.
struct PackAssignChoices {
  std::vector<PackAssignRosterMove> roster;
  std::vector<std::int64_t> quickSales;
  std::vector<std::int64_t> unassigned;
};

template <class TEntryPtr>
PackAssignChoices SplitPackAssignChoices(const std::vector<TEntryPtr>& models, bool playersOnly) {
  PackAssignChoices choices;
  for (const auto& entry : models) {
    if (!entry || !entry->userPlayerViewModel) continue;
    const auto& player = *entry->userPlayerViewModel;
    switch (entry->destination) {
      case PackAssignDestination::Roster:
        choices.roster.push_back({player.id, player.location, player.substituteUserPlayer ? player.substituteUserPlayer->id : 0});
        break;
      case PackAssignDestination::QuickSell:
        choices.quickSales.push_back(player.id);
        break;
      case PackAssignDestination::Collection:
        if (playersOnly && entry->entityType != Orvex::Content::VNTEntityType::Player) break;
        if (player.location == Players::UserPlayer::Location::Unassigned) choices.unassigned.push_back(player.id);
        break;
    }
  }
  return choices;
}

template <class TEntryPtr>
bool HasQuickSale(const std::vector<TEntryPtr>& models) {
  return std::any_of(models.begin(), models.end(),
                     [](const TEntryPtr& entry) { return entry && entry->destination == PackAssignDestination::QuickSell; });
}

Engine::Task<bool> ProcessRosterLineupAsync(std::shared_ptr<Players::IUserPlayerSetLocationAction> setLocation,
                                            std::shared_ptr<Players::IUserPlayerSubstituteAction> substitute,
                                            std::int64_t franchiseId, std::vector<PackAssignRosterMove> moves);

Engine::Task<bool> ProcessQuickSellPlayerAsync(std::shared_ptr<Players::IQuickSellPlayerAction> quickSell,
                                               std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                               std::vector<std::int64_t> userPlayerIds,
                                               std::shared_ptr<Orvex::Core::Dictionary> context);

Engine::Task<bool> ProcessUnassignedPlayersAsync(std::shared_ptr<Players::IUserPlayerSetLocationAction> setLocation,
                                                 std::int64_t franchiseId, std::vector<std::int64_t> userPlayerIds,
                                                 bool sendWhenEmpty);

// The current franchise's id (0 without one): the owner id of the server calls.
std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise);

}  // namespace VNT::Packs
