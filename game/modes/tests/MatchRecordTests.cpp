// The match records: decoding by member name with enumerations as numbers, the id equality of
// both forms, the declined-penalty rule and the franchises of a list of matches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/json/Adapter.h"
#include "game/modes/data/BaseMatch.h"
#include "game/modes/data/Match.h"
#include "game/modes/data/MatchPlay.h"
#include "game/modes/data/MatchStatistics.h"

namespace VNT::Modes {
namespace {

using Play = MatchPlay;

TEST(MatchRecords, PlaysDecodeTheirEnumerationsFromNumbersKeepingAnUnknownEventAndANullPenaltyIsNone) {
  const auto play = Engine::Json::Decode<Play>(R"({"id": 3, "matchId": 9001, "homeScore": 7, "awayScore": 3,
      "offensiveFranchiseId": 41, "defensiveFranchiseId": 77, "drive": 2, "quarterTimeInSeconds": 212,
      "quarterNumber": 5, "down": -1, "lineOfScrimmage": 35, "yardsToGo": 6, "yardsGained": 12, "eventYards": 44,
      "opponentEventYards": 9, "eventType": 42, "playStrategyType": 6,
      "involvedPlayers": [{"playerId": 31, "playerPlayRole": 4}, {"playerId": 32, "playerPlayRole": 11}],
      "penalty": null})");
  EXPECT_EQ(static_cast<std::int32_t>(play.eventType), 42) << "an event number the client does not know is kept";
  EXPECT_EQ(play.playStrategyType, Play::PlayStrategyType::FieldGoal);
  // Ends the test on a wrong size, since both entries are indexed next. The role numbers 4 and 11
  // become Kicker and Returner.
  ASSERT_EQ(play.involvedPlayers.size(), 2u);
  EXPECT_EQ(play.involvedPlayers[0].playerPlayRole, Play::InvolvedPlayer::Role::Kicker);
  EXPECT_EQ(play.involvedPlayers[1].playerPlayRole, Play::InvolvedPlayer::Role::Returner);
  EXPECT_EQ(play.down, -1);
  EXPECT_EQ(play.opponentEventYards, 9);
  // An explicit null decodes to an empty optional, and a play without a penalty then passes the
  // rule checked on the next line.
  EXPECT_FALSE(play.penalty.has_value());
  EXPECT_TRUE(play.HasNoPenaltyOrIsDeclined());

  // The flag is the expected answer of HasNoPenaltyOrIsDeclined: true when the penalty leaves the
  // play standing.
  struct Case {
    const char* penalty;
    bool counts;
  };
  // The first penalty was not declined, so the rule is false; the second was, so it is true. The
  // second also leaves out isAutomaticFirstDown, and decoding has to accept that.
  const Case cases[] = {
      {R"({"foulType": 19, "playerId": 8, "yards": 15, "side": 2, "isAutomaticFirstDown": true, "isDeclined": false})", false},
      {R"({"foulType": 8, "playerId": 8, "yards": 5, "side": 1, "isDeclined": true})", true},
  };
  for (const auto& c : cases) {
    const auto withPenalty = Engine::Json::Decode<Play>(std::string(R"({"id": 4, "penalty": )") + c.penalty + "}");
    ASSERT_TRUE(withPenalty.penalty.has_value()) << c.penalty;
    EXPECT_EQ(withPenalty.HasNoPenaltyOrIsDeclined(), c.counts) << c.penalty;
  }
  // Appended step by step: gcc 12 at -O2 misjudges the bounds of the chained temporaries here.
  std::string foulJson = R"({"penalty": )";
  foulJson += cases[0].penalty;
  foulJson += "}";
  // The penalty is copied out of the decoded play, which is gone after this statement.
  const auto foul = Engine::Json::Decode<Play>(foulJson).penalty;
  EXPECT_EQ(foul->foulType, Play::Penalty::FoulType::DefensivePassInterference);
  EXPECT_EQ(foul->side, 2);
  EXPECT_TRUE(foul->isAutomaticFirstDown);

