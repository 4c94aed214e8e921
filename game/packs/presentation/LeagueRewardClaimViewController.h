#pragma once
// The league reward claim screen's controller: a reward claim screen (it carries
// IRewardClaimViewController) that asks its presenter for the user's rewards when its view loads
// and starts the view's appear animation on its first appearance only; the view restarts it when
// the league result arrives later. Main thread.
#include "framework/content/core/TagFilter.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/progression/presentation/IRewardClaimViewController.h"

namespace VNT::Packs {

// The claim screens' base: the rewards load with the view, filtered by the context's "TagFilter"
// when it holds one and the presenter loads filtered, else all of them. WillLoadRewards runs just
// before, so a screen can add to its context what the load reads.
template <class TView, class TViewInterface, class TPresenter>
class BaseRewardClaimViewController : public Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter>,
                                      public Progression::IRewardClaimViewController {
  using Base = Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter>;

 public:
  static constexpr const char* kTagFilter = "TagFilter";

  void ViewDidLoad() override {
    Base::ViewDidLoad();
    WillLoadRewards();
    LoadRewards();
  }

 protected:
  virtual void WillLoadRewards() {}

 private:
  void LoadRewards() {
    if (!this->_presenter) return;
    if constexpr (requires(TPresenter& presenter, Orvex::Content::TagFilter filter) { presenter.LoadRewardsFilteredAsync(filter); }) {
      auto filter = Orvex::Core::ValueOr<std::shared_ptr<Orvex::Content::TagFilter>>(this->context(), kTagFilter, nullptr);
      if (filter) {
        this->_presenter->LoadRewardsFilteredAsync(*filter).Forget();
        return;
      }
    }
    this->_presenter->LoadRewardsAsync().Forget();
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
