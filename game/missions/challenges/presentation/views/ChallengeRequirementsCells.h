#pragma once
// The rule cells of the requirements overlay, one kind per kind of rule. Each Configure writes the
// rule's sentence, its progress text (the rule cell has none) and the valid look (style state
// Highlighted when valid, Default otherwise), all from the given judgement:
//
//   PlayerCount  the squad-size sentence; "{count}/{slots}"; valid when the judged count equals the
//                challenge's slot count
//   Arithmetic   the rule's sentence; its aggregate text; the flag at the rule's id
//   Group        the group's sentence; its progress text; the flag at the group's id
//   SingleGroup  the sentence of the group's first rule alone; the group's progress; the group's flag
//   Rule         one member rule's sentence; no value text; the flag of the group it belongs to
//
// A judgement that lacks the cell's rule id (one published for another challenge) shows the rule as
// not valid with an empty value text. The rows are computed by the Row functions, which the cells
// only apply. Main thread (the localized tables are).
#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/ui/components/UITextView.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/presentation/ChallengeLocalizedRulesDefinition.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

namespace Orvex::CollectionView {
extern template class UICollectionViewCell<VNT::Missions::ChallengeViewModelPtr>;
extern template class UICollectionViewCell<VNT::Missions::ChallengeViewModel::ArithmeticRuleViewModelPtr>;
extern template class UICollectionViewCell<VNT::Missions::ChallengeViewModel::GroupRuleViewModelPtr>;
extern template class UICollectionViewCell<VNT::Missions::ChallengeViewModel::RuleViewModelPtr>;
extern template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModelPtr>;
extern template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModel::ArithmeticRuleViewModelPtr>;
extern template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModel::GroupRuleViewModelPtr>;
extern template class BaseCollectionViewCell<VNT::Missions::ChallengeViewModel::RuleViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Missions {

// What one cell shows.
struct ChallengeRequirementsRow {
  std::string title;
  std::string value;
  bool hasValue = true;  // the rule cell leaves its value text as it is
  bool isValid = false;
};

namespace ChallengeRequirementsRows {
using Definition = ChallengeLocalizedRulesDefinition;
ChallengeRequirementsRow PlayerCount(const Definition& definition, const ChallengeValidationResult& result, const ChallengeViewModelPtr& rule);
ChallengeRequirementsRow Arithmetic(const Definition& definition, const ChallengeValidationResult& result,
                                    const ChallengeViewModel::ArithmeticRuleViewModelPtr& rule);
ChallengeRequirementsRow Group(const Definition& definition, const ChallengeValidationResult& result,
                               const ChallengeViewModel::GroupRuleViewModelPtr& rule);
ChallengeRequirementsRow SingleGroup(const Definition& definition, const ChallengeValidationResult& result,
                                     const ChallengeViewModel::GroupRuleViewModelPtr& rule);
ChallengeRequirementsRow Rule(const Definition& definition, const ChallengeValidationResult& result,
                              const ChallengeViewModel::RuleViewModelPtr& rule);
}  // namespace ChallengeRequirementsRows

template <class T>
class BaseChallengeRequirementsRuleCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<T> {
 public:
  using Orvex::CollectionView::BaseCollectionViewCell<T>::Configure;
  virtual void Configure(const ChallengeValidationResult& validationResult, T ruleDefinition) = 0;

  void SetValidationStyle(bool isValid) {
    this->ApplyStyles(isValid ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
  }

  // ---- Editor data -----------------------------------------------------------------------------
  std::shared_ptr<ChallengeLocalizedRulesDefinition> localizedRulesDefinition;
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _valueTextView;

 protected:
  void Show(const ChallengeRequirementsRow& row) {
    if (auto* title = _titleTextView.get()) title->SetText(row.title);
    if (row.hasValue)
      if (auto* value = _valueTextView.get()) value->SetText(row.value);
    SetValidationStyle(row.isValid);
  }
  // Without its editor data a cell shows nothing rather than failing.
  template <class F>
  void ConfigureWith(F rowOf, const ChallengeValidationResult& result, const T& rule) {
    if (!localizedRulesDefinition) return;
    Show(rowOf(*localizedRulesDefinition, result, rule));
  }
};

class ChallengeRequirementsPlayerCountRuleCollectionViewCell final
    : public BaseChallengeRequirementsRuleCollectionViewCell<ChallengeViewModelPtr> {
 public:
  using BaseChallengeRequirementsRuleCollectionViewCell::Configure;
  void Configure(const ChallengeValidationResult& result, ChallengeViewModelPtr rule) override {
    ConfigureWith(&ChallengeRequirementsRows::PlayerCount, result, rule);
  }
};

class ChallengeRequirementsArithmeticRuleCollectionViewCell final
    : public BaseChallengeRequirementsRuleCollectionViewCell<ChallengeViewModel::ArithmeticRuleViewModelPtr> {
 public:
  using BaseChallengeRequirementsRuleCollectionViewCell::Configure;
  void Configure(const ChallengeValidationResult& result, ChallengeViewModel::ArithmeticRuleViewModelPtr rule) override {
    ConfigureWith(&ChallengeRequirementsRows::Arithmetic, result, rule);
  }
};

class ChallengeRequirementsGroupRuleCollectionViewCell final
    : public BaseChallengeRequirementsRuleCollectionViewCell<ChallengeViewModel::GroupRuleViewModelPtr> {
 public:
  using BaseChallengeRequirementsRuleCollectionViewCell::Configure;
  void Configure(const ChallengeValidationResult& result, ChallengeViewModel::GroupRuleViewModelPtr rule) override {
    ConfigureWith(&ChallengeRequirementsRows::Group, result, rule);
  }
};

class ChallengeRequirementsSingleGroupRuleCollectionViewCell final
    : public BaseChallengeRequirementsRuleCollectionViewCell<ChallengeViewModel::GroupRuleViewModelPtr> {
 public:
  using BaseChallengeRequirementsRuleCollectionViewCell::Configure;
  void Configure(const ChallengeValidationResult& result, ChallengeViewModel::GroupRuleViewModelPtr rule) override {
    ConfigureWith(&ChallengeRequirementsRows::SingleGroup, result, rule);
  }
};

class ChallengeRequirementsRuleCollectionViewCell final
    : public BaseChallengeRequirementsRuleCollectionViewCell<ChallengeViewModel::RuleViewModelPtr> {
 public:
  using BaseChallengeRequirementsRuleCollectionViewCell::Configure;
  void Configure(const ChallengeValidationResult& result, ChallengeViewModel::RuleViewModelPtr rule) override {
    ConfigureWith(&ChallengeRequirementsRows::Rule, result, rule);
  }
  // The last row shows its own background: alpha 1 on it and 0 on the normal one, the reverse
  // otherwise.
  void SetBackground(bool isLast) {
    if (auto* normal = _backgroundCanvasGroup.get()) normal->SetAlpha(isLast ? 0.0f : 1.0f);
    if (auto* last = _backgroundLastCanvasGroup.get()) last->SetAlpha(isLast ? 1.0f : 0.0f);
  }

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _backgroundCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _backgroundLastCanvasGroup;
};

}  // namespace VNT::Missions
