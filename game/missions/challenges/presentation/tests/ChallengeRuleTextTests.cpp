// The requirement lines: sentences from templates over the real property and value texts, and the
// progress texts from a validation result.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/challenges/logic/EntityPropertyLocalizationResolvers.h"
#include "game/missions/challenges/presentation/ChallengeLocalizedRulesDefinition.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Missions {
namespace {

// Checks the texts that ChallengeLocalizedRulesDefinition produces for challenge requirements:
// whole sentences, comparison symbols and progress counters. The fixture fills an English
// "Challenges" string table, registers the collections and the two property resolvers in the
// global container, and points each template and operator of the definition at a key of that
// table. Small builders then make rule view models, which the tests turn into text and compare
// literally. Localization settings and the container are process-wide state, so SetUp must build
// them before a text is asked for and TearDown must empty them again.
Engine::LocalizedString Text(std::string key) { return Engine::LocalizedString("Challenges", std::move(key)); }

// The single rarity has value 4 and the name "Gold Rare", so a rule on property 3 with value 4 can
// be read back as a name instead of a number.
struct Rarities : UI::PlayerRarityDefinitionCollection {
  Rarities() {
    auto rarity = std::make_shared<UI::BasePlayerCardRarityDefinition>();
    rarity->rarity = static_cast<Orvex::Content::Rarity>(4);
    rarity->rarityLocalization = Text("rarity.GoldRare");
    _items.push_back(rarity);
  }
};
// Gives the same text for whatever position is asked. Its key "none" has no entry in the table
// built by SetUp, and the rules in these tests use just properties 3 and 4.
struct Positions : Players::IPlayerPositionCollection {
  Engine::LocalizedString GetPositionLocalization(Players::Player::Position, Players::PlayerLocalizationType) override {
    return Text("none");
  }
};
// Knows no franchise and answers null for each id; the collection is here so that the interface
// can be resolved from the container.
struct Franchises : Account::IFranchiseDefinitionCollection {
  Account::BaseFranchiseDefinitionPtr GetById(std::int32_t) override { return nullptr; }
};

class ChallengeRuleTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset comes first so that locales or tables left by an earlier test can't leak in. The
    // locale is then added before it is selected, and the table is created for the same "en" code.
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Challenges", "en");
    // The words are lower case and "count" has blanks at both ends on purpose: the expected
    // sentences start with a capital and have no outer blanks, so that cleaning has to come from
    // the definition and not from the table.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"rarity.GoldRare", "Gold Rare"}, {"overall", "overall rating"}, {"rarity", "rarity"},
             {"count", "  exactly the squad size "}, {"arith", "{0} {1} {2} {3}"}, {"group", "{0} {1} players:"},
             {"rule", "{0} {1} {2}"}, {"single", "one with {0} {1} {2}"},
             {"eq", "exactly"}, {"ne", "not"}, {"lt", "under"}, {"le", "at most"}, {"gt", "over"}, {"ge", "at least"},
             {"avg", "average"}, {"sum", "total"}, {"max", "highest"}, {"min", "lowest"}})
      table->AddEntry(key, value);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);

    // The collections are registered before the value resolver is created and initialised, so
    // whatever it looks up in the container is already there.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(std::make_shared<Players::PlayerViewModelCollection>());
    container.RegisterSingleton<UI::IPlayerRarityDefinitionCollection>(std::make_shared<Rarities>());
    container.RegisterSingleton<Players::IPlayerPositionCollection>(std::make_shared<Positions>());
    container.RegisterSingleton<Account::IFranchiseDefinitionCollection>(std::make_shared<Franchises>());
    auto names = std::make_shared<EntityPropertyLocalizationResolver>();
    // Property ids map to names here: 3 reads "rarity" and 4 reads "overall rating". A test that
    // uses another property id needs an entry here too.
    names->_propertyLocalizations = {{3, Text("rarity")}, {4, Text("overall")}};
    container.RegisterSingleton<Orvex::Content::IEntityPropertyLocalizationResolver>(names);
    auto values = std::make_shared<EntityPropertyValueLocalizationResolver>();
    values->Initialize();
    container.RegisterSingleton<Orvex::Content::IEntityPropertyValueLocalizationResolver>(values);

    rules._playerCountRuleTemplate = Text("count");
    rules._arithmeticRuleTemplate = Text("arith");
    rules._groupRuleTemplate = Text("group");
    rules._ruleTemplate = Text("rule");
    rules._singleGroupRuleTemplate = Text("single");
    rules._equivalentOperatorEqual = Text("eq");
    rules._equivalentOperatorNotEqual = Text("ne");
    rules._equivalentOperatorSmaller = Text("lt");
    rules._equivalentOperatorSmallerEqual = Text("le");
    rules._equivalentOperatorGreater = Text("gt");
    rules._equivalentOperatorGreaterEqual = Text("ge");
    rules._arithmeticOperatorAverage = Text("avg");
    rules._arithmeticOperatorSum = Text("sum");
    rules._arithmeticOperatorHighest = Text("max");
    rules._arithmeticOperatorLowest = Text("min");
  }
  // Drops the singletons and the localization state, both of which would otherwise outlive the
  // fixture and be seen by the next test in the process.
  void TearDown() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  static ChallengeViewModel::RuleViewModel RuleOf(std::int64_t property, EquivalentOperator op, std::int64_t value) {
    ChallengeViewModel::RuleViewModel rule;
    rule.propertyId = property;
    rule.equivalentOperator = op;
    rule.value = value;
    return rule;
  }
  static std::shared_ptr<ChallengeViewModel::GroupRuleViewModel> GroupOf(std::int64_t id, EquivalentOperator op, std::int64_t count) {
    auto group = std::make_shared<ChallengeViewModel::GroupRuleViewModel>();
    group->id = id;
    group->equivalentOperator = op;
    group->entityCount = count;
    return group;
  }
  // The property is fixed to 4, so each sentence built from this rule speaks of the "overall
  // rating". The id matters just for progress, where it is the key into the validation result.
  static std::shared_ptr<ChallengeViewModel::ArithmeticRuleViewModel> ArithmeticOf(std::int64_t id, ArithmeticOperator op,
                                                                                    EquivalentOperator comparison, std::int64_t value) {
    auto rule = std::make_shared<ChallengeViewModel::ArithmeticRuleViewModel>();
    rule->id = id;
    rule->propertyId = 4;
    rule->arithmeticOperator = op;
    rule->equivalentOperator = comparison;
    rule->value = value;
    return rule;
  }

  // Declared before the rules, so the harness is constructed before them and destroyed after them.
  Engine::Testing::EngineHarness engine;
  ChallengeLocalizedRulesDefinition rules;
};

