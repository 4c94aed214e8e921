/*
 * Keeps a low and a high value inside a range and lets the pointer move either one or both
 * together. The setters and the pointer handlers end in SetLow and SetHigh, which clamp, round,
 * store, redraw through UpdateVisuals and then notify if asked to. UpdateVisuals turns the values
 * into anchors on the parts cached by UpdateCachedReferences, so the cache has to be filled first.
 * A press picks interactionState, drags act on it, and the release clears it.
 */
#include "framework/ui/slider/UIRangeSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orvex::View::Elements {

using Engine::PointerEventData;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Below the lower bound gives it, else above the upper gives that. The bounds may be inverted
// (a minimum raised past the high value), which std::clamp may not be given.
float ClampInOrder(float value, float lower, float upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

// The reference equality of SetClass: no change when both are empty or the same object.
bool SetClass(Engine::ComponentRef<RectTransform>& field, RectTransform* value) {
  if (field.get() == value) return false;
  field = value;
  return true;
}

template <class T>
bool SetStruct(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

// ---- Parts ----------------------------------------------------------------------------------------

void UIRangeSlider::SetFillRect(RectTransform* value) {
  if (!SetClass(_fillRect, value)) return;
  UpdateCachedReferences();
  UpdateVisuals();
}

void UIRangeSlider::SetLowHandleRect(RectTransform* value) {
  if (!SetClass(_lowHandleRect, value)) return;
  UpdateCachedReferences();
  UpdateVisuals();
}

void UIRangeSlider::SetHighHandleRect(RectTransform* value) {
  if (!SetClass(_highHandleRect, value)) return;
  UpdateCachedReferences();
  UpdateVisuals();
}

void UIRangeSlider::UpdateCachedReferences() {
  RectTransform* own = rectTransform();
  auto cache = [own](const Engine::ComponentRef<RectTransform>& part, Engine::ComponentRef<RectTransform>& partTransform,
                     Engine::ComponentRef<RectTransform>& container) {
    RectTransform* rect = part.get();
    // The slider's own rect is refused as a part: driving its anchors would resize the slider
    // itself.
    if (rect && rect != own) {
      partTransform = rect;
      container = rect->parent();
      return true;
    }
    partTransform = nullptr;
    container = nullptr;
    return false;
  };
  if (cache(_fillRect, m_FillTransform, m_FillContainerRect)) {
    Engine::GameObject* o = _fillRect.get()->GetGameObject();
    m_FillImage = o ? o->GetComponent<Engine::Image>().get() : nullptr;
  } else {
    _fillRect = nullptr;
    m_FillImage = nullptr;
  }
  if (!cache(_highHandleRect, m_HighHandleTransform, m_HighHandleContainerRect)) _highHandleRect = nullptr;
  if (!cache(_lowHandleRect, m_LowHandleTransform, m_LowHandleContainerRect)) _lowHandleRect = nullptr;
}

// ---- Range and values -------------------------------------------------------------------------------

void UIRangeSlider::SetMinValue(float value) {
  if (!SetStruct(_minValue, value)) return;
  // Low goes first because high is then bounded by it. With 20 and 80, a new minimum of 90 lifts
  // low to 90 and then high to 90, and each step raises the event.
  SetLow(_lowValue, true);
  SetHigh(m_HighValue, true);
  // Needed even when both values stay: 50 sits at 0.5 in a range of 0 to 100, but at 0.375 once
  // the minimum is 20.
  UpdateVisuals();
}

void UIRangeSlider::SetMaxValue(float value) {
  if (!SetStruct(_maxValue, value)) return;
  SetLow(_lowValue, true);
  SetHigh(m_HighValue, true);
  UpdateVisuals();
}

void UIRangeSlider::SetWholeNumbers(bool value) {
  if (!SetStruct(_wholeNumbers, value)) return;
  SetLow(_lowValue, true);
  SetHigh(m_HighValue, true);
  UpdateVisuals();
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float UIRangeSlider::Rounded(float value) const { return _wholeNumbers ? std::nearbyint(value) : value; }
float UIRangeSlider::lowValue() const { return Rounded(_lowValue); }
float UIRangeSlider::highValue() const { return Rounded(m_HighValue); }

float UIRangeSlider::Normalized(float value) const {
  const float a = _minValue, b = _maxValue;
  constexpr float kFloor = std::numeric_limits<float>::denorm_min() * 8;
  // A range this narrow counts as empty and gives 0 instead of a division by almost nothing. The
  // limit grows with the bounds: for 1000000 and 1000000.5 it is about 1, so the gap of 0.5 is too
  // small. kFloor covers bounds at or near 0.
  if (std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kFloor)) return 0;
  return Clamp01((value - a) / (b - a));
}

void UIRangeSlider::SetNormalizedLowValue(float value) {
  SetLowValue(_minValue + Clamp01(value) * (_maxValue - _minValue));
}

void UIRangeSlider::SetNormalizedHighValue(float value) {
  SetHighValue(_minValue + Clamp01(value) * (_maxValue - _minValue));
}

void UIRangeSlider::SetValueWithoutNotify(float low, float high) {
  SetLow(low, false);
  SetHigh(high, false);
}

void UIRangeSlider::SetLow(float input, bool sendCallback) {
  // High is the ceiling for low, so low cannot push it: asking for 90 with high at 80 gives 80.
  const float value = Rounded(ClampInOrder(input, _minValue, highValue()));
  if (value == _lowValue) return;
  _lowValue = value;
  UpdateVisuals();
  if (sendCallback) m_OnValueChanged.Raise(value, highValue());
}

void UIRangeSlider::SetHigh(float input, bool sendCallback) {
  const float value = Rounded(ClampInOrder(input, lowValue(), _maxValue));
  if (value == m_HighValue) return;
  m_HighValue = value;
  UpdateVisuals();
  if (sendCallback) m_OnValueChanged.Raise(lowValue(), value);
}

void UIRangeSlider::UpdateVisuals() {
  // Starts the list of driven parts afresh, so a part that was replaced is no longer marked.
  m_Tracker.Clear();
  const float low = NormalizedLowValue(), high = NormalizedHighValue();
  auto place = [this](const Engine::ComponentRef<RectTransform>& partTransform,
                      const Engine::ComponentRef<RectTransform>& container, float from, float to) {
    RectTransform* part = partTransform.get();
    if (!part || !container.get()) return;
    m_Tracker.Add(this, part, Engine::DrivenTransformProperties::Anchors);
    part->SetAnchorMin({from, 0});
    part->SetAnchorMax({to, 1});
  };
  // The fill stretches from low to high. A handle gets the same x for both anchors, so it moves
  // along the track without being stretched across it.
  place(m_FillTransform, m_FillContainerRect, low, high);
  place(m_LowHandleTransform, m_LowHandleContainerRect, low, low);
  place(m_HighHandleTransform, m_HighHandleContainerRect, high, high);
}

// ---- Lifecycle ----------------------------------------------------------------------------------------

void UIRangeSlider::OnEnable() {
  Selectable::OnEnable();
  UpdateCachedReferences();
  // Fits the stored values to the range without notifying. The setters redraw on a change alone,
  // hence the UpdateVisuals that follows.
  SetValueWithoutNotify(_lowValue, m_HighValue);
  UpdateVisuals();
}

void UIRangeSlider::OnDisable() {
  m_Tracker.Clear();
  Selectable::OnDisable();
}

void UIRangeSlider::OnRectTransformDimensionsChange() {
  if (IsActive()) UpdateVisuals();
}

void UIRangeSlider::Update() {
  if (!m_DelayedUpdateVisuals) return;
  m_DelayedUpdateVisuals = false;
  UpdateVisuals();
}

// ---- Pointer --------------------------------------------------------------------------------------------

bool UIRangeSlider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void UIRangeSlider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  _beginDrag = eventData.position;
  SelectHandle(eventData, InteractionState::None);
}

void UIRangeSlider::SelectHandle(PointerEventData& eventData, InteractionState requested) {
  if (requested == InteractionState::None || interactionState == InteractionState::Bar) {
    m_LowOffset = m_HighOffset = {};
    RectTransform* high = _highHandleRect.get();
    RectTransform* low = _lowHandleRect.get();
    // High is tested first, so it wins where the handles overlap; OnDrag may still change that by
    // direction.
    if (high && Engine::RectTransformUtility::RectangleContainsScreenPoint(*high, eventData.position)) {
      SelectHandleState(InteractionState::High);
    } else if (low && Engine::RectTransformUtility::RectangleContainsScreenPoint(*low, eventData.position)) {
      SelectHandleState(InteractionState::Low);
    } else {
      UpdateDrag(eventData);
      RectTransform* fill = m_FillTransform.get();
      const auto& under = eventData.pointerCurrentRaycast.gameObject;
      if (fill && under && under.get() == fill->GetGameObject()) {
        interactionState = InteractionState::Bar;
        if (transition() == Transition::ColorTint) SetTargetGraphic(m_FillImage.get());
      }
    }
  } else if (requested == InteractionState::High) {
    SelectHandleState(InteractionState::High);
  } else {
    SelectHandleState(InteractionState::Low);
  }
  // Comes last so that the base class's press feedback lands on the graphic chosen above.
  Selectable::OnPointerDown(eventData);
}

// The grab offset is where inside the handle the press landed, so the handle does not jump.
void UIRangeSlider::SelectHandleState(InteractionState handleState) {
  const bool high = handleState == InteractionState::High;
  RectTransform* handle = high ? _highHandleRect.get() : _lowHandleRect.get();
  if (!handle) return;
  Vector2 local;
  // Measured from the press point and not the pointer's present one, since OnDrag may pick the
  // handle after the pointer has moved.
  if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, _beginDrag, local))
    (high ? m_HighOffset : m_LowOffset) = local;
  interactionState = handleState;
  Engine::GameObject* o = handle->GetGameObject();
  if (!o) return;
  if (transition() == Transition::ColorTint) SetTargetGraphic(o->GetComponent<Engine::Graphic>().get());
  o->SetAsLastSibling();
}

