/*
 * Shows the handed-over player first, then starts the context load without waiting for its result.
 */
#include "game/players/screens/roster/RosterContextViewController.h"

namespace VNT::Players {

void RosterContextViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_userPlayer) return;
  if (view) view->SetPlayer(_userPlayer);
  if (_presenter) _presenter->LoadDataAsync(_userPlayer).Forget();
}

}  // namespace VNT::Players
