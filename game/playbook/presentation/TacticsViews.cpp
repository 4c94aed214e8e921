/*
 * Shows one formation slot, either filled or empty, and compiles the view templates for both
 * sides. Awake hooks up the button and OnDestroy releases it, while Bind can run repeatedly in
 * between to swap the formation. Parts that are not assigned are skipped.
 */
#include "game/playbook/presentation/TacticsViews.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Playbook {

void TacticsFormationView::Awake() {
  UIComponent::Awake();
  if (auto* button = _selectFormationButton.get())
    _selectToken = button->onClick.Add([this] { Select(); });
}

// The click handler captures `this`, so it is removed before the view goes away.
void TacticsFormationView::OnDestroy() {
  if (auto* button = _selectFormationButton.get(); button && _selectToken) button->onClick.Remove(_selectToken);
  _selectToken = 0;
  UIComponent::OnDestroy();
}

// A null formation means an empty slot: the two canvas groups switch over, the badge shows, and
// the drawing keeps its last configuration.
void TacticsFormationView::Bind(FormationViewModelPtr formation) {
  _formation = std::move(formation);
  if (auto* bindable = _bindableView.get()) bindable->Bind(_formation);
  const bool filled = _formation != nullptr;
  if (auto* group = _activeCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, filled, false);
  if (auto* group = _emptyCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, !filled, false);
  if (filled)
    if (auto* drawing = _formationSmallSpotView.get()) drawing->Configure(_formation->definition, false);
  if (auto* badge = _taskNotificationIndicatorView.get())
    if (auto* object = badge->GetGameObject()) object->SetActive(!filled);
}

// A sequence still active is killed first, so two never run together.
void TacticsFormationView::Appear() {
  if (_appearSequence && _appearSequence.IsActive()) _appearSequence.Kill(true);
  if (!_appearAnimation) return;
  _appearSequence = _appearAnimation->GenerateSequence();
  _appearSequence.Play();
}

// Both sides' closings, compiled once here.
template class BaseTacticsView<OffenseTacticsViewModel>;
template class BaseTacticsView<DefenseTacticsViewModel>;
// Explicit instantiation compiles the template's members for that type, called or not, so they
// must be valid for both sides.
template class BaseTacticsPresetSelectCollectionViewCell<OffenseTacticsViewModel>;
template class BaseTacticsPresetSelectCollectionViewCell<DefenseTacticsViewModel>;
template class TacticsPresetSelectCollectionView<OffenseTacticsViewModel>;
template class TacticsPresetSelectCollectionView<DefenseTacticsViewModel>;
}  // namespace VNT::Playbook
