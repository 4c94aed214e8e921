#pragma once
// Published on the bus by NavigationControllerPublisher: a screen was put on the navigation stack for the first time.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

struct UIViewControllerLoadedMessage : Core::IMessage {
  std::shared_ptr<UIViewController> viewController;
};

}  // namespace Orvex::Presentation
