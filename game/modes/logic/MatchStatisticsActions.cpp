/*
 * Fetches match statistics and reduces them to one average record. Each record is first turned
 * into eight numbers seen from the chosen franchise, then summed, divided and rounded. The eight
 * positions are a fixed order shared by the turning step and the final assignments, so a change to
 * one must be made in the other.
 */
#include "game/modes/logic/MatchStatisticsActions.h"

#include <array>
#include <cmath>

namespace VNT::Modes {

Engine::Task<MatchStatisticsList> MatchStatisticsGetAction::GenerateOutputAsync(std::vector<std::int64_t> matchIds) {
  return _dataSource->GetMatchStatisticsAsync(std::move(matchIds));
}

namespace MatchStatisticsCollection {

namespace {

// points, yards, passing, running, then the four against, as seen from the franchise.
std::array<double, 8> Oriented(const MatchStatistics& s, bool own) {
  const std::array<double, 4> gained{double(s.points), double(s.yards), double(s.passingYards), double(s.runningYards)};
  const std::array<double, 4> conceded{double(s.pointsAgainst), double(s.yardsAgainst), double(s.passingYardsAgainst),
                                       double(s.runningYardsAgainst)};
  // A record of another side with 10 points and 24 against becomes 24 for and 10 against.
  const auto& forSide = own ? gained : conceded;
  const auto& againstSide = own ? conceded : gained;
  return {forSide[0], forSide[1], forSide[2], forSide[3], againstSide[0], againstSide[1], againstSide[2], againstSide[3]};
}

// The mean as a float, rounded half to even (the default rounding mode of nearbyint).
std::int32_t Rounded(double mean) { return static_cast<std::int32_t>(std::nearbyint(static_cast<float>(mean))); }

}  // namespace

MatchStatisticsPtr GetAverage(const std::vector<MatchStatisticsPtr>* statistics, std::int64_t franchiseId) {
  auto average = std::make_shared<MatchStatistics>();
  // The result is a fresh record even without input, so callers need no null check.
  if (!statistics) return average;
  std::array<double, 8> sums{};
  std::size_t count = 0;
  for (const MatchStatisticsPtr& record : *statistics) {
    // Absent records are left out of the count as well as the sums, so they don't pull the mean
    // down.
    if (!record) continue;
    const auto values = Oriented(*record, record->franchiseId == franchiseId);
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += values[i];
    ++count;
  }
  if (count == 0) return average;
  std::array<std::int32_t, 8> means{};
  // Points of 2 and 3 average 2.5 and give 2; points of 3 and 4 average 3.5 and give 4.
  for (std::size_t i = 0; i < sums.size(); ++i) means[i] = Rounded(sums[i] / static_cast<double>(count));
  average->points = means[0];
  average->yards = means[1];
  average->passingYards = means[2];
  average->runningYards = means[3];
  average->pointsAgainst = means[4];
  average->yardsAgainst = means[5];
  average->passingYardsAgainst = means[6];
  average->runningYardsAgainst = means[7];
  return average;
}

}  // namespace MatchStatisticsCollection

}  // namespace VNT::Modes
