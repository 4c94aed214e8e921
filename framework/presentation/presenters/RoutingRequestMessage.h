#pragma once
// Navigation for code that does not hold the router: the router calls `builder` with itself,
// synchronously inside Publish; a message without builder does nothing. Main thread.
//
//   RoutingRequestMessage message;
//   message.builder = [](IRouter& router) { /* router operations */ };
//   bus->Publish(message);
#include <functional>

#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Presentation {

class IRouter;

struct RoutingRequestMessage : Core::IMessage {
  std::function<void(IRouter&)> builder;
};

}  // namespace Orvex::Presentation
