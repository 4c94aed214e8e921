/*
 * Applies a fitness consumable to the cached player it names and then announces the change. It
 * finds the player, reads the duration setting, moves the timestamp back and publishes two
 * messages, in that order, so whatever can fail while reading comes before the first change.
 */
#include "game/training/logic/FitnessTimerUserConsumableApplyHandler.h"

#include "engine/base/Exceptions.h"
#include "framework/content/settings/BaseSettingNames.h"
#include "game/shop/ConsumableApplyPlayerMessage.h"
#include "game/players/logic/UserPlayerMessages.h"

namespace VNT::Training {

Engine::Task<void> FitnessTimerUserConsumableApplyHandler::GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) {
  // The collaborators are copied into the coroutine, so it does not use the handler itself after
  // suspending.
  return Apply(_with, std::move(input));
}

Engine::Task<void> FitnessTimerUserConsumableApplyHandler::Apply(Collaborators with, Orvex::Content::UserConsumableApplyHandlerInput input) {
  auto players = co_await with.players->ProcessAsync();
  Players::UserPlayerPtr player;
  for (const auto& candidate : players)
    if (candidate && candidate->id == input.subjectId) {
      player = candidate;
      break;
    }
  if (!player) co_return;
  std::string name = Orvex::Content::BaseSettingNames::FitnessReplenishmentDuration;
  auto setting = co_await with.settings->ProcessAsync(name);
  // Without the duration the server's change cannot be mirrored: say so rather than guess.
  if (!setting) throw Engine::InvalidOperationException("No setting \"" + name + "\" to replenish fitness with.");
  const std::int64_t duration = setting->value;
  // A missing consumable counts as 0: the timestamp stays as it is, yet both messages still go
  // out.
  const std::int64_t value = input.consumable ? input.consumable->value : 0;
  // A value of 2 with a duration of 3600 lowers the timestamp by 7200. This comes before
  // publishing, so listeners see the new state.
  player->fitnessReplenishedTimestamp -= value * duration;
  Players::UserPlayerModifiedMessage modified;
  modified.userPlayer = player;
  with.messageBus->Publish(modified);
  Shop::ConsumableApplyPlayerMessage applied;
  applied.userConsumable = input.consumable;
  applied.userPlayer = player;
  with.messageBus->Publish(applied);
}

}  // namespace VNT::Training
