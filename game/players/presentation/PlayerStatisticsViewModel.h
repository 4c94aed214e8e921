/*
 * Carries one card's statistics as plain values: integer counts first, then the float figures
 * derived from them. Every number starts at 0, so a figure the mapper does not set reads as 0.
 * Nothing here recomputes the floats, so changing a count later leaves them as they were.
 */
#pragma once
// PlayerStatisticsViewModel: one owned card's season figures in its league, as the statistics screen
// shows them (IPlayerStatisticsViewModelMapper builds it).
#include <cstdint>
#include <memory>

#include "framework/presentation/binding/IBindable.h"

namespace VNT::Players {

struct PlayerStatisticsViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t playerId = 0;
  std::int64_t matchesPlayed = 0;
  std::int32_t passes = 0;
  std::int32_t completePasses = 0;
  std::int32_t passingYards = 0;
  std::int32_t runs = 0;
  std::int32_t runningYards = 0;
  std::int32_t yardsAfterCatch = 0;
  std::int32_t yardsReceived = 0;
  std::int32_t fumbles = 0;
  std::int32_t passingSacks = 0;
  std::int32_t touchDowns = 0;
  std::int32_t passingInterceptions = 0;
  std::int32_t tackles = 0;
  std::int32_t interceptions = 0;
  std::int32_t sacks = 0;
  std::int32_t sacksAllowed = 0;
  std::int32_t blocks = 0;
  std::int32_t fieldGoalScored = 0;
  std::int32_t fieldGoals = 0;
  std::int32_t fieldGoalYards = 0;
  std::int32_t punts = 0;
  std::int32_t puntingYards = 0;
  std::int32_t twentyYardsZonePunts = 0;
  // On a scale where 100 is the whole: 20 completions out of 40 passes give 50, not 0.5.
  float completePassesPercentage = 0;
  float passingYardsAverage = 0;
  // Per run, whereas the passing, after-catch and received averages are all per completed pass.
  float runningYardsAverage = 0;
  float yardsAfterCatchAverage = 0;
  float yardsReceivedAverage = 0;
  float fieldGoalScoredPercentage = 0;
  // Divided by fieldGoals, not by fieldGoalScored.
  float fieldGoalYardAverage = 0;
  float puntingYardsAverage = 0;
};
using PlayerStatisticsViewModelPtr = std::shared_ptr<PlayerStatisticsViewModel>;

}  // namespace VNT::Players
