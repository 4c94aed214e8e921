// Both sides' statistics from the plays: possession across quarters, third downs, yards, averages,
// penalties and the leaders.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/match/presentation/MatchStatisticsViewModel.h"
#include "game/match/tests/MatchTestSupport.h"

namespace VNT::Match {
namespace {

using namespace Testing;
using Penalty = Modes::MatchPlay::Penalty;

// Home is franchise 7 and away is 8 throughout. The cases feed hand-made plays to one mapper and
// compare single figures of the result.
class MatchStatisticsTest : public ::testing::Test {
 protected:
  // Passes the home id before the away id, with the fixture's players. The match defaults to the
  // week 5 league match.
  MatchStatisticsViewModelPtr Map(const std::vector<Modes::MatchPlayPtr>& plays, const MatchViewModel& match = LeagueMatch()) {
    return mapper.Map(match, 7, 8, plays, players);
  }
  static Players::UserPlayerViewModelPtr Player(std::int64_t id, std::int64_t franchiseId, Players::Player::Position position,
                                                std::int32_t rating) {
    auto player = std::make_shared<Players::UserPlayerViewModel>();
    player->id = id;
    player->franchiseId = franchiseId;
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->position = position;
    // The rating goes into the first of four slots and the rest stay zero.
    content->ratings = std::vector<std::int32_t>{rating, 0, 0, 0};
    player->content = content;
    return player;
  }
  MatchStatisticsViewModelMapper mapper;
  // Two away receivers tie at 78 so that list order has to decide. The away side has no RB, and
  // the home side has just a QB.
  std::vector<Players::UserPlayerViewModelPtr> players{
      Player(81, 8, Players::Player::Position::WR, 70), Player(82, 8, Players::Player::Position::WR, 78),
      Player(83, 8, Players::Player::Position::WR, 78), Player(71, 7, Players::Player::Position::QB, 60)};
};

// Time between two plays goes to the offence of the earlier one. Home gets 160 - 100 = 60. Away
// gets 895 - 160 = 735, then the 5 s left of the first quarter and 20 s of the second: 760.
TEST_F(MatchStatisticsTest, PossessionGoesToThePreviousOffence) {
  const auto stats = Map({Play({.quarter = 1, .time = 100}), Play({.quarter = 1, .time = 160, .offense = 8, .defense = 7}),
                          Play({.quarter = 1, .time = 895, .offense = 8, .defense = 7}), Play({.quarter = 2, .time = 20})});
  EXPECT_EQ(stats->homePossessionInSeconds, 60);
  EXPECT_EQ(stats->awayPossessionInSeconds, 760);
}

TEST_F(MatchStatisticsTest, AQuarterChangeCountsWhatThePreviousQuarterHadLeft) {
  // The fourth quarter's last 10 s and overtime's first 15 s (regular-season overtime lasts 600 s).
  const auto plays = std::vector{Play({.quarter = 4, .time = 890}), Play({.quarter = 5, .time = 15})};
  // The pair comes back with away first. Home's 25 is 900 - 890 = 10 plus 15.
  const auto [away, home] = MatchStatisticsViewModelMapper::CalculatePossessionTimeInSeconds(plays, 7, Modes::MatchMode::League, 12);
  EXPECT_EQ(home, 25);
  EXPECT_EQ(away, 0);
}

TEST_F(MatchStatisticsTest, ThirdDownEfficiencyIsTruncated) {
  struct Case {
    std::vector<std::vector<std::int32_t>> drives;
    std::int32_t efficiency;
  };
  // A third down counts as converted when the next play of the same drive is a first down. The
  // first case has two of three, 66.7 cut to 66; the second one of two; the third one of three,
  // 33.3 cut to 33. With no third down the result is 0, not a division by zero.
  const std::vector<Case> cases{
      {{{1, 2, 3, 1}, {3, 1}, {3}}, 66},  // the last third down ends its drive
      {{{1, 2, 3, 1, 2, 3, 4}}, 50},
      {{{3, 1}, {3}, {3, 2}}, 33},
      {{{1, 2}}, 0},
  };
  for (const auto& c : cases) {
    std::vector<Modes::MatchPlayPtr> plays;
    // Each inner list becomes its own drive, numbered from 1, so a third down that ends one list
    // is not followed by the first down of the next.
    for (std::size_t d = 0; d < c.drives.size(); ++d)
      for (auto down : c.drives[d]) plays.push_back(Play({.drive = static_cast<std::int32_t>(d + 1), .down = down}));
    EXPECT_EQ(Map(plays)->homeThirdDownEfficiency, c.efficiency);
  }
}

TEST_F(MatchStatisticsTest, YardsAveragesAndPenalties) {
  // Takes the fields by value and turns the sides round, leaving the caller's other fields as
  // given.
  const auto away = [](PlayFields fields) {
    fields.offense = 8;
    fields.defense = 7;
    return Play(fields);
  };
  auto accepted = away({.event = EventType::CompletePass, .strategy = StrategyType::LongPass, .gained = 30});
  accepted->penalty = Penalty{Penalty::FoulType::OffensiveHolding, 0, 10, 1, false, false};
  auto declined = Play({.event = EventType::Tackle});
  declined->penalty = Penalty{Penalty::FoulType::DefensiveHolding, 0, 5, 2, false, true};  // the away defence, against home's offence
  // Pass yards are 12 + 8; the 30 gained on the accepted penalty are left out. Rushing has the 5,
  // and the punt's 40 count in neither. The average still divides those 25 yards by all five plays
  // of the away offence.
  const auto stats = Map({away({.event = EventType::CompletePass, .strategy = StrategyType::ShortPass, .gained = 12}),
                          away({.event = EventType::CompletePass, .strategy = StrategyType::MediumPass, .gained = 8}),
                          away({.event = EventType::Tackle, .strategy = StrategyType::Run, .gained = 5}),
                          away({.event = EventType::BallDowned, .strategy = StrategyType::Punt, .gained = 40}), accepted, declined});
  EXPECT_EQ(stats->awayPassYards, 20);
  EXPECT_EQ(stats->awayRushYards, 5);
  EXPECT_FLOAT_EQ(stats->awayAverageYardsPerPlay, 25.0f / 5.0f);
  EXPECT_EQ(stats->awayPenalties, 2);  // its offensive holding and its declined defensive foul
  EXPECT_EQ(stats->homePenalties, 0);
  // Home's one offensive play gained nothing, so this is 0 over 1, unlike the empty list below.
  EXPECT_FLOAT_EQ(stats->homeAverageYardPerPlay, 0.0f);

  const auto empty = Map({});
  EXPECT_TRUE(std::isnan(empty->homeAverageYardPerPlay));  // 0/0 is left for the screen
}

// The sides are turned round from the test before: the foul is the defence's, and here the defence
// is home. Being declined does not take it off the count.
TEST_F(MatchStatisticsTest, DeclinedDefensiveFoulAgainstTheAwayOffenceIsAHomePenalty) {
  auto play = Play({.offense = 8, .defense = 7});
  play->penalty = Penalty{Penalty::FoulType::DefensiveHolding, 0, 5, 2, false, true};
  const auto stats = Map({play});
  EXPECT_EQ(stats->homePenalties, 1);
  EXPECT_EQ(stats->awayPenalties, 0);
}

TEST_F(MatchStatisticsTest, LeadersByInvolvementThenByRating) {
  const auto catchBy = [](std::int64_t receiver, std::int32_t gained) {
    return Play({.event = EventType::CompletePass, .strategy = StrategyType::ShortPass, .gained = gained, .offense = 8, .defense = 7,
                 .players = {{Role::Receiver, receiver}}});
  };
  // Receiver 81 has 10 + 3 = 13 yards and 82 has 12, with two catches each. The higher rating of
  // 82 does not break the tie.
  auto stats = Map({catchBy(81, 10), catchBy(82, 5), catchBy(82, 7), catchBy(81, 3)});
  ASSERT_TRUE(stats->awayReceivingLeader.player);
  EXPECT_EQ(stats->awayReceivingLeader.player->id, 81);  // two each: the first seen
  EXPECT_EQ(stats->awayReceivingLeader.receptions, 2);
  EXPECT_EQ(stats->awayReceivingLeader.yards, 13);
  EXPECT_EQ(stats->awayPlayers.size(), 3u);

  stats = Map({catchBy(555, 10)});  // not among the side's players: its best WR (ties keep list order)
  ASSERT_TRUE(stats->awayReceivingLeader.player);
  EXPECT_EQ(stats->awayReceivingLeader.player->id, 82);
  // A leader picked by rating has no catches to report, and the unknown receiver's catch is not
  // credited to him.
  EXPECT_EQ(stats->awayReceivingLeader.receptions, 0);
  EXPECT_FALSE(stats->awayRushingLeader.player);  // no RB
  ASSERT_TRUE(stats->homePassingLeader.player);
  // The only home QB leads by rating, though home has no play at all in this list.
  EXPECT_EQ(stats->homePassingLeader.player->id, 71);
}

}  // namespace
}  // namespace VNT::Match
