// The playbook models without a server: equality, hashing and the two difference tests of the
// presets, formations decoded with positions by name or number, the request bodies, and the
// starting-limit calculation.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/json/Adapter.h"
#include "engine/json/JsonException.h"
#include "game/playbook/data/Tactics.h"
#include "game/playbook/logic/StartingLimitsActions.h"

namespace VNT::Playbook {
namespace {

using Ids = std::optional<std::vector<std::int32_t>>;

// Sets the fields that equality and the difference tests look at; the remaining settings keep
// their defaults, so two presets built here differ just by the arguments passed.
OffenseTactics Offense(std::int64_t id, std::int64_t franchiseId, std::string name, TERole teRole = TERole::Mixed, Ids formations = {}) {
  OffenseTactics t;
  t.id = id;
  t.franchiseId = franchiseId;
  t.name = std::move(name);
  t.teRole = teRole;
  t.formations = std::move(formations);
  return t;
}

TEST(PlaybookModels, PresetsAreEqualByIdAndFranchiseAndTheirSettingsTellThemApart) {
  // Same id and franchise, but another name and another tight end role: equality and the hash must
  // ignore both, while the tactic test must notice the role.
  const auto a = Offense(31, 77, "A");
  const auto b = Offense(31, 77, "B", TERole::Catching);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<OffenseTactics>{}(a), std::hash<OffenseTactics>{}(b));
  // Pins the exact mix, id hash times 397, then XOR with the franchise hash. Where std::hash
  // returns the integer itself, that is 31 * 397 = 12307, and 12307 ^ 77 = 12382. Calling
  // std::hash here keeps the expectation valid on libraries that hash integers differently.
  EXPECT_EQ(std::hash<OffenseTactics>{}(a), (std::hash<std::int64_t>{}(31) * 397) ^ std::hash<std::int64_t>{}(77));
  EXPECT_TRUE(a.IsTacticDifferent(&b));
  EXPECT_FALSE(a.IsTacticDifferent(&a));
  // The cast to a const reference turns the temporary into something whose address can be taken.
  // The temporary lives until the full expression ends, so the pointer is valid during the call
  // but must not be kept.
  EXPECT_FALSE(Offense(31, 77, "A").IsTacticDifferent(&static_cast<const OffenseTactics&>(Offense(31, 78, "renamed"))))
      << "neither the name nor the franchise is a setting";
  EXPECT_NE(Offense(31, 77, "A"), Offense(31, 78, "A"));
  EXPECT_TRUE(Offense(31, 77, "A").IsTacticDifferent(&static_cast<const OffenseTactics&>(Offense(32, 77, "A")))) << "the id counts";

