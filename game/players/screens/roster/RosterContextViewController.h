#pragma once
// The child screen that shows one owned player in the context of the roster (for example inside the
// market's buy screen): the parent hands the player over with SetPlayer before the child loads;
// when its view has loaded it shows the player and asks its presenter for the player's roster
// context. Without a player it loads nothing. Main thread.
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "game/players/screens/roster/RosterPresenters.h"
#include "game/players/screens/roster/RosterViews.h"

namespace VNT::Players {

class RosterContextViewController
    : public Orvex::Presentation::EmbeddedViewController<RosterContextView, IRosterContextView, IRosterContextPresenter> {
  using Base = Orvex::Presentation::EmbeddedViewController<RosterContextView, IRosterContextView, IRosterContextPresenter>;

 public:
  void SetPlayer(UserPlayerViewModelPtr userPlayer) { _userPlayer = std::move(userPlayer); }
  const UserPlayerViewModelPtr& userPlayer() const noexcept { return _userPlayer; }
  void ViewDidLoad() override;

 private:
  UserPlayerViewModelPtr _userPlayer;
};

}  // namespace VNT::Players
