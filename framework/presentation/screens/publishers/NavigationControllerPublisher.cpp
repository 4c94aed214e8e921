/*
 * Forwards screen events of a navigation stack to the message bus. Awake attaches one listener per
 * event, each listener calls its handler, and the handler publishes the matching message type
 * through PublishScreen. The screen pointer is moved along this path up to the message, which then
 * shares ownership of it.
 */
#include "framework/presentation/screens/publishers/NavigationControllerPublisher.h"

#include "framework/presentation/screens/publishers/UIViewControllerDidAppearMessage.h"
#include "framework/presentation/screens/publishers/UIViewControllerLoadedMessage.h"
#include "framework/presentation/screens/publishers/UIViewControllerUnloadedMessage.h"
#include "framework/presentation/screens/publishers/UIViewControllerWillAppearMessage.h"

namespace Orvex::Presentation {
namespace {

// Works for any default-constructible message the bus accepts that has a viewController member;
// the type alone tells subscribers which event took place.
template <class Message>
void PublishScreen(const std::shared_ptr<Core::IMessageBus>& bus, std::shared_ptr<UIViewController> viewController) {
  if (!bus) return;  // not injected: the application is not running
  Message message;
  message.viewController = std::move(viewController);
  bus->Publish(message);
}

}  // namespace

void NavigationControllerPublisher::Awake() {
  UI::BaseComponent::Awake();
  auto* navigationController = _navigationController.get();
  if (!navigationController) return;
  std::weak_ptr<NavigationControllerPublisher> weak = SharedAs<NavigationControllerPublisher>();
  // Builds a listener from a handler's member pointer, so the lifetime check is written once. With
  // HandleViewControllerDidLoad, for example, the result locks the weak reference, checks the
  // component and then calls that handler on it. The inner lambda copies weak and handle, since it
  // is called long after Awake has returned.
  auto forward = [weak](void (NavigationControllerPublisher::*handle)(std::shared_ptr<UIViewController>)) {
    return [weak, handle](std::shared_ptr<UIViewController> viewController) {
      auto self = weak.lock();
      // The object can still be referenced after it was destroyed, so a successful lock is not
      // enough.
      if (!self || self->isNullOrDestroyed()) return;
      ((*self).*handle)(std::move(viewController));
    };
  };
  navigationController->OnViewControllerDidLoad.Add(forward(&NavigationControllerPublisher::HandleViewControllerDidLoad));
  navigationController->OnViewControllerDidAppear.Add(forward(&NavigationControllerPublisher::HandleViewControllerDidAppear));
  // The handler is named for the finished unload but runs on the will-unload event, so its message
  // goes out while the unload is being announced.
  navigationController->OnViewControllerWillUnload.Add(forward(&NavigationControllerPublisher::HandleViewControllerDidUnload));
  navigationController->OnViewControllerWillAppear.Add(forward(&NavigationControllerPublisher::HandleViewControllerWillAppear));
}

void NavigationControllerPublisher::HandleViewControllerDidLoad(std::shared_ptr<UIViewController> viewController) {
  PublishScreen<UIViewControllerLoadedMessage>(_messageBus, std::move(viewController));
}

void NavigationControllerPublisher::HandleViewControllerWillAppear(std::shared_ptr<UIViewController> viewController) {
  PublishScreen<UIViewControllerWillAppearMessage>(_messageBus, std::move(viewController));
}

void NavigationControllerPublisher::HandleViewControllerDidAppear(std::shared_ptr<UIViewController> viewController) {
  PublishScreen<UIViewControllerDidAppearMessage>(_messageBus, std::move(viewController));
}

void NavigationControllerPublisher::HandleViewControllerDidUnload(std::shared_ptr<UIViewController> viewController) {
  PublishScreen<UIViewControllerUnloadedMessage>(_messageBus, std::move(viewController));
}

}  // namespace Orvex::Presentation
