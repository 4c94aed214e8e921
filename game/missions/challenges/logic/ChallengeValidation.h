#pragma once
// Judging a squad (an ordered array of owned references) against a challenge, entirely on the
// client; the completion never runs it. Every rule judgement is an action run through its own
// pipeline; none has validators or handlers of its own (the module's handler registrator publishes
// UserChallengeValidationMessage after each run of IChallengeValidateAction).
//
//   IEquivalentValidator      actual against the rule's value by operator; Unknown and any other
//                             number fail with NotImplementedException
//   IArithmeticValueDeterminer  [] gives 0 whatever the operator; Sum (overflow:
//                             OverflowException), Average (the checked sum over the count, to the
//                             nearest, ties to even), Lowest, Highest; another operator over a
//                             non-empty array fails with NotImplementedException
//   IChallengeRuleValidateAction  any of the entity's values passes the rule; no values: false
//   IChallengeGroupRuleValidateAction  entities passing all rules (no rules: all), in squad order;
//                             [] gives (false, []); else the count against the group's entityCount
//   IChallengeArithmeticRuleValidateAction  [] gives (false, 0, []); else the aggregate of the
//                             entities' values against the rule's value; the helping entities are
//                             all when valid, else those whose own value passes
//   IChallengeValidateAction  the challenge by id (unknown, or rule arrays missing:
//                             NotFoundException); every arithmetic rule first, then every group
//                             rule; a repeated rule id fails with ArgumentException
//
// The property resolvers are asked with the reference's content id, its type id and the rule's
// property id. Errors pass to the caller; nothing partial is published. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"

namespace VNT::Missions {

class IEquivalentValidator {
 public:
  virtual ~IEquivalentValidator() = default;
  virtual bool IsValid(EquivalentOperator equivalentOperator, std::int64_t equivalentValue, std::int64_t actualValue) = 0;
};
class EquivalentValidator final : public IEquivalentValidator {
 public:
  bool IsValid(EquivalentOperator equivalentOperator, std::int64_t equivalentValue, std::int64_t actualValue) override;
};

class IArithmeticValueDeterminer {
 public:
  virtual ~IArithmeticValueDeterminer() = default;
  virtual std::int64_t Determine(ArithmeticOperator arithmeticOperator, const std::vector<std::int64_t>& values) = 0;
};
class ArithmeticValueDeterminer final : public IArithmeticValueDeterminer {
 public:
  std::int64_t Determine(ArithmeticOperator arithmeticOperator, const std::vector<std::int64_t>& values) override;
};

struct ChallengeValidateInput {
  std::int64_t challengeId = 0;
  EntityList entities{};
};
struct ChallengeRuleValidateInput {
  Challenge::Rule rule{};
  Orvex::Content::UserEntityReferencePtr entity{};
};
struct ChallengeGroupRuleValidateInput {
  Challenge::GroupRule rule{};
  EntityList entities{};
};
struct ChallengeArithmeticRuleValidateInput {
  Challenge::ArithmeticRule rule{};
  EntityList entities{};
};

class IChallengeValidateAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<ChallengeValidateInput, ChallengeValidationResult> {};
class IChallengeRuleValidateAction : public virtual Orvex::Actions::IScriptableActionInputOutput<ChallengeRuleValidateInput, bool> {};
class IChallengeGroupRuleValidateAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<ChallengeGroupRuleValidateInput, GroupRuleValidation> {};
class IChallengeArithmeticRuleValidateAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<ChallengeArithmeticRuleValidateInput, ArithmeticRuleValidation> {};

class ChallengeRuleValidateAction : public Orvex::Actions::ScriptableActionInputOutput<ChallengeRuleValidateInput, bool>,
                                    public IChallengeRuleValidateAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IEntityPropertyValuesResolver, IEquivalentValidator>;
  ChallengeRuleValidateAction(std::shared_ptr<Orvex::Content::IEntityPropertyValuesResolver> values,
                              std::shared_ptr<IEquivalentValidator> validator)
      : _values(std::move(values)), _validator(std::move(validator)) {}

 protected:
  Engine::Task<bool> GenerateOutputAsync(ChallengeRuleValidateInput input) override;

 private:
  std::shared_ptr<Orvex::Content::IEntityPropertyValuesResolver> _values;
  std::shared_ptr<IEquivalentValidator> _validator;
};

class ChallengeGroupRuleValidateAction
    : public Orvex::Actions::ScriptableActionInputOutput<ChallengeGroupRuleValidateInput, GroupRuleValidation>,
      public IChallengeGroupRuleValidateAction {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeRuleValidateAction, IEquivalentValidator>;
  ChallengeGroupRuleValidateAction(std::shared_ptr<IChallengeRuleValidateAction> rule, std::shared_ptr<IEquivalentValidator> validator)
      : _rule(std::move(rule)), _validator(std::move(validator)) {}

 protected:
  Engine::Task<GroupRuleValidation> GenerateOutputAsync(ChallengeGroupRuleValidateInput input) override;

 private:
  std::shared_ptr<IChallengeRuleValidateAction> _rule;
  std::shared_ptr<IEquivalentValidator> _validator;
};

class ChallengeArithmeticRuleValidateAction
    : public Orvex::Actions::ScriptableActionInputOutput<ChallengeArithmeticRuleValidateInput, ArithmeticRuleValidation>,
      public IChallengeArithmeticRuleValidateAction {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Content::IEntityPropertyValueResolver, IArithmeticValueDeterminer, IEquivalentValidator>;
  ChallengeArithmeticRuleValidateAction(std::shared_ptr<Orvex::Content::IEntityPropertyValueResolver> value,
                                        std::shared_ptr<IArithmeticValueDeterminer> determiner,
                                        std::shared_ptr<IEquivalentValidator> validator)
      : _value(std::move(value)), _determiner(std::move(determiner)), _validator(std::move(validator)) {}

 protected:
  Engine::Task<ArithmeticRuleValidation> GenerateOutputAsync(ChallengeArithmeticRuleValidateInput input) override;

 private:
  std::shared_ptr<Orvex::Content::IEntityPropertyValueResolver> _value;
  std::shared_ptr<IArithmeticValueDeterminer> _determiner;
  std::shared_ptr<IEquivalentValidator> _validator;
};

class ChallengeValidateAction : public Orvex::Actions::ScriptableActionInputOutput<ChallengeValidateInput, ChallengeValidationResult>,
                                public IChallengeValidateAction {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeGetByIdAction, IChallengeArithmeticRuleValidateAction, IChallengeGroupRuleValidateAction>;
  ChallengeValidateAction(std::shared_ptr<IChallengeGetByIdAction> getById,
                          std::shared_ptr<IChallengeArithmeticRuleValidateAction> arithmetic,
                          std::shared_ptr<IChallengeGroupRuleValidateAction> group)
      : _getById(std::move(getById)), _arithmetic(std::move(arithmetic)), _group(std::move(group)) {}

 protected:
  Engine::Task<ChallengeValidationResult> GenerateOutputAsync(ChallengeValidateInput input) override;

 private:
  std::shared_ptr<IChallengeGetByIdAction> _getById;
  std::shared_ptr<IChallengeArithmeticRuleValidateAction> _arithmetic;
  std::shared_ptr<IChallengeGroupRuleValidateAction> _group;
};

}  // namespace VNT::Missions
