/*
 * Brings cached season data up to date after a consumable was applied. Both handlers take the mode
 * from the consumable's value and delete one cache entry; the ticket handler then reads the season
 * and publishes it, while the opponent handler leaves reading to the next caller.
 */
#include "game/modes/logic/ConsumableApplyHandlers.h"

#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/logic/ModesMessages.h"

namespace VNT::Modes {

namespace {

Engine::Task<void> JoinSeason(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<ISeasonGetAction> seasonGet,
                              std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::int64_t franchiseId, MatchMode matchMode) {
  // Has to come before the read, which could otherwise be answered with the season stored earlier.
  cache->Delete(SeasonCachedDataSource::GetCacheKey(matchMode));
  SeasonGetInput input(franchiseId, matchMode);
  SeasonWithSettings joined = co_await seasonGet->ProcessAsync(input);
  SeasonJoinedMessage message;
  message.season = joined.season;
  message.settings = joined.settings;
  // Reached only when the read succeeded; if it throws, the entry stays deleted and nothing is
  // published.
  messageBus->Publish(message);
}

}  // namespace

Engine::Task<void> SeasonEntryTicketUserConsumableApplyHandler::GenerateOutputAsync(UserConsumableApplyHandlerInput input) {
  if (!input.consumable) return Engine::CompletedTask();
  return JoinSeason(_cache, _seasonGetAction, _messageBus, input.ownerId, static_cast<MatchMode>(input.consumable->value));
}

Engine::Task<void> FixtureChoosePendingOpponentUserConsumableApplyHandler::GenerateOutputAsync(UserConsumableApplyHandlerInput input) {
  if (input.consumable) {
    _cache->Delete(FixtureCachedDataSource::GetCacheKey(input.ownerId, static_cast<MatchMode>(input.consumable->value)));
  }
  return Engine::CompletedTask();
}

}  // namespace VNT::Modes
