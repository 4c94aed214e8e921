/*
 * Collects the children a group arranges, reports their sizes to the subclass and writes the
 * anchors, positions and sizes the subclass decides on. CalculateLayoutInputHorizontal has to run
 * first in a rebuild: it fills the child list that the size queries index, and empties the tracker
 * that the placement calls fill again. Setters and change callbacks do no layout themselves; they
 * queue a rebuild through LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutMemo.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::SetPadding(RectOffset value) { SetProperty(padding_, value); }
void LayoutGroup::SetChildAlignment(TextAnchor value) { SetProperty(childAlignment_, value); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // All three are emptied before the early returns, so a group without an object keeps no stale
  // children or driven properties.
  rectChildren_.clear();
  rectChildEntries_.clear();
  tracker_.Clear();
  auto* memo = internal::LayoutMemo::Current();
  // Memo ids start at 1, so 0 matches no memo and sends ChildLayoutSizes to its fallback.
  entriesMemo_ = memo ? memo->id() : 0;
  GameObject* o = GetGameObject();
  if (!o) return;
  bool active = o->ActiveInHierarchy();
  // The rebuild walked these children in this order: their entries are read one after another.
  std::uint32_t cursor = memo && active ? memo->FirstChildOf(*o) : internal::LayoutMemo::kNone;
  for (const auto& child : o->Children()) {
    if (!active || !child->ActiveSelf()) continue;
    RectTransform* t = RectTransform::Of(child.get());
    if (!t) continue;
    if (memo) {
      auto roles = memo->ChildRoles(cursor, *child, true);
      if (roles.ignored()) continue;
      // Both lists grow together, so one index serves both. An ignored child enters neither.
      rectChildren_.push_back(t);
      rectChildEntries_.push_back(roles.entry);
    } else {
      internal::LayoutMemo own(false);
      if (!own.RolesOf(*child).ignored()) rectChildren_.push_back(t);
    }
  }
}

LayoutUtility::LayoutSizes LayoutGroup::ChildLayoutSizes(size_t index, int axis) const {
  auto* memo = internal::LayoutMemo::Current();
  // Entries are offsets into the lists of the memo that made them, so under another memo they
  // would point at unrelated roles.
  if (memo && entriesMemo_ == memo->id() && index < rectChildEntries_.size()) {
    auto r = internal::LayoutSizesOf(memo->RolesOf(rectChildEntries_[index]), axis);
    return {r.min, r.preferred, r.flexible};
  }
  return LayoutUtility::GetLayoutSizes(*rectChildren_[index], axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMinSize_[axis] = totalMin;
  totalPreferredSize_[axis] = totalPreferred;
  totalFlexibleSize_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  // The enum counts row by row, three columns to a row: value 5 gives column 2, so 1.0 on x, and
  // row 1, so 0.5 on y.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  RectTransform* t = rectTransform();
  return GetStartOffset(axis, requiredSpaceWithoutPadding, t ? t->rect().size()[axis] : 0);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float surplus = available - required;
  // With 200 available, 100 required and 10 of padding on each side, the surplus is 80; centred,
  // the start is 10 + 40 = 50. When the content overflows, the surplus is negative and a centred
  // or far alignment starts before the padding.
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor) {
  tracker_.Add(this, &child,
               DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                               : DrivenTransformProperties::AnchoredPositionY));
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  float size = child.sizeDelta()[axis];
  Vector2 p = child.anchoredPosition();
  // For pos 10, size 100, pivot 0.5 and scale 1, x becomes 60 and y becomes -60, as y grows
  // upwards from the top edge.
  p[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor : -pos - size * (1 - child.pivot()[axis]) * scaleFactor;
  child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size,
                                             float scaleFactor) {
  tracker_.Add(this, &child,
               DrivenTransformProperties::Anchors |
                   (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                              : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 s = child.sizeDelta();
  // The other axis keeps its value, since each axis is placed in its own pass.
  s[axis] = size;
  child.SetSizeDelta(s);
  Vector2 p = child.anchoredPosition();
  p[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor : -pos - size * (1 - child.pivot()[axis]) * scaleFactor;
  child.SetAnchoredPosition(p);
}

bool LayoutGroup::isRootLayoutGroup() const {
  GameObject* o = GetGameObject();
  GameObject* parent = o ? o->Parent() : nullptr;
  if (!parent) return true;
  for (const auto& c : parent->Components())
    if (ComponentCast<ILayoutGroup>(c.get()) && !c->IsDestroyed() && c->IsActiveAndEnabled()) return false;
  return true;
}

void LayoutGroup::SetDirty() {
  if (!IsActive()) return;
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
}

void LayoutGroup::OnDisable() {
  tracker_.Clear();
  // SetDirty would return early on a group that is no longer active, so the mark is made directly;
  // a parent group or another controller here can then lay out again.
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  // A nested group is sized by its parent's group, whose rebuild already covers it.
  if (!isRootLayoutGroup()) return;
  // A fitter on this object resized it inside its own rebuild; the group places its children after.
  if (RectTransform* t = rectTransform(); t && LayoutRebuilder::IsRebuildingRoot(*t)) return;
  SetDirty();
}

}  // namespace Engine
