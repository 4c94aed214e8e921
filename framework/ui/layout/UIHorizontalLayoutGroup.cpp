/*
 * Places the children of a row from the left edge or, in reverse, from the right.
 * SetChildrenAlongAxis works out a size and a start position for each child from the group's
 * settings and totals, and SetChildAlongAxisWithScale writes them to the child. The horizontal
 * pass has to come before the vertical one, because only it sets the top anchors that vertical
 * positions are measured from.
 */
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Orvex::UI {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// The start padding plus the aligned part of the free space. With height 100, paddings of 10, a
// required 40 and an alignment of 0.5, the surplus is 40 and the result 10 + 20 = 30. A negative
// surplus moves the start back before the padding.
float UIHorizontalLayoutGroup::GetStartOffset(int axis, bool reverse, float requiredSpaceWithoutPadding) const {
  const auto p = padding();
  float paddingTotal = static_cast<float>(axis == 0 ? p.horizontal() : p.vertical());
  float available = rectTransform()->rect().size()[axis];
  float surplus = available - requiredSpaceWithoutPadding - paddingTotal;
  int startPadding = axis == 0 ? (reverse ? p.right : p.left) : (reverse ? p.bottom : p.top);
  return static_cast<float>(startPadding) + surplus * GetAlignmentOnAxis(axis);
}

// A null size means the group does not control this axis: the child keeps its own size and only
// its position is driven.
void UIHorizontalLayoutGroup::SetChildAlongAxisWithScale(Engine::RectTransform& child, int axis, bool reverse,
                                                         float pos, const float* size, float scaleFactor) {
  using Engine::DrivenTransformProperties;
  auto driven = DrivenTransformProperties::Anchors |
                (axis == 0 ? DrivenTransformProperties::AnchoredPositionX : DrivenTransformProperties::AnchoredPositionY);
  if (size) driven = driven | (axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  tracker_.Add(this, &child, driven);
  if (axis == 0) {
    child.SetAnchorMin(reverse ? TopRight : TopLeft);
    child.SetAnchorMax(reverse ? TopRight : TopLeft);
  }
  float s = child.sizeDelta()[axis];
  if (size) {
    s = *size;
    Engine::Vector2 delta = child.sizeDelta();
    delta[axis] = s;
    child.SetSizeDelta(delta);
  }
  Engine::Vector2 position = child.anchoredPosition();
  float pivot = child.pivot()[axis];
  // Positions grow rightwards from a left anchor, but run negative from a right or top one.
  // Reversed, pos 10, size 100, pivot 0.5 and scale 1 give -10 - 50 = -60, which puts the child's
  // right edge 10 inside the group's.
  position[axis] = ((axis == 0) != reverse) ? pos + s * pivot * scaleFactor : -pos - s * (1 - pivot) * scaleFactor;
  child.SetAnchoredPosition(position);
}

void UIHorizontalLayoutGroup::SetChildrenAlongAxis(int axis, bool reverse) {
  const auto& children = rectChildren();
  const float size = rectTransform()->rect().size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth() : childControlHeight();
  const bool useScale = axis == 0 ? childScaleWidth() : childScaleHeight();
  const bool forceExpand = axis == 0 ? childForceExpandWidth() : childForceExpandHeight();
  const float alignment = GetAlignmentOnAxis(axis);
  const auto p = padding();

  if (axis == 1) {
    float inner = size - static_cast<float>(p.vertical());
    for (Engine::RectTransform* child : children) {
      auto sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
      float scale = useScale ? child->localScale()[axis] : 1.0f;
      // A child's minimum can exceed its preferred size or the group's: the minimum first, then the
      // upper bound (std::clamp may not be given a lower bound above the upper one).
      const float upper = sizes.flexible > 0 ? size : sizes.preferred;
      // With size 100 and inner 80, a child of minimum 20 and preferred 50 gets 50, a flexible one
      // gets 80, and one of minimum 100 gets 100 and overflows.
      float required = inner < sizes.min ? sizes.min : (upper < inner ? upper : inner);
      float start = GetStartOffset(axis, false, required * scale);
      if (controlSize) {
        SetChildAlongAxisWithScale(*child, axis, false, start, &required, scale);
      } else {
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxisWithScale(*child, axis, false, start + offsetInCell, nullptr, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(reverse ? p.right : p.left);
  float flexibleShare = 0;
  // The total preferred size includes the padding. GetStartOffset adds padding itself, so it is
  // taken off there. Spare width either shifts the whole row or, if a child is flexible, is shared
  // out.
  float surplus = size - GetTotalPreferredSize(0);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(0) == 0)
      pos = GetStartOffset(0, reverse, GetTotalPreferredSize(0) - static_cast<float>(p.horizontal()));
    else if (GetTotalFlexibleSize(0) > 0)
      flexibleShare = surplus / GetTotalFlexibleSize(0);
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. With minimum 100, preferred 200 and width 150 the factor is
  // 0.5, so each child gets a size halfway between its own two.
  if (GetTotalMinSize(0) != GetTotalPreferredSize(0))
    minMaxLerp = Clamp01((size - GetTotalMinSize(0)) / (GetTotalPreferredSize(0) - GetTotalMinSize(0)));

  for (Engine::RectTransform* child : children) {
    auto sizes = GetChildSizes(*child, 0, controlSize, forceExpand);
    float scale = useScale ? child->localScale().x : 1.0f;
    float childSize = sizes.min + (sizes.preferred - sizes.min) * minMaxLerp + sizes.flexible * flexibleShare;
    if (controlSize) {
      SetChildAlongAxisWithScale(*child, 0, reverse, pos, &childSize, scale);
    } else {
      // The child keeps its size and is aligned within the cell it would have had: cell 100, child
      // 60 and alignment 0.5 give an offset of 20.
      float offsetInCell = (childSize - child->sizeDelta().x) * alignment;
      SetChildAlongAxisWithScale(*child, 0, reverse, pos + offsetInCell, nullptr, scale);
    }
    pos += childSize * scale + spacing();
  }
}

}  // namespace Orvex::UI
