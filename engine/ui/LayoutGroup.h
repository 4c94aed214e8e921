#pragma once
// The base of layout groups: a component that arranges its children (the "rect children": active
// children with a RectTransform that no active ILayoutIgnorer takes out) inside its own rect, less
// padding, and answers the layout sizes of the whole arrangement.
//
// Passes (called by LayoutRebuilder, see its order):
//   CalculateLayoutInputHorizontal   collects the rect children (base), then the subclass computes
//                                    the horizontal totals (SetLayoutInputForAxis)
//   CalculateLayoutInputVertical     the vertical totals
//   SetLayoutHorizontal / Vertical   places the children on that axis
// Placing a child (SetChildAlongAxis) sets its anchors to the parent's top-left corner, its size on
// the axis and its anchored position: x = pos + size × pivot.x × scale from the left edge,
// y = −pos − size × (1 − pivot.y) × scale from the top edge.
//
// A group marks its layout dirty when enabled or disabled, when its settings change, when its
// children change and, when it is a root group, when its own rect changes size (except by its own
// tree's rebuild, as a fitter on it does). A change during a rebuild waits for the layout queue's
// next run (see CanvasUpdateRegistry.h).
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutMemo.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding() const noexcept { return padding_; }
  void SetPadding(RectOffset value);
  TextAnchor childAlignment() const noexcept { return childAlignment_; }
  void SetChildAlignment(TextAnchor value);

  // ---- ILayoutElement: the totals of the last CalculateLayoutInput pass ------------------------
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  float minWidth() const override { return totalMinSize_.x; }
  float preferredWidth() const override { return totalPreferredSize_.x; }
  float flexibleWidth() const override { return totalFlexibleSize_.x; }
  float minHeight() const override { return totalMinSize_.y; }
  float preferredHeight() const override { return totalPreferredSize_.y; }
  float flexibleHeight() const override { return totalFlexibleSize_.y; }
  int layoutPriority() const override { return 0; }

  const std::vector<RectTransform*>& rectChildren() const noexcept { return rectChildren_; }
  const DrivenRectTransformTracker& tracker() const noexcept { return tracker_; }

  // Marks this group's layout for rebuild at the layout queue's next run.
  void SetDirty();

 protected:
  // ---- Helpers for subclasses ---------------------------------------------------------------------
  float GetTotalMinSize(int axis) const { return totalMinSize_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Padding start + the surplus of the own size over `requiredSpaceWithoutPadding` + padding,
  // times the alignment on the axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // The same with the own size on the axis already known.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float availableSpace) const;
  // 0, 0.5 or 1: the child alignment's column (x) or row (y, 0 = upper).
  float GetAlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor);
  void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor);
  // The layout sizes of rectChildren()[index] on `axis` (what LayoutUtility::GetLayoutSizes answers,
  // read through the running rebuild when it collected the children).
  LayoutUtility::LayoutSizes ChildLayoutSizes(size_t index, int axis) const;
  // True when the parent has no active layout group (this group is the root of its layout tree).
  bool isRootLayoutGroup() const;
  // Assigns and marks dirty when different.
  template <class T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override { SetDirty(); }

  DrivenRectTransformTracker tracker_;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  Vector2 totalMinSize_;
  Vector2 totalPreferredSize_;
  Vector2 totalFlexibleSize_;
  std::vector<RectTransform*> rectChildren_;
  // The children's layout roles in the rebuild that collected them (memo id), saving a lookup per
  // child and question.
  std::vector<internal::LayoutMemoEntry> rectChildEntries_;
  std::uint64_t entriesMemo_ = 0;
};

}  // namespace Engine
