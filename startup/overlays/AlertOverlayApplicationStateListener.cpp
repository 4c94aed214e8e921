/*
 * Packs the alert's back-button flag and builder into a shared dictionary, then publishes a
 * request whose callback forces the router to the alert screen with it.
 */
#include "startup/overlays/AlertOverlayApplicationStateListener.h"

#include <functional>
#include <memory>

#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

template class VNT::Startup::OverlayComponentApplicationStateListener<Orvex::Presentation::DisplayAlertMessage>;

namespace VNT::Startup {

void AlertOverlayApplicationStateListener::HandleMessage(const Orvex::Presentation::DisplayAlertMessage& message) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Add(AlertRouteKeys::shouldRespondToBackButton, Orvex::Core::Value(message.shouldRespondToBackButton));
  parameters->Add(AlertRouteKeys::builder, Orvex::Core::Value(std::make_shared<AlertBuilder>(message.builder)));
  Orvex::Presentation::RoutingRequestMessage request;
  // Routing happens when this callback is invoked, so it shares ownership of the dictionary and
  // uses neither the message reference nor the listener.
  request.builder = [parameters](Orvex::Presentation::IRouter& router) {
    router.Force().Route<Orvex::Presentation::IAlertView>(parameters);
  };
  _messageBus()->Publish(request);
}

}  // namespace VNT::Startup
