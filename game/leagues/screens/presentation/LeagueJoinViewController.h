#pragma once
// The ordinary league-join screen (from a league invitation or the league menu): when it loads,
// the base behaviour, then the load with the already-started alert. Main thread.
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"

namespace VNT::Leagues {

class LeagueJoinViewController final
    : public BaseLeagueJoinViewController<LeagueJoinView, ILeagueJoinView, ILeagueJoinPresenter> {
 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Leagues
