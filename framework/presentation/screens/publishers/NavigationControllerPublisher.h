#pragma once
// Turns four events of the navigation stack into bus messages, so any module learns of screen
// changes without holding the stack:
//   OnViewControllerDidLoad     -> UIViewControllerLoadedMessage
//   OnViewControllerDidAppear   -> UIViewControllerDidAppearMessage
//   OnViewControllerWillUnload  -> UIViewControllerUnloadedMessage
//   OnViewControllerWillAppear  -> UIViewControllerWillAppearMessage
// The will-disappear and did-disappear events are not published. Each message is published from
// inside the stack's event, so subscribers run before the navigation step goes on.
//
// Wake: injection (the bus), then the four listeners, which stay for the stack's life (they do
// nothing once this component is gone or destroyed). A missing stack is skipped. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/BaseComponent.h"

namespace Orvex::Presentation {

class NavigationControllerPublisher : public UI::BaseComponent {
 public:
  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UINavigationController> _navigationController;

  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }

  void HandleViewControllerDidLoad(std::shared_ptr<UIViewController> viewController);
  void HandleViewControllerWillAppear(std::shared_ptr<UIViewController> viewController);
  void HandleViewControllerDidAppear(std::shared_ptr<UIViewController> viewController);
  void HandleViewControllerDidUnload(std::shared_ptr<UIViewController> viewController);

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    UI::BaseComponent::CollectInjectionMethods(methods);
    methods.Add(&NavigationControllerPublisher::Constructor);
  }
  void Awake() override;

 private:
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

}  // namespace Orvex::Presentation
