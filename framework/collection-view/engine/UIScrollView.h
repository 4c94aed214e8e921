#pragma once
// The framework's scroll area under every collection view (and the screens' pagers and carousels):
// the toolkit's ScrollRect plus what the collection view reads and sets.
//
//   scroll->interactable = false;         // drags are not handled at all (short content)
//   scroll->rectMask = viewportMask;      // the viewport's clipping mask; its padding narrows the
//                                         // collection view's visible band
//
// Paging, drag routing to a parent scroll view and programmatic scrolls come with the rest of the
// scroll view. Main thread only.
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

  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
};

}  // namespace Orvex::CollectionView