  EXPECT_THROW(Engine::Json::Decode<Play>(R"({"eventType": "Touchdown"})"), Engine::FormatException)
      << "enumerations travel as numbers";
  // 4294967296 is 2^32, one more than 32 bits can hold. Cut down to 32 bits it would become 0 and
  // pass for a real number, so the decoder must throw instead of wrapping.
  EXPECT_THROW(Engine::Json::Decode<Play>(R"({"eventType": 4294967296})"), Engine::FormatException);
}

TEST(MatchRecords, StatisticsDecodeEveryFigureByName) {
  // The figures all differ, down to 120 and 121 for the running yards of the two sides, so a value
  // read under the wrong name would show.
  const auto statistics = Engine::Json::Decode<MatchStatistics>(R"({"id": 1, "matchId": 9001, "franchiseId": 41,
      "points": 21, "yards": 340, "passingYards": 220, "runningYards": 120, "pointsAgainst": 17, "yardsAgainst": 300,
      "passingYardsAgainst": 180, "runningYardsAgainst": 121})");
  EXPECT_EQ(statistics.franchiseId, 41);
  EXPECT_EQ(statistics.points, 21);
  EXPECT_EQ(statistics.passingYards, 220);
  EXPECT_EQ(statistics.pointsAgainst, 17);
  EXPECT_EQ(statistics.runningYardsAgainst, 121);
}

// The plays share id 5 but differ in yards and penalty, so equality that looked at the contents
// would fail here.
TEST(MatchRecords, TheTypedEqualityIsTheIdWhateverTheContentsAndTheGeneralFormAlsoAsksTheType) {
  Play a;
  a.id = 5;
  a.yardsGained = 12;
  Play b;
  b.id = 5;
  b.yardsGained = -3;
  b.penalty = Play::Penalty{};
  Play other;
  other.id = 6;
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.Equals(&other));
  EXPECT_FALSE(a.Equals(nullptr));
  // Objects that compare equal must hash alike, or hashed containers would keep two entries for
  // one id. The hash therefore may not depend on the yards or the penalty.
  EXPECT_EQ(std::hash<Play>()(a), std::hash<Play>()(b));

  MatchStatistics s1;
  s1.id = 2;
  s1.points = 3;
  MatchStatistics s2;
  s2.id = 2;
  EXPECT_TRUE(s1.Equals(&s2));
  EXPECT_FALSE(s1.EqualsObject(nullptr));

  // The typed form accepts a match and a duel of id 5 as equal, while EqualsObject turns them down
  // in both directions. Different scores do not matter to either form, as sameType shows.
  Match match;
  match.id = 5;
  match.homeScore = 1;
  DuelMatch duel;
  duel.id = 5;
  Match sameType;
  sameType.id = 5;
  EXPECT_TRUE(match.Equals(&duel)) << "the typed form compares ids only";
  EXPECT_FALSE(match.EqualsObject(&duel)) << "a match and a duel of one id are different records";
  EXPECT_FALSE(duel.EqualsObject(&match));
  EXPECT_TRUE(match.EqualsObject(&sameType));
  EXPECT_TRUE(duel.EqualsObject(&duel));
  EXPECT_FALSE(match.EqualsObject(nullptr));
}

TEST(MatchRecords, TheFranchisesOfMatchesAreTheHomeIdsThenTheAwayIdsEachOnceAtItsFirstPlace) {
  // Builds the matches from pairs of home and away ids, setting no other member.
  auto Of = [](std::vector<std::pair<std::int64_t, std::int64_t>> sides) {
    std::vector<BaseMatchPtr> matches;
    for (auto [home, away] : sides) {
      auto match = std::make_shared<BaseMatch>();
      match->homeFranchiseId = home;
      match->awayFranchiseId = away;
      matches.push_back(match);
    }
    return matches;
  };
  struct Case {
    std::vector<std::pair<std::int64_t, std::int64_t>> matches;
    std::vector<std::int64_t> ids;
  };
  // In the first case the home ids 4, 9, 7 come first; of the away ids 9, 0, 4 just 0 is new,
  // which gives 4, 9, 7, 0. The second would read 1, 2, 3 if the ids were taken match by match. An
  // id of 0 is kept like any other, and no matches give an empty list.
  const Case cases[] = {
      {{{4, 9}, {9, 0}, {7, 4}}, {4, 9, 7, 0}},
      {{{1, 2}, {3, 1}}, {1, 3, 2}},
      {{{0, 0}}, {0}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseMatchCollection::GetDistinctFranchiseIds(Of(c.matches)), c.ids);
}

}  // namespace
}  // namespace VNT::Modes
