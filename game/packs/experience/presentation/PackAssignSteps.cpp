/*
 * Carries the work behind assigning drawn entities: it builds an entry's player and price, asks
 * before a quick sale, and sends the chosen moves and sales to the server. The entry fields feed
 * the header's sort and split templates, and the split's three lists are the input of the three
 * coroutines. These take their actions as shared pointers and their lists by value, so they own
 * what they need across suspensions. Failures are thrown to the caller, while a false result means
 * that a reply lacked a player.
 */
#include "game/packs/experience/presentation/PackAssignSteps.h"

#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {

namespace {

// Localization table of all the alert's texts.
constexpr const char* kTable = "Pack_Assign";

}  // namespace

// Checks run from the cheapest to the most specific, and each one guards the dereferences after
// it. A player is returned only when complete, with owned player, card and price, so callers need
// not handle a half-filled player entry.
PackAssignFields BuildPackAssignFields(const Orvex::Content::UserEntityReferenceViewModelPtr& entity,
                                       const Players::UserPlayerList& userPlayers,
                                       const Players::UserPlayersByPosition& allPlayers,
                                       const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices,
                                       Players::IUserPlayerViewModelMapper& userPlayerViewModelMapper) {
  PackAssignFields fields;
  if (!entity || !entity->entity) throw Engine::InvalidOperationException("A granted entity has no content reference.");
  fields.entityType = static_cast<Orvex::Content::VNTEntityType>(entity->entity->typeId);
  // The missing view model is what later makes SplitPackAssignChoices pass over such an entry.
  if (fields.entityType != Orvex::Content::VNTEntityType::Player) return fields;

  // The match is on the reference's own id, which is the owned player's id, and not on the id of
  // the content entity inside it. Null list elements are skipped.
  const auto owned = std::find_if(userPlayers.begin(), userPlayers.end(),
                                  [id = entity->id](const Players::UserPlayerPtr& player) { return player && player->id == id; });
  if (owned == userPlayers.end())
    throw Engine::InvalidOperationException("The drawn player " + std::to_string(entity->id) + " is not an owned player.");
  fields.userPlayerViewModel = userPlayerViewModelMapper.MapSingle(*owned, &allPlayers);
  if (!fields.userPlayerViewModel || !fields.userPlayerViewModel->content)
    throw Engine::InvalidOperationException("The drawn player " + std::to_string(entity->id) + " has no card.");

  const auto rating = fields.userPlayerViewModel->primaryRating();
  const auto rarity = fields.userPlayerViewModel->content->rarity;
  // For a card of rating 80 and rarity 2, a row 80/3 worth 400 is passed over and a row 80/2 worth
  // 150 sets the price to 150. A missing price list ends in the same exception as a list without a
  // matching row.
  if (baseQuickSellPrices) {
    for (const auto& row : *baseQuickSellPrices) {
      if (row && row->rating == rating && row->rarity == rarity) {
        fields.quickSellPrice = row->amount;
        return fields;
      }
    }
  }
  throw Engine::InvalidOperationException("No quick-sell price for rating " + std::to_string(rating) + " of the drawn player " +
                                          std::to_string(entity->id) + ".");
}

void PublishQuickSellAlert(Orvex::Core::IMessageBus& messageBus, std::function<void()> onDecline, std::function<void()> onConfirm) {
  Orvex::Presentation::DisplayAlertMessage message;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  // The builder owns both callbacks because it may run after this function has returned. The
  // button handlers copy them instead of moving them out, so the builder stays usable if it is run
  // again.
  message.builder = [onDecline = std::move(onDecline), onConfirm = std::move(onConfirm)](Orvex::Presentation::IAlertView& alert) {
    using Color = Orvex::Presentation::AlertViewButtonColor;
    // With tapping outside and the close button both off, the two buttons are the alert's own ways
    // out, so the player has to choose one of the callbacks.
    alert.SetTapToClose(false).SetHideCloseButton(true);
    alert.SetTitle(Engine::LocalizedString(kTable, "Assign_QuickSell_Alert_Title"), {})
        .AddText(Engine::LocalizedString(kTable, "Assign_QuickSell_Alert_Description"), 36.0f, {})
        .AddButton(Color::DarkBlue, Engine::LocalizedString(kTable, "Assign_QuickSell_Alert_Decline"),
                   [onDecline](Orvex::Presentation::IAlertView& shown, auto) {
                     if (onDecline) onDecline();
                     shown.Dismiss({});
                   })
        .AddButton(Color::Green, Engine::LocalizedString(kTable, "Assign_QuickSell_Alert_Confirm"),
                   [onConfirm](Orvex::Presentation::IAlertView& shown, auto) { shown.Dismiss(onConfirm); });
  };
  messageBus.Publish(message);
}

