/*
 * Answers size queries by letting each active layout element of the object offer its value to a
 * Pick, which keeps the winner. Single-property queries go through Property, while GetLayoutSizes
 * collects min, preferred and flexible in one pass through LayoutSizesOf. Both paths take the
 * element list from the current rebuild's memo if there is one, and otherwise from a temporary
 * memo that lives for that query. Axis 0 means width and any other value means height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutMemo.h"

namespace Engine::LayoutUtility {

namespace {

// Reads the roles through the rebuild's memo, or through a memo of its own outside a rebuild.
template <class F>
void ForEachElement(const GameObject& o, F&& f) {
  auto read = [&](internal::LayoutMemo& memo) {
    auto roles = memo.RolesOf(o);
    for (std::uint32_t i = 0; i < roles.elementCount(); ++i) f(roles.element(i));
  };
  if (auto* memo = internal::LayoutMemo::Current()) {
    read(*memo);
  } else {
    // Declared in this scope so that the memo outlives the loop that reads its roles.
    internal::LayoutMemo own(false);
    read(own);
  }
}

}  // namespace

// Highest priority that sets a value (≥ 0) wins; among equal priorities the largest value.
struct Pick {
  // Starts as the caller's fallback, which survives if no offer is accepted. With offers (priority
  // 0, 50), (1, -1), (1, 30) and (1, 40), the result is 40: the -1 is skipped without raising
  // `best`, 30 beats 50 on priority, and 40 wins the tie.
  float value;
  int best = INT_MIN;
  void Offer(int priority, float v) {
    if (priority < best || v < 0) return;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
};

namespace {

float Property(const RectTransform& rect, float (ILayoutElement::*get)() const, float fallback) {
  const GameObject* o = rect.GetGameObject();
  if (!o) return fallback;
  Pick pick{fallback};
  ForEachElement(*o, [&](ILayoutElement* e) { pick.Offer(e->layoutPriority(), (e->*get)()); });
  return pick.value;
}

}  // namespace

// A rect without a game object answers zero for all three, the same as one whose elements set
// nothing.
LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis) {
  const GameObject* o = rect.GetGameObject();
  if (!o) return {0, 0, 0};
  internal::LayoutSizesResult r;
  if (auto* memo = internal::LayoutMemo::Current()) {
    r = internal::LayoutSizesOf(memo->RolesOf(*o), axis);
  } else {
    internal::LayoutMemo own(false);
    r = internal::LayoutSizesOf(own.RolesOf(*o), axis);
  }
  return {r.min, r.preferred, r.flexible};
}

float GetMinSize(const RectTransform& rect, int axis) {
  return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
  // Raises preferred to min, so min 80 with preferred 50 answers 80. LayoutSizesOf applies the
  // same rule, and the two must stay in step.
  return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

}  // namespace Engine::LayoutUtility

namespace Engine::internal {

LayoutSizesResult LayoutSizesOf(const LayoutMemo::Roles& roles, int axis) {
  LayoutUtility::Pick min{0}, preferred{0}, flexible{0};
  for (std::uint32_t i = 0; i < roles.elementCount(); ++i) {
    ILayoutElement* e = roles.element(i);
    int priority = e->layoutPriority();
    min.Offer(priority, axis == 0 ? e->minWidth() : e->minHeight());
    preferred.Offer(priority, axis == 0 ? e->preferredWidth() : e->preferredHeight());
    flexible.Offer(priority, axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
  }
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace Engine::internal
