// The season-mode records and messages: equality by id and kind, the derived season values, what
// the decoder reads, the constants and the value equality of the joined and ended messages.
#include <gtest/gtest.h>

#include <limits>

#include "engine/json/Adapter.h"
#include "framework/core/api/ApiDecode.h"
#include "game/modes/data/Match.h"
#include "game/modes/data/ModesConstants.h"
#include "game/modes/data/SeasonRecords.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"

namespace VNT::Modes {
namespace {

// Checks the records, constants, validator and messages of the season modes as plain values, with
// no server, container or engine loop. Seasons are built by SeasonOf or decoded from JSON text,
// and the tests pin down what counts as equal, empty, active or malformed. The cases sit on the
// edges: both ends of the active window, a sum past 32 bits, null elements and unknown mode
// numbers.
SeasonPtr SeasonOf(std::int64_t id, std::int32_t wins = 0, std::int32_t draws = 0, std::int32_t losses = 0) {
  auto season = std::make_shared<Season>();
  season->id = id;
  season->wins = wins;
  season->draws = draws;
  season->losses = losses;
  return season;
}

TEST(SeasonRecords, PlayedMatchesEmptinessAndActivity) {
  struct Case {
    std::int32_t wins, draws, losses;
    std::int64_t played;
  };
  // The last case adds 1 to the largest 32-bit value and expects 2147483648, so the counts must be
  // widened to 64 bits before they are added.
  for (const Case& c : {Case{4, 2, 5, 11}, Case{3, 1, 2, 6}, Case{0, 0, 0, 0},
                        Case{std::numeric_limits<std::int32_t>::max(), 1, 0, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1}}) {
    EXPECT_EQ(SeasonOf(1, c.wins, c.draws, c.losses)->MatchesPlayed(), c.played) << c.wins << "/" << c.draws << "/" << c.losses;
  }
  // Emptiness depends on the id alone: 0 is empty, although a season with id 5 and no matches is
  // not.
  EXPECT_TRUE(SeasonOf(0)->IsEmpty());
  EXPECT_FALSE(SeasonOf(5)->IsEmpty());

  Season window;
  window.startTimestamp = 100;
  window.endTimestamp = 200;
  struct At {
    std::int64_t t;
    bool active;
  };
  // Both ends are excluded: with a window of 100 to 200 the season is active from 101 to 199.
  for (const At& at : {At{99, false}, At{100, false}, At{101, true}, At{199, true}, At{200, false}})
    EXPECT_EQ(window.IsActive(at.t), at.active) << at.t;
}

TEST(SeasonRecords, EqualByIdAndKindOnly) {
  Fixture a, b;
  a.id = b.id = 913;
  a.awayFranchiseId = 8;
  b.awayFranchiseId = 15;
  Match match;
  match.id = 913;
  Season season;
  season.id = 913;
  EXPECT_TRUE(a == b) << "other opponents, one id";
  // EqualsObject also compares the kind, which matters because records of different kinds may
  // share an id, as all of them do here with 913.
  EXPECT_TRUE(a.EqualsObject(&b));
  EXPECT_FALSE(a.EqualsObject(&match)) << "a fixture and a match of one id";
  EXPECT_FALSE(a.EqualsObject(&season));
  EXPECT_FALSE(season.EqualsObject(&a));
  // A null pointer is simply unequal and must not be dereferenced.
  EXPECT_FALSE(a.EqualsObject(static_cast<const Fixture*>(nullptr)));
  EXPECT_TRUE(a.EqualsObject(&a));
  b.id = 914;
  EXPECT_FALSE(a == b);
  // The hash comes from the id only, in step with equality: equal records must hash alike to work
  // in unordered containers.
  EXPECT_EQ(std::hash<Fixture>()(a), std::hash<std::int64_t>()(913));
  EXPECT_EQ(std::hash<Season>()(season), std::hash<std::int64_t>()(913));
}

TEST(SeasonRecords, DecodedByFieldNamesWithTheModeAsItsNumber) {
  const auto fixtures = Orvex::Core::DecodeJsonAs<FixtureList>(
      R"([{"id": 913, "matchId": 0, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8}, null,
          {"id": 914, "matchMode": 9}])");
  // The null in the middle is kept as a null element, so positions are preserved and readers of
  // the list have to check each entry.
  ASSERT_EQ(fixtures->size(), 3u);
  EXPECT_EQ((*fixtures)[0]->matchMode, MatchMode::QuickGame);
  EXPECT_EQ((*fixtures)[0]->awayFranchiseId, 8);
  EXPECT_EQ((*fixtures)[1], nullptr);
  EXPECT_EQ(static_cast<int>((*fixtures)[2]->matchMode), 9) << "a number without a member is kept";

  const auto season = Orvex::Core::DecodeJsonAs<SeasonPtr>(
      R"({"id": 311, "franchiseId": 42, "wins": 4, "draws": 2, "losses": 5, "points": 14, "startTimestamp": 7200,
          "endTimestamp": 10800, "matchMode": 4})");
  EXPECT_EQ(season->MatchesPlayed(), 11);
  EXPECT_EQ(season->points, 14);
  EXPECT_EQ(season->endTimestamp, 10800);
  EXPECT_EQ(season->matchMode, MatchMode::WeekendLeague);

