#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VNT::Missions {

using Group = ChallengeViewModel::GroupRuleViewModel;
using Arithmetic = ChallengeViewModel::ArithmeticRuleViewModel;

bool ChallengeRequirementsSectionHasHeader(std::int32_t section) noexcept { return section > 2; }

ChallengeRequirementsCellKind ChallengeRequirementsCellKindOf(const std::shared_ptr<IChallengeRule>& value, bool isHeader) {
  auto* group = dynamic_cast<Group*>(value.get());
  if (isHeader) return group ? ChallengeRequirementsCellKind::GroupHeader : ChallengeRequirementsCellKind::None;
  if (dynamic_cast<ChallengeViewModel*>(value.get())) return ChallengeRequirementsCellKind::PlayerCount;
  if (dynamic_cast<Arithmetic*>(value.get())) return ChallengeRequirementsCellKind::Arithmetic;
  if (group) return group->rules && group->rules->size() == 1 ? ChallengeRequirementsCellKind::SingleGroup : ChallengeRequirementsCellKind::Rule;
  return ChallengeRequirementsCellKind::None;
}

float ChallengeRequirementsRowHeight(std::int32_t section, std::int32_t row, float measuredHeight, const ChallengeRequirementsSizes& sizes) noexcept {
  if (section <= 2) return std::max(measuredHeight + sizes.defaultOutset, sizes.minimumDefaultCellSize);
  if (row < 0) return std::max(measuredHeight, sizes.minimumGroupSubRuleCellHeight);
  return std::max(measuredHeight + sizes.groupSubRulesOutset, sizes.minimumGroupSubRuleCellHeight);
}

std::string ChallengeRequirementsTitle(const ChallengeLocalizedRulesDefinition& definition, const std::shared_ptr<IChallengeRule>& value,
                                       std::int32_t row) {
  if (auto* arithmetic = dynamic_cast<Arithmetic*>(value.get())) return definition.CreateArithmeticRule(*arithmetic);
  if (auto* group = dynamic_cast<Group*>(value.get())) {
    if (!group->rules) return {};
    if (row < 0) return definition.CreateGroupRule(*group);
    if (group->rules->size() == 1) return group->rules->front() ? definition.CreateSingleGroupRule(*group->rules->front()) : std::string();
    if (static_cast<std::size_t>(row) < group->rules->size() && (*group->rules)[row]) return definition.CreateRule(*(*group->rules)[row]);
    return {};
  }
  return {};
}

// ---- List ------------------------------------------------------------------------------------------

void ChallengeRequirementsCollectionView::SetDataSource(std::shared_ptr<ChallengeRuleSections> rules) { _rules = std::move(rules); }

void ChallengeRequirementsCollectionView::SetValidationResult(ChallengeValidationResult result) {
  _validationResult = std::move(result);
  ReloadData();
}

float ChallengeRequirementsCollectionView::Measure(Orvex::UI::UITextView* textView, const std::string& text) const {
  if (!textView) return 0.0f;
  textView->SetText(text);
  return textView->preferredHeight();
}

ChallengeRequirementsRow ChallengeRequirementsCollectionView::ContentOf(ChallengeRequirementsCellKind kind, const std::shared_ptr<IChallengeRule>& value,
                                                                       std::int32_t row) const {
  if (!localizedRulesDefinition) return {};
  const auto& definition = *localizedRulesDefinition;
  namespace Rows = ChallengeRequirementsRows;
  switch (kind) {
    case ChallengeRequirementsCellKind::PlayerCount:
      return Rows::PlayerCount(definition, _validationResult, std::dynamic_pointer_cast<ChallengeViewModel>(value));
    case ChallengeRequirementsCellKind::Arithmetic:
      return Rows::Arithmetic(definition, _validationResult, std::dynamic_pointer_cast<Arithmetic>(value));
    case ChallengeRequirementsCellKind::SingleGroup:
      return Rows::SingleGroup(definition, _validationResult, std::dynamic_pointer_cast<Group>(value));
    case ChallengeRequirementsCellKind::GroupHeader:
      return Rows::Group(definition, _validationResult, std::dynamic_pointer_cast<Group>(value));
    case ChallengeRequirementsCellKind::Rule: {
      auto group = std::dynamic_pointer_cast<Group>(value);
      return Rows::Rule(definition, _validationResult, (*group->rules)[static_cast<std::size_t>(row)]);
    }
    case ChallengeRequirementsCellKind::None:
      break;
  }
  return {};
}

