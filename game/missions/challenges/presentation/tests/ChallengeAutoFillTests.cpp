// Auto-fill against the stand-in's scripted cards, quick-sell rows and challenges, with the squad in
// the real preferences file: the cheapest cards that reach the primary-rating target, the
// tie-breaks, the fallback when candidates run short, and the runs that change nothing or fail.
#include <gtest/gtest.h>

#include "game/missions/challenges/presentation/ChallengeAutoFillAction.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;
using Testing::OwnedCardRow;

constexpr std::int32_t kNormal = 1;
constexpr std::int32_t kGold = 3;  // any rarity other than Normal

// A challenge 4401 of `slots` slots with the given arithmetic rules (a JSON array) and no group rules.
std::string ChallengeJson(std::int32_t slots, const std::string& arithmeticRules) {
  return R"([{"id": 4401, "name": "Squad", "entityCount": )" + std::to_string(slots) + R"(, "groupRules": [], "arithmeticRules": )" +
         arithmeticRules + "}]";
}
const std::string kAtLeast75 = R"([{"id": 1, "propertyId": 4, "arithmeticOperator": 2, "equivalentOperator": 4, "value": 75}])";

// The walk's collection: 5101 rated 69 in slot 2, candidates rated 74 to 85, all Normal and sellable.
std::vector<OwnedCardRow> WalkCards() {
  return {{.owned = 5101, .card = 301, .rating = 69}, {.owned = 5102, .card = 302, .rating = 76},
          {.owned = 5103, .card = 303, .rating = 77}, {.owned = 5104, .card = 304, .rating = 80},
          {.owned = 5105, .card = 305, .rating = 85}, {.owned = 5106, .card = 306, .rating = 74}};
}
const std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t>> kNormalRows = {
    {kNormal, 55, 100}, {kNormal, 70, 200}, {kNormal, 75, 300}, {kNormal, 80, 500}, {kNormal, 85, 900}};

class ChallengeAutoFillTest : public Testing::ChallengePresentationTest {
 protected:
  Engine::Task<UserChallengeProgressPtr> Fill() {
    auto action = Get<IChallengeAutoFillAction>();
    return Await(action->ProcessAsync({4401, 9001}));
  }
};

TEST_F(ChallengeAutoFillTest, FillsTheEmptySlotsWithTheCheapestCardsThatReachTheTarget) {
  ServeCards(WalkCards());
  ServePrices(kNormalRows);
  ServeChallenges(ChallengeJson(4, kAtLeast75));
  prefs->SetString("challenge_4401_progress", "2:5101:301:3");

  // Needed 74.5 × 4 = 298: 229 over 3 asks 77 or more (77 is cheapest), 152 over 2 asks 76, 76 over
  // 1 asks 76 again, where 76 is gone and 80 is the cheapest left.
  auto task = Fill();
  ASSERT_FALSE(task.IsFaulted());
  const std::string expected = "2:5101:301:3,0:5103:303:3,1:5102:302:3,3:5104:304:3";
  EXPECT_EQ(Stored(4401), expected);
  EXPECT_EQ(FormatChallengeProgress(task.Result()->slots), expected);
  EXPECT_EQ(log, (Strings{"updated:4401"}));
}

struct VariantCase {
  const char* name;
  std::vector<OwnedCardRow> cards;
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t>> prices;
  std::string challenge;
  std::string stored;    // before the run
  std::string expected;  // after the run ("<none>": never stored)
  bool saves;
  bool fails = false;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class ChallengeAutoFillVariantTest : public ChallengeAutoFillTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ChallengeAutoFillVariantTest, ChoosesOrLeavesTheSquadAsTheRulesAndPricesSay) {
  const auto& c = GetParam();
  ServeCards(c.cards);
  ServePrices(c.prices);
  ServeChallenges(c.challenge);
  if (c.stored != "<none>") prefs->SetString("challenge_4401_progress", c.stored);
  auto task = Fill();
  EXPECT_EQ(task.IsFaulted(), c.fails);
  EXPECT_EQ(Stored(4401), c.expected);
  EXPECT_EQ(log, c.saves ? Strings{"updated:4401"} : Strings{});
}

