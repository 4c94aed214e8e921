#pragma once
// The requirements overlay: every rule of the challenge with its state, embedded in the solve screen
// and kept above the listed screens (the picker among them).
//
//   List        a collection view over allRules; the data source set by DidLoadData draws nothing;
//               every DidValidateData stores its judgement and reloads: section 0 the squad size,
//               1 the arithmetic rules, 2 one-rule groups (one line each), 3 and up a header per
//               group and one row per member rule, the last with the last-row background.
//   Heights     sections 0-2: max(measured + default outset, default minimum); a header:
//               max(measured, sub-rule minimum); a sub-rule: max(measured + sub-rule outset,
//               sub-rule minimum).
//   Visibility  loaded: LoadDataAsync(model), the will-appear event heard, sorting at the top
//               screen's + 2. A will-appear of a screen whose definition first stands below the
//               stack's top is ignored; a listed definition: appear (sorting = its + 2, the
//               transition only when hidden), input on; otherwise the disappear transition (when
//               visible), then the sorting of that screen.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UITextView.h"
#include "game/missions/challenges/presentation/ChallengeLocalizedRulesDefinition.h"
#include "game/missions/challenges/presentation/ChallengeRequirementsPresenter.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"
#include "game/missions/challenges/presentation/views/ChallengeRequirementsCells.h"

namespace VNT::Missions {

enum class ChallengeRequirementsCellKind : std::int32_t { None, PlayerCount, Arithmetic, SingleGroup, GroupHeader, Rule };

struct ChallengeRequirementsSizes {
  float minimumDefaultCellSize = 80.0f;
  float minimumGroupSubRuleCellHeight = 50.0f;
  float defaultOutset = 24.0f;
  float groupSubRulesOutset = 12.0f;
};

// Row -1 is a section's header.
bool ChallengeRequirementsSectionHasHeader(std::int32_t section) noexcept;
ChallengeRequirementsCellKind ChallengeRequirementsCellKindOf(const std::shared_ptr<IChallengeRule>& value, bool isHeader);
float ChallengeRequirementsRowHeight(std::int32_t section, std::int32_t row, float measuredHeight, const ChallengeRequirementsSizes& sizes) noexcept;
// The text a row is measured by: arithmetic: its sentence; a one-rule group: that rule as one line;
// a group row: rule `row`'s sentence (a header: the group's); the squad-size row: "".
std::string ChallengeRequirementsTitle(const ChallengeLocalizedRulesDefinition& definition, const std::shared_ptr<IChallengeRule>& value,
                                       std::int32_t row);

using ChallengeRuleRow = std::shared_ptr<IChallengeRule>;

}  // namespace VNT::Missions

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Missions::ChallengeRuleRow>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Missions::ChallengeRuleRow>;
extern template class BaseCollectionView<std::int32_t, VNT::Missions::ChallengeRuleRow>;
}  // namespace Orvex::CollectionView

namespace VNT::Missions {

// The list over allRules (section number = position: the mapper always files sections 0 to 2).
// Cells: a header (sections 3 and up) shows the section's group in the group-rule cell; a row shows
// the squad size, an arithmetic rule, a one-rule group (the single-group cell) or member rule r of
// a multi-rule group (the rule cell, the last member with the last-row background). Every cell is
// configured with the stored judgement; anything else gets no cell. Sizes: the layout's inset width
// × the height rule above, measured in the two hidden text views.
class ChallengeRequirementsCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, ChallengeRuleRow> {
 public:
  using Path = Orvex::CollectionView::IndexPath;
  using BaseCollectionView::SetDataSource;

  // The sections as the list's data; draws nothing (the automatic reload is off from wake).
  void SetRules(const std::shared_ptr<ChallengeRuleSections>& rules);
  // Keeps the judgement and reloads: the only way rows are drawn.
  void SetValidationResult(ChallengeValidationResult result);
  const ChallengeValidationResult& validationResult() const noexcept { return _validationResult; }

  // The row's value; a header reads its section's first row. None outside the data.
  ChallengeRuleRow RowValue(const Path& indexPath) const;
  std::string GetTitleForRule(const Path& indexPath) const;

  // ---- Editor data ----------------------------------------------------------------------------
  ChallengeRequirementsSizes sizes;
  std::shared_ptr<ChallengeLocalizedRulesDefinition> localizedRulesDefinition;
  Engine::ComponentRef<Orvex::UI::UITextView> _defaultRuleCellSizeCalculatorTitleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _groupSubRuleCellSizeCalculatorTitleTextView;

 protected:
  void Awake() override;
  bool SectionHasHeader(std::int32_t section) override { return ChallengeRequirementsSectionHasHeader(section); }
  std::shared_ptr<Cell> GetCellForIndexPath(const Path& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Path& indexPath) override;

 private:
  static float Measure(Orvex::UI::UITextView* textView, const std::string& text);

  ChallengeValidationResult _validationResult;
};

class ChallengeRequirementsView : public Orvex::Presentation::BaseViewControllerView, public virtual IChallengeRequirementsView {
 public:
  void DidLoadData(UserChallengeViewModelPtr model) override;
  void DidValidateData(const ChallengeValidationResult& validationResult) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserChallengeBindableView> _challengeBindableView;
  Engine::ComponentRef<ChallengeRequirementsCollectionView> _collectionView;
  Engine::ComponentRef<Engine::CanvasGroup> _collectionViewCanvasGroup;
};

class ChallengeRequirementsViewController
    : public Orvex::Presentation::EmbeddedViewController<ChallengeRequirementsView, IChallengeRequirementsView, IChallengeRequirementsPresenter> {
 public:
  void SetChallenge(UserChallengeViewModelPtr challenge) { _model = std::move(challenge); }
  const UserChallengeViewModelPtr& challenge() const noexcept { return _model; }
  bool isVisible() const noexcept { return _isVisible; }

  void ViewDidLoad() override;
  void HandleWillAppear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen);

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition>> _foregroundableDeeplinkDefinitions;

 protected:
  void OnDestroy() override;

 private:
  void Appear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen);
  void Disappear(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen);
  void SetSortingOrder(int order);
  static int SortingOf(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen);

  UserChallengeViewModelPtr _model;
  bool _isVisible = true;
  std::weak_ptr<Orvex::Presentation::UINavigationController> _subscribed;
  Engine::Event<std::shared_ptr<Orvex::Presentation::UIViewController>>::Token _willAppearToken = 0;
};

}  // namespace VNT::Missions
