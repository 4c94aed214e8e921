// Judging squads: the operators and aggregates, the property resolvers over the content cards, the
// three rule judgements and the composite one with its message.
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "framework/core/api/ApiExceptions.h"
#include "game/missions/challenges/tests/ChallengesTestSupport.h"

namespace VNT::Missions {
namespace {

using Orvex::Content::Testing::Rethrow;
using Players::Player;
using Testing::OwnedCard;
using Testing::OwnedIds;
using Ids = std::vector<std::int64_t>;
using Position = Player::Position;
using AO = ArithmeticOperator;
using EO = EquivalentOperator;

// Returns the message of an engine exception, or "(none)" when the call succeeds. Exceptions of
// other types are not caught here and reach the test runner.
std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Engine::Exception& failure) {
    return failure.Message();
  }
  return "(none)";
}

TEST(ArithmeticValueDeterminer, AggregatesByOperatorWithTheEdgeCasesOfTheRange) {
  ArithmeticValueDeterminer determiner;
  struct Case {
    AO op;
    std::vector<std::int64_t> values;
    std::int64_t expected;
  };
  // Averages round to the nearest integer, and halves go to the even neighbour: 70.5 gives 70,
  // 71.5 gives 72, -3.5 gives -4 and 82.5 gives 82. Plain truncation or rounding half up would
  // break at least one of these rows. 78, 84 and 81 add up to 243, which is exactly 81.
  const Case cases[] = {
      {AO::Average, {70, 71}, 70},  {AO::Average, {71, 72}, 72}, {AO::Average, {-3, -4}, -4}, {AO::Average, {82, 83}, 82},
      {AO::Average, {78, 84, 81}, 81}, {AO::Sum, {9, -2, 4}, 11}, {AO::Lowest, {9, -2, 4}, -2},   {AO::Highest, {9, -2, 4}, 9},
      {AO::Highest, {5}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.op) + " of " + std::to_string(c.values.size()));
    EXPECT_EQ(determiner.Determine(c.op, c.values), c.expected);
  }
  // Emptiness is decided before the operator is looked at, so even Unknown and the undefined 9
  // give 0 here, while Unknown with one value throws below.
  for (AO op : {AO::Unknown, AO::Sum, AO::Average, AO::Lowest, AO::Highest, static_cast<AO>(9)})
    EXPECT_EQ(determiner.Determine(op, {}), 0) << ToString(op) << ": an empty array is 0";
  // Sums are checked and do not wrap. The average builds the same checked sum before dividing, so
  // INT64_MIN and -1 overflow although their mean would fit.
  EXPECT_THROW(determiner.Determine(AO::Sum, {INT64_MAX, 1}), Engine::OverflowException);
  EXPECT_THROW(determiner.Determine(AO::Average, {INT64_MIN, -1}), Engine::OverflowException);
  EXPECT_THROW(determiner.Determine(AO::Unknown, {1}), Engine::NotImplementedException);
  // No sum overflows with a single value. INT64_MAX becomes 2^63 as a double, one more than the
  // largest 64-bit integer, so the conversion back is what throws.
  EXPECT_THROW(determiner.Determine(AO::Average, {INT64_MAX}), Engine::OverflowException) << "no 64-bit integer once in double";
}

TEST(EquivalentValidator, ComparesTheActualValueAgainstTheRulesValue) {
  EquivalentValidator validator;
  // (operator, rule value, actual) → passes
  const std::tuple<EO, std::int64_t, std::int64_t, bool> cases[] = {
      {EO::Equal, 3, 3, true},          {EO::Equal, 3, 4, false},        {EO::NotEqual, 3, 4, true},
      {EO::NotEqual, 3, 3, false},      {EO::Greater, 80, 81, true},     {EO::Greater, 80, 80, false},
      {EO::GreaterEqual, 80, 80, true}, {EO::GreaterEqual, 80, 79, false}, {EO::Smaller, 80, 79, true},
      {EO::Smaller, 80, 80, false},     {EO::SmallerEqual, 80, 80, true}, {EO::SmallerEqual, 80, 81, false},
  };
  for (const auto& [op, value, actual, passes] : cases) EXPECT_EQ(validator.IsValid(op, value, actual), passes) << ToString(op);
  EXPECT_THROW(validator.IsValid(EO::Unknown, 1, 1), Engine::NotImplementedException);
  EXPECT_THROW(validator.IsValid(static_cast<EO>(7), 1, 1), Engine::NotImplementedException);
}

