#pragma once
// The league reward claim screen's controller: a reward claim screen (it carries
// IRewardClaimViewController) that asks its presenter for the user's rewards the first time it will
// appear and starts the view's appear animation on its first appearance only; the view restarts it when
// the league result arrives later. Main thread.
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/progression/presentation/BaseRewardClaimViewController.h"

namespace VNT::Packs {

// The claim screens' base is the season progression's.
using Progression::BaseRewardClaimViewController;

class LeagueRewardClaimViewController
    : public BaseRewardClaimViewController<Leagues::LeagueRewardClaimView, Leagues::ILeagueRewardClaimView,
                                           Leagues::ILeagueRewardClaimPresenter> {
  using Base = BaseRewardClaimViewController<Leagues::LeagueRewardClaimView, Leagues::ILeagueRewardClaimView,
                                             Leagues::ILeagueRewardClaimPresenter>;

 public:
  void ViewDidAppear(bool animated) override;

 private:
  bool _appeared = false;
};

}  // namespace VNT::Packs
