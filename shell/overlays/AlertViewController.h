#pragma once
// The alert screen: a modal screen opened by routing to IAlertView (AlertOverlayApplicationStateListener)
// with the route context {"builder", "shouldRespondToBackButton"}.
//
//   ViewDidLoad   the modal base's step; the context's "builder" runs on the view (all building
//                 happens here, once, before the screen shows); respondsToBackButton = the context's
//                 "shouldRespondToBackButton" (false when missing); the view's onDismiss is followed.
//   Dismiss(c)    removes this screen from its stack, animated, then runs c.
//   OnDestroy     the base's step, then the view's onDismiss is let go.
//
// The back key (when allowed) removes the dialog through the stack without its closing callback.
// Mended: a context without a builder would leave an empty dialog that, with the back key off,
// nothing closes; it is logged and the screen removed. Main thread only.
#include <functional>

#include "shell/overlays/AlertView.h"
#include "engine/base/Event.h"
#include "framework/presentation/screens/ModalViewController.h"

namespace VNT::Shell {

class AlertViewController : public Orvex::Presentation::ModalViewController<AlertView> {
  using Base = Orvex::Presentation::ModalViewController<AlertView>;

 public:
  void ViewDidLoad() override;
  void Dismiss(std::function<void()> completion);

 protected:
  void OnDestroy() override;

 private:
  Engine::Event<std::function<void()>>::Token _dismissToken = 0;
};

// Makes AlertView routable as IAlertView (deep-link definitions name the view type AlertView).
void RegisterAlertViewType();

}  // namespace VNT::Shell
