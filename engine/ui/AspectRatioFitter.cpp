/*
 * Drives an element's size, and in the parent modes its anchors and position too, from a
 * width-to-height ratio. Changed settings go through SetDirty, which applies them at once or
 * leaves a flag for Update; both paths end in UpdateRect, which does nothing while inactive or
 * already running.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (mode == aspectMode_) return;
  aspectMode_ = mode;
  SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  if (ratio == aspectRatio_) return;
  aspectRatio_ = ratio;
  SetDirty();
}

void AspectRatioFitter::SetDirty() {
  if (CanvasUpdateRegistry::IsRebuildingLayout()) {
    delayedSetDirty_ = true;
    return;
  }
  UpdateRect();
}

void AspectRatioFitter::Update() {
  if (!delayedSetDirty_) return;
  // Cleared before the work, so a request deferred during UpdateRect survives to the next frame.
  delayedSetDirty_ = false;
  UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
  if (!IsActive() || updating_) return;
  RectTransform* t = rectTransform();
  if (!t) return;
  // Its own resize notifies it again; the values are final after one pass.
  updating_ = true;
  // Dropping the old claims first keeps a mode switch from leaving properties of the previous mode
  // driven.
  tracker_.Clear();
  switch (aspectMode_) {
    case AspectMode::None:
      break;
    case AspectMode::HeightControlsWidth:
      tracker_.Add(this, t, DrivenTransformProperties::SizeDeltaX);
      t->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, t->rect().height * aspectRatio_);
      break;
    case AspectMode::WidthControlsHeight:
      tracker_.Add(this, t, DrivenTransformProperties::SizeDeltaY);
      t->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, t->rect().width / aspectRatio_);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      RectTransform* parent = t->parent();
      if (!parent) break;
      tracker_.Add(this, t,
                   DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                       DrivenTransformProperties::SizeDelta);
      Vector2 parentSize = parent->rect().size();
      t->SetAnchorMin({0, 0});
      t->SetAnchorMax({1, 1});
      t->SetAnchoredPosition({0, 0});
      Vector2 sizeDelta{0, 0};
      // Fitting keeps the constraining side; enveloping keeps the other.
      bool widthIsWide = parentSize.y * aspectRatio_ < parentSize.x;
      // With stretched anchors sizeDelta is added to the parent's size. For a 200 × 100 parent and
      // ratio 1, fitting sets x to 100 - 200 = -100, giving 100 × 100; enveloping sets y to 200 -
      // 100 = 100, giving 200 × 200.
      if (widthIsWide != (aspectMode_ == AspectMode::FitInParent))
        sizeDelta.y = parentSize.x / aspectRatio_ - parentSize.y;
      else
        sizeDelta.x = parentSize.y * aspectRatio_ - parentSize.x;
      t->SetSizeDelta(sizeDelta);
      break;
    }
  }
  updating_ = false;
}

void AspectRatioFitter::OnDisable() {
  tracker_.Clear();
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
}

}  // namespace Engine
