/*
 * Reduces one played match to a number or a yes/no, asks the inherited ShouldTrack whether the
 * match counts, and hands the outcome to UpdateProgress as an increment. Each Deserialize runs the
 * base reader first, so the match and card filters are filled from the same asset fields as the
 * tracker's own settings. The handlers store nothing between matches: the counts and yard sums are
 * locals, rebuilt from the message at every delivery.
 */
#include "game/missions/trackers/MatchMissionTrackers.h"

#include "engine/content/AssetReader.h"

namespace VNT::Missions::Trackers {

namespace {

using Modes::MatchPlay;
constexpr auto kIncrement = MissionTrackerDefinition::ProgressMode::Increment;

bool IsPass(MatchPlay::PlayStrategyType type) {
  return type == MatchPlay::PlayStrategyType::ShortPass || type == MatchPlay::PlayStrategyType::MediumPass ||
         type == MatchPlay::PlayStrategyType::LongPass;
}

// 32-bit sums wrap as the counters' own arithmetic does.
std::int32_t Add32(std::int32_t a, std::int32_t b) {
  // Signed overflow is undefined in C++ while unsigned wraps, hence the detour: 2147483647 + 1
  // gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void MatchEventTypeCompletedMatchMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchMissionTrackerDefinition::Deserialize(fields);
  _eventType = static_cast<MatchPlay::EventType>(fields.GetInt("_eventType"));
  _amount = fields.GetInt("_amount");
}

void MatchEventTypeCompletedMatchMissionTrackerDefinition::OnMessage(const Modes::MatchPlayedMessage& message) {
  std::int32_t count = 0;
  for (const auto& play : message.matchPlays)
    if (play && play->eventType == _eventType && play->offensiveFranchiseId == message.franchiseId) ++count;
  // The count matters only with `_shouldCompleteWithinOneMatch`: with `_amount` 2 and one matching
  // play, the match adds 1 when that setting is off and nothing when it is on.
  if (ShouldTrack(message, count >= _amount)) UpdateProgress(1, kIncrement);
}

void MatchPlayedMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchMissionTrackerDefinition::Deserialize(fields);
  _trackWins = fields.GetBool("_trackWins");
  _trackLosses = fields.GetBool("_trackLosses");
  _trackTies = fields.GetBool("_trackTies");
}

void MatchPlayedMissionTrackerDefinition::OnMessage(const Modes::MatchPlayedMessage& message) {
  if (!ShouldTrack(message)) return;
  // A flag that is on demands its result; one that is off excludes nothing, so with all three off
  // any counted match adds 1.
  if ((_trackWins && !message.didWin) || (_trackLosses && !message.didLose) || (_trackTies && !message.didTie)) return;
  UpdateProgress(1, kIncrement);
}

void MatchYardsGainedMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchMissionTrackerDefinition::Deserialize(fields);
  _amount = fields.GetInt("_amount");
  trackRushingYards = fields.GetBool("trackRushingYards");
  trackPassingYards = fields.GetBool("trackPassingYards");
}

void MatchYardsGainedMissionTrackerDefinition::OnMessage(const Modes::MatchPlayedMessage& message) {
  std::int32_t passing = 0, rushing = 0;
  for (const auto& play : message.matchPlays) {
    if (!play || play->offensiveFranchiseId != message.franchiseId || !play->HasNoPenaltyOrIsDeclined()) continue;
    // The event test applies to passes alone; a run's yards are added below whatever its event.
    if (IsPass(play->playStrategyType) &&
        (play->eventType == MatchPlay::EventType::Touchdown || play->eventType == MatchPlay::EventType::CompletePass))
      passing = Add32(passing, play->yardsGained);
    if (play->playStrategyType == MatchPlay::PlayStrategyType::Run) rushing = Add32(rushing, play->yardsGained);
  }
  const bool both = trackRushingYards && trackPassingYards;
  std::int32_t tracked = 0;
  if (both) tracked = Add32(passing, rushing);
  else if (trackRushingYards) tracked = rushing;
  else if (trackPassingYards) tracked = passing;
  // The flag test keeps an `_amount` of 0 from being met by the untouched 0 when neither kind is
  // tracked.
  const bool goalMet = (trackRushingYards || trackPassingYards) && tracked >= _amount;
  if (!ShouldTrack(message, goalMet)) return;
  // Still needed after the filter, which ignores goalMet unless the goal is bound to one match.
  if (!trackRushingYards && !trackPassingYards) return;
  UpdateProgress(_shouldCompleteWithinOneMatch ? 1 : tracked, kIncrement);
}

}  // namespace VNT::Missions::Trackers
