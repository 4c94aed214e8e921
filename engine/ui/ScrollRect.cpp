/*
 * Moves a content rectangle within a view by drag, wheel and inertia, and brings it back to the
 * view's edges as the movement type asks. The event handlers place the content and set flags;
 * LateUpdate then runs the spring and inertia, takes the velocity from a drag, and raises
 * onValueChanged when the position or bounds have changed. ContentBounds caches its measurement
 * under the transforms' geometry stamps, and AtRest checks the same stamps to skip frames in which
 * nothing has moved. Bounds and cursor points are in the view's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

// A critically damped spring towards `target` (the standard smooth-damp step).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
  // The floor keeps the division below finite when the elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or crossed the target; the value then stops there with zero
  // velocity instead of swinging past. This divides by deltaTime, so callers must pass a positive
  // one.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}

bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : (overStretching > 0 ? 1.0f : 0.0f);
  // Grows ever more slowly and stays below viewSize: in a view of 1000, an overstretch of 100
  // gives about 52. The sign follows the input.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return rectTransform();
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  const RectTransform* view = viewRect();
  if (!view) return {};
  const Rect r = view->rect();
  return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  const RectTransform* view = viewRect();
  if (!content || !view) return {};
  const std::uint64_t hierarchy = GameObject::HierarchyVersion();
  // A new content or view, a moved geometry stamp or a changed hierarchy version each force a
  // fresh measurement.
  if (measured_.content == content.get() && measured_.view == view && measured_.contentStamp == content->geometryStamp() &&
      measured_.viewStamp == view->geometryStamp() && measured_.hierarchy == hierarchy)
    return measured_.bounds;
  const Box bounds = MeasureContentBounds(*view);
  // Stamps read after measuring: measuring computes (and so keeps) both transforms' geometry.
  measured_ = {content.get(), view, content->geometryStamp(), view->geometryStamp(), hierarchy, bounds};
  return bounds;
}

ScrollRect::Box ScrollRect::MeasureContentBounds(const RectTransform& viewTransform) const {
  const RectTransform* view = &viewTransform;
  // Going through world space takes in rotation and scale between content and view; the result is
  // the axis-aligned box around the four corners.
  const auto corners = content->GetWorldCorners();
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (const Vector3& corner : corners) {
    const Vector2 local = view->InverseTransformPoint(corner).xy();
    min = Vector2::Min(min, local);
    max = Vector2::Max(max, local);
  }
  // Content shorter than the view counts as the view's length, placed by the content's pivot.
  const Box viewBox = ViewBounds();
  const Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewBox.size()[axis] - (max[axis] - min[axis]);
    // Later code can thus rely on bounds no smaller than the view. For a view 500 high and content
    // 300 high with pivot y = 1, the excess of 200 all goes below: min drops by 200 and max stays.
    if (excess > 0) {
      min[axis] -= excess * pivot[axis];
      max[axis] += excess * (1 - pivot[axis]);
    }
  }
  return {min, max};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  if (movementType == MovementType::Unrestricted) return {};
  return CalculateOffset(delta, ViewBounds(), ContentBounds());
}

// Returns the correction to add to a proposed move `delta` so that no gap opens between a content
// edge and the view's edge. `bounds` must describe the content before the move. With the view from
// 0 to 100, content from 0 to 300 and a delta of 20, min becomes 20 and the offset is -20. An axis
// that is switched off gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta, const Box& view, const Box& bounds) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = bounds.min, max = bounds.max;
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    if (min.x > view.min.x) {
      offset.x = view.min.x - min.x;
    } else if (max.x < view.max.x) {
      offset.x = view.max.x - max.x;
    }
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    if (max.y < view.max.y) {
      offset.y = view.max.y - max.y;
    } else if (min.y > view.min.y) {
      offset.y = view.min.y - min.y;
    }
  }
  return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Box view = ViewBounds();
  const Box bounds = ContentBounds();
  const float contentSize = bounds.size()[axis], viewSize = view.size()[axis];
  // With nothing to scroll the division below would be by zero or nearly so; the answer is then
  // one end or the other.
  if (contentSize <= viewSize || Approximately(contentSize, viewSize)) return view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
  // With the view from 0 to 100 and content from -50 to 250, this is 50 / 200 = 0.25.
  return (view.min[axis] - bounds.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content || !std::isfinite(value)) return;
  const Box view = ViewBounds();
  const Box bounds = ContentBounds();
  const float hiddenLength = bounds.size()[axis] - view.size()[axis];
  // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 below
  // the view's. The value is not clamped, so one outside 0 to 1 places the content past an edge.
  const float targetMin = view.min[axis] - value * hiddenLength;
  Vector2 position = content->anchoredPosition();
  const float moved = position[axis] + targetMin - bounds.min[axis];
  if (std::fabs(position[axis] - moved) > 0.01f) {
    position[axis] = moved;
    content->SetAnchoredPosition(position);
    // Otherwise leftover inertia would carry the content away from the position just set.
    velocity_[axis] = 0;
  }
}

bool ScrollRect::ScreenToView(Vector2 screen, Vector2& local) const {
  const RectTransform* view = viewRect();
  if (!view) return false;
  // Non-finite points are refused because a drag would pass them on into the content's position.
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screen, local) && std::isfinite(local.x) &&
         std::isfinite(local.y);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  const Vector2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!Vector2::Exactly(position, current)) content->SetAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  // With no previous data, the next LateUpdate records a baseline and raises no event.
  hasPrevData_ = false;
  rest_.valid = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Pressing down stops a gliding list, even if no drag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
  // When the point cannot be mapped, dragging_ stays false and OnDrag ignores the rest of the
  // gesture.
  if (!ScreenToView(eventData.position, pointerStartLocalCursor_)) return;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
  Vector2 cursor;
  if (!ScreenToView(eventData.position, cursor)) return;
  // Worked out from the start of the drag and not from the last event, so rounding and edge
  // corrections do not build up.
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  // The bounds describe the content where it is now, so the proposed position is turned into a
  // move from there.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Box view = ViewBounds();
    // The position has just been pulled back to the edge; this lets part of the stretch out again.
    // Dragged 100 too far in a view of 1000, the offset is -100, RubberDelta gives about -52, and
    // the content rests about 52 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // velocity_ is left as it is, so LateUpdate can let the content glide on.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || !content) return;
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1;
  if (vertical && !horizontal) {
    // A list that scrolls one way takes the stronger component: with (3, -1) a vertical list moves
    // by 3, so a sideways wheel works on it too.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (eventData.IsScrolling()) scrolling_ = true;
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Only Clamped is held at the edge here; Elastic may pass it and is drawn back by LateUpdate.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

// True when a full LateUpdate would just repeat the one that recorded rest_: nothing is moving,
// the settings match, and the geometry is what was measured then.
bool ScrollRect::AtRest(const RectTransform& area) const {
  if (!rest_.valid || !hasPrevData_ || dragging_ || scrolling_ || !Vector2::Exactly(velocity_, {}) ||
      rest_.movementType != movementType || rest_.horizontal != horizontal || rest_.vertical != vertical)
    return false;
  // The stamps were read while both transforms were computed, so any change to either (or above
  // them) since has moved them on.
  const RectTransform* view = viewRect();
  return measured_.content == &area && measured_.view == view && view != nullptr &&
         measured_.contentStamp == area.geometryStamp() && measured_.viewStamp == view->geometryStamp() &&
         measured_.hierarchy == GameObject::HierarchyVersion();
}

void ScrollRect::LateUpdate() {
  const RectTransform* area = content.get();
  if (!area) return;
  if (AtRest(*area)) return;
  // A full pass has to find the content still again before frames can be skipped.
  rest_.valid = false;
  const float deltaTime = Time::unscaledDeltaTime();
  // The bounds are measured once a frame unless the content moves: measuring walks the content's
  // corners into view space, the costliest part of a still list's frame.
  const Box view = ViewBounds();
  Box bounds = ContentBounds();
  const Vector2 before = content->anchoredPosition();
  // With no move proposed, this is how far the content already lies out of place.
  const Vector2 offset = CalculateOffset({}, view, bounds);
  if (deltaTime > 0) {
    if (!dragging_ && (!Vector2::Exactly(offset, {}) || !Vector2::Exactly(velocity_, {}))) {
      Vector2 position = content->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        // Chosen per axis: an axis past its edge springs back while the other may still glide.
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
          float speed = velocity_[axis];
          const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
          position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
          // Dropping speeds below 1 lets the motion end, which AtRest needs.
          if (std::fabs(speed) < 1) speed = 0;
          velocity_[axis] = speed;
        } else if (inertia) {
          // The power makes the slowdown independent of the frame rate: with a rate of 0.25, one
          // second leaves a quarter of the speed, whether taken as one step or as two halves.
          velocity_[axis] *= std::pow(decelerationRate, deltaTime);
          if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
          position[axis] += velocity_[axis] * deltaTime;
        } else {
          velocity_[axis] = 0;
        }
      }
      // The content has not been moved yet, so the bounds measured above still fit this delta.
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition(), view, bounds);
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / deltaTime;
      // Blends in a share of the newest speed, 20% for a 0.02 s frame, so one jerky frame does not
      // decide the glide after release. From 0.1 s on, the new speed replaces the old.
      velocity_ = Vector2::LerpUnclamped(velocity_, newVelocity, std::min(1.0f, deltaTime * 10));
    }
  }
  if (!horizontal) velocity_.x = 0;
  if (!vertical) velocity_.y = 0;

  if (!Vector2::Exactly(content->anchoredPosition(), before)) bounds = ContentBounds();
  // Comparing with the last recorded state also catches changes made elsewhere, such as a resized
  // view or content placed by other code.
  if (!hasPrevData_ || !(view == prevViewBounds_) || !(bounds == prevContentBounds_) ||
      !Vector2::Exactly(content->anchoredPosition(), prevPosition_)) {
    const bool first = !hasPrevData_;
    // Recorded before the event is raised, so a handler that moves the content causes a new change
    // to be seen next frame.
    UpdatePrevData(view, bounds);
    if (!first) onValueChanged.Raise(normalizedPosition());
  } else if (!dragging_ && !scrolling_ && Vector2::Exactly(offset, {}) && Vector2::Exactly(velocity_, {}) &&
             Vector2::Exactly(content->anchoredPosition(), before)) {
    ContentBounds();  // measured_ now holds the geometry this rest was found at
    rest_ = {.valid = true, .movementType = movementType, .horizontal = horizontal, .vertical = vertical};
  }
  // The wheel flag lasts for one pass, where it triples the spring's smoothing time.
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData(const Box& view, const Box& bounds) {
  // Also the starting point from which the next frame works out the drag velocity.
  prevPosition_ = content ? content->anchoredPosition() : Vector2{};
  prevViewBounds_ = view;
  prevContentBounds_ = bounds;
  hasPrevData_ = true;
}

}  // namespace Engine
