/*
 * Turns training records and content into the models the screens bind, and works out the times and
 * focus values they show. The mappers build on each other: session and select entries take their
 * training from the shared collection by id, so that collection has to be filled before they run.
 * Missing single inputs mostly map to null, whereas the session and result lists throw when their
 * inputs do not fit together.
 */
#include "game/training/presentation/PlayerTrainingViewModels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"

namespace VNT::Training {

namespace {

std::int64_t ServerNow() { return Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp(); }

}  // namespace

PlayerTrainingVisualDefinitionPtr VisualDefinitionOf(const PlayerTrainingDefinitionPtr& definition) {
  // The reference is checked first, so an unset one gives null and no load is tried.
  if (!definition || !definition->visualDefinition.RuntimeKeyIsValid()) return nullptr;
  return definition->visualDefinition.GetAsset();
}

std::int32_t TimerViewModel::GetTimeRemainingInSeconds(std::int64_t now) const {
  // With start 1000 and end 4600, now 900 gives 3600, now 1900 gives 2700 and now 4700 gives -100.
  // The count is not clamped at 0, so callers that display it must handle negatives; a timer
  // becomes claimable at 4600, when the result drops below 1.
  return static_cast<std::int32_t>(endTimestamp - std::max(startTimestamp, now));
}
std::int32_t TimerViewModel::GetTimeRemainingInSeconds() const { return GetTimeRemainingInSeconds(ServerNow()); }

std::int32_t TimerViewModel::GetTimeRemainingInHours(std::int64_t now) const {
  // std::nearbyint under the default rounding mode rounds halves to the even neighbour.
  const float hours = static_cast<float>(static_cast<std::int32_t>(endTimestamp - now)) / 3600.0f;
  return static_cast<std::int32_t>(std::nearbyint(hours));
}
std::int32_t TimerViewModel::GetTimeRemainingInHours() const { return GetTimeRemainingInHours(ServerNow()); }

std::int32_t PlayerTrainingResultExtensions::GetFocusBeforeTraining(const PlayerTrainingResult& result) {
  if (!result.player) throw Engine::InvalidOperationException("A training result without its player.");
  // The player must be the one returned with the result: focus 130 after a gain of 30 gives 100. A
  // player read before the claim would have the gain taken off wrongly.
  return result.player->focus - result.gain;
}

TimerViewModelPtr TimerViewModelMapper::MapSingle(const TimerPtr& timer) {
  if (!timer) return nullptr;
  auto model = std::make_shared<TimerViewModel>();
  model->id = timer->id;
  model->franchiseId = timer->franchiseId;
  model->TimerType = timer->entityType;
  model->foreignId = timer->foreignId;
  model->startTimestamp = timer->startTimestamp;
  model->endTimestamp = timer->endTimestamp;
  return model;
}

PlayerTrainingViewModelPtr PlayerTrainingViewModelMapper::MapSingle(const std::shared_ptr<Orvex::Content::BasePlayerTraining>& input) {
  if (!input) return nullptr;
  auto model = std::make_shared<PlayerTrainingViewModel>();
  model->id = input->id;
  model->durationInSeconds = input->durationInSeconds;
  model->minimumGain = input->minimumGain;
  model->maximumGain = input->maximumGain;
  model->cost = input->cost;
  // The definition stays null without a collection, and VisualDefinitionOf accepts that.
  model->definition = _definitions ? _definitions->GetByIdOrFallback(input->id) : nullptr;
  return model;
}

std::vector<PlayerTrainingViewModelPtr> PlayerTrainingViewModelMapper::MapMany(
    const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& inputs) {
  std::vector<PlayerTrainingViewModelPtr> models;
  models.reserve(inputs.size());
  // A null input leaves a null entry, so output i still belongs to input i.
  for (const auto& input : inputs) models.push_back(MapSingle(input));
  return models;
}

PlayerTrainingViewModelPtr PlayerTrainingViewModelCollection::GetByIdOrFallback(std::int64_t identifier) const {
  for (const auto& model : ViewModels())
    if (model && model->id == identifier) return model;
  // Null until SetFallback has been called, so callers have to check the result even though a
  // fallback exists.
  return _fallback;
}

PlayerTrainingSessionViewModelPtr PlayerTrainingSessionViewModelMapper::MapSingle(const PlayerTrainingSessionPtr& playerTrainingSession,
                                                                                  const TimerPtr& timer,
                                                                                  const Players::UserPlayerViewModelPtr& userPlayer) {
  if (!playerTrainingSession || !timer || !userPlayer) return nullptr;
  auto model = std::make_shared<PlayerTrainingSessionViewModel>();
  model->id = playerTrainingSession->id;
  model->franchiseId = playerTrainingSession->franchiseId;
  model->baseId = playerTrainingSession->baseId;
  model->timer = _timers->MapSingle(timer);
  // An unknown baseId yields the fallback training, whose own id may differ, so the session's type
  // is to be read from baseId.
  model->training = _trainings->GetByIdOrFallback(playerTrainingSession->baseId);
  model->userPlayer = userPlayer;
  return model;
}

namespace {

// Finds the single entry that matches. The scan goes on after the first hit because a duplicate
// can only be seen that way: for session 7, timers with foreign ids 7, 9, 7 throw at the third,
// and a list with only 9 throws after the loop. The list must hold pointers, since a null one
// stands for nothing found; sessionId serves the messages only.
template <class TList, class TMatch>
typename TList::value_type ExactlyOne(const TList& list, TMatch matches, const std::string& what, std::int64_t sessionId) {
  typename TList::value_type found;
  for (const auto& entry : list) {
    if (!entry || !matches(*entry)) continue;
    if (found) throw Engine::InvalidOperationException("More than one " + what + " for player training " + std::to_string(sessionId) + ".");
    found = entry;
  }
  if (!found) throw Engine::InvalidOperationException("No " + what + " for player training " + std::to_string(sessionId) + ".");
  return found;
}

}  // namespace

std::vector<PlayerTrainingSessionViewModelPtr> PlayerTrainingSessionViewModelMapper::MapMany(const PlayerTrainingSessionList& playerTraining,
                                                                                             const TimerList& timer,
                                                                                             const Players::UserPlayerList& player) {
  std::vector<PlayerTrainingSessionViewModelPtr> models;
  models.reserve(playerTraining.size());
  for (const auto& session : playerTraining) {
    // A null session throws here, unlike in MapSingle, because its id and playerId are needed for
    // the two lookups.
    if (!session) throw Engine::InvalidOperationException("A player training that is none.");
    // Timers match on foreignId alone and their type is not looked at, so the list passed in
    // should hold training timers only; another kind with the same foreignId would count as a
    // second match.
    auto sessionTimer = ExactlyOne(timer, [&](const Timer& entry) { return entry.foreignId == session->id; }, "timer", session->id);
    auto owned = ExactlyOne(player, [&](const Players::UserPlayer& entry) { return entry.id == session->playerId; }, "owned player", session->id);
    models.push_back(MapSingle(session, sessionTimer, _userPlayers->MapSingle(owned, nullptr)));
  }
  return models;
}

PlayerTrainingTrainingSelectViewModelPtr PlayerTrainingTrainingSelectViewModelMapper::MapSingle(
    const std::shared_ptr<Orvex::Content::BasePlayerTraining>& basePlayerTraining, const Players::UserPlayerPtr& userPlayer) {
  if (!basePlayerTraining || !userPlayer) return nullptr;
  auto model = std::make_shared<PlayerTrainingTrainingSelectViewModel>();
  model->userPlayerViewModel = _userPlayers->MapSingle(userPlayer, nullptr);
  // The gain comes from the collection's model, not from the content record passed in, so an
  // unknown id is projected with the fallback's numbers.
  model->playerTrainingViewModel = _trainings->GetByIdOrFallback(basePlayerTraining->id);
  const float efficiency = model->userPlayerViewModel ? _efficiency->Calculate(*model->userPlayerViewModel) : 0.0f;
  const std::int32_t minimumGain = model->playerTrainingViewModel ? model->playerTrainingViewModel->minimumGain : 0;
  const std::int32_t focus = model->userPlayerViewModel ? model->userPlayerViewModel->focus : userPlayer->focus;
  const float gain = efficiency * static_cast<float>(minimumGain);
  // The gain is floored before it is added: efficiency 0.75 and a minimum gain of 25 make 18.75,
  // so focus 130 becomes 148. Without a player model the efficiency is 0 and the projection equals
  // the current focus.
  model->projectedMinimumFocus = focus + static_cast<std::int32_t>(std::floor(gain));
  // Each side is floored on its own, so this counts the steps crossed rather than the size of the
  // gain. If a step were 100 focus, going from 190 to 210 would count 1, and going from 110 to 130
  // would count 0.
  model->scaledFocusGainDifference =
      PlayerTrainingFocusConversionCalculator::GetFlooredScaledFocus(static_cast<float>(model->projectedMinimumFocus)) -
      PlayerTrainingFocusConversionCalculator::GetFlooredScaledFocus(static_cast<float>(userPlayer->focus));
  model->visualDefinition = model->playerTrainingViewModel ? VisualDefinitionOf(model->playerTrainingViewModel->definition) : nullptr;
  return model;
}

std::vector<PlayerTrainingTrainingSelectViewModelPtr> PlayerTrainingTrainingSelectViewModelMapper::MapMany(
    const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& playerTrainings, const Players::UserPlayerPtr& userPlayer) {
  std::vector<PlayerTrainingTrainingSelectViewModelPtr> models;
  models.reserve(playerTrainings.size());
  // Entries keep the order of the types, and a null type gives a null entry. The player is mapped
  // anew for each type, so the entries do not depend on one another.
  for (const auto& training : playerTrainings) models.push_back(MapSingle(training, userPlayer));
  return models;
}

PlayerTrainingResultViewModelPtr PlayerTrainingResultViewModelMapper::MapSingle(
    const PlayerTrainingResultPtr& playerTrainingResult, const std::shared_ptr<Orvex::Content::BasePlayerTraining>& /*basePlayerTraining*/) {
  if (!playerTrainingResult) return nullptr;
  auto model = std::make_shared<PlayerTrainingResultViewModel>();
  model->focusGain = playerTrainingResult->gain;
  // The look follows the quality reached in the result; the training type plays no part, which is
  // why that parameter has no name.
  model->visualDefinition = _visuals ? _visuals->GetByQuality(playerTrainingResult->trainingQuality) : nullptr;
  return model;
}

std::vector<PlayerTrainingResultViewModelPtr> PlayerTrainingResultViewModelMapper::MapMany(
    const PlayerTrainingResultList& playerTrainingResults,
    const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& basePlayerTrainings) {
  // Checked before the loop because it indexes both lists with i. Surplus types are ignored: two
  // results with three types give two models.
  if (basePlayerTrainings.size() < playerTrainingResults.size())
    throw Engine::InvalidOperationException("Fewer training types than training results.");
  std::vector<PlayerTrainingResultViewModelPtr> models;
  models.reserve(playerTrainingResults.size());
  for (std::size_t i = 0; i < playerTrainingResults.size(); ++i) models.push_back(MapSingle(playerTrainingResults[i], basePlayerTrainings[i]));
  return models;
}

}  // namespace VNT::Training
