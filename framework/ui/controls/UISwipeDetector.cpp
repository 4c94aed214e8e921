/*
 * Turns per-frame touch input into four swipe events. Update stores where a touch began and where
 * it is now, and CheckSwipe compares the two, clearing the inside flag once a swipe fires so that
 * the rest of the drag stays silent.
 */
#include "framework/ui/controls/UISwipeDetector.h"

#include <cmath>

#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orvex::UI {

void UISwipeDetector::Update() {
  for (int i = 0; i < Engine::Input::touchCount(); ++i) {
    Engine::Touch touch = Engine::Input::GetTouch(i);
    switch (touch.phase) {
      case Engine::TouchPhase::Began: {
        auto* area = _rectTransform.get();
        _isInRectTransform = area && Engine::RectTransformUtility::RectangleContainsScreenPoint(*area, touch.position);
        _up = _down = touch.position;
        break;
      }
      case Engine::TouchPhase::Moved:
        if (!_detectSwipeOnlyAfterRelease) {
          _down = touch.position;
          CheckSwipe();
        }
        break;
      case Engine::TouchPhase::Ended:
        _down = touch.position;
        CheckSwipe();
        break;
      default:
        break;
    }
  }
}

void UISwipeDetector::CheckSwipe() {
  if (!IsInteractable() || !_isInRectTransform) return;
  float dx = _down.x - _up.x;
  float dy = _down.y - _up.y;
  // Equal travel on both axes raises nothing: with a threshold of 20, (30, 10) is a right swipe
  // and (30, 30) is none.
  if (std::abs(dx) > _swipeThreshold && std::abs(dx) > std::abs(dy)) {
    if (dx > 0)
      onSwipeRight.Raise();
    else if (dx < 0)
      onSwipeLeft.Raise();
    _isInRectTransform = false;
    _up = _down;
  }
  // After a horizontal swipe the start equals the end, so both distances become 0 and the vertical
  // test cannot fire too.
  dx = _down.x - _up.x;
  dy = _down.y - _up.y;
  if (std::abs(dy) > _swipeThreshold && std::abs(dy) > std::abs(dx)) {
    if (dy > 0)
      onSwipeUp.Raise();
    else if (dy < 0)
      onSwipeDown.Raise();
    _isInRectTransform = false;
    _up = _down;
  }
}

}  // namespace Orvex::UI
