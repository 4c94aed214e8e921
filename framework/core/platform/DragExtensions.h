#pragma once
// Whether a drag is vertical or horizontal: free functions of Orvex::Core::Extensions (the
// platform's EventDataExtensions), over the engine's pointer event data or any record with
// two-dimensional `position` (now) and `pressPosition` (where the press began) members.
//
//   if (IsVerticalDrag(eventData)) scroll->OnBeginDrag(eventData); else carousel->OnBeginDrag(eventData);
//
// The displacement since the press is normalised (one shorter than 1e-5 counts as none); a drag is
// vertical when the absolute vertical part of that direction is above `threshold`, horizontal
// otherwise. So the two are exact complements, and a drag exactly at the threshold, or without
// movement, is horizontal. With the default threshold (the float nearest 0.7) vertical means within
// about 45.57 degrees of the vertical axis. Computed in single precision.
#include <cmath>

namespace Orvex::Core::Extensions {

inline constexpr float kDefaultDragThreshold = 0.7f;

namespace internal {
// |y| of the unit vector along (dx, dy); 0 for a zero displacement.
inline float VerticalDirectionComponent(float dx, float dy) {
  const float magnitude = std::sqrt(dx * dx + dy * dy);
  if (!(magnitude > 1e-5f)) return 0.0f;
  return std::fabs(dy / magnitude);
}

template <class TEventData>
float VerticalDirectionComponent(const TEventData& eventData) {
  return VerticalDirectionComponent(static_cast<float>(eventData.position.x - eventData.pressPosition.x),
                                    static_cast<float>(eventData.position.y - eventData.pressPosition.y));
}
}  // namespace internal

template <class TEventData>
bool IsVerticalDrag(const TEventData& eventData, float threshold = kDefaultDragThreshold) {
  return internal::VerticalDirectionComponent(eventData) > threshold;
}

template <class TEventData>
bool IsHorizontalDrag(const TEventData& eventData, float threshold = kDefaultDragThreshold) {
  return internal::VerticalDirectionComponent(eventData) <= threshold;
}

}  // namespace Orvex::Core::Extensions
