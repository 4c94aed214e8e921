/*
 * Shows a challenge's rules as a sectioned list, judged against a validation result, in a panel
 * that floats over the screens of a navigation stack. Free functions derive cell kind, height and
 * title from a row's value, and the collection view uses them to build and measure its cells. Data
 * arrives in two steps: DidLoadData stores the rules without drawing, then DidValidateData brings
 * the judgement and reloads. The controller listens for screens about to appear, and shows the
 * panel over the listed ones and hides it for the others.
 */
#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Orvex::CollectionView {
// Explicit instantiations: the members of these bases are compiled here for this section key and
// row type.
template class UICollectionView<std::int32_t, VNT::Missions::ChallengeRuleRow>;
template class internal::StatusCollectionView<std::int32_t, VNT::Missions::ChallengeRuleRow>;
template class BaseCollectionView<std::int32_t, VNT::Missions::ChallengeRuleRow>;
}  // namespace Orvex::CollectionView

namespace VNT::Missions {

using Group = ChallengeViewModel::GroupRuleViewModel;
using Arithmetic = ChallengeViewModel::ArithmeticRuleViewModel;

// Sections 0 to 2 have no header, 3 and up do. The same border picks the height rule in
// ChallengeRequirementsRowHeight and the measuring text view in SizeForItemAtIndexPath, so all
// three must change together.
bool ChallengeRequirementsSectionHasHeader(std::int32_t section) noexcept { return section > 2; }

// Goes by the value's runtime type. A null value fails each cast and ends as None, as does a
// header whose value is not a group.
ChallengeRequirementsCellKind ChallengeRequirementsCellKindOf(const std::shared_ptr<IChallengeRule>& value, bool isHeader) {
  auto* group = dynamic_cast<Group*>(value.get());
  if (isHeader) return group ? ChallengeRequirementsCellKind::GroupHeader : ChallengeRequirementsCellKind::None;
  if (dynamic_cast<ChallengeViewModel*>(value.get())) return ChallengeRequirementsCellKind::PlayerCount;
  if (dynamic_cast<Arithmetic*>(value.get())) return ChallengeRequirementsCellKind::Arithmetic;
  // Only a group with exactly one rule is SingleGroup. Null, empty and longer rule lists all
  // become Rule, so code handling Rule must check the list itself.
  if (group) return group->rules && group->rules->size() == 1 ? ChallengeRequirementsCellKind::SingleGroup : ChallengeRequirementsCellKind::Rule;
  return ChallengeRequirementsCellKind::None;
}

// A negative row stands for the header, which gets no outset. With a measured height of 30, an
// outset of 10 and a minimum of 50, a default row is max(40, 50) = 50; measured at 60 it becomes
// 70.
float ChallengeRequirementsRowHeight(std::int32_t section, std::int32_t row, float measuredHeight, const ChallengeRequirementsSizes& sizes) noexcept {
  if (section <= 2) return std::max(measuredHeight + sizes.defaultOutset, sizes.minimumDefaultCellSize);
  if (row < 0) return std::max(measuredHeight, sizes.minimumGroupSubRuleCellHeight);
  return std::max(measuredHeight + sizes.groupSubRulesOutset, sizes.minimumGroupSubRuleCellHeight);
}

// A negative row asks for the group's own title. For a group of three rules, -1 gives the group
// title, 0 to 2 the single rules, and 3 an empty string. Values that are neither arithmetic nor
// group, the player count among them, also give an empty string.
std::string ChallengeRequirementsTitle(const ChallengeLocalizedRulesDefinition& definition, const std::shared_ptr<IChallengeRule>& value,
                                       std::int32_t row) {
  if (auto* arithmetic = dynamic_cast<Arithmetic*>(value.get())) return definition.CreateArithmeticRule(*arithmetic);
  if (auto* group = dynamic_cast<Group*>(value.get())) {
    if (!group->rules) return {};
    if (row < 0) return definition.CreateGroupRule(*group);
    // A lone rule speaks for the whole group, so the row is not looked at.
    if (group->rules->size() == 1) return group->rules->front() ? definition.CreateSingleGroupRule(*group->rules->front()) : std::string();
    // The row cannot be negative here, so the cast to an unsigned type does not wrap.
    if (static_cast<std::size_t>(row) < group->rules->size() && (*group->rules)[row]) return definition.CreateRule(*(*group->rules)[row]);
    return {};
  }
  return {};
}

// ---- List ------------------------------------------------------------------------------------------

void ChallengeRequirementsCollectionView::Awake() {
  BaseCollectionView::Awake();
  // Rows need a judgement: only SetValidationResult draws.
  _hasAutomaticReloadDataOnSetDataSource = false;
}

// Each section's values are copied into a list of their own, while the rule objects stay shared
// with the model. Null rules set an empty source, which replaces the earlier one.
void ChallengeRequirementsCollectionView::SetRules(const std::shared_ptr<ChallengeRuleSections>& rules) {
  auto data = std::make_shared<DataSource>();
  if (rules)
    for (const auto& [section, values] : *rules) data->Add(section, std::make_shared<ItemList>(values));
  SetDataSource(std::move(data));
}

void ChallengeRequirementsCollectionView::SetValidationResult(ChallengeValidationResult result) {
  // Stored before the reload, because GetCellForIndexPath hands this result to each cell it
  // configures.
  _validationResult = std::move(result);
  ReloadData(false, Path::empty, Orvex::CollectionView::UICollectionViewScrollPosition::Top);
}

// Answers null for a path outside the data, which ChallengeRequirementsCellKindOf turns into None,
// so callers need no range checks of their own.
ChallengeRuleRow ChallengeRequirementsCollectionView::RowValue(const Path& indexPath) const {
  if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= _sections.size()) return nullptr;
  const auto& values = GetValuesInSection(indexPath.section);
  if (!values || values->empty()) return nullptr;
  // A header is judged by the first value of its section, whatever row its path carries.
  const auto row = indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Header ? 0 : indexPath.row;
  if (row < 0 || static_cast<std::size_t>(row) >= values->size()) return nullptr;
  return (*values)[static_cast<std::size_t>(row)];
}

