#include "framework/collection-view/engine/UIScrollView.h"

#include <memory>

#include "engine/anim/Tweening.h"

namespace Orvex::CollectionView {

void UIScrollView::ScrollToHorizontalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion) {
  ScrollAxisTo(0, scrollTarget, animated, std::move(completion));
}

void UIScrollView::ScrollToVerticalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion) {
  ScrollAxisTo(1, scrollTarget, animated, std::move(completion));
}

void UIScrollView::ScrollAxisTo(int axis, float scrollTarget, bool animated, std::function<void()> completion) {
  if (!animated) {
    if (axis == 0) SetHorizontalNormalizedPosition(scrollTarget);
    else SetVerticalNormalizedPosition(scrollTarget);
    if (completion) completion();
    return;
  }
  std::weak_ptr<UIScrollView> weak = SharedAs<UIScrollView>();
  auto tween = Engine::Tweening::To<float>(
      [weak, axis]() -> float {
        auto self = weak.lock();
        if (!self) return 0;
        return axis == 0 ? self->horizontalNormalizedPosition() : self->verticalNormalizedPosition();
      },
      [weak, axis](float value) {
        auto self = weak.lock();
        if (!self) return;
        if (axis == 0) self->SetHorizontalNormalizedPosition(value);
        else self->SetVerticalNormalizedPosition(value);
      },
      scrollTarget, _scrollToPositionDuration);
  tween.SetLink(*this);  // destroyed with its object
  if (completion) tween.OnComplete(std::move(completion));
}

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