// Tests both resolvers directly, without the container, over a collection that each test fills
// itself.
class PropertyResolverTest : public ::testing::Test {
 protected:
  Players::PlayerViewModelPtr Add(std::int64_t id, Position position, std::vector<std::int32_t> ratings) {
    auto card = std::make_shared<Players::PlayerViewModel>();
    card->id = id;
    // The offset keeps the two ids apart, so a resolver that reads the wrong one is caught: card
    // 11 has mainId 5011.
    card->mainId = id + 5000;
    card->franchiseId = -7;
    card->height = 75;
    card->weight = 230;
    card->age = 27;
    card->quality = Orvex::Content::Quality::GoldRare;
    card->rarity = Orvex::Content::Rarity::Legend;
    card->position = position;
    card->ratings = std::move(ratings);
    players->Add(id, card);
    return card;
  }
  // Must stay declared above the two resolvers. Members are initialised in declaration order, and
  // both resolvers are built from this pointer.
  std::shared_ptr<Players::PlayerViewModelCollection> players = std::make_shared<Players::PlayerViewModelCollection>();
  EntityPropertyValueResolver value{players};
  EntityPropertyValuesResolver values{players};
};

TEST_F(PropertyResolverTest, EachKnownPropertyReadsItsFieldOfTheContentCard) {
  Add(11, Position::LB, {91, 64, 77, 85});
  Add(12, Position::K, {50});
  Add(13, Position::QB, {60});
  // Pairs of property id and expected value for card 11. Properties 4, 20, 21 and 22 read
  // ratings[0] to ratings[3], giving 91, 64, 77 and 85. Property 6 is derived from the position, 2
  // for LB, and 19 and 49 both give the age.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {4, 91}, {20, 64}, {21, 77}, {22, 85}, {6, 2}, {1, 11}, {3, 25}, {5, 4}, {7, -7}, {8, 8}, {9, 5011}, {10, 75}, {11, 230},
      {19, 27}, {49, 27},
  };
  for (const auto& [property, expected] : cases) {
    SCOPED_TRACE("property " + std::to_string(property));
    EXPECT_EQ(value.Resolve(11, 99, property), expected) << "the type id is not consulted";
    // The list resolver answers with the same value, wrapped in a list of one.
    EXPECT_EQ(values.Resolve(11, 3, property), std::vector<std::int64_t>{expected});
  }
  EXPECT_EQ(value.Resolve(12, 3, 6), 3) << "special";
  EXPECT_EQ(value.Resolve(13, 3, 6), 1) << "offense";
}

TEST_F(PropertyResolverTest, UnknownPropertiesMissingRatingsAndUnknownCardsAreErrors) {
  Add(11, Position::LB, {91, 64});
  // Card 11 exists, so the failure comes from the property id and not from the lookup. Both
  // resolvers must word it alike.
  for (std::int64_t property : {13, 2, 50, 0, 12, 18, 23}) {
    EXPECT_EQ(FailureOf([&] { value.Resolve(11, 3, property); }), "PropertyId " + std::to_string(property) + " not implemented");
    EXPECT_EQ(FailureOf([&] { values.Resolve(11, 3, property); }), "PropertyId " + std::to_string(property) + " not implemented");
  }
  EXPECT_THROW(value.Resolve(11, 3, 22), Engine::ArgumentOutOfRangeException) << "ratings[3] of two entries";
  // Property 21 needs ratings[2], the first index past the two entries.
  EXPECT_THROW(values.Resolve(11, 3, 21), Engine::ArgumentOutOfRangeException);
  // Has to run before SetFallback below; once a fallback is set, the same id 404 resolves to the
  // fallback's rating instead of throwing.
  EXPECT_THROW(value.Resolve(404, 3, 4), Engine::KeyNotFoundException) << "no card and no fallback";

  auto fallback = std::make_shared<Players::PlayerViewModel>();
  fallback->ratings = {40, 41, 42, 43};
  players->SetFallback(fallback);
  EXPECT_EQ(value.Resolve(404, 3, 4), 40) << "the collection's fallback";
}