void ChallengeRequirementsCollectionView::ReloadData() {
  _rows.clear();
  if (!_rules) return;
  for (const auto& [section, values] : *_rules) {
    for (const auto& value : values) {
      // A multi-rule group spreads over its section: the header, then one row per member rule.
      const bool header = ChallengeRequirementsSectionHasHeader(section);
      auto kind = ChallengeRequirementsCellKindOf(value, false);
      if (kind == ChallengeRequirementsCellKind::None) continue;
      if (header && ChallengeRequirementsCellKindOf(value, true) == ChallengeRequirementsCellKind::GroupHeader) {
        ChallengeRequirementsDrawnRow top;
        top.section = section;
        top.row = -1;
        top.kind = ChallengeRequirementsCellKind::GroupHeader;
        top.content = ContentOf(top.kind, value, -1);
        const std::string text = localizedRulesDefinition ? ChallengeRequirementsTitle(*localizedRulesDefinition, value, -1) : std::string();
        top.height = ChallengeRequirementsRowHeight(section, -1, Measure(_defaultRuleCellSizeCalculatorTitleTextView.get(), text), sizes);
        _rows.push_back(std::move(top));
      }
      std::int32_t count = 1;
      if (kind == ChallengeRequirementsCellKind::Rule) count = static_cast<std::int32_t>(std::dynamic_pointer_cast<Group>(value)->rules->size());
      for (std::int32_t row = 0; row < count; ++row) {
        if (kind == ChallengeRequirementsCellKind::Rule && !(*std::dynamic_pointer_cast<Group>(value)->rules)[row]) continue;
        ChallengeRequirementsDrawnRow drawn;
        drawn.section = section;
        drawn.row = row;
        drawn.kind = kind;
        drawn.content = ContentOf(kind, value, row);
        drawn.isLastRow = kind == ChallengeRequirementsCellKind::Rule && row == count - 1;
        const std::string text = localizedRulesDefinition ? ChallengeRequirementsTitle(*localizedRulesDefinition, value, row) : std::string();
        auto* measuring = section > 2 ? _groupSubRuleCellSizeCalculatorTitleTextView.get() : _defaultRuleCellSizeCalculatorTitleTextView.get();
        drawn.height = ChallengeRequirementsRowHeight(section, row, Measure(measuring, text), sizes);
        _rows.push_back(std::move(drawn));
      }
    }
  }
}

// ---- View ------------------------------------------------------------------------------------------

void ChallengeRequirementsView::DidLoadData(UserChallengeViewModelPtr model) {
  if (auto* binding = _challengeBindableView.get()) binding->Bind(model);
  if (auto* list = _collectionView.get()) list->SetDataSource(model && model->challenge ? model->challenge->allRules : nullptr);
  if (auto* group = _collectionViewCanvasGroup.get()) {
    group->SetAlpha(0.0f);
    if (auto* object = group->GetGameObject())
      Orvex::UI::QVTweenExtensions::DOFade(*group, 1.0f, 0.2f).SetEase(Engine::Ease::InOutSine).SetLink(*object);
  }
}

void ChallengeRequirementsView::DidValidateData(const ChallengeValidationResult& validationResult) {
  if (auto* list = _collectionView.get()) list->SetValidationResult(validationResult);
}

// ---- Controller ------------------------------------------------------------------------------------

int ChallengeRequirementsViewController::SortingOf(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  return screen && screen->rootCanvas() ? screen->rootCanvas()->sortingOrder() : 0;
}

void ChallengeRequirementsViewController::SetSortingOrder(int order) {
  if (rootCanvas()) rootCanvas()->SetSortingOrder(order);
}

void ChallengeRequirementsViewController::ViewDidLoad() {
  EmbeddedViewController::ViewDidLoad();
  if (presenter()) presenter()->LoadDataAsync(_model).Forget();
  auto navigation = navigationController.lock();
  if (!navigation) return;
  std::weak_ptr<ChallengeRequirementsViewController> weak = SharedAs<ChallengeRequirementsViewController>();
  _willAppearToken = navigation->OnViewControllerWillAppear.Add([weak](std::shared_ptr<Orvex::Presentation::UIViewController> screen) {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleWillAppear(screen);
  });
  _subscribed = navigation;
  const auto& stack = navigation->allViewControllers();
  SetSortingOrder((stack.empty() ? 0 : SortingOf(stack.back())) + 2);
}

void ChallengeRequirementsViewController::HandleWillAppear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  if (!screen) return;
  auto navigation = navigationController.lock();
  const auto definition = screen->baseDefinition();
  if (navigation) {
    const auto& stack = navigation->allViewControllers();
    auto first = std::find_if(stack.begin(), stack.end(), [&](const auto& c) { return c && c->baseDefinition() == definition; });
    if (first != stack.end() && static_cast<std::size_t>(first - stack.begin()) + 1 < stack.size()) return;
  }
  const bool listed = definition && std::find(_foregroundableDeeplinkDefinitions.begin(), _foregroundableDeeplinkDefinitions.end(), definition) !=
                                        _foregroundableDeeplinkDefinitions.end();
  if (listed) {
    Appear(screen);
    if (rootCanvasGroup()) rootCanvasGroup()->SetInteractableAndBlocksRaycasts(true, true);
  } else {
    Disappear(screen);
  }
}

void ChallengeRequirementsViewController::Appear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  SetSortingOrder(SortingOf(screen) + 2);
  if (!_isVisible && _appearAnimation) _appearAnimation->GenerateSequence().Play();
  _isVisible = true;
}

void ChallengeRequirementsViewController::Disappear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  if (!_isVisible) return;
  _isVisible = false;
  const int order = SortingOf(screen);
  if (!_disappearAnimation) {
    SetSortingOrder(order);
    return;
  }
  std::weak_ptr<ChallengeRequirementsViewController> weak = SharedAs<ChallengeRequirementsViewController>();
  auto sequence = _disappearAnimation->GenerateSequence();
  sequence.OnComplete([weak, order] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->SetSortingOrder(order);
  });
  sequence.Play();
}

void ChallengeRequirementsViewController::OnDestroy() {
  if (auto navigation = _subscribed.lock()) navigation->OnViewControllerWillAppear.Remove(_willAppearToken);
  EmbeddedViewController::OnDestroy();
}

}  // namespace VNT::Missions
