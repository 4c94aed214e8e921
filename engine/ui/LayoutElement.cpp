/*
 * Setters store a value and mark the layout dirty only when it really changes, so assigning the
 * same size every frame costs no rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
  if (ignoreLayout_ == value) return;
  ignoreLayout_ = value;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
  if (layoutPriority_ == value) return;
  layoutPriority_ = value;
  SetDirty();
}

void LayoutElement::SetDirty() {
  // Without a RectTransform there is no layout to mark.
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
}

}  // namespace Engine
