#pragma once
// Published on the bus by UITabViewControllerPublisher after a tab change: the screen of the tab
// container's current page and the container itself.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

struct UITabViewControllerTabAppearedMessage : Core::IMessage {
  std::shared_ptr<UIViewController> viewController;
  std::shared_ptr<UIViewController> tabViewController;
};

}  // namespace Orvex::Presentation