std::vector<OwnedCardRow> WithCards(std::vector<OwnedCardRow> more) {
  auto cards = WalkCards();
  cards.insert(cards.end(), more.begin(), more.end());
  return cards;
}
auto WithRows(std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t>> more) {
  auto rows = kNormalRows;
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeAutoFillVariantTest,
    ::testing::Values(
        // Gold 78, non-sellable, costs its own row (75: 150) + 78 = 228, below the 77's 377.
        VariantCase{"NonSellableOtherRarityAtItsOwnRow",
                    WithCards({{.owned = 5107, .card = 307, .rating = 78, .rarity = kGold, .behaviour = 1}}),
                    WithRows({{kGold, 75, 150}}), ChallengeJson(4, kAtLeast75), "2:5101:301:3",
                    "2:5101:301:3,0:5107:307:3,1:5102:302:3,3:5103:303:3", true},
        // A sellable Gold card costs the Normal value of its rating, whatever its own row says.
        VariantCase{"SellableOtherRarityAtTheNormalValue",
                    WithCards({{.owned = 5107, .card = 307, .rating = 78, .rarity = kGold}}), WithRows({{kGold, 75, 1}}),
                    ChallengeJson(4, kAtLeast75), "2:5101:301:3", "2:5101:301:3,0:5103:303:3,1:5102:302:3,3:5107:307:3", true},
        // Two Normal 80s of equal cost: the non-sellable one, though later in the collection.
        VariantCase{"EqualCostTakesTheNonSellable",
                    {{.owned = 5104, .card = 304, .rating = 80}, {.owned = 5108, .card = 308, .rating = 80, .behaviour = 1}},
                    kNormalRows,
                    ChallengeJson(1, R"([{"id": 1, "propertyId": 4, "arithmeticOperator": 2, "equivalentOperator": 4, "value": 80}])"),
                    "<none>", "0:5108:308:3", true},
        // Two candidates for three empty slots: both, ratings ascending, in slot order; a card rated
        // 54 is never placed and the target plays no part.
        VariantCase{"FewerCandidatesThanEmptySlots",
                    {{.owned = 5105, .card = 305, .rating = 85},
                     {.owned = 5101, .card = 301, .rating = 69},
                     {.owned = 5109, .card = 309, .rating = 54},
                     {.owned = 5106, .card = 306, .rating = 74}},
                    kNormalRows, ChallengeJson(4, kAtLeast75), "1:5105:305:3", "1:5105:305:3,0:5101:301:3,2:5106:306:3", true},
        // Only a Greater rule on property 4 (and a GreaterEqual on another property): nothing.
        VariantCase{"NoGreaterEqualRuleOnThePrimaryRating", WalkCards(), kNormalRows,
                    ChallengeJson(4, R"([{"id": 1, "propertyId": 4, "arithmeticOperator": 2, "equivalentOperator": 3, "value": 75},
                                         {"id": 2, "propertyId": 20, "arithmeticOperator": 2, "equivalentOperator": 4, "value": 75}])"),
                    "2:5101:301:3", "2:5101:301:3", false},
        VariantCase{"GroupRulesOnly", WalkCards(), kNormalRows,
                    R"([{"id": 4401, "name": "Group", "entityCount": 2, "arithmeticRules": [], "groupRules":
                        [{"id": 7, "entityCount": 2, "equivalentOperator": 4, "rules": [{"id": 8, "propertyId": 8, "equivalentOperator": 1, "value": 1}]}]}])",
                    "<none>", "<none>", false},
        VariantCase{"NoEmptySlot", WalkCards(), kNormalRows, ChallengeJson(2, kAtLeast75), "0:5101:301:3,1:5106:306:3",
                    "0:5101:301:3,1:5106:306:3", false},
        // No Normal row at or below 55: the run fails and nothing is saved.
        VariantCase{"NoNormalRowAtTheLowestRating", WalkCards(), {{kNormal, 60, 100}, {kNormal, 80, 500}},
                    ChallengeJson(4, kAtLeast75), "2:5101:301:3", "2:5101:301:3", false, true},
        // A non-sellable Gold card needs a Gold row at or below its rating.
        VariantCase{"NoRowForANonSellableOtherRarity",
                    WithCards({{.owned = 5107, .card = 307, .rating = 78, .rarity = kGold, .behaviour = 1}}), kNormalRows,
                    ChallengeJson(4, kAtLeast75), "2:5101:301:3", "2:5101:301:3", false, true}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(ChallengeAutoFillTest, AnUnknownChallengeFailsTheRun) {
  ServeCards(WalkCards());
  ServePrices(kNormalRows);
  ServeChallenges(ChallengeJson(4, kAtLeast75));
  auto action = Get<IChallengeAutoFillAction>();
  auto task = Await(action->ProcessAsync({4402, 9001}));
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(Stored(4402), "<none>");
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace VNT::Missions
