#pragma once
// Turns each released alert into its own forced routing request for the alert screen: the router
// opens the screen of `IAlertView` with the route context {"shouldRespondToBackButton": bool,
// "builder": the message's builder} and no completion. Held alerts released together therefore open
// one after another on the navigation stack. Holding: OverlayComponentApplicationStateListener.h.
#include <functional>

#include "startup/overlays/OverlayComponentApplicationStateListener.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"

namespace VNT::Startup {

// The route context's "builder" entry: a shared AlertBuilder object.
using AlertBuilder = std::function<void(Orvex::Presentation::IAlertView&)>;

// The route context keys the alert screen reads.
struct AlertRouteKeys {
  static constexpr const char* shouldRespondToBackButton = "shouldRespondToBackButton";
  static constexpr const char* builder = "builder";
};

class AlertOverlayApplicationStateListener
    : public OverlayComponentApplicationStateListener<Orvex::Presentation::DisplayAlertMessage> {
 protected:
  void HandleMessage(const Orvex::Presentation::DisplayAlertMessage& message) override;
};

}  // namespace VNT::Startup

extern template class VNT::Startup::OverlayComponentApplicationStateListener<Orvex::Presentation::DisplayAlertMessage>;
