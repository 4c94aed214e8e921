/*
 * Builds the training centre's slot view models from sessions, timers and owned players, and
 * filters or projects lists of them. MapMany fixes how many slots there are, finds the records for
 * each number and passes complete sets to MapSingle, which derives state and lock; empty slots it
 * builds itself. The state set here is a starting value, which isClaimable later reads together
 * with the timer. GetClaimable leaves out empty slots, on which the training id and claim data
 * functions throw.
 */
#include "game/training/presentation/PlayerTrainingCenterSlots.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"

namespace VNT::Training {

using State = PlayerTrainingCenterSlotViewModel::State;

// Both tests are needed: a timer that runs out while the state is still Progress gives false until
// the state is changed, and a slot already moved on to Claiming gives false although its timer is
// at 0.
bool PlayerTrainingCenterSlotViewModel::isClaimable() const {
  return trainingSession && trainingSession->timer && trainingSession->timer->GetTimeRemainingInSeconds() < 1 &&
         state == State::Claimable;
}

PlayerTrainingCenterSlotViewModelPtr PlayerTrainingCenterSlotViewModelMapper::MapSingle(std::int64_t availableSlotCount, std::int32_t slot,
                                                                                        const PlayerTrainingSessionPtr& playerTrainingSession,
                                                                                        const TimerPtr& timer,
                                                                                        const Players::UserPlayerPtr& userPlayer) {
  Players::UserPlayerViewModelPtr player = userPlayer ? _userPlayers->MapSingle(userPlayer, nullptr) : nullptr;
  auto model = std::make_shared<PlayerTrainingCenterSlotViewModel>();
  model->trainingSession = _sessions->MapSingle(playerTrainingSession, timer, player);
  model->slot = slot;
  if (model->trainingSession) {
    model->trainingVisualDefinition = model->trainingSession->training ? VisualDefinitionOf(model->trainingSession->training->definition) : nullptr;
    // 0 seconds left gives Claimable, 1 second gives Progress. A session view model without a
    // timer counts as still running.
    const bool ended = model->trainingSession->timer && model->trainingSession->timer->GetTimeRemainingInSeconds() < 1;
    model->state = ended ? State::Claimable : State::Progress;
    model->isLocked = false;
  } else {
    model->state = State::Available;
    // With 4 available slots, slot 4 is open and slot 5 is locked.
    model->isLocked = slot > availableSlotCount;
  }
  return model;
}

PlayerTrainingCenterSlotList PlayerTrainingCenterSlotViewModelMapper::MapMany(std::int64_t availableSlotCount,
                                                                              const PlayerTrainingSessionList& playerTrainingSessions,
                                                                              const TimerList& timers, const Players::UserPlayerList& players) {
  // Starts at 0, so null sessions and numbers below 1 never raise the count; the loop from 1 does
  // not match such numbers either.
  std::int64_t highest = 0;
  for (const auto& session : playerTrainingSessions)
    if (session) highest = std::max<std::int64_t>(highest, session->slot);
  // With 4 available slots and a session in slot 6 the count is 6: slot 5 comes out empty and
  // locked, slot 6 occupied and not locked.
  const std::int64_t count = std::max(availableSlotCount, highest);
  // Every slot up to the count becomes a view model: a hostile setting or session slot must not
  // build billions of them.
  if (count > kMaximumSlotCount)
    throw Engine::InvalidOperationException("The training centre cannot show " + std::to_string(count) + " slots (at most " +
                                            std::to_string(kMaximumSlotCount) + ").");

  PlayerTrainingCenterSlotList slots;
  for (std::int64_t number = 1; number <= count; ++number) {
    // The cast loses nothing, as the check above keeps the number at or below kMaximumSlotCount.
    const auto slot = static_cast<std::int32_t>(number);
    // When two sessions share a number, the first in the list wins and the other is passed over,
    // its timer and player never looked up.
    auto session = std::find_if(playerTrainingSessions.begin(), playerTrainingSessions.end(),
                                [slot](const PlayerTrainingSessionPtr& entry) { return entry && entry->slot == slot; });
    if (session == playerTrainingSessions.end()) {
      auto empty = std::make_shared<PlayerTrainingCenterSlotViewModel>();
      empty->slot = slot;
      empty->isLocked = number > availableSlotCount;
      slots.push_back(std::move(empty));
      continue;
    }
    const auto& found = *session;
    // The timer is matched by its foreignId against the session's id, the player below by the
    // session's playerId. Either one missing throws before anything is returned, so a caller never
    // gets a partial list.
    auto timer = std::find_if(timers.begin(), timers.end(), [&](const TimerPtr& entry) { return entry && entry->foreignId == found->id; });
    if (timer == timers.end())
      throw Engine::InvalidOperationException("No timer for player training " + std::to_string(found->id) + ".");
    auto player = std::find_if(players.begin(), players.end(),
                               [&](const Players::UserPlayerPtr& entry) { return entry && entry->id == found->playerId; });
    if (player == players.end())
      throw Engine::InvalidOperationException("No owned player " + std::to_string(found->playerId) + " for player training " +
                                              std::to_string(found->id) + ".");
    slots.push_back(MapSingle(availableSlotCount, slot, found, *timer, *player));
  }
  return slots;
}

// Keeps the input order and shares the same view models, so a state changed through this list
// shows in the full one too.
PlayerTrainingCenterSlotList PlayerTrainingCenterSlotViewModelExtensions::GetClaimable(const PlayerTrainingCenterSlotList& models) {
  PlayerTrainingCenterSlotList claimable;
  for (const auto& model : models)
    if (model && model->isClaimable()) claimable.push_back(model);
  return claimable;
}

// Skips null entries instead of throwing, so the result can be shorter than the input and
// positions need not line up.
std::vector<std::int32_t> PlayerTrainingCenterSlotViewModelExtensions::GetSlotIds(const PlayerTrainingCenterSlotList& models) {
  std::vector<std::int32_t> ids;
  for (const auto& model : models)
    if (model) ids.push_back(model->slot);
  return ids;
}

std::vector<std::int64_t> PlayerTrainingCenterSlotViewModelExtensions::GetTrainingIds(const PlayerTrainingCenterSlotList& models) {
  std::vector<std::int64_t> ids;
  for (const auto& model : models) {
    if (!model || !model->trainingSession || !model->trainingSession->training)
      throw Engine::InvalidOperationException("A training slot without a session.");
    ids.push_back(model->trainingSession->training->id);
  }
  return ids;
}

// Checks for the player, where GetTrainingIds checks for the training, and takes the id from the
// session view model itself. One bad entry fails the whole call; an empty input gives an empty
// list.
std::vector<PlayerTrainingClaimSession> PlayerTrainingCenterSlotViewModelExtensions::GetTrainingSessionData(
    const PlayerTrainingCenterSlotList& models) {
  std::vector<PlayerTrainingClaimSession> data;
  for (const auto& model : models) {
    if (!model || !model->trainingSession || !model->trainingSession->userPlayer)
      throw Engine::InvalidOperationException("A training slot without a session and its player.");
    data.push_back(PlayerTrainingClaimSession{model->trainingSession->id, model->trainingSession->userPlayer->focus});
  }
  return data;
}

}  // namespace VNT::Training
