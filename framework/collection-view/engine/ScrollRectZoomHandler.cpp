/*
 * Turns wheel movement and requested levels into one scale change: both become a delta for Zoom,
 * which adds it to the content's present x scale, clamps the sum and writes it at once or through
 * a tween.
 */
#include "framework/collection-view/engine/ScrollRectZoomHandler.h"

#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::CollectionView {

Engine::Vector3 ScrollRectZoomHandler::zoomScaleFactor() const {
  Engine::ScrollRect* area = _scrollArea.get();
  Engine::RectTransform* content = area ? area->content.get() : nullptr;
  return content ? content->localScale() : Engine::Vector3{1, 1, 1};
}

// Below the minimum gives the minimum, else above the maximum the maximum.
float ScrollRectZoomHandler::Clamp(float value) const {
  if (value < _minZoom) return _minZoom;
  if (value > _maxZoom) return _maxZoom;
  return value;
}

void ScrollRectZoomHandler::SetZoomLevel(float newZoomLevel, bool animated) {
  // With limits 1 to 3 and scale 1.5, a request for 5 clamps to 3 and passes 1.5, which Zoom adds
  // back to reach 3.
  Zoom(Clamp(newZoomLevel) - zoomScaleFactor().x, animated);
}

void ScrollRectZoomHandler::OnScroll(Engine::PointerEventData& eventData) { Zoom(eventData.scrollDelta.y * _zoomSpeed, false); }

void ScrollRectZoomHandler::Zoom(float delta, bool animated) {
  // Killed before the scale is read, so an old tween cannot overwrite the new zoom.
  if (_sequence.IsActive()) _sequence.Kill(false);
  Engine::ScrollRect* area = _scrollArea.get();
  Engine::RectTransform* content = area ? area->content.get() : nullptr;
  if (content == nullptr) return;
  const float s = Clamp(content->localScale().x + delta);
  if (!animated) {
    content->SetLocalScale({s, s, 1});
    return;
  }
  // The tween's callbacks hold the content weakly: they don't keep it alive, and once it is gone
  // the setter does nothing.
  std::weak_ptr<Engine::RectTransform> weak = content->SharedAs<Engine::RectTransform>();
  auto tween = Engine::Tweening::To<Engine::Vector3>(
      [weak]() -> Engine::Vector3 {
        auto target = weak.lock();
        return target ? target->localScale() : Engine::Vector3{1, 1, 1};
      },
      [weak](Engine::Vector3 value) {
        if (auto target = weak.lock()) target->SetLocalScale(value);
      },
      Engine::Vector3{s, s, 1}, _zoomAnimationDuration);
  tween.SetEase(_zoomEase);
  _sequence = Engine::Tweening::Sequence();
  _sequence.Append(tween);
  _sequence.SetLink(*this);
}

}  // namespace Orvex::CollectionView
