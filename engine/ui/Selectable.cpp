/*
 * Keeps a control's pointer, selection and interactable flags and turns them into one visual state
 * on a target graphic. Pointer, selection and canvas-group events, like the setters, change their
 * flag or setting first and then call EvaluateAndTransitionToSelectionState, which derives the
 * state anew and passes it to DoStateTransition. OnEnable and OnDisable call DoStateTransition
 * directly, with no fade. They also maintain a shared list of enabled selectables, which the
 * destructor cleans up as well.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other source files.
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> selectables;
  return selectables;
}
}  // namespace

// Copies settings only: the pointer and selection flags and tint_ start at their defaults, and the
// copy enters the registry in its own OnEnable.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      targetGraphic_(other.targetGraphic_) {}

Selectable::~Selectable() { std::erase(Registry(), this); }

// This is the live list, so enabling or disabling a selectable while iterating over it invalidates
// the iteration.
const std::vector<Selectable*>& Selectable::allSelectablesArray() { return Registry(); }

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  // Stored before the deselection below, so a state evaluated during that call is already
  // Disabled.
  interactable_ = value;
  if (!value) {
    // A control switched off while selected stops being the selection.
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() == GetGameObject())
      system->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::IsInteractableInHierarchy(GetGameObject());
}

void Selectable::SetTransition(Transition value) {
  transition_ = value;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& value) {
  colors_ = value;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& value) {
  spriteState_ = value;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  EvaluateAndTransitionToSelectionState();
}

// The order of the tests is the priority. A selected control with the pointer over it is Selected,
// not Highlighted, and a press outranks both.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && isPointerDown_; }
// Ignores hasSelection_, so this can be true while currentSelectionState() returns Selected.
bool Selectable::IsHighlighted() const { return IsActive() && IsInteractable() && isPointerInside_ && !isPointerDown_; }

void Selectable::Select() {
  EventSystem* system = EventSystem::current();
  if (!system || system->alreadySelecting()) return;
  system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && EventSystem::current()) EventSystem::current()->SetSelectedGameObject(GetGameObject(), eventData);
  // Recorded even when the control is not interactable, so one that becomes interactable during
  // the press shows Pressed.
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
  UIBehaviour::OnEnable();
  // The search keeps a selectable from being listed twice.
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
  // OnDisable cleared hasSelection_, so it is restored here if the event system still has this
  // object selected.
  if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() == GetGameObject())
    hasSelection_ = true;
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  std::erase(Registry(), this);
  // Cleared before the transition, so the control is left looking Normal or Disabled and no stale
  // press or hover survives to the next enable.
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  DoStateTransition(currentSelectionState(), true);
  UIBehaviour::OnDisable();
}

void Selectable::OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

void Selectable::EvaluateAndTransitionToSelectionState() {
  // Changes made while inactive only store their value; OnEnable applies the resulting state.
  if (!IsActive()) return;
  DoStateTransition(currentSelectionState(), false);
}

std::string Selectable::DumpDescription() const {
  // Indexed by the numeric value of SelectionState, so the order must match that enum.
  static const char* const kStates[] = {"normal", "highlighted", "pressed", "selected", "disabled"};
  return DumpKind() + " " + kStates[static_cast<int>(currentSelectionState())];
}

// SpriteSwap touches only the override sprite and needs an Image target; ColorTint touches only
// the tint. None and Animation do nothing here, and a subclass can override this to add its own
// response.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition_ == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(targetGraphic_.get());
    if (!image) return;
    switch (state) {
      case SelectionState::Normal: image->SetOverrideSprite(nullptr); break;
      case SelectionState::Highlighted: image->SetOverrideSprite(spriteState_.highlightedSprite); break;
      case SelectionState::Pressed: image->SetOverrideSprite(spriteState_.pressedSprite); break;
      case SelectionState::Selected: image->SetOverrideSprite(spriteState_.selectedSprite); break;
      case SelectionState::Disabled: image->SetOverrideSprite(spriteState_.disabledSprite); break;
    }
    return;
  }
  if (transition_ != Transition::ColorTint) return;
  Color color = colors_.normalColor;
  switch (state) {
    case SelectionState::Normal: color = colors_.normalColor; break;
    case SelectionState::Highlighted: color = colors_.highlightedColor; break;
    case SelectionState::Pressed: color = colors_.pressedColor; break;
    case SelectionState::Selected: color = colors_.selectedColor; break;
    case SelectionState::Disabled: color = colors_.disabledColor; break;
  }
  // Stored before the target is looked up, so currentTint() is right even without a graphic.
  tint_ = color * colors_.colorMultiplier;
  if (Graphic* target = targetGraphic_.get()) target->CrossFadeColor(tint_, instant ? 0.0f : colors_.fadeDuration, true, true);
}

}  // namespace Engine