  DefenseTactics d1, d2;
  d1.id = d2.id = 44;
  d1.franchiseId = d2.franchiseId = 77;
  // Set away from its default so that one setting alone separates two presets that are still equal
  // by id and franchise.
  d2.blitzingOccurrence = Occurrence::Often;
  EXPECT_EQ(d1, d2);
  EXPECT_TRUE(d1.IsTacticDifferent(&d2));
  // Put back to match d1, which leaves the name and the formation list as the differences; neither
  // counts as a tactic, since lists have their own test.
  d2.blitzingOccurrence = d1.blitzingOccurrence;
  d2.name = "other";
  d2.formations = std::vector<std::int32_t>{1};
  EXPECT_FALSE(d1.IsTacticDifferent(&d2));
}

TEST(PlaybookModels, FormationListsDifferAsSequencesAndAMissingListOrPresetNeverDiffers) {
  struct Case {
    Ids mine;
    Ids other;
    bool different;
  };
  // Two lists differ when both are present and their sequences are unequal, so {2, 1} against {1,
  // 2} counts. An empty list is still a list and differs from {1}, whereas nullopt on either side
  // means nothing to compare and gives false.
  const Case cases[] = {
      {std::vector<std::int32_t>{4, 1, 2, 3}, std::vector<std::int32_t>{4, 1, 2}, true},
      {std::vector<std::int32_t>{2, 1}, std::vector<std::int32_t>{1, 2}, true},
      {std::vector<std::int32_t>{1, 2, 3, 4}, std::vector<std::int32_t>{1, 2, 3, 4}, false},
      {std::vector<std::int32_t>{}, std::vector<std::int32_t>{1}, true},
      {std::nullopt, std::vector<std::int32_t>{1, 2}, false},
      {std::nullopt, std::nullopt, false},
      {std::vector<std::int32_t>{1, 2}, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto mine = Offense(1, 77, "A", TERole::Mixed, c.mine), other = Offense(1, 77, "A", TERole::Mixed, c.other);
    EXPECT_EQ(mine.IsFormationDifferent(&other), c.different) << ::testing::PrintToString(c.mine) << " vs " << ::testing::PrintToString(c.other);
  }
  const auto some = Offense(1, 77, "A", TERole::Mixed, std::vector<std::int32_t>{1});
  EXPECT_FALSE(some.IsFormationDifferent(nullptr));
  EXPECT_FALSE(some.IsTacticDifferent(nullptr));
}

TEST(PlaybookModels, LineupsCompareTheirChartsInOrderAndAChartHashesByItsPosition) {
  const LineupPosition wr{Position::WR, {512, 505}}, qb{Position::QB, {501}};
  // 1191 is 3 * 397, WR being position number 3. The players play no part, which is why the
  // swapped chart below has the same hash though it compares unequal.
  EXPECT_EQ(std::hash<LineupPosition>{}(wr), 1191u);
  const LineupPosition swapped{Position::WR, {505, 512}};
  EXPECT_NE(wr, swapped);
  EXPECT_EQ(std::hash<LineupPosition>{}(wr), std::hash<LineupPosition>{}(swapped));
  const Lineup a{77, {qb, wr}}, b{77, {wr, qb}};
  EXPECT_NE(a, b) << "the same charts in another order";
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas inside would otherwise split the macro's arguments.
  EXPECT_EQ(a, (Lineup{77, {qb, wr}}));
  EXPECT_NE(a, (Lineup{78, {qb, wr}}));
  // Unequal lineups may share a hash; what must hold is that equal ones do. Code keyed on lineups
  // therefore has to rely on equality, not on the hash alone.
  EXPECT_EQ(std::hash<Lineup>{}(a), std::hash<Lineup>{}(b));
}

TEST(PlaybookModels, FormationsDecodeWithPositionsByNameOrNumberAndRefuseAnyOtherKey) {
  const auto content = Engine::Json::Decode<Formations>(R"({"id":3,
      "offensiveFormations":[{"id":1,"name":"Singleback","positions":{"OT":2,"QB":1,"wr":3},"passRating":70,"rushRating":60},
                             {"id":6,"name":"Goal Line","positions":{"4":3,"1":1,"TE":9},"passRating":40,"rushRating":95}],
      "defensiveFormations":[]})");
  // ASSERT rather than EXPECT, because the lines below index both entries and make no sense with
  // fewer.
  ASSERT_EQ(content.offensiveFormations->size(), 2u);
  const auto& byName = *content.offensiveFormations->at(0);
  // The counts keep the server's member order; a position named twice keeps its first count.
  EXPECT_EQ(byName.positions, (PositionCounts{{Position::OT, 2}, {Position::QB, 1}, {Position::WR, 3}}));
  EXPECT_EQ(byName.passRating, 70);
  // Key "4" is TE by number and comes first with 3, so the later "TE":9 names the same position
  // and is dropped. Key "1" is QB.
  EXPECT_EQ(content.offensiveFormations->at(1)->positions, (PositionCounts{{Position::TE, 3}, {Position::QB, 1}}));
  EXPECT_TRUE(content.defensiveFormations && content.defensiveFormations->empty());
  EXPECT_TRUE(Engine::Json::Decode<Formations>("{}").offensiveFormations) << "a list even when none is sent";

  // An unknown name, a number past the range, a negative number and an empty key each make the
  // decode throw instead of skipping the entry. The count is valid in all four, so the key is the
  // cause.
  for (const char* bad : {R"({"positions":{"XX":1}})", R"({"positions":{"15":1}})", R"({"positions":{"-1":1}})", R"({"positions":{"":1}})"}) {
    EXPECT_THROW((void)Engine::Json::Decode<Formation>(bad), Engine::Json::JsonException) << bad;
  }
}

TEST(PlaybookModels, PresetsAndLineupsDecodeAndEncodeEveryField) {
  const auto offense = Engine::Json::Decode<OffenseTactics>(
      R"({"id":31,"franchiseId":77,"name":"Air","formations":[1,4],"focus":70,"attitude":4,"passingPreference":3,"runningFocus":1,
          "rbRole":2,"teRole":3,"qbStyle":1,"screensOccurrence":3,"fourthAndShort":1})");
  // Comparing the dumped text also fixes the member order. A default nlohmann::json sorts its keys
  // and would start with "attitude", so the encoder has to keep insertion order.
  EXPECT_EQ(ToJson(offense).dump(),
            R"({"id":31,"franchiseId":77,"name":"Air","formations":[1,4],"focus":70,"attitude":4,"passingPreference":3,"runningFocus":1,)"
            R"("rbRole":2,"teRole":3,"qbStyle":1,"screensOccurrence":3,"fourthAndShort":1})");
  const auto defense = Engine::Json::Decode<DefenseTactics>(
      R"({"id":44,"franchiseId":77,"name":"D","focus":50,"attitude":2,"primaryCoverage":3,"defensiveLineRole":1,"lbRole":2,"blitzingOccurrence":1})");
  EXPECT_FALSE(defense.formations) << "no list sent stays no list";
  // The missing list is written as an explicit null, not left out, so absent and empty stay
  // distinguishable after encoding.
  EXPECT_EQ(ToJson(defense).dump(),
            R"({"id":44,"franchiseId":77,"name":"D","formations":null,"focus":50,"attitude":2,"primaryCoverage":3,"defensiveLineRole":1,)"
            R"("lbRole":2,"blitzingOccurrence":1})");
  const auto lineup = Engine::Json::Decode<Lineup>(R"({"franchiseId":77,"positions":[{"position":3,"playerIds":[512,505]}]})");
  EXPECT_EQ(lineup, (Lineup{77, {LineupPosition{Position::WR, {512, 505}}}}));
  EXPECT_EQ(ToJson(lineup).dump(), R"({"franchiseId":77,"positions":[{"position":3,"playerIds":[512,505]}]})");
}

