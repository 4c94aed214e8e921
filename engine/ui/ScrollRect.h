#pragma once
// A scroll area: drags move `content` inside `viewport` (the scroll rect's own rectangle when none
// is set), then inertia, elasticity or clamping settle it.
//
//   auto scroll = object->AddComponent<ScrollRect>();
//   scroll->content = contentRect;  scroll->viewport = viewportRect;
//   scroll->SetVerticalNormalizedPosition(1);       // top of the content in view, at once
//   scroll->onValueChanged.Add([](Vector2 p) { … });
//
// Geometry: both rectangles are measured in the viewport's space. Content shorter than the
// viewport on an axis counts as exactly as long as the viewport there, placed by its pivot, so
// such an axis has no scroll range: its normalized position is 0 or 1 (1 when the content's
// bounds begin before the view's), never a division by zero. Otherwise normalized position 0 is
// the content's left (bottom) edge at the viewport's, 1 its right (top) edge at the viewport's;
// while the content is pulled past an end the value lies outside [0, 1] (the collection view
// reads that).
//
// Movement, per axis that scrolls:
//   drag       content follows the pointer (press point to current point, in viewport space); past
//              an end, Elastic gives way by RubberDelta, Clamped stops at the end
//   late update (once per frame, unscaled time dt, not while dragging):
//              Elastic and past an end: a critically damped spring (smooth time `elasticity`)
//              takes the content back; otherwise with inertia the velocity decays by
//              decelerationRate^dt and moves the content (a speed below 1 unit/s is 0); Clamped
//              then clamps. While dragging with inertia the velocity follows the drag
//              (lerp towards the frame's movement / dt by dt x 10).
//   scroll     the wheel moves the content by delta x scrollSensitivity (y inverted; a one-axis
//              area takes the larger component)
// onValueChanged(normalizedPosition) is raised in the late update of any frame in which the
// content's position or either rectangle changed since the last raise. Setting a normalized
// position moves the content at once and zeroes that axis's velocity; its event follows in the
// late update. Main thread only.
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  ComponentRef<RectTransform> content;
  ComponentRef<RectTransform> viewport;  // none: this object's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity left after one second
  float scrollSensitivity = 1.0f;
  Event<Vector2> onValueChanged;

  Vector2 velocity() const noexcept { return velocity_; }
  void SetVelocity(Vector2 value) { velocity_ = value; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const noexcept { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
  }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  // How far an elastic area gives way when pulled `overStretching` past an end of a view `viewSize`
  // long: (1 − 1 / (|o| × 0.55 / viewSize + 1)) × viewSize, with the sign of o.
  static float RubberDelta(float overStretching, float viewSize);

  // ---- Pointer handlers (overridable: the framework's scroll view routes some drags away) ------
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  RectTransform* viewRect() const;
  void SetContentAnchoredPosition(Vector2 position);

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Box& o) const { return Vector2::Exactly(min, o.min) && Vector2::Exactly(max, o.max); }
  };
  Box ViewBounds() const;
  Box ContentBounds() const;  // in view space, grown to at least the view's size
  Box MeasureContentBounds(const RectTransform& view) const;
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 CalculateOffset(Vector2 delta, const Box& view, const Box& bounds) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  bool ScreenToView(Vector2 screen, Vector2& local) const;
  void UpdatePrevData(const Box& view, const Box& bounds);

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Box prevContentBounds_, prevViewBounds_;
  // The last measured content bounds and the geometry they were measured at (both transforms' stamps
  // and the hierarchy's version): a still list measures once, not every frame.
  struct MeasuredBounds {
    const RectTransform* content = nullptr;
    const RectTransform* view = nullptr;
    std::uint64_t contentStamp = 0, viewStamp = 0, hierarchy = 0;
    Box bounds;
  };
  mutable MeasuredBounds measured_;
  bool hasPrevData_ = false;
  // The last late update found the content at rest (nothing to take up, no velocity, nothing moved)
  // with these settings at the geometry measured_ holds: while all of it still holds, the next late
  // update would do nothing either, and a still list's frame skips it.
  struct Rest {
    bool valid = false;
    MovementType movementType = MovementType::Elastic;
    bool horizontal = true, vertical = true;
  };
  Rest rest_;
  bool AtRest(const RectTransform& area) const;
};

}  // namespace Engine
