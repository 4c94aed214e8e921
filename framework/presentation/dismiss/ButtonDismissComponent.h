#pragma once
// Closes a popup from its close button: removes _controller from the navigation stack (animated;
// nothing without a controller) or, with _dismissViewController false, destroys _root. The button
// is wired when the component wakes. Main thread only.
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/BaseComponent.h"

namespace Orvex::Presentation {
class UINavigationController;
class UIViewController;
}  // namespace Orvex::Presentation

namespace Orvex::UI {

class ButtonDismissComponent : public BaseComponent {
 public:
  void Constructor(std::shared_ptr<Presentation::UINavigationController> navigationController) {
    _navigationController = std::move(navigationController);
  }
  void Close();

  bool _dismissViewController = true;
  std::shared_ptr<Presentation::UIViewController> _controller;
  std::shared_ptr<Engine::GameObject> _root;
  Engine::ComponentRef<Engine::Button> _button;
  std::shared_ptr<Presentation::UINavigationController> _navigationController;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseComponent::CollectInjectionMethods(methods);
    methods.Add(&ButtonDismissComponent::Constructor);
  }

 private:
  Engine::Event<>::Token clickToken_ = 0;
};

}  // namespace Orvex::UI