TEST_F(ChallengeRuleTextTest, SentencesFillTheirTemplatesInTheirArgumentOrder) {
  EXPECT_EQ(rules.CreateEntityCountRule(), "Exactly the squad size") << "trimmed and capitalised";
  // The arguments are the arithmetic word, the property, the comparison and the value: "average",
  // "overall rating", "at least", "80" fill {0} to {3}, and then the first letter is raised.
  EXPECT_EQ(rules.CreateArithmeticRule(*ArithmeticOf(1, ArithmeticOperator::Average, EquivalentOperator::GreaterEqual, 80)),
            "Average overall rating at least 80");
  EXPECT_EQ(rules.CreateArithmeticRule(*ArithmeticOf(1, ArithmeticOperator::Lowest, EquivalentOperator::Smaller, 60)),
            "Lowest overall rating under 60");
  EXPECT_EQ(rules.CreateGroupRule(*GroupOf(7, EquivalentOperator::NotEqual, 3)), "Not 3 players:");
  // Value 4 is printed as "Gold Rare" because property 3 is a rarity, while 85 under property 4 in
  // the next check stays a number.
  EXPECT_EQ(rules.CreateRule(RuleOf(3, EquivalentOperator::Equal, 4)), "Rarity exactly Gold Rare");
  EXPECT_EQ(rules.CreateSingleGroupRule(RuleOf(4, EquivalentOperator::Greater, 85)), "One with overall rating over 85");
  for (auto [op, word] : std::vector<std::pair<ArithmeticOperator, const char*>>{
           {ArithmeticOperator::Sum, "Total"}, {ArithmeticOperator::Highest, "Highest"}})
    EXPECT_EQ(rules.CreateArithmeticRule(*ArithmeticOf(1, op, EquivalentOperator::SmallerEqual, 5)),
              std::string(word) + " overall rating at most 5");
}

