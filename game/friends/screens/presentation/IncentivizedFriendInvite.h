#pragma once
// Invite rewards: the invite screen's track of milestones (rewards tagged "Friend:Invite"), its
// claim and its share of an invite link, and the invited-reward panel (the "Friend:Register"
// reward of a player who registered through such a link). Invite progress is the player's balance
// of currency 14, which the client only reads.
//
//   IncentivizedFriendInviteMapper::MapSingle(reward, unclaimed, balance)  with p = the balance's
//       amount and r = the milestone's result: isNext = (p + 1 == r), isCurrent = (p == r),
//       isUnlocked = (p > r); the first unclaimed reward whose rewardId is the id of the
//       milestone's definition, mapped, makes it claimable. No balance: ArgumentNullException.
//   IncentivizedFriendInvitePresenter
//       LoadDataAsync         unclaimed rewards and balances together; the milestones in collection
//                             order; DidLoadData. Milestones without an invite balance fail the
//                             completion (logged, no toast): DidFailToLoadData.
//       ClaimAsync(id, ctx)   claims (current franchise, [id]); claimed: RoutingRewardRequestMessage
//                             {the grants, onComplete = a reload, no context}; nothing claimed:
//                             DidLoadNoData; a failure: the toast, then a reload. `ctx` ("origin")
//                             is not passed on.
//       CreateShareLinkAsync  a new friend token every time; FriendExternalInviteMessage {current
//                             user's id, the token or "invalid-friend-token"}, DidFetchFriendToken,
//                             then a reload; a failure: DidFailToLoadData and no message.
//   FriendInvitedRewardPresenter
//       LoadDataAsync         the unclaimed rewards of the first "Friend:Register" reward's
//                             definition id, mapped (none without such a reward); a failure only
//                             toasts.
//       ClaimAsync(ids, ctx)  claims them; claimed: RoutingRewardRequestMessage {the grants,
//                             onComplete = DidClaim when still bound}; nothing claimed:
//                             DidLoadNoData; a failure: DidFailToClaim.
// The reward router keeps the callback of a request that arrives while it presents earlier grants
// and calls it when that batch ends, so a claim made meanwhile still reloads. Main thread.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/Reward.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/friends/logic/FriendActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

struct OrvexSocialPresentationConstants {
  // The token sent when the server gave none.
  static constexpr const char* invalidFriendToken = "invalid-friend-token";
};

namespace InviteRewards {
inline constexpr std::int64_t kProgressCurrencyId = 14;
inline constexpr const char* kInviteTag = "Friend:Invite";
inline constexpr const char* kRegisterTag = "Friend:Register";

bool HasTag(const Orvex::Content::RewardViewModel& reward, const char* tag);
// The first balance of the invite progress currency; none when the player has none.
Orvex::Economy::BalancePtr ProgressBalance(const Orvex::Economy::BalanceList& balances);
// The collection's rewards carrying every tag given, in collection order.
std::vector<Orvex::Content::RewardViewModelPtr> RewardsTagged(const Orvex::Content::IRewardViewModelCollection* collection,
                                                               std::initializer_list<const char*> tags);
// Claimed nothing: no claimed list, or an empty one.
bool ClaimedNothing(const Orvex::Content::UserRewardClaimResult& result);
}  // namespace InviteRewards

struct IncentivizedFriendInviteRewardViewModel : Orvex::Presentation::IBindable {
  bool isCurrent = false;
  bool isUnlocked = false;
  bool isNext = false;
  Orvex::Content::UserRewardViewModelPtr userRewardViewModel;  // present: claimable
  Orvex::Content::RewardViewModelPtr rewardViewModel;
};
using IncentivizedFriendInviteRewardViewModelPtr = std::shared_ptr<IncentivizedFriendInviteRewardViewModel>;
using IncentivizedFriendInviteRewardViewModelList = std::vector<IncentivizedFriendInviteRewardViewModelPtr>;

class IIncentivizedFriendInviteMapper {
 public:
  virtual ~IIncentivizedFriendInviteMapper() = default;
  virtual IncentivizedFriendInviteRewardViewModelPtr MapSingle(const Orvex::Content::RewardViewModelPtr& rewardViewModel,
                                                               const Orvex::Content::UserRewardList& rewards,
                                                               const Orvex::Economy::BalancePtr& balance) = 0;
  virtual IncentivizedFriendInviteRewardViewModelList MapMany(const std::vector<Orvex::Content::RewardViewModelPtr>& rewardViewModels,
                                                              const Orvex::Content::UserRewardList& rewards,
                                                              const Orvex::Economy::BalancePtr& balance) = 0;
};

