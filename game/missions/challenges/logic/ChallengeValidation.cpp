/*
 * Judges a squad against a challenge through nested actions. The squad judgement loads the
 * challenge, then runs one action per arithmetic rule and one per group rule; a group rule in turn
 * runs one rule action for each pair of entity and rule. The action classes at the end only hand
 * their shared collaborators to the free coroutines above them, where the work is done. Rule
 * comparisons all end in EquivalentValidator, and ArithmeticValueDeterminer first reduces the
 * values of an arithmetic rule to one number.
 */
#include "game/missions/challenges/logic/ChallengeValidation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/core/api/ApiExceptions.h"

namespace VNT::Missions {

namespace {

using Orvex::Content::UserEntityReferencePtr;

// The content id and type of an entity; a reference without its entity cannot be judged.
const Orvex::Content::EntityReference& EntityOf(const UserEntityReferencePtr& reference) {
  // Catches both a null reference and one whose entity is unset, so callers may use the result
  // unchecked.
  if (!reference || !reference->entity) throw Engine::ArgumentNullException("entity");
  return *reference->entity;
}

// Collaborators and input are taken by value, here and in the coroutines below, so the coroutine
// frame owns them. A reference parameter could dangle once the calling action has returned.
Engine::Task<bool> JudgeRule(std::shared_ptr<Orvex::Content::IEntityPropertyValuesResolver> resolver,
                             std::shared_ptr<IEquivalentValidator> validator, ChallengeRuleValidateInput input) {
  const auto& entity = EntityOf(input.entity);
  const std::vector<std::int64_t> values = resolver->Resolve(entity.id, entity.typeId, input.rule.propertyId);
  // One passing value is enough, even for NotEqual: values 5 and 7 against "not equal to 5" pass
  // because of the 7. With no values the validator is never asked, so an Unknown operator does not
  // fail here.
  for (std::int64_t value : values)
    if (validator->IsValid(input.rule.equivalentOperator, input.rule.value, value)) co_return true;
  co_return false;
}

Engine::Task<GroupRuleValidation> JudgeGroup(std::shared_ptr<IChallengeRuleValidateAction> ruleAction,
                                             std::shared_ptr<IEquivalentValidator> validator, ChallengeGroupRuleValidateInput input) {
  GroupRuleValidation result;
  // An empty squad fails even a rule that a count of zero would meet, such as "at most 2".
  if (input.entities.empty()) co_return result;
  for (const auto& entity : input.entities) {
    std::vector<Engine::Task<bool>> judged;
    // A missing rule list counts as an empty one, so every entity then qualifies.
    if (input.rule.rules)
      for (const auto& rule : *input.rule.rules) {
        ChallengeRuleValidateInput one{rule, entity};
        judged.push_back(ruleAction->ProcessAsync(one));
      }
    bool qualifies = true;
    // No early exit on the first failed rule: each judgement is awaited, so an error in a later
    // rule still reaches the caller.
    for (auto& task : judged) {
      const bool passed = co_await std::move(task);
      qualifies = qualifies && passed;
    }
    if (qualifies) result.entities.push_back(entity);
  }
  // The qualifying entities are counted, not the whole squad: 4 qualifying out of 11 against "at
  // least 3" gives 4 >= 3, valid.
  result.valid = validator->IsValid(input.rule.equivalentOperator, input.rule.entityCount,
                                    static_cast<std::int64_t>(result.entities.size()));
  co_return result;
}

Engine::Task<ArithmeticRuleValidation> JudgeArithmetic(std::shared_ptr<Orvex::Content::IEntityPropertyValueResolver> resolver,
                                                       std::shared_ptr<IArithmeticValueDeterminer> determiner,
                                                       std::shared_ptr<IEquivalentValidator> validator,
                                                       ChallengeArithmeticRuleValidateInput input) {
  ArithmeticRuleValidation result;
  if (input.entities.empty()) co_return result;
  const auto& rule = input.rule;
  std::vector<std::int64_t> values;
  values.reserve(input.entities.size());
  for (const auto& reference : input.entities) {
    const auto& entity = EntityOf(reference);
    // Exactly one value is pushed per entity, so values[i] belongs to entities[i]; the loop that
    // picks the helping entities relies on this.
    values.push_back(resolver->Resolve(entity.id, entity.typeId, rule.propertyId));
  }
  result.value = determiner->Determine(rule.arithmeticOperator, values);
  result.valid = validator->IsValid(rule.equivalentOperator, rule.value, result.value);
  // For "average at least 80" over 85 and 70, the aggregate is 77.5 rounded to 78, so the rule
  // fails and only the entity with 85 is listed. With 85 and 76 it is 80.5 rounded to 80, the rule
  // holds and both are listed, though 76 alone would not pass.
  for (std::size_t i = 0; i < input.entities.size(); ++i)
    if (result.valid || validator->IsValid(rule.equivalentOperator, rule.value, values[i])) result.entities.push_back(input.entities[i]);
  co_return result;
}

[[noreturn]] void DuplicateRule(std::int64_t id) {
  throw Engine::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(id));
}

Engine::Task<ChallengeValidationResult> JudgeSquad(std::shared_ptr<IChallengeGetByIdAction> getById,
                                                   std::shared_ptr<IChallengeArithmeticRuleValidateAction> arithmeticAction,
                                                   std::shared_ptr<IChallengeGroupRuleValidateAction> groupAction,
                                                   ChallengeValidateInput input) {
  ChallengePtr challenge = co_await getById->ProcessAsync(input.challengeId);
  // Only missing arrays are refused; an empty array passes and leaves its result map empty.
  if (!challenge || !challenge->arithmeticRules || !challenge->groupRules) throw Orvex::Core::NotFoundException();
  ChallengeValidationResult result;

  // Every arithmetic rule is judged before the first group rule starts.
  std::vector<Engine::Task<ArithmeticRuleValidation>> arithmetic;
  for (const auto& rule : *challenge->arithmeticRules) {
    ChallengeArithmeticRuleValidateInput one{rule, input.entities};
    arithmetic.push_back(arithmeticAction->ProcessAsync(one));
  }
  // Tasks were pushed in rule order, so index i links a judgement back to its rule's id.
  for (std::size_t i = 0; i < arithmetic.size(); ++i) {
    ArithmeticRuleValidation judged = co_await std::move(arithmetic[i]);
    const std::int64_t id = (*challenge->arithmeticRules)[i].id;
    // emplace does not overwrite, so a repeated id shows up as a failed insertion instead of
    // silently hiding one judgement.
    if (!result.areArithmeticRulesValid.emplace(id, std::move(judged)).second) DuplicateRule(id);
  }

  std::vector<Engine::Task<GroupRuleValidation>> groups;
  for (const auto& rule : *challenge->groupRules) {
    ChallengeGroupRuleValidateInput one{rule, input.entities};
    groups.push_back(groupAction->ProcessAsync(one));
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    GroupRuleValidation judged = co_await std::move(groups[i]);
    const std::int64_t id = (*challenge->groupRules)[i].id;
    if (!result.areGroupRulesValid.emplace(id, std::move(judged)).second) DuplicateRule(id);
  }

  result.entityCount = static_cast<std::int32_t>(input.entities.size());
  // The count must match exactly: with 11 required, both 10 and 12 are invalid.
  result.isEntityCountValid = result.entityCount == challenge->entityCount;
  co_return result;
}

}  // namespace