// The rule judgements through the container's actions, over cards in the collection.
class RuleValidationTest : public Testing::ChallengeServerTest {
 protected:
  // Owned references 1.. over new content cards 101.. with the given overall ratings.
  EntityList Squad(const std::vector<std::int32_t>& ratings) {
    EntityList squad;
    for (std::int32_t rating : ratings) {
      // The list is still empty for the first rating, so numbering starts at 1: owned id 1 refers
      // to content card 101, owned id 2 to card 102.
      const auto n = static_cast<std::int64_t>(squad.size()) + 1;
      // A second call in the same test reuses the cards and overwrites their ratings, which also
      // changes what an earlier squad resolves to. Judge one squad before building the next: after
      // {78, 84, 81}, a call with {70, 84, 81} turns card 101 from 78 into 70.
      if (!players->GetByIdentifier(100 + n)) Card(100 + n, Position::QB, {rating, 1, 1, 1});
      else players->GetByIdentifier(100 + n)->ratings = {rating, 1, 1, 1};
      squad.push_back(OwnedCard(n, 100 + n));
    }
    return squad;
  }
};

TEST_F(RuleValidationTest, AnArithmeticRuleListsTheWholeSquadWhenValidElseTheEntitiesPassingOnTheirOwn) {
  const Challenge::ArithmeticRule rule{7, 4, AO::Average, EO::GreaterEqual, 80};
  auto action = Get<IChallengeArithmeticRuleValidateAction>();
  struct Case {
    std::vector<std::int32_t> ratings;
    bool valid;
    std::int64_t value;
    Ids entities;
  };
  // 78, 84 and 81 average 81, which passes, so card 1 is listed although its own 78 is below 80.
  // With 70, 84 and 81 the sum 235 gives 78.33, rounded to 78; the rule fails and the list narrows
  // to cards 2 and 3, which reach 80 alone. An empty squad has value 0 and lists nobody.
  const Case cases[] = {
      {{78, 84, 81}, true, 81, {1, 2, 3}},
      {{70, 84, 81}, false, 78, {2, 3}},
      {{}, false, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratings.size());
    ChallengeArithmeticRuleValidateInput input{rule, Squad(c.ratings)};
    auto judged = Run(action->ProcessAsync(input));
    EXPECT_EQ(judged.valid, c.valid);
    EXPECT_EQ(judged.value, c.value);
    EXPECT_EQ(OwnedIds(judged.entities), c.entities);
  }
  ChallengeArithmeticRuleValidateInput unknown{{7, 13, AO::Average, EO::GreaterEqual, 80}, Squad({80})};
  // Await hands back the finished task with its failure inside, and Rethrow raises that failure so
  // its type can be checked.
  EXPECT_THROW(Rethrow(Await(action->ProcessAsync(unknown))), Engine::NotImplementedException);
}

