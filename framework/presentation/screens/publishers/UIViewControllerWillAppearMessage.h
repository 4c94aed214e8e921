#pragma once
// Published on the bus by NavigationControllerPublisher: a screen of the navigation stack is about to appear.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

struct UIViewControllerWillAppearMessage : Core::IMessage {
  std::shared_ptr<UIViewController> viewController;
};

}  // namespace Orvex::Presentation