class IncentivizedFriendInviteMapper final : public IIncentivizedFriendInviteMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserRewardViewModelMapper>;
  explicit IncentivizedFriendInviteMapper(std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> mapper) : _mapper(std::move(mapper)) {}
  IncentivizedFriendInviteRewardViewModelPtr MapSingle(const Orvex::Content::RewardViewModelPtr& rewardViewModel,
                                                       const Orvex::Content::UserRewardList& rewards,
                                                       const Orvex::Economy::BalancePtr& balance) override;
  IncentivizedFriendInviteRewardViewModelList MapMany(const std::vector<Orvex::Content::RewardViewModelPtr>& rewardViewModels,
                                                      const Orvex::Content::UserRewardList& rewards,
                                                      const Orvex::Economy::BalancePtr& balance) override;

 private:
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _mapper;
};

// ---- Invite screen ------------------------------------------------------------------------------

class IIncentivizedFriendInviteView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(IncentivizedFriendInviteRewardViewModelList viewModels) = 0;
  virtual void DidFetchFriendToken() = 0;
};

class IIncentivizedFriendInvitePresenter : public virtual Orvex::Presentation::IPresenter<IIncentivizedFriendInviteView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> ClaimAsync(std::int64_t id, std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
  virtual Engine::Task<void> CreateShareLinkAsync() = 0;
};

class IncentivizedFriendInvitePresenter final : public Orvex::Presentation::Presenter<IIncentivizedFriendInviteView>,
                                                public IIncentivizedFriendInvitePresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IIncentivizedFriendInviteMapper, Orvex::Content::IRewardViewModelCollection,
                        Orvex::Content::IUserRewardClaimAction, Orvex::Content::IUserRewardGetAllAction, Orvex::Economy::IBalanceGetAllAction,
                        IFriendGenerateTokenAction, Account::IFranchise, Account::IUser>;
  IncentivizedFriendInvitePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IIncentivizedFriendInviteMapper> mapper,
                                    std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewardDefinitionCollection,
                                    std::shared_ptr<Orvex::Content::IUserRewardClaimAction> rewardClaimAction,
                                    std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> rewardGetAllAction,
                                    std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                                    std::shared_ptr<IFriendGenerateTokenAction> generateTokenAction,
                                    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user)
      : Presenter(std::move(messageBus)),
        _mapper(std::move(mapper)),
        _rewardDefinitionCollection(std::move(rewardDefinitionCollection)),
        _rewardClaimAction(std::move(rewardClaimAction)),
        _rewardGetAllAction(std::move(rewardGetAllAction)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _generateTokenAction(std::move(generateTokenAction)),
        _franchise(std::move(franchise)),
        _user(std::move(user)) {}

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> ClaimAsync(std::int64_t id, std::shared_ptr<Orvex::Core::Dictionary> context) override;
  Engine::Task<void> CreateShareLinkAsync() override;

 private:
  std::shared_ptr<IIncentivizedFriendInviteMapper> _mapper;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewardDefinitionCollection;
  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _rewardClaimAction;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _rewardGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<IFriendGenerateTokenAction> _generateTokenAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IUser> _user;
  // Rewards sent to the server and not refused: a second tap before the track redraws sends nothing.
  std::set<std::int64_t> _claiming;
};

// ---- Invited-reward panel -----------------------------------------------------------------------

class IFriendInvitedRewardView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<Orvex::Content::UserRewardViewModelPtr> models) = 0;
  virtual void DidClaim() = 0;
  virtual void DidFailToClaim() = 0;
};

class IFriendInvitedRewardPresenter : public virtual Orvex::Presentation::IPresenter<IFriendInvitedRewardView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> ClaimAsync(std::vector<std::int64_t> ids, std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
};

class FriendInvitedRewardPresenter final : public Orvex::Presentation::Presenter<IFriendInvitedRewardView>,
                                           public IFriendInvitedRewardPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IUserRewardClaimAction, Orvex::Content::IUserRewardGetAllAction,
                                         Orvex::Content::IRewardViewModelCollection, Orvex::Content::IUserRewardViewModelMapper,
                                         Account::IFranchise>;
  FriendInvitedRewardPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<Orvex::Content::IUserRewardClaimAction> rewardClaimAction,
                               std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> rewardGetAllAction,
                               std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewardDefinitionCollection,
                               std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> mapper, std::shared_ptr<Account::IFranchise> franchise)
      : Presenter(std::move(messageBus)),
        _rewardClaimAction(std::move(rewardClaimAction)),
        _rewardGetAllAction(std::move(rewardGetAllAction)),
        _rewardDefinitionCollection(std::move(rewardDefinitionCollection)),
        _mapper(std::move(mapper)),
        _franchise(std::move(franchise)) {}

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> ClaimAsync(std::vector<std::int64_t> ids, std::shared_ptr<Orvex::Core::Dictionary> context) override;

 private:
  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _rewardClaimAction;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _rewardGetAllAction;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewardDefinitionCollection;
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _mapper;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Friends
