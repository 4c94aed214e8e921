#pragma once
// A horizontal slider with a low and a high handle over one range and a fill bar between them.
// The user drags either handle or, pressing on the fill bar, the whole bar; every change of
// either value raises OnValueChanged(low, high).
//
// Values: the low value stays in [minValue, highValue], the high value in [lowValue, maxValue],
// rounded half to even with whole numbers. The bounds are taken in that order — below the lower
// bound gives it, else above the upper gives that — so a raised minimum that passes the high
// value still yields a value (both end at the minimum) instead of an inverted clamp. A range
// change re-applies both values, low first, with notification.
//
// Pointer (active, interactable, primary button only):
//   press    high handle under the pointer → High; else low handle → Low; else on the fill bar →
//            Bar. Where the handles overlap the high one is picked.
//   drag     handles 0.1 or more apart (or a handle drag already begun): a drag step. Closer, at
//            the first drag of the press: its direction picks High (rightwards) or Low, moving
//            nothing in that event.
//   bar      the bar's centre follows the pointer within 0..1; low is set, then high (two events,
//            low first); the low clamp to the current high shortens the bar on a large jump right.
//   release  state None, the high handle to the front.
// Keyboard and gamepad moves never change the values (the control takes no move events).
// Main thread only.
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Orvex::View::Elements {

// (low value, high value).
using RangeSliderEvent = Engine::Event<float, float>;

class UIRangeSlider : public Engine::Selectable,
                      public Engine::IDragHandler,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::ICanvasElement {
 public:
  enum class InteractionState : std::int32_t { Low = 0, High = 1, Bar = 2, None = 3 };

  // ---- Parts ------------------------------------------------------------------------------------
  Engine::RectTransform* fillRect() const { return _fillRect.get(); }
  void SetFillRect(Engine::RectTransform* value);
  Engine::RectTransform* lowHandleRect() const { return _lowHandleRect.get(); }
  void SetLowHandleRect(Engine::RectTransform* value);
  Engine::RectTransform* highHandleRect() const { return _highHandleRect.get(); }
  void SetHighHandleRect(Engine::RectTransform* value);

  // ---- Range and values ---------------------------------------------------------------------------
  float minValue() const noexcept { return _minValue; }
  void SetMinValue(float value);
  float maxValue() const noexcept { return _maxValue; }
  void SetMaxValue(float value);
  bool wholeNumbers() const noexcept { return _wholeNumbers; }
  void SetWholeNumbers(bool value);
  virtual float lowValue() const;
  virtual void SetLowValue(float value) { SetLow(value, true); }
  virtual float highValue() const;
  virtual void SetHighValue(float value) { SetHigh(value, true); }
  // 0..1 within the range; 0 when the range is (nearly) empty.
  float NormalizedLowValue() const { return Normalized(lowValue()); }
  void SetNormalizedLowValue(float value);
  float NormalizedHighValue() const { return Normalized(highValue()); }
  void SetNormalizedHighValue(float value);
  float stepSize() const { return _wholeNumbers ? 1 : (_maxValue - _minValue) * 0.1f; }
  void SetLow(float value) { SetLow(value, true); }
  void SetHigh(float value) { SetHigh(value, true); }
  // Clamp, round, store; raise the event when asked and the stored value changed.
  virtual void SetLow(float input, bool sendCallback);
  virtual void SetHigh(float input, bool sendCallback);
  // Low, then high, without notification.
  virtual void SetValueWithoutNotify(float low, float high);
  RangeSliderEvent& OnValueChanged() noexcept { return m_OnValueChanged; }

  InteractionState interactionState = InteractionState::None;
  const Engine::DrivenRectTransformTracker& tracker() const noexcept { return m_Tracker; }

  // ---- Canvas element (no rebuild work) -------------------------------------------------------------
  void Rebuild(Engine::CanvasUpdate) override {}
  void LayoutComplete() override {}
  void GraphicUpdateComplete() override {}
  Engine::RectTransform* transform() const override { return rectTransform(); }
  bool IsElementDestroyed() const override { return IsDestroyed(); }

  // ---- Pointer --------------------------------------------------------------------------------------
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  // Drags start with the first movement (no drag threshold).
  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  std::string DumpKind() const override { return "range slider"; }

 private:
  float Normalized(float value) const;
  float Rounded(float value) const;
  void UpdateCachedReferences();
  void UpdateVisuals();
  bool MayDrag(const Engine::PointerEventData& eventData) const;
  void SelectHandle(Engine::PointerEventData& eventData, InteractionState requested);
  void SelectHandleState(InteractionState handleState);
  void UpdateDrag(const Engine::PointerEventData& eventData);
  float CalculateDrag(const Engine::PointerEventData& eventData, Engine::RectTransform* container,
                      Engine::Vector2 offset) const;
  void CalculateBarDrag(const Engine::PointerEventData& eventData);

  Engine::ComponentRef<Engine::RectTransform> _fillRect;
  Engine::ComponentRef<Engine::RectTransform> _lowHandleRect;
  Engine::ComponentRef<Engine::RectTransform> _highHandleRect;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _lowValue = 0;
  float m_HighValue = 0;
  RangeSliderEvent m_OnValueChanged;
  Engine::ComponentRef<Engine::Image> m_FillImage;
  Engine::ComponentRef<Engine::RectTransform> m_FillTransform;
  Engine::ComponentRef<Engine::RectTransform> m_FillContainerRect;
  Engine::ComponentRef<Engine::RectTransform> m_HighHandleTransform;
  Engine::ComponentRef<Engine::RectTransform> m_HighHandleContainerRect;
  Engine::ComponentRef<Engine::RectTransform> m_LowHandleTransform;
  Engine::ComponentRef<Engine::RectTransform> m_LowHandleContainerRect;
  Engine::Vector2 _beginDrag;
  Engine::Vector2 _currentDrag;
  bool _handleSelected = false;
  Engine::Vector2 m_LowOffset;
  Engine::Vector2 m_HighOffset;
  Engine::DrivenRectTransformTracker m_Tracker;
  bool m_DelayedUpdateVisuals = false;
};

}  // namespace Orvex::View::Elements
