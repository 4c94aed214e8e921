/*
 * Turns a click on the component's own object into closing a screen or destroying a root object.
 * Awake finds the screen when none was set, and OnPointerClick filters the click before it acts.
 */
#include "framework/presentation/dismiss/BackgroundDismissComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Screen.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace Orvex::UI {

void BackgroundDismissComponent::Awake() {
  BaseComponent::Awake();
  if (!_viewController && _dismissViewController)
    if (auto* object = GetGameObject()) _viewController = object->GetComponentInParent<Presentation::UIViewController>(true);
}

void BackgroundDismissComponent::OnPointerClick(Engine::PointerEventData& eventData) {
  if (Engine::Screen::keyboardVisible()) return;
  if (eventData.pointerPressRaycast.gameObject.get() != GetGameObject()) return;
  // Runs for each accepted click, even when no screen, controller or root is there to close.
  if (onRemove) onRemove();
  if (_dismissViewController) {
    if (_navigationController && _viewController) _navigationController->Remove(_viewController, true);
  } else if (_root) {
    Engine::Destroy(_root.get());
  }
}

}  // namespace Orvex::UI
