// The statistics view-model mapper: counts copied, the derived figures in single precision, and 0
// wherever a divisor is 0 (also where the server's counts disagree).
#include <gtest/gtest.h>

#include <cmath>

#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"

namespace VNT::Players {
namespace {

// The cases fill this by position, so reordering or inserting a field shifts the numbers of each
// row without a compile error.
struct Counts {
  std::int32_t passes, complete, passingYards, runs, runningYards, fieldGoals, scored, fieldGoalYards, punts, puntingYards;
};
// Percentages run from 0 to 100, not 0 to 1.
struct Derived {
  float percentage, passingAverage, runningAverage, fieldGoalPercentage, fieldGoalAverage, puntingAverage;
};

TEST(PlayerStatisticsMapperTest, DerivedFiguresFollowTheirCountsAndANoughtDivisorGivesNought) {
  struct Case {
    const char* name;
    Counts in;
    Derived out;
  };
  // The rows pin down which count divides. The passer has 6 of 8 complete, 75 percent, and 45
  // yards over the 6 completions, 7.5. The kicker scores 4 of 5, 80 percent, but 150 yards are
  // shared over all 5 attempts, giving 30, not 37.5. With completions but no passes the percentage
  // is 0 while the average, 30 over 3, remains 10.
  const Case cases[] = {
      {"a passer", {8, 6, 45, 0, 0, 0, 0, 0, 0, 0}, {75, 7.5f, 0, 0, 0, 0}},
      {"a quarterback of 10 passes", {10, 4, 50, 0, 0, 0, 0, 0, 0, 0}, {40, 12.5f, 0, 0, 0, 0}},
      {"a runner", {0, 0, 0, 12, 54, 0, 0, 0, 0, 0}, {0, 0, 4.5f, 0, 0, 0}},
      {"a kicker", {0, 0, 0, 0, 0, 5, 4, 150, 0, 0}, {0, 0, 0, 80, 30, 0}},
      {"a punter", {0, 0, 0, 0, 0, 0, 0, 0, 4, 170}, {0, 0, 0, 0, 0, 42.5f}},
      {"all zero", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"completions without passes", {0, 3, 30, 0, 0, 0, 0, 0, 0, 0}, {0, 10, 0, 0, 0, 0}},
      {"scores without attempts", {0, 0, 0, 0, 0, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
  };
  PlayerStatisticsViewModelMapper mapper;
  for (const Case& c : cases) {
    auto model = std::make_shared<PlayerStatistics>();
    model->id = 9;
    model->playerId = 305;
    model->matchesPlayed = 3;
    model->passes = c.in.passes;
    model->completePasses = c.in.complete;
    model->passingYards = c.in.passingYards;
    // Yards after the catch equal the passing yards and yards received are twice as many. All
    // three averages divide by completions, so one expected average serves for them, doubled for
    // the last.
    model->yardsAfterCatch = c.in.passingYards;
    model->yardsReceived = c.in.passingYards * 2;
    model->runs = c.in.runs;
    model->runningYards = c.in.runningYards;
    model->fieldGoals = c.in.fieldGoals;
    model->fieldGoalScored = c.in.scored;
    model->fieldGoalYards = c.in.fieldGoalYards;
    model->punts = c.in.punts;
    model->puntingYards = c.in.puntingYards;
    auto m = mapper.MapSingle(model);
    ASSERT_TRUE(m) << c.name;
    EXPECT_FLOAT_EQ(m->completePassesPercentage, c.out.percentage) << c.name;
    EXPECT_FLOAT_EQ(m->passingYardsAverage, c.out.passingAverage) << c.name;
    EXPECT_FLOAT_EQ(m->yardsAfterCatchAverage, c.out.passingAverage) << c.name;
    EXPECT_FLOAT_EQ(m->yardsReceivedAverage, c.out.passingAverage * 2) << c.name;
    EXPECT_FLOAT_EQ(m->runningYardsAverage, c.out.runningAverage) << c.name;
    EXPECT_FLOAT_EQ(m->fieldGoalScoredPercentage, c.out.fieldGoalPercentage) << c.name;
    EXPECT_FLOAT_EQ(m->fieldGoalYardAverage, c.out.fieldGoalAverage) << c.name;
    EXPECT_FLOAT_EQ(m->puntingYardsAverage, c.out.puntingAverage) << c.name;
    // States the rule directly: a zero divisor must not leave an infinity or a not-a-number for
    // the screen to format.
    for (float derived : {m->completePassesPercentage, m->passingYardsAverage, m->runningYardsAverage, m->fieldGoalScoredPercentage,
                          m->fieldGoalYardAverage, m->puntingYardsAverage})
      EXPECT_TRUE(std::isfinite(derived)) << c.name;
    EXPECT_EQ(m->id, 9);
    EXPECT_EQ(m->playerId, 305);
    EXPECT_EQ(m->matchesPlayed, 3);
    EXPECT_EQ(m->passes, c.in.passes);
    EXPECT_EQ(m->fieldGoalScored, c.in.scored);
    EXPECT_EQ(m->puntingYards, c.in.puntingYards);
  }
  // No statistics give no view model, as opposed to one full of zeros.
  EXPECT_EQ(mapper.MapSingle(nullptr), nullptr);
}

}  // namespace
}  // namespace VNT::Players
