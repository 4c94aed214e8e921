#pragma once
// Reads the layout sizes of a rect from its active ILayoutElement components. For each property the
// element of highest layoutPriority that sets it (a value ≥ 0) answers; among equal priorities the
// largest value. Unset everywhere: min and preferred 0, flexible 0. Preferred is never below min.
#include "engine/ui/RectTransform.h"

namespace Engine::LayoutUtility {

struct LayoutSizes {
  float min, preferred, flexible;
};
// All three on one axis at once (what layout groups ask of each child).
LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis);

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
inline float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
inline float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
inline float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
inline float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
inline float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
inline float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

}  // namespace Engine::LayoutUtility
