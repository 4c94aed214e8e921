#pragma once
// Zooms the content of a scroll area: by the scroll wheel (`_zoomSpeed` per unit of vertical wheel
// movement, at once) or to a requested level (tweened or at once), always within
// [`_minZoom`, `_maxZoom`]. The zoom level is the content's local scale (x = y, z = 1). A new zoom
// kills a running zoom tween without completing it, so it applies to the scale reached so far.
//
//   zoom->SetMaxZoom(3);
//   zoom->SetZoomLevel(2, true);
//
// The tween dies with the handler. Main thread only.
#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Orvex::CollectionView {

class ScrollRectZoomHandler : public Engine::Component, public Engine::IScrollHandler {
 public:
  Engine::ComponentRef<Engine::ScrollRect> _scrollArea;
  float _zoomSpeed = 0;
  float _minZoom = 0;
  float _maxZoom = 0;
  float _zoomAnimationDuration = 0.25f;
  Engine::Ease _zoomEase = Engine::Ease::OutQuad;

  // The content's local scale; (1, 1, 1) without content.
  Engine::Vector3 zoomScaleFactor() const;
  // Stored only: the current scale is not clamped again.
  void SetMinZoom(float minZoom) { _minZoom = minZoom; }
  void SetMaxZoom(float maxZoom) { _maxZoom = maxZoom; }
  void SetZoomLevel(float newZoomLevel, bool animated);

  void OnScroll(Engine::PointerEventData& eventData) override;

 private:
  void Zoom(float delta, bool animated);
  float Clamp(float value) const;

  Engine::Sequence _sequence;
};

}  // namespace Orvex::CollectionView
