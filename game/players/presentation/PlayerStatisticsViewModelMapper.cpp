/*
 * Builds the view model for one statistics record in two steps: MapSingle copies the counts, then
 * derives the averages through Ratio and the two percentages inline. Every derived figure is read
 * from the source record, not from the copy being filled. The result is a new object each time, so
 * later changes to the record do not reach it.
 */
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"

namespace VNT::Players {

namespace {
// numerator / denominator in single precision; 0 when either is 0, so no infinity and no NaN.
float Ratio(float numerator, std::int32_t denominator) {
  if (denominator == 0 || numerator == 0) return 0.0f;
  // The numerator is already a float, so nothing is truncated: 7 over 2 gives 3.5.
  return numerator / static_cast<float>(denominator);
}
}  // namespace

PlayerStatisticsViewModelPtr PlayerStatisticsViewModelMapper::MapSingle(const PlayerStatisticsPtr& model) const {
  if (!model) return nullptr;
  const PlayerStatistics& s = *model;
  auto m = std::make_shared<PlayerStatisticsViewModel>();
  m->id = s.id;
  m->playerId = s.playerId;
  m->matchesPlayed = s.matchesPlayed;
  m->passes = s.passes;
  m->completePasses = s.completePasses;
  m->passingYards = s.passingYards;
  m->runs = s.runs;
  m->runningYards = s.runningYards;
  m->yardsAfterCatch = s.yardsAfterCatch;
  m->yardsReceived = s.yardsReceived;
  m->fumbles = s.fumbles;
  m->passingSacks = s.passingSacks;
  m->touchDowns = s.touchDowns;
  m->passingInterceptions = s.passingInterceptions;
  m->tackles = s.tackles;
  m->interceptions = s.interceptions;
  m->sacks = s.sacks;
  m->sacksAllowed = s.sacksAllowed;
  m->blocks = s.blocks;
  m->fieldGoalScored = s.fieldGoalScored;
  m->fieldGoals = s.fieldGoals;
  m->fieldGoalYards = s.fieldGoalYards;
  m->punts = s.punts;
  m->puntingYards = s.puntingYards;
  m->twentyYardsZonePunts = s.twentyYardsZonePunts;

  // 100 / (passes / complete): the quotient first, as the figure has always been computed.
  if (s.completePasses != 0 && s.passes != 0)
    m->completePassesPercentage = 100.0f / (static_cast<float>(s.passes) / static_cast<float>(s.completePasses));
  // The divisor is completions, not attempts: 250 yards with 20 completions give 12.5, however
  // many passes were thrown.
  m->passingYardsAverage = Ratio(static_cast<float>(s.passingYards), s.completePasses);
  m->runningYardsAverage = Ratio(static_cast<float>(s.runningYards), s.runs);
  m->yardsAfterCatchAverage = Ratio(static_cast<float>(s.yardsAfterCatch), s.completePasses);
  m->yardsReceivedAverage = Ratio(static_cast<float>(s.yardsReceived), s.completePasses);
  // Both counts must be nonzero, since either one at 0 would put a zero divisor into the nested
  // division. With 8 scored out of 10 the quotient is 1.25 and the result 80; when skipped, the
  // field keeps its initial 0.
  if (s.fieldGoalScored != 0 && s.fieldGoals != 0)
    m->fieldGoalScoredPercentage = 100.0f / (static_cast<float>(s.fieldGoals) / static_cast<float>(s.fieldGoalScored));
  m->fieldGoalYardAverage = Ratio(static_cast<float>(s.fieldGoalYards), s.fieldGoals);
  m->puntingYardsAverage = Ratio(static_cast<float>(s.puntingYards), s.punts);
  return m;
}

}  // namespace VNT::Players
