#pragma once
// The roster reveal's screen contract: the view type the session routes to when account creation
// ends, and what its presenter drives. Least form: the reveal shows no platoons yet (the roster
// with its line-up comes from the playbook, which stands above this module), so the step after the
// intro is the completion.
//   ShowNext                          the next step; from the intro, the completion (onComplete)
//   ShowPlayerInspectSpeechBubble     whether the offense's top player invites the user to inspect
#include "framework/ui/contracts/IView.h"

namespace VNT::Players {

class IRosterRevealView : public virtual Orvex::Presentation::IView {
 public:
  virtual void ShowNext() = 0;
  virtual void ShowPlayerInspectSpeechBubble(bool show) = 0;
};

}  // namespace VNT::Players
