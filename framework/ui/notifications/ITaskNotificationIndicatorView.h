#pragma once
// What the badge presenter drives: the number of open tasks a badge tracks. The badge shows no
// number; only whether the amount is at least 1 matters.
#include "framework/ui/contracts/IView.h"

namespace Orvex::UI {

class ITaskNotificationIndicatorView : public virtual Presentation::IView {
 public:
  virtual void SetAmount(int amount) = 0;
};

}  // namespace Orvex::UI
