#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::LayoutUtility {

namespace {
float Property(const RectTransform& rect, float (ILayoutElement::*get)() const, float fallback) {
  const GameObject* o = rect.GetGameObject();
  if (!o) return fallback;
  float value = fallback;
  int best = INT_MIN;
  for (const auto& c : o->Components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    int priority = e->layoutPriority();
    if (priority < best) continue;
    float v = (e->*get)();
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}
}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
  return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
  return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

}  // namespace Engine::LayoutUtility
