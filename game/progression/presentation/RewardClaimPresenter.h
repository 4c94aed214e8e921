#pragma once
// RewardClaimPresenter<TView>: the presenter base of the screens that hand the player waiting
// rewards. Least form: loading and closing; the claim itself comes with the claim screens.
//
//   LoadRewardsAsync()      IUserRewardGetAllAction through the task policy; none or no reward ->
//                           CloseRewardClaimView(); otherwise the rewards mapped and grouped by
//                           their reward id (ascending), DidLoadRewards(those) on the bound view,
//                           then OnRewardsLoaded(those) awaited (completes at once here)
//   LoadRewardsFilteredAsync(filter)  the same with only the rewards whose content's tags the
//                           filter matches (none matching closes the screen as none at all)
//   CloseRewardClaimView()  a routing request that removes the claim screen (TView) animated
//
// TView is a reward-claim view (IUserRewardClaimView). Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/core/TagFilter.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/IView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {

using UserRewardsById = std::map<std::int64_t, std::vector<Orvex::Content::UserRewardViewModelPtr>>;

class IUserRewardClaimView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadRewards(const UserRewardsById& rewards) = 0;
};

template <class TView>
class RewardClaimPresenter : public Orvex::Presentation::Presenter<TView> {
 public:
  RewardClaimPresenter(std::shared_ptr<Orvex::Content::IUserRewardClaimAction> userRewardClaimAction,
                       std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                       std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> userRewardViewModelMapper,
                       std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction)
      : Orvex::Presentation::Presenter<TView>(std::move(messageBus)),
        _userRewardClaimAction(std::move(userRewardClaimAction)),
        _franchise(std::move(franchise)),
        _userRewardViewModelMapper(std::move(userRewardViewModelMapper)),
        _userRewardGetAllAction(std::move(userRewardGetAllAction)) {}

  Engine::Task<void> LoadRewardsAsync() { return LoadAsync(nullptr); }
  Engine::Task<void> LoadRewardsFilteredAsync(Orvex::Content::TagFilter tagFilter) {
    return LoadAsync(std::make_shared<Orvex::Content::TagFilter>(std::move(tagFilter)));
  }

  void CloseRewardClaimView() {
    Orvex::Presentation::RoutingRequestMessage message;
    message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<TView>(true); };
    this->_messageBus->Publish(message);
  }

 protected:
  virtual Engine::Task<void> OnRewardsLoaded(UserRewardsById) { co_return; }

  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _userRewardClaimAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _userRewardViewModelMapper;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;

 private:
  Engine::Task<void> LoadAsync(std::shared_ptr<Orvex::Content::TagFilter> tagFilter) {
    auto keepAlive = this->Self();
    auto rewards = _userRewardGetAllAction->ProcessAsync();
    const auto list = co_await this->ExecuteAsync(rewards);
    UserRewardsById models;
    if (list)
      for (const auto& reward : *list) {
        if (!reward) continue;
        auto model = _userRewardViewModelMapper->MapSingle(reward);
        if (tagFilter && !(model && model->content && tagFilter->Matches(model->content->tags))) continue;
        models[reward->rewardId].push_back(std::move(model));
      }
    if (models.empty()) {
      CloseRewardClaimView();
      co_return;
    }
    if (auto view = this->_view()) view->DidLoadRewards(models);
    co_await OnRewardsLoaded(models);
  }
};

}  // namespace VNT::Progression
