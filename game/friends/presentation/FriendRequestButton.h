#pragma once
// The friend-request button: one control that sends, accepts, rejects or cancels a request, or
// removes a friend, with a disabled limit state when the friend or sent-request limit is reached.
//
//   FriendRequestButtonPresenter::LoadDataAsync(userId)  friends (own user), received and sent
//       requests together; the view gets the counts, then the first that holds: a friend record with
//       the user -> DeleteFriend; a sent request to it -> CancelRequest; a received one ->
//       AcceptRequest; else CreateRequest. A failure -> DidFailToLoadData.
//   ChangeStateAsync(state)  CreateRequest, AcceptRequest, RejectRequest, CancelRequest, DeleteFriend
//       run their action; a limit state is an UnmatchedValueException carrying the value. Each
//       action: a failure -> DidFailToLoadData (state kept); an empty result re-shows the state it
//       had; otherwise the kept ids and lists follow and the next state is shown (create: the
//       "CreateRequest" toast with "Toast_FriendRequestCreated" of "Friends" and the receiver's
//       name). The view's counts are not changed by these; only a load refreshes them.
//       DeleteFriend asks first (an alert: Red yes runs the delete, LightBlue no re-shows
//       DeleteFriend, no tap-to-close); no friend record with the user to delete -> DeleteFriend
//       again, no alert.
//
//   FriendRequestButtonView::SetState  interactable; AcceptRequest at the friend limit becomes
//       MaxFriendsReached, CreateRequest at the sent limit MaxFriendSentRequestsReached (both not
//       interactable); the state table's title and colour (a state missing from it keeps both,
//       logged); busy off. A limit setting that is not there means no limit here (logged; the
//       server still refuses).
//   FriendRequestButtonViewController  SetUserId stores the id and loads once the screen has
//       loaded; the load hook loads an id above 0. A tap: busy, then ChangeStateAsync(view state).
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/friends/data/Friend.h"
#include "game/friends/logic/FriendActions.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

// A value that no case of a choice covers.
class UnmatchedValueException : public Engine::Exception {
 public:
  explicit UnmatchedValueException(std::int64_t value)
      : Engine::Exception("Unmatched value: " + std::to_string(value)), _value(value) {}
  std::int64_t value() const noexcept { return _value; }

 private:
  std::int64_t _value;
};

class IFriendRequestButtonView : public virtual Orvex::Presentation::IView {
 public:
  enum class State : std::int32_t {
    CreateRequest = 0,
    AcceptRequest = 1,
    RejectRequest = 2,
    CancelRequest = 3,
    DeleteFriend = 4,
    MaxFriendsReached = 5,
    MaxFriendSentRequestsReached = 6,
  };
  virtual void SetFriendCount(std::int32_t friendCount) = 0;
  virtual void SetSentRequestCount(std::int32_t sentRequestCount) = 0;
  virtual void SetState(State state) = 0;
};

class IFriendRequestButtonPresenter : public virtual Orvex::Presentation::IPresenter<IFriendRequestButtonView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t userId) = 0;
  virtual Engine::Task<void> ChangeStateAsync(IFriendRequestButtonView::State state) = 0;
};