Engine::Task<bool> ProcessRosterLineupAsync(std::shared_ptr<Players::IUserPlayerSetLocationAction> setLocation,
                                            std::shared_ptr<Players::IUserPlayerSubstituteAction> substitute,
                                            std::int64_t franchiseId, std::vector<PackAssignRosterMove> moves) {
  // Moves {11, Unassigned, substitute 5} and {12, Collection, substitute 0} give a location call
  // for 11, then a swap of 11 with 5, and no call at all for 12.
  for (const auto& move : moves) {
    // A player who already has a location skips this request and goes straight to the
    // substitution.
    if (move.location == Players::UserPlayer::Location::Unassigned) {
      Players::UserPlayerSetLocationInput input;
      input.franchiseId = franchiseId;
      input.players = {{move.userPlayerId, Players::UserPlayer::Location::Collection}};
      co_await setLocation->ProcessAsync(std::move(input));
    }
    if (move.substituteUserPlayerId == 0) continue;
    Players::UserPlayerSubstituteInput swap{.franchiseId = franchiseId, .playerAId = move.userPlayerId,
                                            .playerBId = move.substituteUserPlayerId};
    co_await substitute->ProcessAsync(swap);
  }
  // Reached only when no call threw; failures leave as exceptions, so this sub-task never yields
  // false.
  co_return true;
}

Engine::Task<bool> ProcessQuickSellPlayerAsync(std::shared_ptr<Players::IQuickSellPlayerAction> quickSell,
                                               std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                               std::vector<std::int64_t> userPlayerIds,
                                               std::shared_ptr<Orvex::Core::Dictionary> context) {
  // Returning early also keeps an empty reward message from being published.
  if (userPlayerIds.empty()) co_return true;
  std::vector<Engine::Task<Players::QuickSellPlayerResult>> sales;
  sales.reserve(userPlayerIds.size());
  // Every sale is created before the first await, so they do not wait for one another; all share
  // the same context dictionary.
  for (const auto id : userPlayerIds) sales.push_back(quickSell->ProcessAsync(Players::QuickSellPlayerInput{id, context}));
  // If a sale throws, the coroutine ends here and no reward message is published, not even for
  // sales that went through.
  const std::vector<Players::QuickSellPlayerResult> results = co_await Engine::WhenAll(std::move(sales));

  Progression::RoutingRewardRequestMessage reward;
  reward.entityReferences = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  bool allSold = true;
  for (const auto& result : results) {
    // The credited entity is created even when the result names none, so each published reference
    // has an entity to read.
    auto credited = std::make_shared<Orvex::Content::EntityReference>();
    if (result.entity) {
      credited->id = result.entity->id;
      credited->typeId = result.entity->typeId;
    }
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    // A sale without a player keeps its place under id 0. Three sales of which one names no player
    // still publish three references, and the method returns false.
    reference->id = result.userPlayer ? result.userPlayer->id : 0;
    reference->entity = std::move(credited);
    reward.entityReferences->push_back(std::move(reference));
    allSold = allSold && result.userPlayer != nullptr;
  }
  messageBus->Publish(reward);
  co_return allSold;
}

Engine::Task<bool> ProcessUnassignedPlayersAsync(std::shared_ptr<Players::IUserPlayerSetLocationAction> setLocation,
                                                 std::int64_t franchiseId, std::vector<std::int64_t> userPlayerIds,
                                                 bool sendWhenEmpty) {
  // With `sendWhenEmpty` an empty list still goes out as a request that carries the franchise id
  // and no players.
  if (userPlayerIds.empty() && !sendWhenEmpty) co_return true;
  Players::UserPlayerSetLocationInput input;
  input.franchiseId = franchiseId;
  for (const auto id : userPlayerIds) input.players.emplace_back(id, Players::UserPlayer::Location::Collection);
  const Players::UserPlayerSetLocationOutput moved = co_await setLocation->ProcessAsync(std::move(input));
  // Only a returned pair without a player turns this false; a reply with no list, or with an empty
  // one, leaves it true.
  bool allNamed = true;
  if (moved)
    for (const auto& pair : *moved) allNamed = allNamed && pair.first != nullptr;
  co_return allNamed;
}

std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  // A missing franchise object and a franchise without a current entry both give 0, so callers can
  // pass the pointer unchecked.
  if (!franchise) return 0;
  const auto& current = franchise->current();
  return current ? current->id : 0;
}

}  // namespace VNT::Packs