void UIRangeSlider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  _currentDrag = eventData.position;
  // The gap is in value units, not a share of the track. Below 0.1 the first drag event just picks
  // a handle and the next one moves it; _handleSelected keeps that choice when the drag later
  // brings the handles together.
  if (_handleSelected || std::fabs(highValue() - lowValue()) >= 0.1f) {
    _handleSelected = true;
    UpdateDrag(eventData);
    return;
  }
  // Overlapping handles: the first movement's direction says which one the user meant.
  interactionState = _currentDrag.x > _beginDrag.x ? InteractionState::High : InteractionState::Low;
  SelectHandle(eventData, interactionState);
  _handleSelected = true;
}

void UIRangeSlider::UpdateDrag(const PointerEventData& eventData) {
  switch (interactionState) {
    case InteractionState::Bar:
      CalculateBarDrag(eventData);
      break;
    case InteractionState::Low:
      SetLowValue(_minValue + Clamp01(CalculateDrag(eventData, m_LowHandleContainerRect.get(), m_LowOffset)) *
                                  (_maxValue - _minValue));
      break;
    case InteractionState::High:
      SetHighValue(_minValue + Clamp01(CalculateDrag(eventData, m_HighHandleContainerRect.get(), m_HighOffset)) *
                                   (_maxValue - _minValue));
      break;
    case InteractionState::None:
      break;
  }
}

