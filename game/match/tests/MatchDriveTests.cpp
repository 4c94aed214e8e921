// Plays to play view models (spans, first downs, clock) and drives (series, detail levels, primary
// play, involved players), and the score per quarter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/Console.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "game/match/tests/MatchTestSupport.h"

namespace VNT::Match {
namespace {

using namespace Testing;
using Mode = MatchExperienceMatchMode;

// Checks how raw plays become view models, first singly and then grouped into drives, and how
// running scores turn into scores per quarter. The Map helper of each fixture builds plays from
// sparse PlayFields and sends them through the mapper, so a row names just the fields its case
// depends on. Both fixtures seed the shared random generator first, because touchback spans are
// drawn from it and a run has to be repeatable.
class MatchPlayTest : public ::testing::Test {
 protected:
  MatchPlayTest() { Orvex::Core::Extensions::SharedRandom::InitState(20261230); }
  MatchPlayViewModelPtr Map(const PlayFields& fields, std::int32_t week = 5, Modes::MatchMode mode = Modes::MatchMode::League) {
    const auto match = LeagueMatch(week, mode);
    return mapper.MapSingle(*Play(fields), match, week, mode);
  }
  MatchPlayViewModelMapper mapper;
};

// Passes and punts span from the line to the line plus the gain (35 + 12 = 47, 30 + 45 = 75),
// while other strategies pin an end. A one-point try runs from 85 to 115 although its line is 98,
// a field goal ends at 115 rather than at 58 + 42 = 100, and a kickoff starts at 35 even when the
// line is 25.
TEST_F(MatchPlayTest, YardSpansByStrategyAndEvent) {
  struct Case {
    PlayFields fields;
    std::int32_t start, end;
  };
  const std::vector<Case> cases{
      {{.event = EventType::CompletePass, .strategy = StrategyType::ShortPass, .line = 35, .gained = 12}, 35, 47},
      {{.event = EventType::BallDowned, .strategy = StrategyType::Punt, .line = 30, .gained = 45}, 30, 75},
      {{.event = EventType::SucceededOnePointConversion, .strategy = StrategyType::OnePointConversion, .line = 98}, 85, 115},
      {{.event = EventType::FieldGoalScored, .strategy = StrategyType::FieldGoal, .line = 58, .eventYards = 42}, 58, 115},
      {{.event = EventType::BallDowned, .strategy = StrategyType::Kickoff, .line = 25, .gained = 40}, 35, 25},
  };
  for (const auto& c : cases) {
    const auto play = Map(c.fields);
    EXPECT_EQ(play->yardSpan, std::make_pair(c.start, c.end)) << static_cast<int>(c.fields.strategy);
    EXPECT_EQ(play->yardSpanDifference, std::abs(c.end - c.start));
  }
  // The end is random, so it is bounded instead of compared, and twenty draws make a stray value
  // likelier to show up.
  for (int i = 0; i < 20; ++i) {  // the end-zone band, drawn anew each time
    const auto touchback = Map({.event = EventType::TouchBack, .strategy = StrategyType::Kickoff, .line = 35});
    EXPECT_EQ(touchback->yardSpan.first, 35);
    EXPECT_GE(touchback->yardSpan.second, 102);
    EXPECT_LE(touchback->yardSpan.second, 107);
  }
}

TEST_F(MatchPlayTest, FirstDownLinePossessionAndHighlight) {
  // The line to reach is 72 + 10 = 82, and a gain of 11 ends at 83, so the first down counts.
  const auto play = Map({.event = EventType::Tackle, .line = 72, .toGo = 10, .gained = 11});
  EXPECT_EQ(play->firstDownLine, 82);
  EXPECT_TRUE(play->isSuccessfulFirstDown);
  EXPECT_TRUE(MatchDriveViewModel().IsPlayHighlight(*play));
  // 95 + 10 would give 105; the first-down line stops at 100.
  EXPECT_EQ(Map({.line = 95, .toGo = 10})->firstDownLine, 100);
  // Franchise 7 has the ball in a default play, as the last check shows. A kickoff and an
  // opponent's touchdown give it to franchise 8, so possession depends on strategy and event too.
  EXPECT_EQ(Map({.strategy = StrategyType::Kickoff})->possessingFranchiseId, 8);
  EXPECT_EQ(Map({.event = EventType::OpponentTouchdown, .strategy = StrategyType::ShortPass})->possessingFranchiseId, 8);
  EXPECT_EQ(Map({})->possessingFranchiseId, 7);
}

// The second quarter lasts 900 seconds. The fifth depends on mode and week: 600 in League week 12,
// but 900 in League week 20 and in WeekendLeague. Time left is total minus elapsed, 900 - 754 =
// 146, and stops at 0 when 700 of 600 seconds have passed.
TEST_F(MatchPlayTest, ClockByQuarterModeAndWeek) {
  struct Case {
    Modes::MatchMode mode;
    std::int32_t week, quarter, elapsed, total, left;
  };
  const std::vector<Case> cases{
      {Modes::MatchMode::WeekendLeague, 0, 5, 420, 900, 480}, {Modes::MatchMode::League, 20, 5, 650, 900, 250},
      {Modes::MatchMode::League, 12, 5, 240, 600, 360},       {Modes::MatchMode::League, 12, 5, 700, 600, 0},
      {Modes::MatchMode::League, 12, 2, 754, 900, 146},
  };
  for (const auto& c : cases) {
    const auto play = Map({.quarter = c.quarter, .time = c.elapsed}, c.week, c.mode);
    EXPECT_EQ(play->totalQuarterTime, c.total) << c.elapsed;
    EXPECT_EQ(play->quarterTimeLeft, c.left) << c.elapsed;
  }
}

// Gives the drive mapper three known players with cards: 31, 32 and 41. The mapper is built from
// the cards pointer, so cards must be declared before it; because the object is shared, filling it
// in the constructor body still reaches the mapper.
class MatchDriveTest : public ::testing::Test {
 protected:
  MatchDriveTest() {
    Orvex::Core::Extensions::SharedRandom::InitState(7);
    cards->cards = {{31, {"Quinn Archer", Players::Player::Position::QB, 80}},
                    {32, {"Wes Ryder", Players::Player::Position::WR, 75}},
                    {41, {"Kai Boot", Players::Player::Position::K, 70}}};
  }
  std::vector<MatchDriveViewModelPtr> Map(const std::vector<PlayFields>& rows) {
    std::vector<Modes::MatchPlayPtr> plays;
    for (const auto& fields : rows) plays.push_back(Play(fields));
    return mapper.MapMany(match, plays, players);
  }
  std::shared_ptr<CardMapper> cards = std::make_shared<CardMapper>();
  MatchDriveViewModelMapper mapper{std::make_shared<MatchPlayViewModelMapper>(), cards};
  MatchViewModel match = LeagueMatch();
  std::vector<Players::UserPlayerPtr> players{Owned(31, 7), Owned(32, 7), Owned(41, 7)};
};

TEST_F(MatchDriveTest, AScoringSeriesIsMarkedForScoresAndHighlights) {
  const auto drives = Map({{.down = 1}, {.down = 2}, {.down = 1}, {.down = 2}, {.down = 3},
                           {.down = 4, .event = EventType::FieldGoalScored, .strategy = StrategyType::FieldGoal, .line = 60,
                            .eventYards = 40}});
  ASSERT_EQ(drives.size(), 1u);
  const auto& plays = drives[0]->plays;
  // The last first down, at index 2, opens the series that scores. Its four plays get their
  // position over the count, 0/4, 1/4 and 2/4, but the scoring play gets 1 instead of 3/4. Earlier
  // plays keep 0.
  const std::vector<float> factors{0, 0, 0, 0.25f, 0.5f, 1};
  for (std::size_t i = 0; i < plays.size(); ++i) {
    EXPECT_EQ(plays[i]->sequence, static_cast<std::int32_t>(i));
    EXPECT_FLOAT_EQ(plays[i]->anticipationFactor, factors[i]) << i;
    EXPECT_EQ(plays[i]->visibleInModes, i < 2 ? Mode::Full : Mode::Full | Mode::Scores | Mode::Highlights) << i;
  }
  // The drive's visibility combines the modes of its plays, so one marked series is enough.
  EXPECT_EQ(drives[0]->visibility, Mode::Full | Mode::Scores | Mode::Highlights);
  EXPECT_EQ(drives[0]->primaryPlay, plays.back());
}

// The same series is marked twice, by the highlight at index 1 and then by the touchdown. The
// second marking overwrites the factor, so 1 becomes 1/3 for the second of three plays, but it
// adds its modes to those already there.
TEST_F(MatchDriveTest, ALaterHighlightMarksTheSeriesAgain) {
  auto drives = Map({{.down = 1, .line = 60, .toGo = 10, .gained = 15},
                     {.down = 2, .line = 75, .toGo = 10},  // first down at 85: a highlight
                     {.down = 3, .event = EventType::Touchdown, .strategy = StrategyType::Run, .line = 75, .gained = 25}});
  const auto& plays = drives[0]->plays;
  EXPECT_FLOAT_EQ(plays[1]->anticipationFactor, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(plays[2]->anticipationFactor, 1.0f);
  EXPECT_EQ(plays[1]->visibleInModes, Mode::Full | Mode::Scores | Mode::Highlights);

  // Before the touchdown the highlight alone gave factor 1 and Highlights only.
  drives = Map({{.down = 1, .line = 60, .toGo = 10, .gained = 15}, {.down = 2, .line = 75, .toGo = 10}});
  EXPECT_FLOAT_EQ(drives[0]->plays[1]->anticipationFactor, 1.0f);
  EXPECT_EQ(drives[0]->visibility, Mode::Full | Mode::Highlights);
}

// IsPlayHighlight takes overtime from the drive's quarter, which the mapper fills in after marking
// the plays. Plays of quarter 5 therefore stay at Full alone, and setting the quarter earlier
// would add Highlights to them.
TEST_F(MatchDriveTest, ADrivesOwnQuarterIsNotYetKnownWhileItsPlaysAreMarked) {
  const auto drives = Map({{.down = 1, .quarter = 5, .time = 10}, {.down = 2, .quarter = 5, .time = 40}});
  EXPECT_EQ(drives[0]->visibility, Mode::Full);
  EXPECT_EQ(drives[0]->quarterNumber, 5);
  EXPECT_TRUE(drives[0]->IsPlayHighlight(*drives[0]->plays[0]));  // once filled, overtime is a highlight
}

// The touchdown is primary although it is neither the first nor the last play. The kickoff's 30
// yards stay out of the drive's 40, while score and clock come from the last play, the conversion
// at 310 seconds.
TEST_F(MatchDriveTest, PrimaryPlayAndDriveFigures) {
  auto drives = Map({{.strategy = StrategyType::Kickoff, .gained = 30},
                     {.down = 1, .event = EventType::Touchdown, .strategy = StrategyType::ShortPass, .gained = 40, .time = 300},
                     {.down = 0, .event = EventType::FailedTwoPointConversion, .strategy = StrategyType::TwoPointConversionPass,
                      .time = 310, .homeScore = 6}});
  EXPECT_EQ(drives[0]->primaryPlay, drives[0]->plays[1]);
  EXPECT_EQ(drives[0]->yardsGained, 40);
  EXPECT_EQ(drives[0]->homeScore, 6);
  EXPECT_EQ(drives[0]->quarterTimeInSeconds, 310);

  // A drive of only a conversion try keeps it.
  drives = Map({{.event = EventType::SucceededOnePointConversion, .strategy = StrategyType::OnePointConversion}});
  ASSERT_TRUE(drives[0]->primaryPlay);
  EXPECT_EQ(drives[0]->primaryPlay->eventType, EventType::SucceededOnePointConversion);
}

// Plays are grouped by drive number, not by neighbouring rows: the last row joins drive 3 although
// drive 1 came in between. The numbers are not sorted either.
TEST_F(MatchDriveTest, DrivesComeInTheOrderOfTheirFirstPlay) {
  const auto drives = Map({{.drive = 3}, {.drive = 3}, {.drive = 1}, {.drive = 3}});
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0]->drive, 3);
  EXPECT_EQ(drives[0]->plays.size(), 3u);
  EXPECT_EQ(drives[1]->drive, 1);
}

TEST_F(MatchDriveTest, SidesAndTheOpponentsReturn) {
  const auto drives = Map({{.event = EventType::OpponentFumble, .strategy = StrategyType::Run, .gained = 4, .opponentEventYards = 17},
                           {.down = 2, .offense = 8, .defense = 7}});
  const auto& fumble = drives[0]->plays[0];
  EXPECT_TRUE(fumble->isAwayPlay);  // the away defence runs it back
  EXPECT_EQ(fumble->yardsGained, 17);
  // Possession stays with the home franchise although the play runs as an away play, so neither
  // can be derived from the other.
  EXPECT_EQ(fumble->possessingFranchise, match.homeFranchise);
  const auto& away = drives[0]->plays[1];
  EXPECT_TRUE(away->isAwayPlay);
  EXPECT_TRUE(away->AwayTeamHasPossession());
}

// Ids 555 and 556 are not among the match's players, and the first play names two passers. Mapping
// goes on: the unknown receiver reads as empty, the first passer listed is kept, and a single
// warning covers the whole call.
TEST_F(MatchDriveTest, MissingAndRepeatedPlayersLeaveTheRestOfTheMatch) {
  Engine::ConsoleCapture console;
  const auto drives = Map({{.event = EventType::CompletePass, .strategy = StrategyType::ShortPass,
                            .players = {{Role::Passer, 31}, {Role::Receiver, 555}, {Role::Passer, 32}}},
                           {.down = 2, .event = EventType::Tackle, .players = {{Role::Tackler, 556}}}});
  ASSERT_EQ(drives.size(), 1u);
  const auto& play = *drives[0]->plays[0];
  ASSERT_TRUE(play.PlayerOf(Role::Passer));
  EXPECT_EQ(play.PlayerOf(Role::Passer)->id, 31);
  EXPECT_FALSE(play.PlayerOf(Role::Receiver));
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 1u);
}

