/*
 * Drives a button whose meaning follows the relation between the signed-in user and one other
 * user. LoadDataAsync stores that user, the lists and the record ids, which the later actions
 * read, so a load has to come before ChangeStateAsync. Each action updates this stored data from
 * the server's answer and shows the next state. The view has the last word: SetState swaps a state
 * for a limit state when a count has reached its setting, so counts must arrive before the state.
 */
#include "game/friends/presentation/FriendRequestButton.h"

#include "engine/base/Console.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IAlertView.h"
#include "framework/ui/contracts/IToastView.h"

namespace VNT::Friends {

using State = IFriendRequestButtonView::State;
using Orvex::Presentation::AlertViewButtonColor;

namespace {
constexpr const char* kTable = "Friends";

// Finds by the user's id but returns the id of the record itself, which the cancel, accept and
// reject actions need. The first match wins; records that are null or lack a user are passed over.
template <class TRecord>
std::optional<std::int64_t> IdWithUser(const std::vector<std::shared_ptr<TRecord>>& records, std::int64_t userId) {
  for (const auto& record : records)
    if (record && record->user && record->user->id == userId) return record->id;
  return std::nullopt;
}
template <class TList>
auto Items(const TList& list) {
  // Returns a copy, so the presenter can keep and edit its lists without touching the action's
  // result; a null list becomes an empty one.
  return list ? *list : typename TList::element_type{};
}
}  // namespace

// ---- Presenter ----------------------------------------------------------------------------------

std::int64_t FriendRequestButtonPresenter::CurrentUserId() const {
  const auto& current = _user ? _user->current() : nullptr;
  // 0 stands for no signed-in user.
  return current ? current->id : 0;
}

void FriendRequestButtonPresenter::Show(State state) {
  if (auto view = _view()) view->SetState(state);
}

void FriendRequestButtonPresenter::Fail() {
  if (auto view = _view()) view->DidFailToLoadData();
}

Engine::Task<void> FriendRequestButtonPresenter::LoadDataAsync(std::int64_t userId) {
  // The callbacks below capture a bare this; holding a strong reference in the coroutine keeps the
  // presenter alive until they have run. The other coroutines here do the same.
  auto keepAlive = Self();
  // All three requests are started before the wait, so none has to wait for another's result.
  auto friends = _friendGetAllAction->ProcessAsync(CurrentUserId());
  auto received = _friendRequestGetReceivedAction->ProcessAsync();
  auto sent = _friendRequestGetSentAction->ProcessAsync();
  co_await ExecuteAsync(
      friends, received, sent,
      [this, userId](const FriendList& friendList, const FriendRequestList& receivedList, const FriendRequestList& sentList) {
        // The stored data changes only in the success callback, so a failed load leaves the
        // previous user, lists and ids together.
        _friendUserId = userId;
        _friends = Items(friendList);
        _sentRequests = Items(sentList);
        _friendId = IdWithUser(_friends, userId);
        _receivedRequestId = IdWithUser(Items(receivedList), userId);
        _sentRequestId = IdWithUser(_sentRequests, userId);
        auto view = _view();
        if (!view) return;
        // Counts go first because SetState compares them with the limits right away.
        view->SetFriendCount(static_cast<std::int32_t>(_friends.size()));
        view->SetSentRequestCount(static_cast<std::int32_t>(_sentRequests.size()));
        if (_friendId)
          view->SetState(State::DeleteFriend);
        else if (_sentRequestId)
          view->SetState(State::CancelRequest);
        else if (_receivedRequestId)
          view->SetState(State::AcceptRequest);
        else
          view->SetState(State::CreateRequest);
      },
      [this](std::exception_ptr) { Fail(); });
}

Engine::Task<void> FriendRequestButtonPresenter::ChangeStateAsync(State state) {
  switch (state) {
    case State::CreateRequest: return CreateFriendRequestAsync();
    case State::AcceptRequest: return AcceptFriendRequestAsync();
    case State::RejectRequest: return RejectFriendRequestAsync();
    case State::CancelRequest: return CancelFriendRequestAsync();
    case State::DeleteFriend: return DeleteFriendAsync();
    default: break;
  }
  return Engine::Task<void>::FromException(std::make_exception_ptr(UnmatchedValueException(static_cast<std::int64_t>(state))));
}

Engine::Task<void> FriendRequestButtonPresenter::CreateFriendRequestAsync() {
  auto keepAlive = Self();
  const FriendRequestCreateInput input{CurrentUserId(), _friendUserId};
  auto create = _friendRequestCreateAction->ProcessAsync(input);
  co_await ExecuteAsync(
      create,
      [this](const FriendRequestPtr& request) {
        if (IsDataEmpty(request)) return Show(State::CreateRequest);
        _sentRequestId = request->id;
        // Keeping the new request and its id lets CancelFriendRequestAsync work next without
        // another load.
        _sentRequests.push_back(request);
        Orvex::Presentation::DisplayToastMessage toast;
        toast.id = kCreatedToastId;
        // The name is copied into the builder, which therefore does not depend on the request
        // still existing when the toast is built.
        const std::string name = request->user ? request->user->name : std::string();
        toast.builder = [name](Orvex::Presentation::IToastView& view) {
          view.SetText(Engine::LocalizedString(kTable, "Toast_FriendRequestCreated"), std::vector<Engine::FormatArg>{Engine::FormatArg(name)});
        };
        _messageBus->Publish(toast);
        Show(State::CancelRequest);
      },
      [this](std::exception_ptr) { Fail(); });
}

Engine::Task<void> FriendRequestButtonPresenter::AcceptFriendRequestAsync() {
  auto keepAlive = Self();
  const FriendRequestAcceptInput input{CurrentUserId(), _receivedRequestId.value_or(0)};
  auto accept = _friendRequestAcceptAction->ProcessAsync(input);
  co_await ExecuteAsync(
      accept,
      [this](const FriendPtr& friend_) {
        if (IsDataEmpty(friend_)) return Show(State::AcceptRequest);
        _receivedRequestId.reset();
        // DeleteFriendAsync searches this list by user, so the new friend can be removed without a
        // reload.
        _friends.push_back(friend_);
        Show(State::DeleteFriend);
      },
      [this](std::exception_ptr) { Fail(); });
}

Engine::Task<void> FriendRequestButtonPresenter::RejectFriendRequestAsync() {
  auto keepAlive = Self();
  auto reject = _friendRequestRejectAction->ProcessAsync(_receivedRequestId.value_or(0));
  co_await ExecuteAsync(
      reject,
      [this](const FriendRequestPtr& request) {
        if (IsDataEmpty(request)) return Show(State::RejectRequest);
        _receivedRequestId.reset();
        Show(State::CreateRequest);
      },
      [this](std::exception_ptr) { Fail(); });
}

Engine::Task<void> FriendRequestButtonPresenter::CancelFriendRequestAsync() {
  auto keepAlive = Self();
  auto cancel = _friendRequestCancelAction->ProcessAsync(_sentRequestId.value_or(0));
  co_await ExecuteAsync(
      cancel,
      [this](const FriendRequestPtr& request) {
        if (IsDataEmpty(request)) return Show(State::CancelRequest);
        _sentRequestId.reset();
        // Matches by the id in the server's answer; null entries in the list are left alone.
        std::erase_if(_sentRequests, [&](const FriendRequestPtr& sent) { return sent && sent->id == request->id; });
        Show(State::CreateRequest);
      },
      [this](std::exception_ptr) { Fail(); });
}

Engine::Task<void> FriendRequestButtonPresenter::DeleteFriendAsync() {
  FriendPtr friend_;
  for (const auto& candidate : _friends)
    if (candidate && candidate->user && candidate->user->id == _friendUserId) {
      friend_ = candidate;
      break;
    }
  if (!friend_) {
    // Nothing to remove: asking would only lead to a delete of record 0.
    Engine::Console::LogWarning("No friend record with user " + std::to_string(_friendUserId) + " to remove");
    // Showing the state again also hides the busy indicator, which would otherwise keep turning.
    Show(State::DeleteFriend);
    return Engine::CompletedTask();
  }
  Orvex::Presentation::DisplayAlertMessage alert;
  // The alert can outlive the presenter. A weak reference does not prolong its life, and both
  // buttons check it before they use this.
  std::weak_ptr<PresenterBase> weak = Self();
  const std::string name = friend_->user->name;
  alert.builder = [this, weak, friend_, name](Orvex::Presentation::IAlertView& view) {
    view.SetTitle(Engine::LocalizedString(kTable, "Alert_Remove_Friend_Alert_Title"), {});
    view.AddText(Engine::LocalizedString(kTable, "Alert_Remove_Friend_Alert_Text"), 36.0f, std::vector<Engine::FormatArg>{Engine::FormatArg(name)});
    view.AddButton(AlertViewButtonColor::Red, Engine::LocalizedString(kTable, "Alert_Remove_Friend_Alert_Button_Yes"),
                   [this, weak, friend_](Orvex::Presentation::IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                     shown.Dismiss({});
                     // The click handler cannot await, so the task is let go; DoDeleteFriendAsync
                     // takes its own strong reference for the time it runs.
                     if (weak.lock()) DoDeleteFriendAsync(friend_).Forget();
                   });
    view.AddButton(AlertViewButtonColor::LightBlue, Engine::LocalizedString(kTable, "Alert_Remove_Friend_Alert_Button_No"),
                   [this, weak](Orvex::Presentation::IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                     if (weak.lock()) Show(State::DeleteFriend);
                     shown.Dismiss({});
                   });
    // Closing by a tap elsewhere would run neither handler, and the button would stay busy with no
    // state shown.
    view.SetTapToClose(false);
  };
  _messageBus->Publish(alert);
  // The task is complete once the alert is published, not once the friend is deleted; awaiting it
  // says nothing of the player's answer.
  return Engine::CompletedTask();
}

Engine::Task<void> FriendRequestButtonPresenter::DoDeleteFriendAsync(FriendPtr friend_) {
  auto keepAlive = Self();
  const FriendDeleteInput input{CurrentUserId(), friend_ ? friend_->id : 0};
  auto remove = _friendDeleteAction->ProcessAsync(input);
  co_await ExecuteAsync(
      remove,
      [this](const FriendPtr& removed) {
        if (IsDataEmpty(removed)) return Show(State::DeleteFriend);
        const std::int64_t userId = removed->user ? removed->user->id : 0;
        // Erases by user id, so every record held for that user goes, not just the one passed in.
        std::erase_if(_friends, [&](const FriendPtr& f) { return f && f->user && f->user->id == userId; });
        Show(State::CreateRequest);
      },
      [this](std::exception_ptr) { Fail(); });
}

// ---- View ---------------------------------------------------------------------------------------

void FriendRequestButtonView::Awake() {
  BaseViewControllerView::Awake();
  // Not tappable until the first SetState, as before that no relation to a user is known.
  if (auto* shown = button.get()) shown->SetInteractable(false);
  // Both limits are read once here; a setting changed later has no effect on this view.
  auto read = [this](const Orvex::Content::SettingIdentifier& identifier) -> std::optional<std::int64_t> {
    if (auto setting = identifier.GetData()) return setting->value;
    Engine::Console::LogWarning("Friend request button: no setting \"" + identifier.identifier + "\", no limit applied", this);
    return std::nullopt;
  };
  _maxFriendRequestsValue = read(_maxFriendRequestSettingIdentifier);
  _maxFriendsValue = read(_maxFriendsSettingIndentifier);
}

void FriendRequestButtonView::SetState(State newState) {
  auto* shown = button.get();
  if (shown) shown->SetInteractable(true);
  // The limit itself already counts as reached: with a limit of 50, 49 friends still allow
  // accepting and 50 do not. Cancelling and deleting are never blocked, since they lower the
  // counts.
  if (newState == State::AcceptRequest && _maxFriendsValue && _friendCount >= *_maxFriendsValue) {
    newState = State::MaxFriendsReached;
    if (shown) shown->SetInteractable(false);
  } else if (newState == State::CreateRequest && _maxFriendRequestsValue && _sentRequestCount >= *_maxFriendRequestsValue) {
    newState = State::MaxFriendSentRequestsReached;
    if (shown) shown->SetInteractable(false);
  }
  const StateData* data = nullptr;
  // With two entries for one state, the first in the list is used.
  for (const auto& entry : _stateData)
    if (entry.state == newState) {
      data = &entry;
      break;
    }
  if (!data)
    Engine::Console::LogError("Friend request button: no state data for state " + std::to_string(static_cast<int>(newState)), this);
  if (shown) {
    if (data) {
      shown->SetTitle(data->localizedString.GetLocalizedString());
      shown->SetColor(data->buttonColor);
    }
    // Hidden even when the state has no data, so a gap in the table cannot leave the button busy.
    shown->HideIndicator();
  }
  // Stores the state after any swap, so it can be a limit state, which ChangeStateAsync refuses;
  // the button is disabled in those states.
  state = newState;
}

void FriendRequestButtonView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* shown = button.get()) shown->HideIndicator();
}

// Only the indicator is changed here; the stored state stays, so a tap after a failed action
// repeats that action.
void FriendRequestButtonView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* shown = button.get()) shown->HideIndicator();
}

}  // namespace VNT::Friends
