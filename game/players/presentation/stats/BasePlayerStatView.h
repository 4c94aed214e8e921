#pragma once
// A view that reduces a franchise's players to one statistic (the roster's strength, a player's
// focus). The strength panel hands every statistic view of its group the same players; features
// derive their own statistic views from BasePlayerStatView and bind single players to them through
// BasePlayerStatBinding (PlayerStrengthViews.h holds the group, the strength statistic and the
// panel). Main thread.
#include <vector>

#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::UI {

using UserPlayerViewModels = std::vector<Players::UserPlayerViewModelPtr>;

class IPlayerStatView {
 public:
  virtual ~IPlayerStatView() = default;
  virtual void Configure(const UserPlayerViewModels& players) = 0;
};

class BasePlayerStatView : public Orvex::Presentation::BaseViewControllerView, public IPlayerStatView {
 public:
  void Configure(const UserPlayerViewModels& players) override = 0;
};

}  // namespace VNT::UI