class FriendRequestButtonPresenter final : public Orvex::Presentation::Presenter<IFriendRequestButtonView>,
                                           public IFriendRequestButtonPresenter {
 public:
  using State = IFriendRequestButtonView::State;
  static constexpr const char* kCreatedToastId = "CreateRequest";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IFriendGetAllAction, IFriendRequestGetReceivedAction, IFriendRequestGetSentAction,
                        IFriendRequestCreateAction, IFriendRequestAcceptAction, IFriendRequestRejectAction, IFriendRequestCancelAction,
                        IFriendDeleteAction, Account::IUser>;
  FriendRequestButtonPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                               std::shared_ptr<IFriendRequestGetReceivedAction> friendRequestGetReceivedAction,
                               std::shared_ptr<IFriendRequestGetSentAction> friendRequestGetSentAction,
                               std::shared_ptr<IFriendRequestCreateAction> friendRequestCreateAction,
                               std::shared_ptr<IFriendRequestAcceptAction> friendRequestAcceptAction,
                               std::shared_ptr<IFriendRequestRejectAction> friendRequestRejectAction,
                               std::shared_ptr<IFriendRequestCancelAction> friendRequestCancelAction,
                               std::shared_ptr<IFriendDeleteAction> friendDeleteAction, std::shared_ptr<Account::IUser> user)
      : Presenter(std::move(messageBus)),
        _friendGetAllAction(std::move(friendGetAllAction)),
        _friendRequestGetReceivedAction(std::move(friendRequestGetReceivedAction)),
        _friendRequestGetSentAction(std::move(friendRequestGetSentAction)),
        _friendRequestCreateAction(std::move(friendRequestCreateAction)),
        _friendRequestAcceptAction(std::move(friendRequestAcceptAction)),
        _friendRequestRejectAction(std::move(friendRequestRejectAction)),
        _friendRequestCancelAction(std::move(friendRequestCancelAction)),
        _friendDeleteAction(std::move(friendDeleteAction)),
        _user(std::move(user)) {}

  Engine::Task<void> LoadDataAsync(std::int64_t userId) override;
  Engine::Task<void> ChangeStateAsync(State state) override;

  const std::vector<FriendPtr>& friends() const noexcept { return _friends; }
  const std::vector<FriendRequestPtr>& sentRequests() const noexcept { return _sentRequests; }

 private:
  Engine::Task<void> CreateFriendRequestAsync();
  Engine::Task<void> AcceptFriendRequestAsync();
  Engine::Task<void> RejectFriendRequestAsync();
  Engine::Task<void> CancelFriendRequestAsync();
  Engine::Task<void> DeleteFriendAsync();
  Engine::Task<void> DoDeleteFriendAsync(FriendPtr friend_);
  std::int64_t CurrentUserId() const;
  void Show(State state);
  void Fail();

  std::shared_ptr<IFriendGetAllAction> _friendGetAllAction;
  std::shared_ptr<IFriendRequestGetReceivedAction> _friendRequestGetReceivedAction;
  std::shared_ptr<IFriendRequestGetSentAction> _friendRequestGetSentAction;
  std::shared_ptr<IFriendRequestCreateAction> _friendRequestCreateAction;
  std::shared_ptr<IFriendRequestAcceptAction> _friendRequestAcceptAction;
  std::shared_ptr<IFriendRequestRejectAction> _friendRequestRejectAction;
  std::shared_ptr<IFriendRequestCancelAction> _friendRequestCancelAction;
  std::shared_ptr<IFriendDeleteAction> _friendDeleteAction;
  std::shared_ptr<Account::IUser> _user;
  std::int64_t _friendUserId = 0;
  std::vector<FriendPtr> _friends;
  std::vector<FriendRequestPtr> _sentRequests;
  std::optional<std::int64_t> _friendId, _sentRequestId, _receivedRequestId;
};

class FriendRequestButtonView : public Orvex::Presentation::BaseViewControllerView, public IFriendRequestButtonView {
 public:
  struct StateData {
    State state = State::CreateRequest;
    Engine::LocalizedString localizedString;
    UI::BaseButton::ButtonColor buttonColor = UI::BaseButton::ButtonColor::Green;
  };

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> button;
  std::vector<StateData> _stateData;
  Orvex::Content::SettingIdentifier _maxFriendRequestSettingIdentifier;
  Orvex::Content::SettingIdentifier _maxFriendsSettingIndentifier;

  // ---- Run time ---------------------------------------------------------------------------------
  State state = State::CreateRequest;

  void Awake() override;
  void SetFriendCount(std::int32_t friendCount) override { _friendCount = friendCount; }
  void SetSentRequestCount(std::int32_t sentRequestCount) override { _sentRequestCount = sentRequestCount; }
  void SetState(State newState) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  std::optional<std::int64_t> maxFriends() const noexcept { return _maxFriendsValue; }
  std::optional<std::int64_t> maxFriendRequests() const noexcept { return _maxFriendRequestsValue; }

 private:
  // None: the setting was not there, and nothing is limited here.
  std::optional<std::int64_t> _maxFriendsValue, _maxFriendRequestsValue;
  std::int32_t _friendCount = 0, _sentRequestCount = 0;
};

}  // namespace VNT::Friends
