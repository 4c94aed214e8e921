#pragma once
// Announces on the bus the page a tab change brought up: on every onTabDidChange of its tab
// container, whatever the two indexes (a change back to the same page included), it publishes
// UITabViewControllerTabAppearedMessage with the container's currentViewController and the
// container itself; nothing when there is no current page or its screen is destroyed.
//
// Generic over the container's view and tab-bar types; a scene uses a subclass that fixes them.
// Wake: injection (the bus), then the listener, which stays for the container's life (it does
// nothing once this component is gone or destroyed). Main thread.
#include <cstdint>
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/screens/publishers/UITabViewControllerTabAppearedMessage.h"
#include "framework/presentation/tabs/UITabViewController.h"
#include "framework/ui/components/BaseComponent.h"

namespace Orvex::Presentation {

template <class TView, class TTabBar>
class UITabViewControllerPublisher : public UI::BaseComponent {
 public:
  using TabViewController = UITabViewController<TView, UIViewControllerDefinition, TTabBar>;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<TabViewController> _tabViewController;

  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }

  void HandleViewControllerDidAppear(std::int32_t from, std::int32_t to) {
    (void)from;
    (void)to;
    auto* container = _tabViewController.get();
    if (!container || !_messageBus) return;
    auto current = container->currentViewController();
    if (Core::Extensions::IsNullOrDestroyed(current)) return;
    UITabViewControllerTabAppearedMessage message;
    message.viewController = std::move(current);
    message.tabViewController = container->template SharedAs<UIViewController>();
    _messageBus->Publish(message);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    UI::BaseComponent::CollectInjectionMethods(methods);
    methods.Add(&UITabViewControllerPublisher::Constructor);
  }
  void Awake() override {
    UI::BaseComponent::Awake();
    auto* container = _tabViewController.get();
    if (!container) return;
    std::weak_ptr<UITabViewControllerPublisher> weak = this->template SharedAs<UITabViewControllerPublisher>();
    container->onTabDidChange.Add([weak](std::int32_t from, std::int32_t to) {
      auto self = weak.lock();
      if (self && !self->isNullOrDestroyed()) self->HandleViewControllerDidAppear(from, to);
    });
  }

 private:
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

}  // namespace Orvex::Presentation