TEST_F(RuleValidationTest, AGroupRuleCountsTheEntitiesPassingAllItsRules) {
  using Orvex::Content::Rarity;
  // Rarity 3 and position 9 (CB): cards 1, 2 and 4 pass both, card 3 only the rarity.
  Card(201, Position::CB, {70}, Rarity::Halloween);
  Card(202, Position::CB, {70}, Rarity::Halloween);
  Card(203, Position::QB, {70}, Rarity::Halloween);
  Card(204, Position::CB, {70}, Rarity::Halloween);
  const EntityList squad{OwnedCard(1, 201), OwnedCard(2, 202), OwnedCard(3, 203), OwnedCard(4, 204)};
  auto rules = std::make_shared<std::vector<Challenge::Rule>>(
      std::vector<Challenge::Rule>{{1, 3, EO::Equal, 3}, {2, 8, EO::Equal, 9}});
  auto action = Get<IChallengeGroupRuleValidateAction>();
  // An empty rule list, not a null one. With nothing to fail, each entity passes.
  const auto none = std::make_shared<std::vector<Challenge::Rule>>();
  struct Case {
    const char* name;
    std::int64_t count;
    EO op;
    bool withRules;
    bool withSquad;
    bool valid;
    Ids entities;
  };
  // The number of passing entities is compared with the group's count, and the passers are listed
  // whether or not the group is valid. Three pass here, so "at least 2" holds and "exactly 2"
  // fails with the same list. In the last row 0 >= 0 would hold as arithmetic, yet an empty squad
  // is still judged invalid.
  const Case cases[] = {
      {"at least 2", 2, EO::GreaterEqual, true, true, true, {1, 2, 4}},
      {"exactly 2", 2, EO::Equal, true, true, false, {1, 2, 4}},
      {"no rules", 4, EO::Equal, false, true, true, {1, 2, 3, 4}},
      {"no entities", 0, EO::GreaterEqual, true, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Challenge::GroupRule group{5, c.count, c.op, c.withRules ? rules : none};
    EntityList entities = c.withSquad ? squad : EntityList{};
    ChallengeGroupRuleValidateInput input{group, entities};
    auto judged = Run(action->ProcessAsync(input));
    EXPECT_EQ(judged.valid, c.valid);
    EXPECT_EQ(OwnedIds(judged.entities), c.entities);
  }
  // A plain rule passes when any one value satisfies it; NotEqual passes on a differing value.
  auto rule = Get<IChallengeRuleValidateAction>();
  // squad[0] is card 201, a CB, whose position reads as 9: it differs from 1 and passes, while the
  // next input compares 9 with 9 and fails.
  ChallengeRuleValidateInput differs{{1, 8, EO::NotEqual, 1}, squad[0]};
  EXPECT_TRUE(Run(rule->ProcessAsync(differs)));
  ChallengeRuleValidateInput same{{1, 8, EO::NotEqual, 9}, squad[0]};
  EXPECT_FALSE(Run(rule->ProcessAsync(same)));
}

// The composite judgement of a squad; every run publishes its result.
class ChallengeValidateTest : public RuleValidationTest {
 protected:
  void SetUp() override {
    RuleValidationTest::SetUp();
    // Attached before a test can call Validate, so no result is missed. The name given here is
    // also written to the fixture's log when a message arrives, which the order test relies on.
    validated = Listen<UserChallengeValidationMessage>("validated");
  }
  // Resolves the action from the container and runs it to the end, rethrowing nothing itself;
  // tests that expect a failure await the task directly instead.
  ChallengeValidationResult Validate(std::int64_t id, EntityList squad) {
    ChallengeValidateInput input{id, std::move(squad)};
    return Run(Get<IChallengeValidateAction>()->ProcessAsync(input));
  }
  std::shared_ptr<Orvex::Content::Testing::MessageLine<UserChallengeValidationMessage>> validated;
};

TEST_F(ChallengeValidateTest, AnEmptySquadFailsEveryRuleAndTheCount) {
  // The thresholds are chosen so that plain arithmetic would pass: an empty aggregate is 0 and 0
  // >= 0 holds, for the group count too. Rule 2 has a property and operators that throw when
  // evaluated, so a normal return shows that an empty squad skips evaluation.
  ServeChallenges(R"([{"id": 5, "entityCount": 5,
    "arithmeticRules": [{"id": 1, "propertyId": 4, "arithmeticOperator": 2, "equivalentOperator": 4, "value": 0},
                        {"id": 2, "propertyId": 13, "arithmeticOperator": 9, "equivalentOperator": 0, "value": 0}],
    "groupRules": [{"id": 3, "entityCount": 0, "equivalentOperator": 4, "rules": []}]}])");
  auto result = Validate(5, {});
  EXPECT_EQ(result.entityCount, 0);
  EXPECT_FALSE(result.isEntityCountValid);
  // Each rule id still gets an entry, holding a default verdict: not valid, value 0, no entities.
  EXPECT_EQ(result.areArithmeticRulesValid, (std::map<std::int64_t, ArithmeticRuleValidation>{{1, {}}, {2, {}}}));
  EXPECT_EQ(result.areGroupRulesValid, (std::map<std::int64_t, GroupRuleValidation>{{3, {}}}));
  // A failed judgement is published just like a passed one.
  ASSERT_EQ(validated->received.size(), 1u);
  EXPECT_EQ(validated->received[0].validationResult.areArithmeticRulesValid, result.areArithmeticRulesValid);
}