// The rule's value comes before the actual one, but the comparison reads actual first: Greater
// with 80 and 85 asks 85 > 80. Swapping the arguments compiles and inverts the ordering operators.
bool EquivalentValidator::IsValid(EquivalentOperator equivalentOperator, std::int64_t equivalentValue, std::int64_t actualValue) {
  switch (equivalentOperator) {
    case EquivalentOperator::Equal: return actualValue == equivalentValue;
    case EquivalentOperator::NotEqual: return actualValue != equivalentValue;
    case EquivalentOperator::Greater: return actualValue > equivalentValue;
    case EquivalentOperator::GreaterEqual: return actualValue >= equivalentValue;
    case EquivalentOperator::Smaller: return actualValue < equivalentValue;
    case EquivalentOperator::SmallerEqual: return actualValue <= equivalentValue;
    case EquivalentOperator::Unknown: break;
  }
  throw Engine::NotImplementedException();
}

std::int64_t ArithmeticValueDeterminer::Determine(ArithmeticOperator arithmeticOperator, const std::vector<std::int64_t>& values) {
  // Must stay ahead of the switch: it keeps Average from dividing by zero and Lowest and Highest
  // from dereferencing the end iterator.
  if (values.empty()) return 0;
  const auto checkedSum = [&values] {
    std::int64_t sum = 0;
    // Each partial sum is checked, so the order matters: the largest 64-bit value followed by 1
    // and -1 throws, although the total would fit.
    for (std::int64_t value : values)
      if (__builtin_add_overflow(sum, value, &sum)) throw Engine::OverflowException();
    return sum;
  };
  switch (arithmeticOperator) {
    case ArithmeticOperator::Sum: return checkedSum();
    case ArithmeticOperator::Average: {
      // To the nearest, ties to even (the default rounding mode), as 82.5 → 82 and 83.5 → 84.
      const double average = std::nearbyint(static_cast<double>(checkedSum()) / static_cast<double>(values.size()));
      // Converting to double can round up to 2^63, as for a single value of 9223372036854775807,
      // and casting that back would be undefined behaviour. The upper bound is therefore
      // exclusive, while -2^63 itself fits.
      if (!(average >= -9223372036854775808.0 && average < 9223372036854775808.0)) throw Engine::OverflowException();
      return static_cast<std::int64_t>(average);
    }
    case ArithmeticOperator::Lowest: return *std::min_element(values.begin(), values.end());
    case ArithmeticOperator::Highest: return *std::max_element(values.begin(), values.end());
    case ArithmeticOperator::Unknown: break;
  }
  throw Engine::NotImplementedException();
}

// Not a coroutine itself: it copies the shared pointers into JudgeRule's parameters, so the
// judgement does not depend on this action staying alive. The three overrides below work the same
// way.
Engine::Task<bool> ChallengeRuleValidateAction::GenerateOutputAsync(ChallengeRuleValidateInput input) {
  return JudgeRule(_values, _validator, std::move(input));
}

Engine::Task<GroupRuleValidation> ChallengeGroupRuleValidateAction::GenerateOutputAsync(ChallengeGroupRuleValidateInput input) {
  return JudgeGroup(_rule, _validator, std::move(input));
}

Engine::Task<ArithmeticRuleValidation> ChallengeArithmeticRuleValidateAction::GenerateOutputAsync(ChallengeArithmeticRuleValidateInput input) {
  return JudgeArithmetic(_value, _determiner, _validator, std::move(input));
}

Engine::Task<ChallengeValidationResult> ChallengeValidateAction::GenerateOutputAsync(ChallengeValidateInput input) {
  return JudgeSquad(_getById, _arithmetic, _group, std::move(input));
}

}  // namespace VNT::Missions
