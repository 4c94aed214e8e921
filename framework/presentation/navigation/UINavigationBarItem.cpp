/*
 * Switches one bar item between shown and hidden through its animations, and moves its canvas
 * between two sorting layers. Show and Hide share `_state`, which turns a repeated call into a
 * no-op, while the layer calls read it only to decide whether to touch the transparency. SetParts
 * and SetDefinition must come before the layer calls, which use the canvas, group, button and
 * definition directly.
 */
#include "framework/presentation/navigation/UINavigationBarItem.h"

namespace Orvex::Presentation {

void UINavigationBarItem::SetParts(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> canvasGroup,
                                   std::shared_ptr<UI::UIButton> button,
                                   std::shared_ptr<Engine::IAnimationSequenceController> appear,
                                   std::shared_ptr<Engine::IAnimationSequenceController> disappear) {
  _canvas = std::move(canvas);
  _canvasGroup = std::move(canvasGroup);
  _button = std::move(button);
  _appearAnimation = std::move(appear);
  _disappearAnimation = std::move(disappear);
}

void UINavigationBarItem::Awake() {
  UI::UIComponent::Awake();
  Core::InjectionUtils::HandleConstructorInjection(*this);
}

void UINavigationBarItem::Show(bool animated) {
  // The opposite animation is ended before this one starts, so the two don't drive the item at the
  // same time.
  if (_disappearAnimation && _disappearAnimation->IsPlaying()) _disappearAnimation->Kill(true);
  if (_state == State::Visible) return;
  _state = State::Visible;
  // The state has already changed here, so an item without an appear animation still counts as
  // Visible.
  if (!_appearAnimation) return;
  _appearAnimation->Play();
  if (!animated) _appearAnimation->Complete();
}

void UINavigationBarItem::Hide(bool animated) {
  if (_appearAnimation && _appearAnimation->IsPlaying()) _appearAnimation->Kill(true);
  if (_state == State::Hidden) return;
  _state = State::Hidden;
  if (!_disappearAnimation) return;
  _disappearAnimation->Play();
  if (!animated) _disappearAnimation->Complete();
}

void UINavigationBarItem::SendToFront(bool userInteractionEnabled) {
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingLayerID(_definition->foregroundLayer);
  _canvas->SetSortingOrder(100);
  // A Visible or Unknown item keeps the alpha it has.
  if (_state == State::Hidden) _canvasGroup->SetAlpha(1);
  _button->SetInteractable(userInteractionEnabled);
}

void UINavigationBarItem::SendToBack() {
  _canvas->SetOverrideSorting(false);
  _canvas->SetSortingLayerID(_definition->defaultLayer);
  _canvas->SetSortingOrder(1);
  if (_state == State::Hidden) _canvasGroup->SetAlpha(0);
  _button->SetInteractable(true);
}

}  // namespace Orvex::Presentation