TEST_F(MatchDriveTest, ScoringPlayerAndPenalty) {
  auto fields = PlayFields{.event = EventType::Touchdown, .strategy = StrategyType::ShortPass,
                       .players = {{Role::Passer, 31}, {Role::Receiver, 32}}};
  auto play = Play(fields);
  // PlayFields rows are turned into plays inside Map, so a play that needs a penalty set on it is
  // passed to MapMany directly.
  play->penalty = Modes::MatchPlay::Penalty{Modes::MatchPlay::Penalty::FoulType::FaceMask, 41, 15, 1, true, false};
  const auto drives = mapper.MapMany(match, {play}, players);
  const auto& model = *drives[0]->plays[0];
  ASSERT_TRUE(model.GetScoringPlayer());
  EXPECT_EQ(model.GetScoringPlayer()->id, 32);
  ASSERT_TRUE(model.penalty);
  EXPECT_EQ(model.penalty->yards, 15);
  ASSERT_TRUE(model.penalty->userPlayer);
  EXPECT_EQ(model.penalty->userPlayer->id, 41);
  // The penalty field is filled and HasPenalty still says no, so the two are not interchangeable.
  EXPECT_FALSE(model.HasPenalty());  // an offensive foul on a successful score

  const auto opponent = Map({{.event = EventType::OpponentTouchdown, .strategy = StrategyType::ShortPass,
                              .players = {{Role::Passer, 31}}}});
  EXPECT_FALSE(opponent[0]->plays[0]->GetScoringPlayer());  // no receiver: empty
}

