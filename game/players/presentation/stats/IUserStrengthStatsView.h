#pragma once
// The embedded strength figures view as the strength presenter drives it. Main thread.
#include <vector>

#include "framework/ui/contracts/IView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

class IUserStrengthStatsView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<UserPlayerViewModelPtr> players) = 0;
};

}  // namespace VNT::Players
