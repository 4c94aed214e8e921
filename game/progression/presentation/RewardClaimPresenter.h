#pragma once
// RewardClaimPresenter<TView>: the presenter base of every screen that shows the player's waiting
// rewards and claims them (the default, league, quick-game season, tier-up and season-reset claims).
//
//   LoadDataAsync()                 IUserRewardGetAllAction through the task policy; the rewards
//                                   mapped, ordered and keyed (MapRewards). None: the screen closes
//                                   and the view hears nothing. Otherwise DidLoadRewards on the bound
//                                   view, then OnRewardsLoaded (also when the view is gone). A failure:
//                                   DidFailToLoadData on the bound view (the policy showed the toast)
//   LoadDataFilteredAsync(filter)   the same with only the rewards whose content the filter matches
//   ClaimRewardsAsync(rewards)      the screen closes first when still bound; IUserRewardClaimAction
//                                   with the current franchise's id and the keys in their order; on
//                                   success RoutingRewardRequestMessage {the granted references,
//                                   onComplete = the close}; on failure the close (after the toast).
//                                   Nothing loaded (empty): the close, and nothing is sent
//   OnRewardsLoaded(models)         the subclasses' hook; nothing here
//   MapRewards(models)              stable by the claim rank of each content's first entity (Item 7,
//                                   Consumable 15, Collectible 16: 1; CoinStack 2, TierPointStack 5,
//                                   Currency 8: 2; any other type, and a reward without content or
//                                   entities: 0), keyed by user reward id (a repeated id keeps the first)
//   CloseRewardClaimView()          a routing request removing every TView screen, animated
//
// The rewards travel as UserRewardsById, which enumerates in the order built (the display and claim
// order). Main thread.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/core/TagFilter.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/IView.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {

// User rewards by user reward id, in the order they were added. Each entry holds one view model.
class UserRewardsById {
 public:
  using List = std::vector<Orvex::Content::UserRewardViewModelPtr>;
  using Entry = std::pair<std::int64_t, List>;
  using const_iterator = std::vector<Entry>::const_iterator;

  UserRewardsById() = default;
  // The entries in the order given; a repeated id keeps the first.
  UserRewardsById(std::initializer_list<Entry> entries);

  // The entry of `id`, appended (empty) when there is none.
  List& operator[](std::int64_t id);
  const List* Find(std::int64_t id) const;
  bool empty() const noexcept { return _entries.empty(); }
  std::size_t size() const noexcept { return _entries.size(); }
  const_iterator begin() const noexcept { return _entries.begin(); }
  const_iterator end() const noexcept { return _entries.end(); }
  std::vector<std::int64_t> Keys() const;
  bool operator==(const UserRewardsById& other) const = default;

 private:
  std::vector<Entry> _entries;
};

class IRewardClaimView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadRewards(const UserRewardsById& models) = 0;
};

template <class TView>
class IRewardClaimPresenter : public virtual Orvex::Presentation::IPresenter<TView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  // None keeps every reward.
  virtual Engine::Task<void> LoadDataFilteredAsync(std::shared_ptr<Orvex::Content::TagFilter> filter) = 0;
  virtual Engine::Task<void> ClaimRewardsAsync(UserRewardsById rewards) = 0;
};

namespace internal {
// The claim rank of a user reward (see above).
std::int32_t ClaimRank(const Orvex::Content::UserRewardViewModel* reward);
UserRewardsById MapRewards(std::vector<Orvex::Content::UserRewardViewModelPtr> models);
// The rewards the mapper gives, the filter applied (none: all), null models left out.
std::vector<Orvex::Content::UserRewardViewModelPtr> MapAndFilter(const Orvex::Content::UserRewardList& rewards,
                                                                 Orvex::Content::IUserRewardViewModelMapper& mapper,
                                                                 const Orvex::Content::TagFilter* filter);
// Publishes the request that removes every screen whose view is `remove`'s.
void PublishClose(Orvex::Core::IMessageBus& bus, std::function<void(Orvex::Presentation::IRouter&)> remove);
}  // namespace internal

template <class TView>
class RewardClaimPresenter : public Orvex::Presentation::Presenter<TView>, public virtual IRewardClaimPresenter<TView> {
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

  Engine::Task<void> LoadDataAsync() override { return LoadAsync(nullptr); }
  Engine::Task<void> LoadDataFilteredAsync(std::shared_ptr<Orvex::Content::TagFilter> filter) override {
    return LoadAsync(std::move(filter));
  }
  Engine::Task<void> ClaimRewardsAsync(UserRewardsById rewards) override { return ClaimAsync(std::move(rewards)); }

  static UserRewardsById MapRewards(std::vector<Orvex::Content::UserRewardViewModelPtr> models) {
    return internal::MapRewards(std::move(models));
  }

  void CloseRewardClaimView() { Close(this->_messageBus); }

 protected:
  virtual Engine::Task<void> OnRewardsLoaded(UserRewardsById) { return Engine::CompletedTask(); }

  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _userRewardClaimAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _userRewardViewModelMapper;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;

 private:
  static void Close(const std::shared_ptr<Orvex::Core::IMessageBus>& bus) {
    internal::PublishClose(*bus, [](Orvex::Presentation::IRouter& router) { router.Remove<TView>(true); });
  }

  Engine::Task<void> LoadAsync(std::shared_ptr<Orvex::Content::TagFilter> filter) {
    auto keepAlive = this->Self();
    auto failed = std::make_shared<bool>(false);
    // Named first: gcc 12 mishandles temporaries inside a co_await expression.
    const Orvex::Presentation::FailureCallback onFailed = [this, failed](std::exception_ptr) {
      *failed = true;
      if (auto view = this->_view()) view->DidFailToLoadData();
    };
    auto read = this->ExecuteAsync(_userRewardGetAllAction->ProcessAsync(), nullptr, onFailed);
    const Orvex::Content::UserRewardList list = co_await read;
    if (*failed) co_return;
    UserRewardsById models = MapRewards(internal::MapAndFilter(list, *_userRewardViewModelMapper, filter.get()));
    if (models.empty()) {
      CloseRewardClaimView();
      co_return;
    }
    if (auto view = this->_view()) view->DidLoadRewards(models);
    auto loaded = OnRewardsLoaded(std::move(models));
    co_await loaded;
  }

  Engine::Task<void> ClaimAsync(UserRewardsById rewards) {
    auto keepAlive = this->Self();
    // Mended: a claim with nothing loaded (a failed load) sent an empty claim; it only closes.
    if (rewards.empty()) {
      CloseRewardClaimView();
      co_return;
    }
    if (this->_view()) CloseRewardClaimView();
    Orvex::Content::UserRewardClaimInput input;
    const auto& franchise = _franchise ? _franchise->current() : nullptr;
    input.ownerId = franchise ? franchise->id : 0;
    input.userRewardIds = rewards.Keys();
    auto failed = std::make_shared<bool>(false);
    const Orvex::Presentation::FailureCallback onFailed = [this, failed](std::exception_ptr) {
      *failed = true;
      CloseRewardClaimView();
    };
    auto claim = this->ExecuteAsync(_userRewardClaimAction->ProcessAsync(input), nullptr, onFailed);
    const Orvex::Content::UserRewardClaimResult result = co_await claim;
    if (*failed) co_return;
    RoutingRewardRequestMessage message;
    message.entityReferences = result.granted;
    message.onComplete = [bus = this->_messageBus] { Close(bus); };
    this->_messageBus->Publish(message);
  }
};

}  // namespace VNT::Progression
