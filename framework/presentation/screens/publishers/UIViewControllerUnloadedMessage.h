#pragma once
// Published on the bus by NavigationControllerPublisher: a screen leaves the navigation stack, or the stack is torn down.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

struct UIViewControllerUnloadedMessage : Core::IMessage {
  std::shared_ptr<UIViewController> viewController;
};

}  // namespace Orvex::Presentation