  const auto settings = Orvex::Core::DecodeJsonAs<SeasonSettingsList>(
      R"([{"id": 21, "shouldCreateOnGet": true, "previousStartTimestamp": 1, "previousDuration": 2, "nextStartTimestamp": 3,
           "startSchedule": "0 18 * * 5", "endSchedule": "0 22 * * 0", "matchMode": 4}])");
  EXPECT_TRUE((*settings)[0]->shouldCreateOnGet);
  EXPECT_EQ((*settings)[0]->endSchedule, "0 22 * * 0");
  EXPECT_EQ((*settings)[0]->nextStartTimestamp, 3);
  EXPECT_STREQ(SeasonSettings::contentKey, "seasonsettings");

  const auto match = Orvex::Core::DecodeJsonAs<MatchPtr>(
      R"({"id": 77, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8, "homeScore": 21, "awayScore": 17})");
  EXPECT_EQ(match->matchMode, MatchMode::QuickGame);
  EXPECT_EQ(match->homeScore, 21);
  // 3000000000 is above the 32-bit maximum of 2147483647, and the decoder must throw rather than
  // store a wrapped count.
  EXPECT_THROW(Orvex::Core::DecodeJsonAs<SeasonPtr>(R"({"wins": 3000000000})"), Engine::Json::JsonException);
}

TEST(SeasonRecords, ConstantsAndNames) {
  // The order is checked as well as the members, with the quick game first.
  EXPECT_EQ(VNTModesConstants::seasonBasedMatchModes[0], MatchMode::QuickGame);
  EXPECT_EQ(VNTModesConstants::seasonBasedMatchModes[1], MatchMode::WeekendLeague);
  EXPECT_EQ(VNTModesConstants::startOffset, 1);
  EXPECT_STREQ(VNTMatchModeConstants::playerPrefKeys::skipMatchExperience, "toggle_skipmatchexperience");
  // The identifier is the mode's name followed by _Skip, so renaming a mode would also change the
  // key.
  EXPECT_EQ(VNTMatchModeConstants::playerPrefKeys::GetOverlaySkipIdentifier(MatchMode::WeekendLeague), "WeekendLeague_Skip");
  EXPECT_EQ(VNTMatchModeConstants::playerPrefKeys::GetOverlaySkipIdentifier(MatchMode::QuickGame), "QuickGame_Skip");
}

TEST(SeasonRecords, TheModeValidatorStopsTheQuickGameOnly) {
  MatchModeValidator validator;
  for (MatchMode mode : {MatchMode::Unknown, MatchMode::League, MatchMode::QuickGame, MatchMode::DuelMatch, MatchMode::WeekendLeague}) {
    auto valid = validator.ValidateAsync(SeasonGetInput(42, mode));
    // Nothing pumps an engine here, so the validator has to answer at once; the assertion keeps
    // Result from being read on an unfinished task.
    ASSERT_TRUE(valid.IsCompletedSuccessfully());
    // The validator looks at the mode: with the same franchise throughout, only QuickGame gives
    // false.
    EXPECT_EQ(valid.Result(), mode != MatchMode::QuickGame) << MatchModeName(mode);
  }
}

TEST(SeasonMessages, JoinedAndEndedCompareAsValues) {
  auto settings = std::make_shared<SeasonSettings>();
  SeasonJoinedMessage a, b;
  a.season = SeasonOf(311, 1);
  b.season = SeasonOf(311, 4);  // another instance, one id
  // Sharing one settings instance leaves the season as the only thing that could differ.
  a.settings = b.settings = settings;
  EXPECT_TRUE(a == b);

  // Both texts are identical, yet the messages must differ: settings are compared by instance,
  // whereas seasons are compared by id.
  const auto decoded = Orvex::Core::DecodeJsonAs<SeasonSettingsPtr>(R"({"id": 20, "matchMode": 2})");
  const auto again = Orvex::Core::DecodeJsonAs<SeasonSettingsPtr>(R"({"id": 20, "matchMode": 2})");
  a.settings = decoded;
  b.settings = again;
  EXPECT_FALSE(a == b) << "two decoded settings are two settings";
  b.settings = decoded;
  b.season = SeasonOf(312);
  EXPECT_FALSE(a == b);
  // A missing season on one side makes the messages unequal, and on both sides equal, so the
  // comparison has to handle null before it looks at ids.
  b.season = nullptr;
  EXPECT_FALSE(a == b);
  a.season = nullptr;
  EXPECT_TRUE(a == b);

  SeasonEndedMessage ended, other;
  ended.matchMode = other.matchMode = MatchMode::WeekendLeague;
  EXPECT_TRUE(ended == other);
  other.matchMode = MatchMode::QuickGame;
  EXPECT_FALSE(ended == other);
}

}  // namespace
}  // namespace VNT::Modes
