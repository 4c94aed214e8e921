/*
 * Left clicks and submits both end in Press, which checks the button's state before raising the
 * event.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace Engine
