/*
 * Maps a value in a range to the anchors of a fill and a handle, and pointer positions back to a
 * value. Dragging runs from UpdateDrag through SetNormalizedValue to Set, which clamps, stores,
 * redraws and then notifies. UpdateVisuals derives the anchors from the stored value alone, so it
 * can be called again at any time.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {
// The tolerance is relative: 1000 and 1000.0005 count as equal, since 0.0005 is below 0.001. The
// tiny floor makes 0 equal to 0 under the strict comparison.
bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}
}  // namespace

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}
void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}
void Slider::SetMinValue(float value) {
  if (minValue_ == value) return;
  minValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float value) {
  if (maxValue_ == value) return;
  maxValue_ = value;
  Set(value_, true);
  // Needed although Set redraws, because Set returns early when the value is unchanged. With value
  // 5, raising the maximum from 10 to 20 moves the fraction from 0.5 to 0.25.
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool value) {
  if (wholeNumbers_ == value) return;
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::ClampValue(float input) const {
  // The limits may be given in reverse, and std::clamp requires the lower one first.
  float v = std::clamp(input, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) v = std::nearbyint(v);
  return v;
}

float Slider::value() const { return wholeNumbers_ ? std::nearbyint(value_) : value_; }

float Slider::normalizedValue() const {
  // Avoids dividing by zero when the range is empty. A reversed range works: from 10 to 0, value
  // 7.5 gives -2.5 / -10 = 0.25.
  if (Approximately(minValue_, maxValue_)) return 0;
  return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float input, bool sendCallback) {
  // A NaN would pass through the clamp and never compare equal, so non-finite input is dropped.
  if (!std::isfinite(input)) return;
  const float newValue = ClampValue(input);
  if (value_ == newValue) return;
  value_ = newValue;
  UpdateVisuals();
  // Raised last, so listeners see the new value and anchors.
  if (sendCallback) onValueChanged.Raise(newValue);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
  if (IsActive()) UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (reverseValue()) {
      anchorMin[a] = 1 - n;
    } else {
      anchorMax[a] = n;
    }
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    anchorMin[a] = anchorMax[a] = reverseValue() ? 1 - n : n;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* handle = handleRect_.get();
  RectTransform* fill = fillRect_.get();
  // The handle's parent is the track if there is one, otherwise the fill's parent.
  RectTransform* track = handle && handle->parent() ? handle->parent() : (fill ? fill->parent() : nullptr);
  if (!track) return;
  const Rect rect = track->rect();
  const int a = axis();
  if (rect.size()[a] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, local)) return;
  local -= rect.position();
  // On a track 200 long, a point 150 along it gives 0.75, or 0.7 with a grab offset of 10.
  const float t = std::clamp((local - offset_)[a] / rect.size()[a], 0.0f, 1.0f);
  SetNormalizedValue(reverseValue() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!MayDrag(eventData)) return;
  offset_ = {};
  Vector2 local;
  RectTransform* handle = handleRect_.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, local)) {
    // Pressing the handle remembers where it was grabbed, so it does not jump; a press elsewhere
    // moves the value at once.
    offset_ = local;
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  // Checked again on each move, so a slider made non-interactable during a drag stops following
  // the pointer.
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace Engine
