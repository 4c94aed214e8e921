#pragma once
// Turns touch drags that begin inside a rectangle into swipe events. Every frame each touch is read
// in order: a touch that begins records its start and whether it lies inside _rectTransform; a move
// (unless only releases count) and a release evaluate the travel since the start. Along the
// dominant axis a travel beyond _swipeThreshold pixels raises onSwipeRight/Left (horizontal first)
// or onSwipeUp/Down; a gesture fires at most once and must begin again inside the area. Only while
// interactable. Headless: the camera is the identity, so the render mode only names which camera
// the host would use. Main thread only.
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"

namespace Orvex::UI {

class UISwipeDetector : public Engine::Selectable {
 public:
  Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceCamera;
  Engine::ComponentRef<Engine::RectTransform> _rectTransform;
  bool _detectSwipeOnlyAfterRelease = false;
  float _swipeThreshold = 20;

  Engine::Event<> onSwipeUp;
  Engine::Event<> onSwipeDown;
  Engine::Event<> onSwipeLeft;
  Engine::Event<> onSwipeRight;

 protected:
  void Update() override;

 private:
  void CheckSwipe();

  Engine::Vector2 _down;
  Engine::Vector2 _up;
  bool _isInRectTransform = false;
};

}  // namespace Orvex::UI
