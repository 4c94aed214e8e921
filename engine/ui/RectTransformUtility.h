#pragma once
// Conversions between screen points and rect-transform space. Canvas units are pixels and the
// camera is the identity looking along +z: the screen point (x, y) is the ray through (x, y, z) for
// every z, so a rectangle turned about x or y is hit where that ray meets its plane.
#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"

namespace Engine {

class RectTransform;

namespace RectTransformUtility {

// The point of `rect`'s plane under `screenPoint`, in its local space; false when the plane is
// edge-on to the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
Vector2 WorldToScreenPoint(Vector3 world);
// Inside the rect shrunk by `padding` (left, bottom, right, top; negative grows it); the minimum
// edges count as inside, the maximum edges do not.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Vector4 padding = {});
// The box around the corners of `child` and of every active RectTransform below it, in `root`'s
// local space (a content's extent inside its viewport). An empty box at the origin when `child` is
// inactive.
Bounds CalculateRelativeRectTransformBounds(const RectTransform& root, const RectTransform& child);
// Pixel snapping for pixel-perfect canvases: the point (in `rect`'s local space), or the rect's
// minimum and maximum corners, moved to the nearest whole screen pixel (halves to even).
Vector2 PixelAdjustPoint(Vector2 point, const RectTransform& rect);
Rect PixelAdjustRect(const RectTransform& rect);

}  // namespace RectTransformUtility
}  // namespace Engine
