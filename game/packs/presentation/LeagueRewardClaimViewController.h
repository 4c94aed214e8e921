#pragma once
// The league reward claim screen's controller: a reward claim screen (it carries
// IRewardClaimViewController) that asks its presenter for the user's rewards when its view loads
// and starts the view's appear animation on its first appearance only; the view restarts it when
// the league result arrives later. Main thread.
#include "framework/presentation/screens/ModalViewController.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/progression/presentation/IRewardClaimViewController.h"

namespace VNT::Packs {

// The claim screens' base: the rewards load with the view.
template <class TView, class TViewInterface, class TPresenter>
class BaseRewardClaimViewController : public Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter>,
                                      public Progression::IRewardClaimViewController {
  using Base = Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (this->_presenter) this->_presenter->LoadRewardsAsync().Forget();
  }
};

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
