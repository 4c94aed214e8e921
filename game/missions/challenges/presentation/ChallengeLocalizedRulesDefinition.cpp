/*
 * Builds one sentence per challenge rule and a short progress text per validation result. The
 * Create methods share one path: look up the operator words, property name and value text, pass
 * them as positional arguments to a template, and let Format tidy the outcome. GetProgress goes
 * its own way, with symbols and numbers in place of templates. The templates are fields filled by
 * Deserialize, so that has to run before a sentence is built.
 */
#include "game/missions/challenges/presentation/ChallengeLocalizedRulesDefinition.h"

#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/text/FormatArg.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/content/presentation/entities/EntityIdentifiers.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/text/StringExtensions.h"

namespace VNT::Missions {

namespace {

std::string Trim(const std::string& text) {
  constexpr const char* kBlank = " \t\n\r\f\v";
  auto first = text.find_first_not_of(kBlank);
  // Text of blanks only has no character to keep. Without this exit substr would get npos as its
  // start and throw std::out_of_range.
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

// Trimming comes first so that the capital goes to the first character of the sentence and not to
// a leading blank.
std::string Format(const Engine::LocalizedString& localizedString, std::initializer_list<Engine::FormatArg> args = {}) {
  return Orvex::Core::Extensions::StringExtensions::CapitalizeFirstLetter(Trim(localizedString.GetLocalizedString(args)));
}


}  // namespace

std::string ChallengeLocalizedRulesDefinition::CreateEntityCountRule() const { return Format(_playerCountRuleTemplate); }

// The braces evaluate their entries from left to right, and their order is also the order of the
// placeholders. An arithmetic operator without a word therefore throws before the resolvers are
// asked for the property or the value.
std::string ChallengeLocalizedRulesDefinition::CreateArithmeticRule(const ChallengeViewModel::ArithmeticRuleViewModel& rule) const {
  return Format(_arithmeticRuleTemplate,
                {GetArithmeticOperatorString(rule.arithmeticOperator), GetEntityProperty(rule.propertyId),
                 GetEquivalentOperatorString(rule.arithmeticOperator, rule.equivalentOperator),
                 GetEntityPropertyValue(rule.propertyId, rule.value)});
}

std::string ChallengeLocalizedRulesDefinition::CreateGroupRule(const ChallengeViewModel::GroupRuleViewModel& rule) const {
  return Format(_groupRuleTemplate,
                {GetEquivalentOperatorString(ArithmeticOperator::Unknown, rule.equivalentOperator), rule.entityCount});
}

// Unknown only fills the first parameter of GetEquivalentOperatorString, which ignores it; a plain
// rule has no arithmetic operator to pass.
std::string ChallengeLocalizedRulesDefinition::CreateRule(const ChallengeViewModel::RuleViewModel& rule) const {
  return Format(_ruleTemplate, {GetEntityProperty(rule.propertyId),
                                GetEquivalentOperatorString(ArithmeticOperator::Unknown, rule.equivalentOperator),
                                GetEntityPropertyValue(rule.propertyId, rule.value)});
}

std::string ChallengeLocalizedRulesDefinition::CreateSingleGroupRule(const ChallengeViewModel::RuleViewModel& rule) const {
  return Format(_singleGroupRuleTemplate, {GetEntityProperty(rule.propertyId),
                                           GetEquivalentOperatorString(ArithmeticOperator::Unknown, rule.equivalentOperator),
                                           GetEntityPropertyValue(rule.propertyId, rule.value)});
}

// Tries one dynamic_cast after another, and the first that fits decides the form. What the squad
// has comes from validationResult, what is asked for comes from the row itself, so both must
// belong to the same challenge.
std::string ChallengeLocalizedRulesDefinition::GetProgress(const ChallengeValidationResult& validationResult,
                                                           const IChallengeRule* ruleDefinition) const {
  // The shared_ptr overload passes get(), which is null for an empty pointer; such a row gets
  // empty text.
  if (!ruleDefinition) return {};
  if (const auto* challenge = dynamic_cast<const ChallengeViewModel*>(ruleDefinition))
    return std::to_string(validationResult.entityCount) + "/" + std::to_string(challenge->entityCount);
  // With GreaterEqual, three qualifying entities and an entityCount of 5 the text is "≥ 3/5". The
  // blank after the symbol is added even where the symbol is empty.
  if (const auto* group = dynamic_cast<const ChallengeViewModel::GroupRuleViewModel*>(ruleDefinition)) {
    auto found = validationResult.areGroupRulesValid.find(group->id);
    // The result holds nothing for this rule, which is not the same as zero qualifying entities.
    if (found == validationResult.areGroupRulesValid.end()) throw Engine::KeyNotFoundException();
    return GetEqualitySymbol(group->equivalentOperator) + " " + std::to_string(found->second.entities.size()) + "/" +
           std::to_string(group->entityCount);
  }
  if (const auto* arithmetic = dynamic_cast<const ChallengeViewModel::ArithmeticRuleViewModel*>(ruleDefinition)) {
    auto found = validationResult.areArithmeticRulesValid.find(arithmetic->id);
    if (found == validationResult.areArithmeticRulesValid.end()) throw Engine::KeyNotFoundException();
    // The comparison is left out here, so a bound from above reads the same as a bound from below.
    return std::to_string(found->second.value) + "/" + std::to_string(arithmetic->value);
  }
  return {};
}

// Equal has no case of its own and gives the empty text, as does a value outside the enumeration;
// nothing throws here, unlike in GetEquivalentOperatorString.
std::string ChallengeLocalizedRulesDefinition::GetEqualitySymbol(EquivalentOperator equivalentOperator) {
  switch (equivalentOperator) {
    case EquivalentOperator::NotEqual: return "≠";
    case EquivalentOperator::Greater: return ">";
    case EquivalentOperator::GreaterEqual: return "≥";
    case EquivalentOperator::Smaller: return "<";
    case EquivalentOperator::SmallerEqual: return "≤";
    default: return "";
  }
}

std::string ChallengeLocalizedRulesDefinition::GetArithmeticOperatorString(ArithmeticOperator arithmeticOperator) const {
  switch (arithmeticOperator) {
    case ArithmeticOperator::Sum: return _arithmeticOperatorSum.GetLocalizedString();
    case ArithmeticOperator::Average: return _arithmeticOperatorAverage.GetLocalizedString();
    case ArithmeticOperator::Lowest: return _arithmeticOperatorLowest.GetLocalizedString();
    case ArithmeticOperator::Highest: return _arithmeticOperatorHighest.GetLocalizedString();
    default:
      throw Engine::ArgumentOutOfRangeException("arithmeticOperator", std::to_string(static_cast<std::int32_t>(arithmeticOperator)));
  }
}

std::string ChallengeLocalizedRulesDefinition::GetEquivalentOperatorString(ArithmeticOperator,
                                                                           EquivalentOperator equivalentOperator) const {
  switch (equivalentOperator) {
    case EquivalentOperator::Equal: return _equivalentOperatorEqual.GetLocalizedString();
    case EquivalentOperator::NotEqual: return _equivalentOperatorNotEqual.GetLocalizedString();
    case EquivalentOperator::Greater: return _equivalentOperatorGreater.GetLocalizedString();
    case EquivalentOperator::GreaterEqual: return _equivalentOperatorGreaterEqual.GetLocalizedString();
    case EquivalentOperator::Smaller: return _equivalentOperatorSmaller.GetLocalizedString();
    case EquivalentOperator::SmallerEqual: return _equivalentOperatorSmallerEqual.GetLocalizedString();
    default:
      throw Engine::ArgumentOutOfRangeException("equivalentOperator", std::to_string(static_cast<std::int32_t>(equivalentOperator)));
  }
}

std::string ChallengeLocalizedRulesDefinition::GetEntityProperty(std::int64_t propertyId) {
  return Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Content::IEntityPropertyLocalizationResolver>()->Resolve(propertyId);
}

std::string ChallengeLocalizedRulesDefinition::GetEntityPropertyValue(std::int64_t propertyId, std::int64_t value) {
  return Orvex::Core::DependencyContainer::Instance()
      .Resolve<Orvex::Content::IEntityPropertyValueLocalizationResolver>()
      ->Resolve(propertyId, std::to_string(value));
}

// Each field is read under its own key, so the order of the lines is free but the spelling is not:
// a key is a plain string that the compiler does not compare with the field. Swapping two keys
// would swap two wordings without an error.
void ChallengeLocalizedRulesDefinition::Deserialize(const Engine::AssetReader& fields) {
  using Orvex::Content::ReadLocalizedString;
  _playerCountRuleTemplate = ReadLocalizedString(fields, "_playerCountRuleTemplate");
  _arithmeticRuleTemplate = ReadLocalizedString(fields, "_arithmeticRuleTemplate");
  _groupRuleTemplate = ReadLocalizedString(fields, "_groupRuleTemplate");
  _ruleTemplate = ReadLocalizedString(fields, "_ruleTemplate");
  _singleGroupRuleTemplate = ReadLocalizedString(fields, "_singleGroupRuleTemplate");
  _equivalentOperatorEqual = ReadLocalizedString(fields, "_equivalentOperatorEqual");
  _equivalentOperatorNotEqual = ReadLocalizedString(fields, "_equivalentOperatorNotEqual");
  _equivalentOperatorSmaller = ReadLocalizedString(fields, "_equivalentOperatorSmaller");
  _equivalentOperatorSmallerEqual = ReadLocalizedString(fields, "_equivalentOperatorSmallerEqual");
  _equivalentOperatorGreater = ReadLocalizedString(fields, "_equivalentOperatorGreater");
  _equivalentOperatorGreaterEqual = ReadLocalizedString(fields, "_equivalentOperatorGreaterEqual");
  _arithmeticOperatorAverage = ReadLocalizedString(fields, "_arithmeticOperatorAverage");
  _arithmeticOperatorSum = ReadLocalizedString(fields, "_arithmeticOperatorSum");
  _arithmeticOperatorHighest = ReadLocalizedString(fields, "_arithmeticOperatorHighest");
  _arithmeticOperatorLowest = ReadLocalizedString(fields, "_arithmeticOperatorLowest");
}

// The check lets a repeated call pass without registering twice. It tests a literal, which has to
// stay equal to the name the type is registered under.
void RegisterChallengeLocalizedRulesAssetType() {
  if (!Orvex::Core::ConfigAssetRegistry::IsRegistered("ChallengeLocalizedRulesDefinition"))
    Orvex::Core::ConfigAssetRegistry::RegisterType<ChallengeLocalizedRulesDefinition>();
}

}  // namespace VNT::Missions
