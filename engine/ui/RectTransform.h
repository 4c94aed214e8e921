#pragma once
// The placement of a UI object inside its parent's rectangle. One RectTransform per object that
// takes part in UI geometry; a GameObject without one is treated as an identity transform with an
// empty rectangle, and a RectTransform whose parent object has none is a root.
//
// Stored fields (the one source of truth; everything else is computed from them):
//   anchorMin, anchorMax   where the rectangle's corners sit, as fractions of the parent rectangle
//   pivot                  the point (fraction of the own rectangle) it is positioned and rotated by
//   anchoredPosition       the pivot's offset from the anchor reference point; z is kept apart
//   sizeDelta              size minus what the anchors span
//   localScale, localRotation
//
// With parent size P:  size  = P∘(anchorMax − anchorMin) + sizeDelta
//                      rect  = (−pivot∘size, size)
//                      localPosition = parentRect.min + P∘(anchorMin + (anchorMax − anchorMin)∘pivot)
//                                      + anchoredPosition
//                      offsetMin = anchoredPosition − sizeDelta∘pivot
//                      offsetMax = anchoredPosition + sizeDelta∘(1 − pivot)
// The world matrix is parent world × TRS(localPosition, localRotation, localScale). Canvas units are
// screen pixels and the camera is the identity, so a world point's x and y are its screen point.
//
// Derived values (rect, local position, world matrix and its inverse) are kept from the last query
// while neither this transform nor one above it has stored a new value (geometryStamp()) and the
// hierarchy has not changed (GameObject::HierarchyVersion()). A stored change stamps the changed
// transform and the transforms below it whose values are still kept (below one already stale all
// are stale, since a query computes the parents first), so moving one card leaves the rest of the
// canvas computed. geometryVersion() still advances on any change, for caches over a whole canvas.
// A raycast over thousands of graphics of a still screen so computes each parent's matrix once
// rather than once per child and query.
//
// Notifications: when a change alters this rectangle's size or pivot, OnRectTransformDimensionsChange
// runs on every component of the object, then on the children whose anchors stretch (their size
// depends on this one), depth first. Moving or scaling does not notify. Setters that store an equal
// value do nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"

namespace Engine {

class GameObject;

class RectTransform final : public Component {
 public:
  // The engine keeps it as the object's transform (GameObject::TransformComponent).
  static constexpr bool kIsObjectTransform = true;

  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The RectTransform of `object` (null when it has none), and the usual way to make one.
  static RectTransform* Of(const GameObject* object);
  static RectTransform& GetOrAdd(GameObject& object);

  // ---- Stored fields --------------------------------------------------------------------------
  Vector2 anchorMin() const noexcept { return anchorMin_; }
  Vector2 anchorMax() const noexcept { return anchorMax_; }
  Vector2 pivot() const noexcept { return pivot_; }
  Vector2 anchoredPosition() const noexcept { return anchoredPosition_; }
  Vector3 anchoredPosition3D() const noexcept { return {anchoredPosition_.x, anchoredPosition_.y, positionZ_}; }
  Vector2 sizeDelta() const noexcept { return sizeDelta_; }
  Vector3 localScale() const noexcept { return localScale_; }
  Quaternion localRotation() const noexcept { return localRotation_; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPosition3D(Vector3 value);
  void SetSizeDelta(Vector2 value);
  void SetLocalScale(Vector3 value);
  void SetLocalRotation(Quaternion value);

  // ---- Derived placement ------------------------------------------------------------------------
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  // Moves the lower-left (upper-right) corner relative to the anchors, the other corner staying.
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // The rectangle in local space: (−pivot∘size, size).
  Rect rect() const;
  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 value);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  // Anchors both ends of `edge`'s axis to that edge; the rectangle is `size` long, `inset` from it.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Keeps the anchors; changes sizeDelta so the rectangle is `size` long on `axis`.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // ---- World space -------------------------------------------------------------------------------
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  // The product of the local scales up the chain (exact for unrotated or uniformly scaled chains).
  Vector3 lossyScale() const;
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }

  // ---- Hierarchy ----------------------------------------------------------------------------------
  // The parent object's RectTransform, or null for a root.
  RectTransform* parent() const;
  size_t childCount() const;
  RectTransform* GetChild(size_t index) const;
  // Transforms in this transform's whole hierarchy (the root's tree, inactive objects included).
  int hierarchyCount() const;

  // Advances whenever any transform stores a changed field.
  static std::uint64_t geometryVersion() noexcept;
  // Changes whenever this transform or one above it stores a changed field (a value of
  // geometryVersion(); equal stamps under an equal hierarchy version mean equal geometry).
  std::uint64_t geometryStamp() const noexcept { return stamp_; }

 protected:
  void OnTransformParentChanged() override;

 private:
  // What is derived from the stored fields, with the versions it was computed at. A copy (an
  // instantiated object's transform) starts empty: it belongs to another object.
  struct Derived {
    Derived() = default;
    Derived(const Derived&) {}
    Derived& operator=(const Derived&) = delete;
    std::uint64_t hierarchy = 0;
    std::uint64_t geometry = 0;
    const RectTransform* parent = nullptr;
    bool hasMatrix = false;  // localToWorld is computed (on demand: a layout pass asks only rects)
    bool hasInverse = false;
    Rect rect;
    Rect parentRect;
    Vector3 localPosition;
    Matrix4x4 localToWorld;
    Matrix4x4 worldToLocal;
  };
  // The placement in the parent (parent, rects, local position), current.
  const Derived& Compute() const;
  // The same with localToWorld computed.
  const Derived& ComputeMatrix() const;
  Rect ParentRect() const;
  // The owning object. A component never changes owner, so the pointer is kept beside a weak
  // reference that tells whether it is still alive (cheaper than locking on every query). A copy
  // starts empty, as it belongs to another object.
  GameObject* Owner() const;
  struct OwnerRef {
    OwnerRef() = default;
    OwnerRef(const OwnerRef&) {}
    OwnerRef& operator=(const OwnerRef&) = delete;
    std::weak_ptr<GameObject> weak;
    GameObject* raw = nullptr;
  };
  void Changed(bool dimensions);
  // A new geometry version, stamped on this transform and the kept ones below it.
  void Stamp();
  bool Kept() const noexcept;
  static void NotifyDimensions(GameObject& object, bool children);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  float positionZ_ = 0;
  Vector3 localScale_{1, 1, 1};
  Quaternion localRotation_{};
  std::uint64_t stamp_ = 1;  // above the zero an empty cache holds
  mutable OwnerRef owner_;
  mutable Derived derived_;
};

}  // namespace Engine
