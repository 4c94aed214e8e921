/*
 * Sizes and places children in a line along one axis and side by side against the same edges on
 * the other, for rows and columns alike. CalcAlongAxis sums up the children's min, preferred and
 * flexible sizes into the group's totals, and SetChildrenAlongAxis later reads those totals to
 * share out the real size. The totals must therefore come from the same children and settings as
 * the placement. An axis is the stacking one when isVertical agrees with axis == 1.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                             int axis, bool controlSize,
                                                                                             bool childForceExpand) {
  // A child whose size is not controlled counts with its sizeDelta as both min and preferred, so
  // it neither shrinks nor grows. Force expand still gives it a flexible weight of at least 1,
  // which widens its slot, not the child.
  ChildSizes s{};
  if (controlSize) {
    auto sizes = LayoutUtility::GetLayoutSizes(child, axis);
    s = {sizes.min, sizes.preferred, sizes.flexible};
  } else {
    s.min = s.preferred = child.sizeDelta()[axis];
    s.flexible = 0;
  }
  if (childForceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

// Same rules as GetChildSizes, but controlled sizes come by child index from ChildLayoutSizes; the
// index is the one in rectChildren(), not the position after reversal.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOfChild(size_t index, int axis,
                                                                                            bool controlSize,
                                                                                            bool childForceExpand) const {
  if (!controlSize) return GetChildSizes(*rectChildren()[index], axis, false, childForceExpand);
  auto sizes = ChildLayoutSizes(index, axis);
  ChildSizes s{sizes.min, sizes.preferred, sizes.flexible};
  if (childForceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
  bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True for the height of a row and the width of a column, where the largest child decides
  // instead of the sum.
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = rectChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    ChildSizes s = SizesOfChild(i, axis, controlSize, forceExpand);
    if (useScale) {
      float k = child->localScale()[axis];
      s.min *= k;
      s.preferred *= k;
      s.flexible *= k;
    }
    if (alongOtherAxis) {
      totalMin = std::max(s.min + combinedPadding, totalMin);
      totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    // The loop added a spacing after every child, so the last is removed. Two children with min 50
    // and preferred 100, spacing 10 and padding 20 total 130 min and 230 preferred.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps preferred from falling below min, so the interpolation range in SetChildrenAlongAxis is
  // never negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* own = rectTransform();
  if (!own) return;
  float size = own->rect().size()[axis];
  bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = rectChildren();
  const size_t n = children.size();
  auto indexAt = [&](size_t k) { return reverseArrangement_ ? n - 1 - k : k; };

  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (size_t k = 0; k < n; ++k) {
      RectTransform& child = *children[indexAt(k)];
      ChildSizes s = SizesOfChild(indexAt(k), axis, controlSize, forceExpand);
      float scale = useScale ? child.localScale()[axis] : 1.0f;
      // Fills the padded size within the child's limits: with 180 inside, min 50 and preferred
      // 100, a child gets 100, or 180 if flexible. A min above the inner size wins and overflows.
      // The inner max keeps the upper bound from dropping below the lower, which std::clamp
      // requires.
      float required = std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = GetStartOffset(axis, required * scale, size);
      if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, start, required, scale);
      } else {
        // The child keeps its own size and is aligned within its slot: a slot of 180, a child of
        // 100 and alignment 0.5 shift it by 40.
        float offsetInCell = (required - child.sizeDelta()[axis]) * alignment;
        SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding().left : padding().top;
  float flexibleShare = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // Spare room moves the whole block by alignment when nobody is flexible; otherwise it is split
    // by weight. A surplus of 100 over a total weight of 2 gives 50 per unit.
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()),
                           size);
    else if (GetTotalFlexibleSize(axis) > 0)
      flexibleShare = surplus / GetTotalFlexibleSize(axis);
  }
  float t = 0;
  // How far each child gets from min towards preferred. Size 180 between totals 130 and 230 gives
  // 0.5, so children of 50 to 100 become 75, and 20 + 75 + 10 + 75 fills 180. Equal totals would
  // divide by zero, so t stays 0.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    t = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
  for (size_t k = 0; k < n; ++k) {
    RectTransform& child = *children[indexAt(k)];
    ChildSizes s = SizesOfChild(indexAt(k), axis, controlSize, forceExpand);
    float scale = useScale ? child.localScale()[axis] : 1.0f;
    float childSize = s.min + (s.preferred - s.min) * t + s.flexible * flexibleShare;
    if (controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignment;
      SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
    }
    // Advances by the scaled size, matching the scaled totals from CalcAlongAxis; childSize itself
    // is unscaled.
    pos += childSize * scale + spacing_;
  }
}

}  // namespace Engine
