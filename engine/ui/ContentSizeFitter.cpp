/*
 * Resizes the object's own rect on each axis that has a fit mode, and requests a layout rebuild
 * when a mode or the rect changes. The horizontal pass must run before the vertical one, because
 * it starts the record of driven properties afresh.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == horizontalFit_) return;
  horizontalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == verticalFit_) return;
  verticalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
  // Clearing here only, and not in the vertical pass, keeps both axes' entries after a full
  // rebuild.
  tracker_.Clear();
  FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

void ContentSizeFitter::FitAlongAxis(int axis) {
  RectTransform* t = rectTransform();
  if (!t) return;
  FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  // Leaving before the tracker call keeps an unconstrained axis from being recorded as driven.
  if (mode == FitMode::Unconstrained) return;
  tracker_.Add(this, t, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*t, axis) : LayoutUtility::GetPreferredSize(*t, axis);
  t->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
  if (!IsActive()) return;
  // Its own resizing during a rebuild notifies it; that size is the rebuild's result, not a change.
  if (CanvasUpdateRegistry::IsRebuildingLayout()) return;
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
}

void ContentSizeFitter::OnDisable() {
  tracker_.Clear();
  // Marks directly, so neither of SetDirty's early returns can drop this request.
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
}

}  // namespace Engine