// A resolver pair that logs each question, in place of the game's.
struct LoggingValue : Orvex::Content::IEntityPropertyValueResolver {
  // Not owned. It must point to a live log before the first Resolve, which dereferences it
  // unchecked.
  std::vector<std::string>* log = nullptr;
  std::int64_t Resolve(std::int64_t entityId, std::int64_t typeId, std::int64_t propertyId) override {
    log->push_back("value " + std::to_string(entityId) + "/" + std::to_string(typeId) + "/" + std::to_string(propertyId));
    // A constant answer makes the totals predictable: two entities sum to 160.
    return 80;
  }
};
struct LoggingValues : Orvex::Content::IEntityPropertyValuesResolver {
  std::vector<std::string>* log = nullptr;
  std::vector<std::int64_t> Resolve(std::int64_t entityId, std::int64_t typeId, std::int64_t propertyId) override {
    log->push_back("values " + std::to_string(entityId) + "/" + std::to_string(typeId) + "/" + std::to_string(propertyId));
    // Matches the value 1 that the group rule in the order test asks for.
    return {1};
  }
};

class ChallengeValidateOrderTest : public ChallengeValidateTest {
 protected:
  // Both loggers write to the one fixture log, so the order of questions across the two interfaces
  // can be compared as a single sequence.
  void RegisterResolvers(Orvex::Core::DependencyContainer& container) override {
    auto value = std::make_shared<LoggingValue>();
    value->log = &log;
    auto values = std::make_shared<LoggingValues>();
    values->log = &log;
    container.RegisterSingleton<Orvex::Content::IEntityPropertyValueResolver>(value);
    container.RegisterSingleton<Orvex::Content::IEntityPropertyValuesResolver>(values);
  }
};

TEST_F(ChallengeValidateOrderTest, ArithmeticRulesAreJudgedInFullBeforeGroupRules) {
  // Group rules stand first in the content, so the order seen in the log comes from the judging
  // and not from the JSON. Rule 10 sums 80 and 80 to 160 and passes >= 160. Rule 20 asks for more
  // than 80 and gets exactly 80, so it fails. Both entities pass rule 31, which meets the group's
  // count of 2.
  ServeChallenges(R"([{"id": 6, "entityCount": 2,
    "groupRules": [{"id": 30, "entityCount": 2, "equivalentOperator": 1, "rules": [{"id": 31, "propertyId": 8, "equivalentOperator": 1, "value": 1}]}],
    "arithmeticRules": [{"id": 10, "propertyId": 4, "arithmeticOperator": 1, "equivalentOperator": 4, "value": 160},
                        {"id": 20, "propertyId": 20, "arithmeticOperator": 3, "equivalentOperator": 3, "value": 80}]}])");
  // Different type ids, 3 and 16, show in the log that each entity's own type is passed on.
  auto result = Validate(6, {OwnedCard(1, 41, 3), OwnedCard(2, 42, 16)});
  // One question per entity and rule. Rule 20 fails, yet its entities are not asked about again,
  // so finding those that pass alone reuses the values already read. The message comes last, after
  // all judging.
  EXPECT_EQ(log, (std::vector<std::string>{"value 41/3/4", "value 42/16/4", "value 41/3/20", "value 42/16/20", "values 41/3/8",
                                           "values 42/16/8", "validated"}));
  EXPECT_TRUE(result.isEntityCountValid);
  // The entities are copied from the result itself, so this line checks the flag and the value;
  // the next one checks the entities by owned id.
  EXPECT_EQ(result.areArithmeticRulesValid[10], (ArithmeticRuleValidation{true, 160, result.areArithmeticRulesValid[10].entities}));
  EXPECT_EQ(OwnedIds(result.areArithmeticRulesValid[10].entities), (Ids{1, 2}));
  EXPECT_FALSE(result.areArithmeticRulesValid[20].valid);
  EXPECT_TRUE(result.areArithmeticRulesValid[20].entities.empty());
  EXPECT_TRUE(result.areGroupRulesValid[30].valid);
}

