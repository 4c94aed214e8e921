#pragma once
// The base of the controls a pointer works: interactable state, the five transition states and the
// colour tint of a target graphic.
//
// State (evaluated after every pointer, selection or canvas-group change):
//   Disabled     not interactable, or a canvas group above forbids interaction
//   Pressed      a pointer is down on it
//   Selected     it is the event system's selected object
//   Highlighted  a pointer is over it
//   Normal       otherwise
// With Transition::ColorTint the tint is colors' colour for the state times colorMultiplier
// (currentTint()); the target graphic cross-fades its renderer tint to it over fadeDuration
// (unscaled time; at once for changes that are not the user's), its own colour left alone. With Transition::SpriteSwap a
// target Image shows spriteState's sprite for the state as its override sprite (its own in Normal). A press selects the control when
// it is interactable. Non-interactable controls still receive pointer events, but the controls
// built on this base act only when IsInteractable() (a disabled button is never clicked).
// Main thread only.
#include <vector>

#include "engine/ui/ColorBlock.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/IDumpDescribable.h"
#include "engine/ui/SpriteState.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IDumpDescribable {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Selectable() = default;
  Selectable(const Selectable& other);
  ~Selectable() override;

  bool interactable() const noexcept { return interactable_; }
  void SetInteractable(bool value);
  // Interactable and allowed by every canvas group above.
  bool IsInteractable() const;

  Transition transition() const noexcept { return transition_; }
  void SetTransition(Transition value);
  const ColorBlock& colors() const noexcept { return colors_; }
  void SetColors(const ColorBlock& value);
  const SpriteState& spriteState() const noexcept { return spriteState_; }
  void SetSpriteState(const SpriteState& value);
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic);

  SelectionState currentSelectionState() const;
  Color currentTint() const noexcept { return tint_; }
  bool IsPressed() const;
  bool IsHighlighted() const;

  // Makes this the event system's selected object.
  virtual void Select();

  // Every enabled selectable, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectablesArray();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  // "<kind> <state>" for the canvas dump, e.g. "button pressed"; controls add their value.
  std::string DumpDescription() const override;

 protected:
  virtual std::string DumpKind() const { return "selectable"; }
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;
  // Applies the state; `instant` for changes that are not the user's (enable, settings).
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  ComponentRef<Graphic> targetGraphic_;
  Color tint_{1, 1, 1, 1};
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
};

}  // namespace Engine