std::string ChallengeRequirementsCollectionView::GetTitleForRule(const Path& indexPath) const {
  if (!localizedRulesDefinition) return {};
  const bool header = indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Header;
  return ChallengeRequirementsTitle(*localizedRulesDefinition, RowValue(indexPath), header ? -1 : indexPath.row);
}

// The height depends on the text just set, so the two calls belong together. Without a text view
// the result is 0, and the row gets the larger of its outset and its minimum.
float ChallengeRequirementsCollectionView::Measure(Orvex::UI::UITextView* textView, const std::string& text) {
  if (!textView) return 0.0f;
  textView->SetText(text);
  return textView->preferredHeight();
}

std::shared_ptr<ChallengeRequirementsCollectionView::Cell> ChallengeRequirementsCollectionView::GetCellForIndexPath(const Path& indexPath) {
  const auto value = RowValue(indexPath);
  const bool header = indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Header;
  // The kind was derived from the same value, so the pointer casts in the cases below match its
  // type. Dequeue may give no cell, hence the check before each Configure.
  switch (ChallengeRequirementsCellKindOf(value, header)) {
    case ChallengeRequirementsCellKind::GroupHeader: {
      auto cell = Dequeue<ChallengeRequirementsGroupRuleCollectionViewCell>(indexPath);
      if (cell) cell->Configure(_validationResult, std::dynamic_pointer_cast<Group>(value));
      return cell;
    }
    case ChallengeRequirementsCellKind::PlayerCount: {
      // Headers cannot reach this case, since they end as GroupHeader or None; this turns away any
      // other path that is not a cell.
      if (indexPath.type != Orvex::CollectionView::UICollectionViewCellType::Cell) return nullptr;
      auto cell = Dequeue<ChallengeRequirementsPlayerCountRuleCollectionViewCell>(indexPath);
      if (cell) cell->Configure(_validationResult, std::dynamic_pointer_cast<ChallengeViewModel>(value));
      return cell;
    }
    case ChallengeRequirementsCellKind::Arithmetic: {
      if (indexPath.type != Orvex::CollectionView::UICollectionViewCellType::Cell) return nullptr;
      auto cell = Dequeue<ChallengeRequirementsArithmeticRuleCollectionViewCell>(indexPath);
      if (cell) cell->Configure(_validationResult, std::dynamic_pointer_cast<Arithmetic>(value));
      return cell;
    }
    case ChallengeRequirementsCellKind::SingleGroup: {
      auto cell = Dequeue<ChallengeRequirementsSingleGroupRuleCollectionViewCell>(indexPath);
      if (cell) cell->Configure(_validationResult, std::dynamic_pointer_cast<Group>(value));
      return cell;
    }
    case ChallengeRequirementsCellKind::Rule: {
      auto group = std::dynamic_pointer_cast<Group>(value);
      // The section holds the group once per member rule; a row past its rules names none.
      if (!group->rules || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= group->rules->size()) return nullptr;
      auto cell = Dequeue<ChallengeRequirementsRuleCollectionViewCell>(indexPath);
      if (!cell) return cell;
      cell->Configure(_validationResult, (*group->rules)[static_cast<std::size_t>(indexPath.row)]);
      // True only for the group's last rule: with three rules, row 2 gives 2 + 1 == 3.
      cell->SetBackground(static_cast<std::size_t>(indexPath.row) + 1 == group->rules->size());
      return cell;
    }
    case ChallengeRequirementsCellKind::None:
      break;
  }
  return nullptr;
}

