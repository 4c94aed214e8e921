/*
 * Lets the base class finish its own setup before LoadData(true) runs.
 */
#include "game/leagues/screens/presentation/LeagueJoinViewController.h"

namespace VNT::Leagues {

void LeagueJoinViewController::ViewDidLoad() {
  BaseLeagueJoinViewController::ViewDidLoad();
  LoadData(true);
}

}  // namespace VNT::Leagues