// Gives the pointer's place along the track from 0 to 1, using the fill's container when the
// handle has none. No track, no width or no point gives 0, the start of the range.
float UIRangeSlider::CalculateDrag(const PointerEventData& eventData, RectTransform* container, Vector2 offset) const {
  RectTransform* track = container ? container : m_FillContainerRect.get();
  if (!track) return 0;
  const Engine::Rect r = track->rect();
  if (r.width <= 0) return 0;
  Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, local)) return 0;
  // On a track from -100 to 100, a pointer at 56 that grabbed the handle 6 right of its pivot
  // gives (56 + 100 - 6) / 200 = 0.75.
  return Clamp01((local.x - r.xMin() - offset.x) / r.width);
}

void UIRangeSlider::CalculateBarDrag(const PointerEventData& eventData) {
  RectTransform* track = m_FillContainerRect.get();
  if (!track) return;
  const Engine::Rect r = track->rect();
  if (r.width <= 0) return;
  Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, local)) return;
  const float p = Clamp01((local.x - r.xMin()) / r.width);
  const float low = NormalizedLowValue();
  // The pointer carries the bar's middle: for 0.2 to 0.4 and a pointer at 0.25, d is -0.05 and the
  // bar goes to 0.15 to 0.35.
  float d = p - (NormalizedHighValue() + low) / 2;
  // Cuts the move at the ends so that the bar keeps its width: with 0.2 to 0.4 and the pointer at
  // 0.05, d would be -0.25 but becomes -0.2, giving 0 to 0.2.
  if (low + d < 0) d = -low;
  else if (NormalizedHighValue() + d > 1) d = 1 - NormalizedHighValue();
  SetLowValue(_minValue + (_maxValue - _minValue) * Clamp01(low + d));
  SetHighValue(_minValue + (_maxValue - _minValue) * Clamp01(NormalizedHighValue() + d));
}

void UIRangeSlider::OnPointerUp(PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  // Not gated by MayDrag, so a slider made inactive or not interactable during a drag still
  // forgets it on release.
  _handleSelected = false;
  interactionState = InteractionState::None;
  // Puts high back on top, in line with SelectHandle testing it first.
  if (RectTransform* high = _highHandleRect.get())
    if (Engine::GameObject* o = high->GetGameObject()) o->SetAsLastSibling();
}

// Drags start at the first movement, which OnDrag uses to tell overlapping handles apart.
void UIRangeSlider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace Orvex::View::Elements