// Covers both the named Unknown member and numbers cast into the enumeration. The ids and
// properties are ones that the other sentences use successfully, so the operator is what makes the
// call throw.
TEST_F(ChallengeRuleTextTest, AnOperatorOutsideItsEnumerationFailsTheSentence) {
  EXPECT_THROW(rules.CreateArithmeticRule(*ArithmeticOf(1, ArithmeticOperator::Unknown, EquivalentOperator::Equal, 5)),
               Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(rules.CreateArithmeticRule(*ArithmeticOf(1, static_cast<ArithmeticOperator>(9), EquivalentOperator::Equal, 5)),
               Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(rules.CreateRule(RuleOf(4, EquivalentOperator::Unknown, 5)), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(rules.CreateGroupRule(*GroupOf(7, static_cast<EquivalentOperator>(7), 3)), Engine::ArgumentOutOfRangeException);
}

// Unlike the sentences, the symbol lookup doesn't throw for Unknown or for a number such as 42. It
// answers with the same empty symbol as Equal, so a caller can't tell these cases apart by the
// symbol.
TEST_F(ChallengeRuleTextTest, EachOperatorHasItsSymbol) {
  const std::pair<EquivalentOperator, const char*> cases[] = {
      {EquivalentOperator::Equal, ""},        {EquivalentOperator::NotEqual, "≠"}, {EquivalentOperator::Greater, ">"},
      {EquivalentOperator::GreaterEqual, "≥"}, {EquivalentOperator::Smaller, "<"},  {EquivalentOperator::SmallerEqual, "≤"},
      {EquivalentOperator::Unknown, ""},       {static_cast<EquivalentOperator>(42), ""}};
  for (const auto& [op, symbol] : cases) EXPECT_EQ(ChallengeLocalizedRulesDefinition::GetEqualitySymbol(op), symbol);
}

// Progress is looked up in the result by rule id: groups 21 to 23 and arithmetic rule 31. The
// valid flag doesn't show in the text; what counts is the number of matched entities or the
// computed value.
TEST_F(ChallengeRuleTextTest, ProgressTextsReadTheValidationResult) {
  ChallengeValidationResult result;
  result.entityCount = 4;
  auto entity = std::make_shared<Orvex::Content::UserEntityReference>();
  result.areGroupRulesValid[21] = {false, {}};
  // The same entity is listed three times and the text still says 3, so the length of the list is
  // counted, not the distinct entities.
  result.areGroupRulesValid[22] = {false, {entity, entity, entity}};
  result.areGroupRulesValid[23] = {true, {entity}};
  result.areArithmeticRulesValid[31] = {false, 81, {}};

  auto challenge = std::make_shared<ChallengeViewModel>();
  challenge->entityCount = 6;
  EXPECT_EQ(rules.GetProgress(result, challenge), "4/6");
  EXPECT_EQ(rules.GetProgress(result, GroupOf(21, EquivalentOperator::SmallerEqual, 1)), "≤ 0/1");
  EXPECT_EQ(rules.GetProgress(result, GroupOf(22, EquivalentOperator::NotEqual, 5)), "≠ 3/5");
  EXPECT_EQ(rules.GetProgress(result, GroupOf(23, EquivalentOperator::Equal, 1)), " 1/1") << "no symbol, the blank stays";
  // An arithmetic rule shows the computed value 81 against the wanted 85, without the comparison
  // symbol that a group rule gets.
  EXPECT_EQ(rules.GetProgress(result, ArithmeticOf(31, ArithmeticOperator::Average, EquivalentOperator::GreaterEqual, 85)), "81/85");
  // The typed null pointer picks the overload for the common rule interface, which must cope with
  // a row that holds no rule and answer with an empty text.
  EXPECT_EQ(rules.GetProgress(result, std::shared_ptr<IChallengeRule>()), "");
  // The static type is the interface, so the overload for groups isn't chosen at compile time. The
  // result "≥ 3/2" shows that the group is recognised at run time.
  std::shared_ptr<IChallengeRule> asRow = GroupOf(22, EquivalentOperator::GreaterEqual, 2);
  EXPECT_EQ(rules.GetProgress(result, asRow), "≥ 3/2") << "chosen by what the row is";

  // Id 99 is in neither map. A rule without a validation entry is an error and is not shown as
  // zero progress, unlike group 21, which has an entry with an empty list.
  EXPECT_THROW(rules.GetProgress(result, GroupOf(99, EquivalentOperator::Equal, 1)), Engine::KeyNotFoundException);
  EXPECT_THROW(rules.GetProgress(result, ArithmeticOf(99, ArithmeticOperator::Sum, EquivalentOperator::Equal, 1)),
               Engine::KeyNotFoundException);
}

}  // namespace
}  // namespace VNT::Missions
