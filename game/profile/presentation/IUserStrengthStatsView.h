#pragma once
// The embedded strength figures view as UserStrengthPresenter drives it. Main thread.
#include <vector>

#include "framework/ui/contracts/IView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Profile {

class IUserStrengthStatsView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<Players::UserPlayerViewModelPtr> players) = 0;
};

}  // namespace VNT::Profile
