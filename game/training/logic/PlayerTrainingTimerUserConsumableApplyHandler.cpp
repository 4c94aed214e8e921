/*
 * Brings the cached training timer in line with a used consumable and announces the change on the
 * message bus. The timer leads to its session through foreignId, and the session leads to the
 * player through playerId. The first two messages go out before sessions and players are read, so
 * a gap in that chain costs just the last message.
 */
#include "game/training/logic/PlayerTrainingTimerUserConsumableApplyHandler.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "framework/content/consumables/Consumable.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/logic/PlayerTrainingMessages.h"

namespace VNT::Training {

Engine::Task<void> PlayerTrainingTimerUserConsumableApplyHandler::GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) {
  // The collaborators are copied into a static coroutine, so its frame holds its own shared
  // pointers and does not need this handler to outlive the awaits.
  return Apply(_with, std::move(input));
}

Engine::Task<void> PlayerTrainingTimerUserConsumableApplyHandler::Apply(Collaborators with,
                                                                        Orvex::Content::UserConsumableApplyHandlerInput input) {
  const auto& franchise = with.franchise->current();
  const std::int64_t franchiseId = franchise ? franchise->id : 0;
  TimerGetByTypeInput byType;
  byType.franchiseId = franchiseId;
  byType.types = {Timer::Type::Training};
  TimerArray timers = co_await with.timers->ProcessAsync(std::move(byType));
  // A null list ends here, while an empty one goes on and reaches the throw below.
  if (!timers) co_return;
  TimerPtr timer;
  for (const auto& candidate : *timers)
    if (candidate && candidate->id == input.subjectId) {
      timer = candidate;
      break;
    }
  if (!timer) throw Engine::InvalidOperationException("No cached training timer " + std::to_string(input.subjectId) + " to reduce.");

  Orvex::Content::UserConsumableDeletedMessage deleted;
  deleted.consumable = input.consumable;
  with.messageBus->Publish(deleted);

  const std::int64_t seconds = input.consumable ? static_cast<std::int64_t>(input.consumable->value) : 0;
  // Shortened before publishing, so subscribers see the new end: 5000 with a value of 600 becomes
  // 4400. A null consumable takes off 0 seconds.
  timer->endTimestamp -= seconds;
  PlayerTrainingReducedMessage reduced;
  reduced.playerTrainingId = input.subjectId;
  reduced.timer = timer;
  with.messageBus->Publish(reduced);

  auto players = co_await with.players->ProcessAsync();
  PlayerTrainingSessionArray sessions = co_await with.sessions->ProcessAsync(franchiseId);
  if (!sessions) co_return;
  PlayerTrainingSessionPtr session;
  for (const auto& candidate : *sessions)
    if (candidate && candidate->id == timer->foreignId) {
      session = candidate;
      break;
    }
  if (!session) co_return;
  for (const auto& player : players)
    if (player && player->id == session->playerId) {
      Players::UserPlayerModifiedMessage modified;
      modified.userPlayer = player;
      with.messageBus->Publish(modified);
      co_return;
    }
}

}  // namespace VNT::Training
