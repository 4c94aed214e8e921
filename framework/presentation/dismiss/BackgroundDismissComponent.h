#pragma once
// Closes a popup when its dimmed background itself is tapped: not while the on-screen keyboard is
// open (that tap only closes the keyboard) and not when the press hit content in front of the
// background. onRemove runs first; then the screen is removed from the navigation stack (animated)
// or, with _dismissViewController false, _root is destroyed. Without a screen set in the template,
// the nearest one among the parents is used (looked up when the component wakes).
// Main thread only.
#include <functional>
#include <memory>

#include "engine/ui/EventSystemHandlers.h"
#include "framework/ui/components/BaseComponent.h"

namespace Orvex::Presentation {
class UINavigationController;
class UIViewController;
}  // namespace Orvex::Presentation

namespace Orvex::UI {

class BackgroundDismissComponent : public BaseComponent, public Engine::IPointerClickHandler {
 public:
  void Constructor(std::shared_ptr<Presentation::UINavigationController> navigationController) {
    _navigationController = std::move(navigationController);
  }
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  std::function<void()> onRemove;
  bool _dismissViewController = true;
  std::shared_ptr<Presentation::UIViewController> _viewController;
  std::shared_ptr<Engine::GameObject> _root;
  std::shared_ptr<Presentation::UINavigationController> _navigationController;

 protected:
  void Awake() override;
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseComponent::CollectInjectionMethods(methods);
    methods.Add(&BackgroundDismissComponent::Constructor);
  }
};

}  // namespace Orvex::UI
