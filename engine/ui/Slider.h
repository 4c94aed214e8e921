#pragma once
// A selectable value between minValue and maxValue, shown by anchoring fillRect (from the start
// edge to the value) and handleRect (at the value) inside their parents, and set by pressing or
// dragging anywhere on the handle's track (the fill's when there is no handle): the pointer's
// position along the track is the normalized value. A press on the handle keeps the point where
// the handle was grabbed, so the handle does not jump. Drags start at the first movement (the
// slider clears useDragThreshold). onValueChanged(value) is raised on every change except through
// SetValueWithoutNotify; whole numbers round half to even.
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Event<float> onValueChanged;

  RectTransform* fillRect() const { return fillRect_.get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetHandleRect(RectTransform* rect);
  Direction direction() const noexcept { return direction_; }
  void SetDirection(Direction direction);

  float minValue() const noexcept { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const noexcept { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const noexcept { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  float value() const;
  void SetValue(float value) { Set(value, true); }
  // Virtual: controls with their own buttons refresh them on a silent change.
  virtual void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at minValue, 1 at maxValue; 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 protected:
  std::string DumpKind() const override { return "slider"; }

 private:
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  float ClampValue(float input) const;
  void Set(float input, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;

  ComponentRef<RectTransform> fillRect_;
  ComponentRef<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Vector2 offset_;
};

}  // namespace Engine
