#pragma once
// The row/column layout shared by HorizontalLayoutGroup and VerticalLayoutGroup, and the base for
// custom rows and columns: a subclass overrides the passes (the LayoutGroup interface) and calls
// the standard steps it wants to keep:
//
//   CalcAlongAxis(axis, isVertical)          the totals on one axis
//   SetChildrenAlongAxis(axis, isVertical)   the standard placement on one axis
//   GetChildSizes(child, axis, ...)          one child's min / preferred / flexible
//
// Along the stacking axis children follow each other with `spacing`; on the other axis each is
// placed alone. Sizes per child on an axis: with child control, its layout sizes (LayoutUtility),
// else min = preferred = its current size and flexible 0; with force expand, flexible ≥ 1; with
// child scale, all three times the child's local scale on the axis.
//
// Stacking axis, own size S: each child gets lerp(min, preferred, t) + flexible × share, where
// t = clamp01((S − Σmin) / (Σpreferred − Σmin)) (0 when the sums are equal) and
// share = (S − Σpreferred) / Σflexible when both are positive. Without flexibility the run of
// children is aligned by childAlignment within the surplus. reverseArrangement places the last child
// first. Other axis: each child gets clamp(S − padding, min, flexible > 0 ? S : preferred), aligned.
// Without child control a child keeps its size and is aligned inside the space it was given.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const noexcept { return spacing_; }
  void SetSpacing(float value) { SetProperty(spacing_, value); }
  bool childForceExpandWidth() const noexcept { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
  bool childForceExpandHeight() const noexcept { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
  bool childControlWidth() const noexcept { return childControlWidth_; }
  void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
  bool childControlHeight() const noexcept { return childControlHeight_; }
  void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }
  bool childScaleWidth() const noexcept { return childScaleWidth_; }
  void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth_, value); }
  bool childScaleHeight() const noexcept { return childScaleHeight_; }
  void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight_, value); }
  bool reverseArrangement() const noexcept { return reverseArrangement_; }
  void SetReverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

  struct ChildSizes {
    float min, preferred, flexible;
  };
  static ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool childForceExpand);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  ChildSizes SizesOfChild(size_t index, int axis, bool controlSize, bool childForceExpand) const;

  float spacing_ = 0;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childScaleWidth_ = false;
  bool childScaleHeight_ = false;
  bool reverseArrangement_ = false;
};

}  // namespace Engine