TEST(MatchScorePerQuarter, DifferencesOfTheRunningScore) {
  const auto play = [](std::int32_t quarter, std::int64_t away, std::int64_t home) {
    auto model = std::make_shared<MatchPlayViewModel>();
    model->quarterNumber = quarter;
    model->awayScore = away;
    model->homeScore = home;
    return model;
  };
  // Each quarter shows the rise of the running score: away 3 and then 10 gives 3 and 7. Quarter 2
  // has no play, so the score of quarter 1 carries over and the difference is 0.
  const auto scores = MatchPlayViewModelExtensions::GetScorePerQuarter({play(1, 3, 7), play(3, 10, 14)});
  EXPECT_EQ(scores.first, (std::vector<std::int64_t>{3, 0, 7, 0, 0}));
  EXPECT_EQ(scores.second, (std::vector<std::int64_t>{7, 0, 7, 0, 0}));
  // Five quarters come back even without plays, and a play of quarter 6 lengthens the list to six.
  const auto empty = MatchPlayViewModelExtensions::GetCumulativeScoreForQuarters({});
  EXPECT_EQ(empty.first, std::vector<std::int64_t>(5, 0));
  const auto six = MatchPlayViewModelExtensions::GetCumulativeScoreForQuarters(
      {play(1, 0, 0), play(2, 0, 0), play(3, 0, 0), play(4, 0, 0), play(5, 0, 3), play(6, 0, 6)});
  EXPECT_EQ(six.second, (std::vector<std::int64_t>{0, 0, 0, 0, 3, 6}));
}

}  // namespace
}  // namespace VNT::Match
