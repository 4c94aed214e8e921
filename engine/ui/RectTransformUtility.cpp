/*
 * Treats a screen point as a ray along z and meets it with a rectangle's plane. The local-space
 * query builds on the world-space one and the containment test on the local one, so an edge-on
 * rectangle fails at the first step and the failure passes up. The bounds and pixel-snapping
 * helpers also go through world space.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint) {
  Matrix4x4 m = rect.localToWorldMatrix();
  Vector3 origin = m.GetColumn3(3);
  Vector3 normal = Vector3::Cross(m.GetColumn3(0), m.GetColumn3(1));
  // The limit scales with the normal's length, so it measures tilt and not size. A zero-scaled
  // rectangle has a zero normal and also returns here, before the division by normal.z.
  if (std::fabs(normal.z) <= 1e-6f * normal.magnitude()) return false;
  // Ray (sx, sy, 0) + t (0, 0, 1) meets the plane dot(p − origin, normal) = 0.
  float t = (normal.x * (origin.x - screenPoint.x) + normal.y * (origin.y - screenPoint.y) + normal.z * origin.z) /
            normal.z;
  worldPoint = {screenPoint.x, screenPoint.y, t};
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
  localPoint = rect.InverseTransformPoint(world).xy();
  return true;
}

Vector2 WorldToScreenPoint(Vector3 world) { return world.xy(); }

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Vector4 padding) {
  Vector2 p;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, p)) return false;
  Rect r = rect.rect();
  return p.x >= r.xMin() + padding.x && p.x < r.xMax() - padding.z && p.y >= r.yMin() + padding.y &&
         p.y < r.yMax() - padding.w;
}

Bounds CalculateRelativeRectTransformBounds(const RectTransform& root, const RectTransform& child) {
  GameObject* o = child.GetGameObject();
  if (!o || !o->ActiveInHierarchy()) return {};
  Matrix4x4 toRoot = root.worldToLocalMatrix();
  // Starts inverted, so the first corner sets both ends.
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  o->VisitDepthFirst(false, [&](GameObject& g) {
    if (const RectTransform* t = RectTransform::Of(&g))
      for (Vector3 c : t->GetWorldCorners()) {
        Vector3 p = toRoot.MultiplyPoint3x4(c);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
      }
    return false;
  });
  return Bounds::MinMax(lo, hi);
}

Vector2 PixelAdjustPoint(Vector2 point, const RectTransform& rect) {
  Vector3 world = rect.TransformPoint(point);
  Vector3 snapped{std::nearbyint(world.x), std::nearbyint(world.y), world.z};
  return rect.InverseTransformPoint(snapped).xy();
}

Rect PixelAdjustRect(const RectTransform& rect) {
  Rect r = rect.rect();
  // Each corner snaps by itself, so the size can change: unrotated edges at 0.4 and 10.6 become 0
  // and 11.
  Vector2 lo = PixelAdjustPoint(r.min(), rect), hi = PixelAdjustPoint(r.max(), rect);
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace Engine::RectTransformUtility
