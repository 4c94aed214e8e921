/*
 * Ties a button's click to Close for as long as the component lives: Awake subscribes and keeps
 * the token, OnDestroy uses it to unsubscribe.
 */
#include "framework/presentation/dismiss/ButtonDismissComponent.h"

#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace Orvex::UI {

void ButtonDismissComponent::Awake() {
  BaseComponent::Awake();
  // The handler holds a weak pointer, so the subscription does not keep this component alive.
  std::weak_ptr<ButtonDismissComponent> weak = SharedAs<ButtonDismissComponent>();
  if (auto* button = _button.get())
    clickToken_ = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Close();
    });
}

void ButtonDismissComponent::OnDestroy() {
  BaseComponent::OnDestroy();
  if (auto* button = _button.get(); button && clickToken_) button->onClick.Remove(clickToken_);
  // Zero means no subscription, so a repeated call removes nothing.
  clickToken_ = 0;
}

void ButtonDismissComponent::Close() {
  if (!_dismissViewController) {
    if (_root) Engine::Destroy(_root.get());
    return;
  }
  if (_controller && _navigationController) _navigationController->Remove(_controller, true);
}

}  // namespace Orvex::UI
