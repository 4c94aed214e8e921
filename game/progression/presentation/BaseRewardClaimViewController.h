#pragma once
// BaseRewardClaimViewController<TView, TViewInterface, TPresenter>: the overlay screen of every
// reward claim (it carries IRewardClaimViewController). TView is a BaseUserRewardClaimView, TPresenter
// an IRewardClaimPresenter<TViewInterface>.
//
//   ViewDidLoad      the overlay's load step, then the claim button's click: its busy indicator and
//                    the presenter's ClaimRewardsAsync(the view's rewards), not awaited
//   ViewWillAppear   the appearance passed on to the child screens (the modal's step, which brings the
//                    definition's navigation-bar item forward, is not run); then, the first time only
//                    (hasAppearedBefore), WillLoadRewards and the load: the context's "TagFilter" (that
//                    key, else "tagfilter") filters it when there is one, else every reward loads
// Main thread.
#include <memory>

#include "engine/base/Event.h"
#include "framework/content/core/TagFilter.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "game/progression/presentation/IRewardClaimViewController.h"

namespace VNT::Progression {

template <class TView, class TViewInterface, class TPresenter>
class BaseRewardClaimViewController : public Orvex::Presentation::BaseOverlayViewController<TView, TViewInterface, TPresenter>,
                                      public IRewardClaimViewController {
  using Base = Orvex::Presentation::BaseOverlayViewController<TView, TViewInterface, TPresenter>;

 public:
  static constexpr const char* kTagFilter = "TagFilter";

  void ViewDidLoad() override {
    Base::ViewDidLoad();
    auto* button = this->view ? this->view->claimButton.get() : nullptr;
    if (!button) return;
    // A preloaded screen loads again: one listener at a time.
    if (_claimToken) button->onClick.Remove(_claimToken);
    std::weak_ptr<BaseRewardClaimViewController> weak = this->template SharedAs<BaseRewardClaimViewController>();
    _claimToken = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->Claim();
    });
  }

  void ViewWillAppear(bool animated) override {
    Orvex::Presentation::UIViewController::ViewWillAppear(animated);
    if (this->hasAppearedBefore()) return;
    WillLoadRewards();
    if (!this->_presenter) return;
    auto filter = TagFilterOf(this->context());
    if (filter) this->_presenter->LoadDataFilteredAsync(std::move(filter)).Forget();
    else this->_presenter->LoadDataAsync().Forget();
  }

  // The context's tag filter: "TagFilter", else "tagfilter"; none without one.
  static std::shared_ptr<Orvex::Content::TagFilter> TagFilterOf(const std::shared_ptr<Orvex::Core::Dictionary>& context) {
    using Filter = std::shared_ptr<Orvex::Content::TagFilter>;
    auto filter = Orvex::Core::ValueOr<Filter>(context, kTagFilter, nullptr);
    return filter ? filter : Orvex::Core::ValueOr<Filter>(context, "tagfilter", nullptr);
  }

 protected:
  // Runs just before the first load, so a screen can add to its context what the load reads.
  virtual void WillLoadRewards() {}

 private:
  void Claim() {
    if (!this->view) return;
    if (auto* button = this->view->claimButton.get()) button->ShowIndicator();
    if (this->_presenter) this->_presenter->ClaimRewardsAsync(this->view->rewards()).Forget();
  }

  Engine::Event<>::Token _claimToken = 0;
};

}  // namespace VNT::Progression
