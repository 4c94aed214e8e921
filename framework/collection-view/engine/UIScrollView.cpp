#include "framework/collection-view/engine/UIScrollView.h"

namespace Orvex::CollectionView {

void UIScrollView::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
  if (interactable) ScrollRect::OnInitializePotentialDrag(eventData);
}

void UIScrollView::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (interactable) ScrollRect::OnBeginDrag(eventData);
}

void UIScrollView::OnDrag(Engine::PointerEventData& eventData) {
  if (interactable) ScrollRect::OnDrag(eventData);
}

void UIScrollView::OnEndDrag(Engine::PointerEventData& eventData) {
  // A drag already under way still ends, so switching interaction off mid-drag leaves no drag stuck.
  if (interactable || isDragging()) ScrollRect::OnEndDrag(eventData);
}

}  // namespace Orvex::CollectionView
