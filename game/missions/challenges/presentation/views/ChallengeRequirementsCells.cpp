/*
 * Turns a rule and a judgement into the title, value and valid flag that a requirements cell
 * displays. The functions touch no view: the cells pass in their localized definition and apply
 * the returned row. A row starts with empty texts and not valid, and the value and flag of
 * arithmetic and group rules are filled only when the judgement has an entry for them. A null rule
 * returns early with that starting state.
 */
#include "game/missions/challenges/presentation/views/ChallengeRequirementsCells.h"

namespace Orvex::CollectionView {
// One instantiation per rule type used by the cells, matching the extern declarations in the
// header.
template class UICollectionViewCell<VNT::Missions::ChallengeViewModelPtr>;
template class UICollectionViewCell<VNT::Missions::ChallengeViewModel::ArithmeticRuleViewModelPtr>;
template class UICollectionViewCell<VNT::Missions::ChallengeViewModel::GroupRuleViewModelPtr>;
template class UICollectionViewCell<VNT::Missions::ChallengeViewModel::RuleViewModelPtr>;
template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModelPtr>;
template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModel::ArithmeticRuleViewModelPtr>;
template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModel::GroupRuleViewModelPtr>;
template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModel::RuleViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Missions::ChallengeRequirementsRows {

namespace {

// The group judgement of `id`, none when the result was judged for another challenge.
const GroupRuleValidation* GroupOf(const ChallengeValidationResult& result, std::int64_t id) {
  auto found = result.areGroupRulesValid.find(id);
  return found != result.areGroupRulesValid.end() ? &found->second : nullptr;
}

// Shared by both group rows, which differ only in their title. It reads the rule's id without a
// null check, so callers must reject a null rule first.
ChallengeRequirementsRow GroupRow(std::string title, const Definition& definition, const ChallengeValidationResult& result,
                                  const ChallengeViewModel::GroupRuleViewModelPtr& rule) {
  ChallengeRequirementsRow row;
  row.title = std::move(title);
  if (const auto* judged = GroupOf(result, rule->id)) {
    row.value = definition.GetProgress(result, rule);
    row.isValid = judged->valid;
  }
  return row;
}

}  // namespace

ChallengeRequirementsRow PlayerCount(const Definition& definition, const ChallengeValidationResult& result, const ChallengeViewModelPtr& rule) {
  ChallengeRequirementsRow row;
  if (!rule) return row;
  row.title = definition.CreateEntityCountRule();
  row.value = definition.GetProgress(result, rule);
  // Needs no lookup by id, and the match is exact: for a challenge of 5, a count of 4 is not valid
  // and neither is 6.
  row.isValid = result.entityCount == rule->entityCount;
  return row;
}

ChallengeRequirementsRow Arithmetic(const Definition& definition, const ChallengeValidationResult& result,
                                    const ChallengeViewModel::ArithmeticRuleViewModelPtr& rule) {
  ChallengeRequirementsRow row;
  if (!rule) return row;
  row.title = definition.CreateArithmeticRule(*rule);
  // The title is already set at this point, so a rule without a judgement still shows its
  // sentence.
  auto found = result.areArithmeticRulesValid.find(rule->id);
  if (found != result.areArithmeticRulesValid.end()) {
    row.value = definition.GetProgress(result, rule);
    row.isValid = found->second.valid;
  }
  return row;
}

ChallengeRequirementsRow Group(const Definition& definition, const ChallengeValidationResult& result,
                               const ChallengeViewModel::GroupRuleViewModelPtr& rule) {
  if (!rule) return {};
  return GroupRow(definition.CreateGroupRule(*rule), definition, result, rule);
}

ChallengeRequirementsRow SingleGroup(const Definition& definition, const ChallengeValidationResult& result,
                                     const ChallengeViewModel::GroupRuleViewModelPtr& rule) {
  if (!rule) return {};
  std::string title;
  // A missing or empty rule list, or a null first rule, leaves only the title empty; progress and
  // flag still come from the group.
  if (rule->rules && !rule->rules->empty() && rule->rules->front()) title = definition.CreateSingleGroupRule(*rule->rules->front());
  return GroupRow(std::move(title), definition, result, rule);
}

ChallengeRequirementsRow Rule(const Definition& definition, const ChallengeValidationResult& result,
                              const ChallengeViewModel::RuleViewModelPtr& rule) {
  ChallengeRequirementsRow row;
  // Set before the null check, so even a row without a rule leaves the cell's value text alone.
  row.hasValue = false;
  if (!rule) return row;
  row.title = definition.CreateRule(*rule);
  // Looked up by the group's id, not the rule's own, because judgements are kept per group. Two
  // member rules of group 7 therefore always show the same flag.
  if (const auto* judged = GroupOf(result, rule->groupId)) row.isValid = judged->valid;
  return row;
}

}  // namespace VNT::Missions::ChallengeRequirementsRows
