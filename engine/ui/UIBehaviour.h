#pragma once
// The base of the toolkit's components (graphics, layout groups, fitters, selectables, masks).
// Adds to Component the toolkit's own notifications; the hooks of Component.h keep their order.
//
//   OnRectTransformDimensionsChange  (Component) the rect of this object's RectTransform changed size
//                                    or pivot, directly or through a stretching parent
//   OnCanvasGroupChanged             a CanvasGroup on this object or an ancestor changed a setting
//   OnTransformParentChanged         (Component) the object moved to another parent
//
// All run on the main thread, synchronously inside the call that caused them.
#include <memory>

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

class UIBehaviour : public Component {
 public:
  // Active in the hierarchy and enabled.
  bool IsActive() const noexcept { return IsActiveAndEnabled(); }
  // The RectTransform of this object, looked up on every call; null when it has none.
  RectTransform* rectTransform() const;

 protected:
  friend class CanvasGroup;
  virtual void OnCanvasGroupChanged() {}
};

}  // namespace Engine
