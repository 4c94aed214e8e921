/*
 * Sets a canvas group's alpha by behaviour id, and shows or hides a scroll button by checking
 * every frame how much content is left to the right. Update starts an animation only when the
 * answer changes.
 */
#include "game/shop/presentation/EntityPresentationViews.h"

namespace VNT::Shop {

void BehaviourCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                       std::shared_ptr<Orvex::Content::BehaviourViewModel> behaviour) {
  if (!group) return;
  // A null behaviour matches nothing and hides the group.
  SetAlpha(*group, behaviour && behaviour->id == _behaviour.identifier);
}

void EntityReferenceScrollIndicatorView::Awake() {
  UIComponent::Awake();
  if (_initialSequence) {
    auto initial = _initialSequence->GenerateSequence();
    initial.Play();
    // Completed at once, so the button takes the sequence's end state without a visible animation.
    initial.Complete();
  }
  if (button) {
    std::weak_ptr<EntityReferenceScrollIndicatorView> weak = SharedAs<EntityReferenceScrollIndicatorView>();
    button->onClick.Add([weak] {
      auto view = weak.lock();
      if (view && view->_scrollView)
        view->_scrollView->ScrollToHorizontalNormalizedPosition(view->_horizontalNormalizedScrollPosition, true);
    });
  }
}

void EntityReferenceScrollIndicatorView::SetEntityReference(std::shared_ptr<Orvex::Content::EntityReferenceViewModel> viewModel) {
  if (_bindableView) _bindableView->Bind(std::move(viewModel));
}

void EntityReferenceScrollIndicatorView::Update() {
  if (!_scrollView || !_scrollView->content) return;
  const Engine::RectTransform& content = *_scrollView->content.get();
  // Without a viewport of its own, the scroll view's own rectangle serves as the visible area.
  const Engine::RectTransform* viewport = _scrollView->viewport ? _scrollView->viewport.get() : Engine::RectTransform::Of(_scrollView->GetGameObject());
  if (!viewport) return;
  // With content 2000 wide, a viewport of 1000 and an offset of 400, beyond is 600. At x 0 the
  // button shows; scrolled to x -600, 600 is no longer greater than 600 and it hides.
  const float beyond = content.rect().width - viewport->rect().width - _thresholdOffset;
  const bool shouldShow = beyond > -content.anchoredPosition().x;
  // Without this check the sequence would be killed and restarted on each frame.
  if (shouldShow == _shouldShowScrollToEndButton) return;
  _shouldShowScrollToEndButton = shouldShow;
  ToggleScrollToEndButtonVisibility(shouldShow);
}

void EntityReferenceScrollIndicatorView::ToggleScrollToEndButtonVisibility(bool shouldShow) {
  if (_hasRunningSequence) _runningSequence.Kill(false);
  // Cleared before the early return, so a missing controller does not leave a killed sequence
  // marked as running.
  _hasRunningSequence = false;
  const auto& controller = shouldShow ? _appearSequence : _disappearSequence;
  if (!controller) return;
  _runningSequence = controller->GenerateSequence();
  _hasRunningSequence = true;
  _runningSequence.Play();
}

}  // namespace VNT::Shop
