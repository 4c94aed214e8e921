#pragma once
// The friends tile of the social grid: friends against "MaxFriends", the received requests still
// open, whether invite milestones remain, the first open request highlighted, and a tap that opens
// the friends screen on the tab that fits.
//
//   FriendListTilePresenter::LoadDataAsync  friends (current user), received requests, unclaimed
//       rewards and balances together. Milestones are the rewards carrying both "Friend:Register"
//       and "Friend:Invite", mapped with the invite progress balance (currency 14): some not
//       unlocked = remaining rewards. A waiting reward of a "Friend:Invite" or "Friend:Register"
//       reward's definition id highlights the tile. Open requests expire strictly later than the
//       server clock's now. DidLoadData(friends, "MaxFriends", open requests, highlight,
//       remaining); then the first open request (DidLoadFriendRequest) or DidLoadNoFriendRequest.
//       No friend or request list, a missing "MaxFriends" or milestones without a progress balance
//       fail the completion (logged, no toast): DidFailToLoadData.
//   Reloads (not awaited) on friend created and deleted, request accepted and rejected and rewards
//   claimed, while bound.
//   FriendListTileView  the status: open requests, else the rewards text while milestones remain,
//       else the friend count; the tab: Requests with open requests, else Suggested without
//       friends, else Friends (also before the first load); Highlighted with a waiting reward.
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/Reward.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/friends/screens/presentation/FriendRequestList.h"
#include "game/friends/screens/presentation/FriendTab.h"
#include "game/friends/screens/presentation/IncentivizedFriendInvite.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Friends {

class IFriendListTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::int32_t amountOfFriends, std::int32_t maxAmountOfFriends, std::int32_t amountOfReceivedRequests,
                           bool hasRewards, bool hasRemainingRewards) = 0;
  virtual void DidLoadFriendRequest(FriendRequestViewModelPtr friendRequestViewModel) = 0;
  virtual void DidLoadNoFriendRequest() = 0;
};

class IFriendListTilePresenter : public virtual Orvex::Presentation::IPresenter<IFriendListTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class FriendListTilePresenter final : public Orvex::Presentation::Presenter<IFriendListTileView>,
                                      public IFriendListTilePresenter,
                                      public Orvex::Core::ISubscriber<FriendCreatedMessage>,
                                      public Orvex::Core::ISubscriber<FriendDeletedMessage>,
                                      public Orvex::Core::ISubscriber<FriendRequestAcceptedMessage>,
                                      public Orvex::Core::ISubscriber<FriendRequestRejectedMessage>,
                                      public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsClaimedMessage> {
 public:
  static constexpr const char* kMaxFriendsSetting = "MaxFriends";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IFriendGetAllAction, IFriendRequestGetReceivedAction, Orvex::Content::ISettingViewModelCollection,
                        IFriendRequestViewModelMapper, IIncentivizedFriendInviteMapper, Orvex::Content::IUserRewardGetAllAction,
                        Orvex::Economy::IBalanceGetAllAction, Orvex::Content::IRewardViewModelCollection, Orvex::Core::IServerDateTime,
                        Account::IUser>;
  FriendListTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                          std::shared_ptr<IFriendRequestGetReceivedAction> friendRequestGetReceivedAction,
                          std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settingViewModelCollection,
                          std::shared_ptr<IFriendRequestViewModelMapper> friendRequestViewModelMapper,
                          std::shared_ptr<IIncentivizedFriendInviteMapper> incentivizedFriendInviteMapper,
                          std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction,
                          std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                          std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewardViewModelCollection,
                          std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user)
      : Presenter(std::move(messageBus)),
        _friendGetAllAction(std::move(friendGetAllAction)),
        _friendRequestGetReceivedAction(std::move(friendRequestGetReceivedAction)),
        _settingViewModelCollection(std::move(settingViewModelCollection)),
        _friendRequestViewModelMapper(std::move(friendRequestViewModelMapper)),
        _incentivizedFriendInviteMapper(std::move(incentivizedFriendInviteMapper)),
        _userRewardGetAllAction(std::move(userRewardGetAllAction)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _rewardViewModelCollection(std::move(rewardViewModelCollection)),
        _serverDateTime(std::move(serverDateTime)),
        _user(std::move(user)) {}

  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const FriendCreatedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const FriendDeletedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const FriendRequestAcceptedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const FriendRequestRejectedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Orvex::Content::UserRewardsClaimedMessage&) override { LoadDataAsync().Forget(); }

 private:
  std::shared_ptr<IFriendGetAllAction> _friendGetAllAction;
  std::shared_ptr<IFriendRequestGetReceivedAction> _friendRequestGetReceivedAction;
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settingViewModelCollection;
  std::shared_ptr<IFriendRequestViewModelMapper> _friendRequestViewModelMapper;
  std::shared_ptr<IIncentivizedFriendInviteMapper> _incentivizedFriendInviteMapper;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewardViewModelCollection;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Account::IUser> _user;
};

class FriendListTileView : public Orvex::Presentation::TileViewControllerView, public IFriendListTileView {
 public:
  static constexpr float kHighlightFadeDuration = 0.2f;

  void DidLoadData(std::int32_t amountOfFriends, std::int32_t maxAmountOfFriends, std::int32_t amountOfReceivedRequests, bool hasRewards,
                   bool hasRemainingRewards) override;
  void DidLoadFriendRequest(FriendRequestViewModelPtr friendRequestViewModel) override;
  void DidLoadNoFriendRequest() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  // {"initialtabindex": the tab as a 32-bit integer}.
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;
  IFriendTabView::Tabs tabIndex() const noexcept { return _tabIndex; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _statusTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _highlightedReceivedRequestsTitleTextField;
  Engine::ComponentRef<Engine::CanvasGroup> _highlightedReceivedRequestCanvasGroup;
  std::shared_ptr<Engine::GameObject> _highlightedReceivedRequestBlock;
  Engine::LocalizedString _receivedRequestLocalizedString;  // {0}: the sender's user name
  Engine::LocalizedString _pendingRequestLocalizedString;   // {0}: the open received requests
  Engine::LocalizedString _gainRewardsLocalizedString;
  Engine::LocalizedString _friendCountLocalizedString;      // {0}: friends, {1}: the limit
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;

 protected:
  void Awake() override;

 private:
  IFriendTabView::Tabs _tabIndex = IFriendTabView::Tabs::Friends;
};

// Binds its presenter (the base), then loads when its view has loaded, not awaited.
class FriendListTileViewController
    : public Orvex::Presentation::TileViewController<FriendListTileView, IFriendListTileView, IFriendListTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<FriendListTileView, IFriendListTileView, IFriendListTilePresenter>;

 public:
  void ViewDidLoad() override;
};

// The social grid: its tiles, the friends tile among them, are design data.
class SocialGridViewController : public Orvex::Presentation::GridViewController {};

}  // namespace VNT::Friends