// ---- starting limits ---------------------------------------------------------------------------

using Limits = StartingLimits;
using Calculation = StartingLimitsBaseScriptableAction<std::int64_t, StartingLimits>;

FormationPtr Formed(std::int32_t id, PositionCounts positions) {
  auto formation = std::make_shared<Formation>();
  formation->id = id;
  formation->positions = std::move(positions);
  return formation;
}

// The three formations differ just in RB, WR and TE, and each holds the highest count of one of
// them: 3 WR in the first, 2 RB in the second, 2 TE in the third.
FormationList ContentOffense() {
  using P = Position;
  return std::make_shared<std::vector<FormationPtr>>(std::vector<FormationPtr>{
      Formed(1, {{P::QB, 1}, {P::RB, 1}, {P::WR, 3}, {P::TE, 1}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}),
      Formed(2, {{P::QB, 1}, {P::RB, 2}, {P::WR, 2}, {P::TE, 1}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}),
      Formed(3, {{P::QB, 1}, {P::RB, 1}, {P::WR, 2}, {P::TE, 2}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}),
  });
}

TEST(StartingLimitsCalculation, TakesTheLargestCountOfEachPositionOverThePresetsFormations) {
  using P = Position;
  // Maxima drawn from different formations, so they add up to 13 although each formation fields
  // 11.
  const Limits all{{P::QB, 1}, {P::RB, 2}, {P::WR, 3}, {P::TE, 2}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}};
  // The fallback when no selected id matches: the positions of the content's first formation, each
  // with a limit of zero.
  const Limits firstAtZero{{P::QB, 0}, {P::RB, 0}, {P::WR, 0}, {P::TE, 0}, {P::C, 0}, {P::OT, 0}, {P::OG, 0}};
  struct Case {
    const char* name;
    Ids selected;
    Limits expected;
  };
  // In the first case WR is max(2, 3) = 3 and TE is max(2, 1) = 2, while RB stays 1 because
  // formation 2 is not selected. Repeating an id does not add its counts again, and an unknown id
  // is ignored as long as another one matches.
  const Case cases[] = {
      {"3, 1, 1 and an unknown 9", std::vector<std::int32_t>{3, 1, 1, 9},
       {{P::QB, 1}, {P::RB, 1}, {P::WR, 3}, {P::TE, 2}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}},
      {"all three", std::vector<std::int32_t>{1, 2, 3}, all},
      {"one twice is one", std::vector<std::int32_t>{2, 2}, {{P::QB, 1}, {P::RB, 2}, {P::WR, 2}, {P::TE, 1}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}},
      {"only unknown ids", std::vector<std::int32_t>{9}, firstAtZero},
      {"an empty list", std::vector<std::int32_t>{}, firstAtZero},
      {"no list", std::nullopt, firstAtZero},
  };
  for (const auto& c : cases) EXPECT_EQ(Calculation::CalculateStartingLimitsGetByFormations(ContentOffense(), c.selected), c.expected) << c.name;

  const Limits partial = Calculation::CalculateStartingLimitsGetByFormations(
      std::make_shared<std::vector<FormationPtr>>(std::vector<FormationPtr>{Formed(1, {{P::QB, 1}}), Formed(2, {{P::WR, 5}})}),
      std::vector<std::int32_t>{1});
  EXPECT_EQ(partial, (Limits{{P::QB, 1}})) << "a position none of the taken formations fields is absent";

  // The positions keep the order they were first met in: the content's formations, each in its
  // counts' order, never the positions' numbers.
  const auto ordered = std::make_shared<std::vector<FormationPtr>>(std::vector<FormationPtr>{
      Formed(1, {{P::DT, 2}, {P::LB, 3}}), Formed(2, {{P::S, 2}, {P::DT, 4}, {P::CB, 3}})});
  // Selecting {2, 1} does not change the walk: formation 1 gives DT 2 and LB 3, then formation 2
  // appends S, raises DT to 4 in its existing place and appends CB.
  EXPECT_EQ(Calculation::CalculateStartingLimitsGetByFormations(ordered, std::vector<std::int32_t>{2, 1}),
            (Limits{{P::DT, 4}, {P::LB, 3}, {P::S, 2}, {P::CB, 3}}));
  // The fallback reads the first formation alone, so S and CB, found just in the second, are
  // absent rather than zero.
  EXPECT_EQ(Calculation::CalculateStartingLimitsGetByFormations(ordered, std::vector<std::int32_t>{}), (Limits{{P::DT, 0}, {P::LB, 0}}));
}

TEST(StartingLimitsCalculation, NeedingTheFirstFormationOfAnEmptyContentFailsClearly) {
  const auto empty = std::make_shared<std::vector<FormationPtr>>();
  // Id 1 matches nothing here, so the calculation falls back to a first formation that does not
  // exist and must throw. A null content list below ends in the same exception.
  EXPECT_THROW((void)Calculation::CalculateStartingLimitsGetByFormations(empty, std::vector<std::int32_t>{1}), Engine::InvalidOperationException);
  EXPECT_THROW((void)Calculation::CalculateStartingLimitsGetByFormations(nullptr, std::nullopt), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace VNT::Playbook