TEST_F(ChallengeValidateTest, AnUnknownChallengeARepeatedRuleIdOrAnUnknownPropertyFailsWithoutAMessage) {
  // Results are keyed by rule id, so challenge 7 repeats an arithmetic id and challenge 8 a group
  // id. Challenge 9 has no arithmeticRules at all, which differs from the empty list in 8 and 10.
  // Challenge 10 is well formed but asks for a property that the resolvers reject.
  ServeChallenges(R"([{"id": 7, "entityCount": 1, "groupRules": [],
    "arithmeticRules": [{"id": 1, "propertyId": 4, "arithmeticOperator": 1, "equivalentOperator": 4, "value": 0},
                        {"id": 1, "propertyId": 20, "arithmeticOperator": 1, "equivalentOperator": 4, "value": 0}]},
    {"id": 8, "entityCount": 1, "arithmeticRules": [],
    "groupRules": [{"id": 2, "entityCount": 1, "equivalentOperator": 4, "rules": []}, {"id": 2, "entityCount": 1, "equivalentOperator": 4}]},
    {"id": 9, "entityCount": 1, "groupRules": []},
    {"id": 10, "entityCount": 1, "arithmeticRules": [],
     "groupRules": [{"id": 2, "entityCount": 1, "equivalentOperator": 4, "rules": [{"id": 3, "propertyId": 50, "equivalentOperator": 1, "value": 0}]}]}])");
  // One card is needed, because without entities property 50 would not be looked up and that row
  // could not fail.
  const EntityList squad = Squad({80});
  struct Case {
    const char* name;
    std::int64_t id;
    // EXPECT_THROW needs its exception type at compile time, so each row carries its own check
    // instead of a type value.
    std::function<void(const Engine::Task<ChallengeValidationResult>&)> expect;
  };
  const Case cases[] = {
      {"unknown", 404, [](const auto& t) { EXPECT_THROW(Rethrow(t), Orvex::Core::NotFoundException); }},
      {"arithmetic ids", 7, [](const auto& t) { EXPECT_THROW(Rethrow(t), Engine::ArgumentException); }},
      {"group ids", 8, [](const auto& t) { EXPECT_THROW(Rethrow(t), Engine::ArgumentException); }},
      {"rules missing", 9, [](const auto& t) { EXPECT_THROW(Rethrow(t), Orvex::Core::NotFoundException); }},
      {"property 50", 10, [](const auto& t) { EXPECT_THROW(Rethrow(t), Engine::NotImplementedException); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChallengeValidateInput input{c.id, squad};
    c.expect(Await(Get<IChallengeValidateAction>()->ProcessAsync(input)));
  }
  // Checked once after all five rows: a judgement that throws part-way must not publish a partial
  // result.
  EXPECT_TRUE(validated->received.empty());
}

}  // namespace
}  // namespace VNT::Missions
