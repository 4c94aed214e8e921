#pragma once
// The requirement lines of a challenge: one sentence per rule from the designer's localized
// templates, and the short progress text beside it from the latest validation result.
//
// Sentences: the template filled by smart format, trimmed at both ends, first letter upper case.
// Placeholders, in order:
//   _playerCountRuleTemplate   none
//   _arithmeticRuleTemplate    arithmetic operator word, property name, comparison word, value text
//   _groupRuleTemplate         comparison word, the group's entityCount
//   _ruleTemplate, _singleGroupRuleTemplate  property name, comparison word, value text
// Property names and value texts come from the resolvers registered in the container, asked at
// each call. An operator outside its enumeration fails with ArgumentOutOfRangeException.
//
// Progress texts (neither trimmed nor capitalised): the challenge "{0}/{1}" (squad size, slots); a
// group rule "{0} {1}/{2}" (symbol, qualifying entities, entityCount); an arithmetic rule "{0}/{1}"
// (aggregate, value); no rule "". A rule id missing from the result fails with
// KeyNotFoundException. Main thread only (the localized tables are).
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

namespace VNT::Missions {

class ChallengeLocalizedRulesDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  using Interfaces = Orvex::Core::Deps<ChallengeLocalizedRulesDefinition>;

  Engine::LocalizedString _playerCountRuleTemplate;
  Engine::LocalizedString _arithmeticRuleTemplate;
  Engine::LocalizedString _groupRuleTemplate;
  Engine::LocalizedString _ruleTemplate;
  Engine::LocalizedString _singleGroupRuleTemplate;
  Engine::LocalizedString _equivalentOperatorEqual;
  Engine::LocalizedString _equivalentOperatorNotEqual;
  Engine::LocalizedString _equivalentOperatorSmaller;
  Engine::LocalizedString _equivalentOperatorSmallerEqual;
  Engine::LocalizedString _equivalentOperatorGreater;
  Engine::LocalizedString _equivalentOperatorGreaterEqual;
  Engine::LocalizedString _arithmeticOperatorAverage;
  Engine::LocalizedString _arithmeticOperatorSum;
  Engine::LocalizedString _arithmeticOperatorHighest;
  Engine::LocalizedString _arithmeticOperatorLowest;

  std::string CreateEntityCountRule() const;
  std::string CreateArithmeticRule(const ChallengeViewModel::ArithmeticRuleViewModel& rule) const;
  std::string CreateGroupRule(const ChallengeViewModel::GroupRuleViewModel& rule) const;
  std::string CreateRule(const ChallengeViewModel::RuleViewModel& rule) const;
  std::string CreateSingleGroupRule(const ChallengeViewModel::RuleViewModel& rule) const;

  // Chosen by what the row is: the challenge, a group rule, an arithmetic rule; none gives "".
  std::string GetProgress(const ChallengeValidationResult& validationResult, const IChallengeRule* ruleDefinition) const;
  template <class T>
  std::string GetProgress(const ChallengeValidationResult& validationResult, const std::shared_ptr<T>& ruleDefinition) const {
    return GetProgress(validationResult, static_cast<const IChallengeRule*>(ruleDefinition.get()));
  }

  static std::string GetEqualitySymbol(EquivalentOperator equivalentOperator);

  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  std::string GetArithmeticOperatorString(ArithmeticOperator arithmeticOperator) const;
  std::string GetEquivalentOperatorString(ArithmeticOperator arithmeticOperator, EquivalentOperator equivalentOperator) const;
  static std::string GetEntityProperty(std::int64_t propertyId);
  static std::string GetEntityPropertyValue(std::int64_t propertyId, std::int64_t value);
};

// The asset type (once per run, before the assets load).
void RegisterChallengeLocalizedRulesAssetType();

}  // namespace VNT::Missions
