#pragma once
// The framework's scroll area under every collection view (and the screens' pagers and carousels):
// the toolkit's ScrollRect plus what the collection view reads and sets.
//
//   scroll->interactable = false;         // drags are not handled at all (short content)
//   scroll->rectMask = viewportMask;      // the viewport's clipping mask; its padding narrows the
//                                         // collection view's visible band
//
//   scroll->ScrollToVerticalNormalizedPosition(0, true, [] { ... });  // tweened, completion at the end
//
// Programmatic scrolls tween one axis's normalized position over `_scrollToPositionDuration`
// seconds; the tween dies with the scroll view's object (its completion then never runs). Not
// animated, the position is set and the completion called before returning. Main thread only.
#include <functional>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Orvex::CollectionView {

class UIScrollView : public Engine::ScrollRect {
 public:
  // Drags are handled at all; a collection view clears it after its layout when everything fits.
  bool interactable = true;
  // Not used by the scroll view itself.
  Engine::ComponentRef<Engine::RectMask2D> rectMask;

  // The viewport rectangle (the scroll view's own rectangle when no viewport is set).
  Engine::RectTransform* viewportRect() const { return viewRect(); }

  void ScrollToHorizontalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion = {});
  void ScrollToVerticalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion = {});

  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

  float _scrollToPositionDuration = 0.25f;

 private:
  void ScrollAxisTo(int axis, float scrollTarget, bool animated, std::function<void()> completion);
};

}  // namespace Orvex::CollectionView