Engine::Vector2 ChallengeRequirementsCollectionView::SizeForItemAtIndexPath(const Path& indexPath) {
  float width = 0.0f;
  // Without a content transform or a layout the width stays 0.
  if (auto* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  const bool header = indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Header;
  const auto value = RowValue(indexPath);
  std::string text;
  if (header) {
    auto* group = dynamic_cast<Group*>(value.get());
    // Takes no space, in line with GetCellForIndexPath, which gives no cell for such a header.
    if (!group) return {0.0f, 0.0f};
    if (localizedRulesDefinition) text = localizedRulesDefinition->CreateGroupRule(*group);
  } else {
    text = GetTitleForRule(indexPath);
  }
  const std::int32_t row = header ? -1 : indexPath.row;
  // Only rule rows below a group header use the sub-rule text view. Headers are measured in the
  // default one, though their minimum height is the sub-rule one.
  auto* measuring = indexPath.section > 2 && row >= 0 ? _groupSubRuleCellSizeCalculatorTitleTextView.get()
                                                      : _defaultRuleCellSizeCalculatorTitleTextView.get();
  return {width, ChallengeRequirementsRowHeight(indexPath.section, row, Measure(measuring, text), sizes)};
}

// ---- View ------------------------------------------------------------------------------------------

void ChallengeRequirementsView::DidLoadData(UserChallengeViewModelPtr model) {
  if (auto* binding = _challengeBindableView.get()) binding->Bind(model);
  // A missing model or challenge empties the list's data. Nothing is redrawn until DidValidateData
  // follows.
  if (auto* list = _collectionView.get()) list->SetRules(model && model->challenge ? model->challenge->allRules : nullptr);
  if (auto* group = _collectionViewCanvasGroup.get()) {
    // Reset on each load, so a list that is already visible fades in again instead of staying at
    // full alpha.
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
  // Started before the navigation check, so the rules load even when there is no stack to follow.
  if (presenter()) presenter()->LoadDataAsync(_model).Forget();
  auto navigation = navigationController.lock();
  if (!navigation) return;
  // The navigation's event may outlive this panel, so the handler must not own it.
  std::weak_ptr<ChallengeRequirementsViewController> weak = SharedAs<ChallengeRequirementsViewController>();
  _willAppearToken = navigation->OnViewControllerWillAppear.Add([weak](std::shared_ptr<Orvex::Presentation::UIViewController> screen) {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleWillAppear(screen);
  });
  // Remembers which navigation was hooked, so that OnDestroy removes the token from that same one.
  _subscribed = navigation;
  const auto& stack = navigation->allViewControllers();
  // Two above the top screen: an order of 10 gives 12, and an empty stack gives 2.
  SetSortingOrder((stack.empty() ? 0 : SortingOf(stack.back())) + 2);
}

void ChallengeRequirementsViewController::HandleWillAppear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  if (!screen) return;
  auto navigation = navigationController.lock();
  const auto definition = screen->baseDefinition();
  if (navigation) {
    const auto& stack = navigation->allViewControllers();
    // Matches by definition, not by instance, and the first match counts. In a stack A, B, C, an
    // appearing A sits at index 0, and 0 + 1 < 3 ends the call; C gives 2 + 1 = 3 and goes on. A
    // definition not on the stack goes on too.
    auto first = std::find_if(stack.begin(), stack.end(), [&](const auto& c) { return c && c->baseDefinition() == definition; });
    if (first != stack.end() && static_cast<std::size_t>(first - stack.begin()) + 1 < stack.size()) return;
  }
  // A screen without a definition counts as not listed, so the panel hides for it.
  const bool listed = definition && std::find(_foregroundableDeeplinkDefinitions.begin(), _foregroundableDeeplinkDefinitions.end(), definition) !=
                                        _foregroundableDeeplinkDefinitions.end();
  if (listed) {
    Appear(screen);
    if (rootCanvasGroup()) rootCanvasGroup()->SetInteractableAndBlocksRaycasts(true, true);
  } else {
    Disappear(screen);
  }
}

// The order follows the new screen even when the panel is already visible; the animation runs only
// on the change from hidden to visible.
void ChallengeRequirementsViewController::Appear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  SetSortingOrder(SortingOf(screen) + 2);
  if (!_isVisible && _appearAnimation) _appearAnimation->GenerateSequence().Play();
  _isVisible = true;
}

void ChallengeRequirementsViewController::Disappear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  if (!_isVisible) return;
  // Cleared before the animation runs, so a further call during it returns at once and starts no
  // second sequence.
  _isVisible = false;
  const int order = SortingOf(screen);
  if (!_disappearAnimation) {
    SetSortingOrder(order);
    return;
  }
  std::weak_ptr<ChallengeRequirementsViewController> weak = SharedAs<ChallengeRequirementsViewController>();
  auto sequence = _disappearAnimation->GenerateSequence();
  // The order drops only once the animation ends, which keeps the panel above the new screen while
  // it leaves. The number is captured instead of the screen, so the closure does not keep that
  // screen alive.
  sequence.OnComplete([weak, order] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->SetSortingOrder(order);
  });
  sequence.Play();
}

void ChallengeRequirementsViewController::OnDestroy() {
  // If ViewDidLoad found no navigation, or the navigation is already gone, the lock fails and the
  // token is not used.
  if (auto navigation = _subscribed.lock()) navigation->OnViewControllerWillAppear.Remove(_willAppearToken);
  EmbeddedViewController::OnDestroy();
}

}  // namespace VNT::Missions
