#pragma once
// The friends screen: three tabs (friends, suggested, requests), the player's own user id with a
// copy button, a search for a user id that opens that user's franchise in the comparison, and the
// friend reward panel.
//
//   FriendTabPresenter::LoadDataAsync  the unclaimed rewards and the balances together; a waiting
//       "Friend:Register" reward (an unclaimed reward of its definition's id) -> DidLoadData(own id,
//       true, it); else the first "Friend:Invite" reward waiting to be claimed -> (own id, true, it);
//       else the first invite milestone whose result reaches the invite balance (currency 14) ->
//       (own id, false, it or none). Again on every UserRewardsClaimedMessage while bound.
//   FindUserAsync(userId)  the own id: "Toast_Friend_Same_User", DidFindNoUser, no request; an id of
//       0 or less: "Toast_Friend_User_Not_Found", DidFailToFindUser, no request; else the
//       user's franchise: none -> "Toast_Friend_User_Not_Found", DidFailToFindUser; found -> the
//       comparison {"franchiseId": own, "otherFranchiseId": found, "matchType": QuickGame},
//       DidFindUser; a failure -> DidFailToFindUser.
//   DidTapCopyUserId  the own id in decimal on the clipboard, "Toast_Friend_CopyUserId".
//   FriendTabViewController  the search takes only a 64-bit decimal number: other text (too long,
//       emptied, not digits) is treated as an unknown user, with no request; the paste keeps the
//       digits among the clipboard's first characters up to the field's limit.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/Reward.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/tabs/TabViewController.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "game/navigation/MainTabBarView.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

class IFriendTabView : public virtual Orvex::Presentation::IView {
 public:
  enum class Tabs : std::int32_t { Friends = 0, Suggested = 1, Requests = 2 };
  virtual void DidLoadData(std::int64_t userId, bool hasReward, Orvex::Content::RewardViewModelPtr rewardViewModel) = 0;
  virtual void DidFindUser() = 0;
  virtual void DidFindNoUser() = 0;
  virtual void DidFailToFindUser() = 0;
};

class IFriendTabPresenter : public virtual Orvex::Presentation::IPresenter<IFriendTabView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> FindUserAsync(std::int64_t userId) = 0;
  virtual void DidTapCopyUserId() = 0;
};

class FriendTabPresenter final : public Orvex::Presentation::Presenter<IFriendTabView>,
                                 public IFriendTabPresenter,
                                 public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsClaimedMessage> {
 public:
  static constexpr std::int64_t kInviteCurrencyId = 14;
  static constexpr const char* kInviteTag = "Friend:Invite";
  static constexpr const char* kRegisterTag = "Friend:Register";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IUser, Account::IFranchise, Account::IFranchiseGetByUserAction,
                        Orvex::Content::IUserRewardGetAllAction, Orvex::Content::IRewardViewModelCollection, Orvex::Economy::IBalanceGetAllAction>;
  FriendTabPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
                     std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IFranchiseGetByUserAction> franchiseGetByUserAction,
                     std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> rewardGetAllAction,
                     std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewardViewModelCollection,
                     std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction)
      : Presenter(std::move(messageBus)),
        _user(std::move(user)),
        _franchise(std::move(franchise)),
        _franchiseGetByUserAction(std::move(franchiseGetByUserAction)),
        _rewardGetAllAction(std::move(rewardGetAllAction)),
        _rewardViewModelCollection(std::move(rewardViewModelCollection)),
        _balanceGetAllAction(std::move(balanceGetAllAction)) {}

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> FindUserAsync(std::int64_t userId) override;
  void DidTapCopyUserId() override;
  void OnMessage(const Orvex::Content::UserRewardsClaimedMessage& message) override;

 private:
  std::int64_t CurrentUserId() const;
  void Toast(const char* entry);

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IFranchiseGetByUserAction> _franchiseGetByUserAction;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _rewardGetAllAction;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewardViewModelCollection;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
};

namespace FriendSearch {
// The search text as a user id: only a decimal number that fits 64 bits.
std::optional<std::int64_t> ParseUserId(std::string_view text);
// The digits among the first `characterLimit` characters (UTF-8 code points) of `text`; a limit of
// 0 or less keeps the whole text.
std::string DigitsOfPaste(std::string_view text, std::int32_t characterLimit);
// The tab to open first from the route's "initialtabindex" (a number or its decimal text).
std::optional<IFriendTabView::Tabs> InitialTab(const std::shared_ptr<Orvex::Core::Dictionary>& context);
}  // namespace FriendSearch

class FriendTabView : public Orvex::Presentation::BaseViewControllerView, public IFriendTabView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> copyButton;
  Engine::ComponentRef<UI::BaseButton> searchButton;
  Engine::ComponentRef<UI::BaseButton> pasteButton;
  Engine::ComponentRef<Orvex::UI::UITextView> ownUserIdTextView;
  Engine::ComponentRef<Orvex::UI::BaseInputView> searchInputView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _friendRewardStyleBootstrap;
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  std::shared_ptr<Engine::GameObject> _rewardContainer;

  void Awake() override;
  void OnDestroy() override;
  void DidLoadData(std::int64_t userId, bool hasReward, Orvex::Content::RewardViewModelPtr rewardViewModel) override;
  void DidFindUser() override { EndSearch(); }
  void DidFindNoUser() override { EndSearch(); }
  void DidFailToFindUser() override { EndSearch(); }
  void HandleOnSearchValueChanged(const std::string& text);

 private:
  void EndSearch();
  std::optional<std::uint64_t> _valueChangedToken;
};

// The tab screen: the base sets up the tabs (and its initial tab, which "initialtabindex" replaces
// here), then the presenter is bound and loads; it wires the three buttons.
class FriendTabViewController : public Orvex::Presentation::TabViewController<FriendTabView, Startup::TabBarView> {
  using Base = Orvex::Presentation::TabViewController<FriendTabView, Startup::TabBarView>;

 public:
  void Constructor(std::shared_ptr<IFriendTabPresenter> presenter) { _presenter = std::move(presenter); }
  void ViewDidLoad() override;
  void OnDestroy() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleOnCopy();
  void HandleOnSearch();
  void HandleOnPaste();
  std::int32_t initialIndex() const noexcept { return _initialIndex; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&FriendTabViewController::Constructor);
  }

 private:
  std::shared_ptr<IFriendTabPresenter> _presenter;
  std::optional<std::uint64_t> _copyToken, _searchToken, _pasteToken;
  Engine::Task<void> _operation;
};

}  // namespace VNT::Friends
