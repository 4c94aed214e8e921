#pragma once
// The busy indicator that screens, cells and buttons switch on while they wait. This base decides
// when to show and hide; a concrete indicator decides how (Show, Hide).
//
//   indicator->SetEnabledWithDelay();   // shows after 0.2 s, so quick loads never flash a spinner
//   ...
//   indicator->SetDisabled();           // hides at the end of the frame
//
// Delayed shows and end-of-frame hides are routines on this component, and SetEnabledWithDelay and
// SetDisabled each stop every routine of the component first: the last of the two calls wins (a
// hide cancels a pending delayed show, a delayed show cancels a pending hide). There is no
// counting of nested calls. SetEnabled shows at once and stops nothing, so a hide already pending
// for the end of the frame still runs after it. On an inactive object SetDisabled hides at once
// without animation, and disabling the component hides it at once. Main thread only.
#include "engine/core/Routine.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIActivityIndicator : public UIComponent {
 public:
  void SetEnabled(bool animated);
  void SetEnabledWithDelay(float delay = 0.2f, bool animated = true);
  void SetDisabled(bool animated = true);

 protected:
  virtual void Show(bool animated) = 0;
  virtual void Hide(bool animated) = 0;

  void OnDisable() override;

 private:
  Engine::Routine ShowAfter(float delay, bool animated);
};

}  // namespace Orvex::UI
