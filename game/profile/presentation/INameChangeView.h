#pragma once
// The name-change screen's view as its presenter drives it (BaseNameChangePresenter.h). The view is
// also the balance store's listener for the screen's currency: it redraws the refill timer on each
// balance and cycle update. Main thread.
#include <string>

#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Profile {

class INameChangeView : public virtual Orvex::Presentation::IView,
                        public Orvex::Economy::IBalanceUpdateListener,
                        public Orvex::Economy::IBalanceReplenishmentUpdateListener {
 public:
  // A refill cycle of the screen's currency is running (the wait between renames).
  virtual bool IsTimerActive() = 0;
  // Shows the current name and the balance, and enables the input.
  virtual void DidLoadData(const std::string& currentName, Orvex::Economy::BalanceViewModelPtr balance) = 0;
  // Ends the busy state and raises the view's `onNameChanged`.
  virtual void DidChangeName() = 0;
  // Ends the busy state; the player may try again.
  virtual void DidFailToChangeName() = 0;
  // Ends the busy state and highlights the name input.
  virtual void DidFailToValidateName() = 0;
};

}  // namespace VNT::Profile
