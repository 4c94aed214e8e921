/*
 * Opens a configured deeplink on the navigation stack when its button is clicked, then raises its
 * own onClick. Awake fetches the controller and subscribes to the button, HandleOnClick asks
 * NavigationController for a live controller at click time, and OnDestroy unsubscribes.
 */
#include "framework/presentation/navigation/BaseDeeplinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace Orvex::Presentation {

void BaseDeeplinkButton::Constructor(std::shared_ptr<UINavigationController> navigationController) {
  _navigationController = std::move(navigationController);
}

void BaseDeeplinkButton::SetButtonInteractable(bool isInteractable) {
  if (auto* button = _button.get()) button->SetInteractable(isInteractable);
}

void BaseDeeplinkButton::Awake() {
  UI::UIComponent::Awake();
  auto& container = Core::DependencyContainer::Instance();
  // Resolved only while playing and only if registered; otherwise the field keeps its value and
  // the lookup through the parent screen can serve instead.
  if (Engine::Application::isPlaying() && container.IsRegistered(Engine::TypeOf<UINavigationController>()))
    Constructor(container.Resolve<UINavigationController>());
  auto* button = _button.get();
  if (!button) return;
  std::weak_ptr<BaseDeeplinkButton> weak = SharedAs<BaseDeeplinkButton>();
  _clickToken = button->onClick.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnClick();
  });
}

void BaseDeeplinkButton::OnDestroy() {
  UI::UIComponent::OnDestroy();
  if (auto* button = _button.get(); button && _clickToken) button->onClick.Remove(_clickToken);
  _clickToken = 0;
}

std::shared_ptr<UINavigationController> BaseDeeplinkButton::NavigationController() {
  // A held pointer can outlive the engine object behind it, so it is tested for destruction as
  // well as null. The fallback may itself return null.
  if (_navigationController && !Engine::IsNullOrDestroyed(_navigationController)) return _navigationController;
  auto* object = GetGameObject();
  const auto screen = object ? object->GetComponentInParent<UIViewController>(true) : nullptr;
  return screen ? screen->navigationController.lock() : nullptr;
}

// Without a definition or a controller nothing opens, yet onClick is still raised. Missing _data
// is replaced by a new empty dictionary.
void BaseDeeplinkButton::HandleOnClick() {
  if (_deeplinkDefinition)
    if (auto navigation = NavigationController())
      navigation->Open(_deeplinkDefinition, _data ? _data : std::make_shared<Core::Dictionary>(), animated, {}, false);
  onClick.Raise();
}

}  // namespace Orvex::Presentation
