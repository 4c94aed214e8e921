#include "game/packs/presentation/LeagueRewardClaimViewController.h"

namespace VNT::Packs {

void LeagueRewardClaimViewController::ViewDidAppear(bool animated) {
  Base::ViewDidAppear(animated);
  if (_appeared || !view) return;  // only the first appearance starts it
  _appeared = true;
  view->StartAnimation();
}

}  // namespace VNT::Packs
