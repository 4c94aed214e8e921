#pragma once
// What the event system tells a handler about one pointer (one finger, or the mouse for scroll).
//
// Positions are screen pixels. `delta` is the movement since the previous event of this pointer;
// `pressPosition` where the current press began; `dragging` is set once the press has moved past
// the drag threshold (or at the first movement when `useDragThreshold` was cleared in
// initialize-potential-drag) and stays set until the release has been handled. `pointerPress` is
// the object that took the press (null once a drag of another object has begun), `pointerDrag` the
// object that takes the drag, `pointerEnter` the front-most object under the pointer. A handler
// may mark the event `used`; the event system resets it before each event.
#include <memory>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class GameObject;
class EventSystem;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;

  bool used() const noexcept { return used_; }
  void Use() noexcept { used_ = true; }
  void Reset() noexcept { used_ = false; }
  EventSystem* eventSystem() const noexcept { return eventSystem_; }
  GameObject* selectedObject() const;

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  using BaseEventData::BaseEventData;

  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  int clickCount = 0;
  float clickTime = 0;
  bool dragging = false;
  bool useDragThreshold = true;
  bool eligibleForClick = false;
  InputButton button = InputButton::Left;

  std::shared_ptr<GameObject> pointerEnter;
  std::shared_ptr<GameObject> rawPointerPress;  // the object hit by the press, handler or not
  std::shared_ptr<GameObject> pointerDrag;
  std::shared_ptr<GameObject> pointerClick;
  std::vector<std::shared_ptr<GameObject>> hovered;  // pointerEnter and its ancestors entered
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  const std::shared_ptr<GameObject>& pointerPress() const noexcept { return pointerPress_; }
  const std::shared_ptr<GameObject>& lastPress() const noexcept { return lastPress_; }
  // Replacing the press keeps the previous one as lastPress (double taps compare with it).
  void SetPointerPress(std::shared_ptr<GameObject> press) {
    if (press == pointerPress_) return;
    lastPress_ = std::move(pointerPress_);
    pointerPress_ = std::move(press);
  }

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

 private:
  std::shared_ptr<GameObject> pointerPress_;
  std::shared_ptr<GameObject> lastPress_;
};

}  // namespace Engine
