/*
 * Loads the friends tab and routes taps on its rows. Each load runs in two stages: the base
 * presenter first reports the friend and sent-request counts, then the list presenter builds the
 * ranked rows with the player's own row among them. Friend messages start the same load again, so
 * the view gets a whole new list and not a single changed row. Results go to whatever view is
 * bound when they arrive, and are dropped if there is none.
 */
#include "game/friends/screens/presentation/FriendList.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/friends/screens/presentation/FriendRequestList.h"
#include "game/friends/screens/presentation/FriendSuggestedList.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Friends {

template <class TView>
Engine::Task<void> BaseFriendListPresenter<TView>::LoadFriendDataAsync() {
  // Held in the coroutine frame across the await: the callbacks below capture a bare `this`, which
  // must outlive the requests.
  auto keepAlive = this->Self();
  auto friends = _friendGetAllAction->ProcessAsync(CurrentUserId());
  auto sent = _friendRequestGetSentAction->ProcessAsync();
  co_await this->ExecuteAsync(
      friends, sent,
      [this](const FriendList& friendList, const FriendRequestList& sentList) {
        // The view is looked up on completion, since it may have gone while the requests ran. A
        // null list counts as 0.
        if (auto view = this->_view())
          view->DidLoadFriendData(static_cast<std::int32_t>(friendList ? friendList->size() : 0),
                                  static_cast<std::int32_t>(sentList ? sentList->size() : 0));
      },
      [this](std::exception_ptr) {
        if (auto view = this->_view()) view->DidFailToLoadData();
      });
}

// The template's body lives in this source file, so a presenter for another view type needs its
// own instantiation here or it fails to link.
template class BaseFriendListPresenter<IFriendListView>;
template class BaseFriendListPresenter<IFriendRequestListView>;
template class BaseFriendListPresenter<IFriendSuggestedListView>;

Engine::Task<void> FriendListPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  co_await LoadFriendDataAsync();
  // Read after the first stage, so a user change during that await is picked up, and all three
  // requests below use the same id.
  const std::int64_t userId = CurrentUserId();
  auto friends = _friendGetAllAction->ProcessAsync(userId);
  auto userTask = _userGetByIdAction->ProcessAsync(userId);
  auto franchiseTask = _franchiseGetAction->ProcessAsync(userId);
  co_await ExecuteAsync(
      friends, userTask, franchiseTask,
      [this](const FriendList& friendList, const Account::UserPtr&, const Account::FranchisePtr&) {
        auto view = _view();
        if (!view) return;
        // Must come before the own row is added: after that the rows are never empty.
        if (IsDataEmpty(friendList) || friendList->empty()) {
          view->DidLoadNoData();
          return;
        }
        FriendViewModelList rows = _friendViewModelMapper->MapMany(*friendList);
        auto own = std::make_shared<FriendViewModel>();
        own->id = 0;
        own->franchise = _franchise ? _franchise->current() : nullptr;
        own->user = _user ? _user->current() : nullptr;
        own->isOwn = true;
        rows.push_back(own);
        // A row without a franchise ranks as 0 points.
        const auto points = [](const FriendViewModelPtr& row) { return row && row->franchise ? row->franchise->tierPoints : 0; };
        // The own row was pushed last, so stability decides ties: friends at 300 and 120 with the
        // player at 120 give 300, friend 120, player 120.
        std::stable_sort(rows.begin(), rows.end(), [&](const FriendViewModelPtr& a, const FriendViewModelPtr& b) { return points(a) > points(b); });
        const auto maxFriends = _settingViewModelCollection ? _settingViewModelCollection->GetByIdentifier(kMaxFriendsSetting) : nullptr;
        if (!maxFriends) throw Engine::Exception(std::string("No setting \"") + kMaxFriendsSetting + "\"");
        view->DidLoadData(std::move(rows), maxFriends->value);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

void FriendListPresenter::OpenFranchiseCompare(std::int64_t franchiseId) {
  const auto& own = _franchise ? _franchise->current() : nullptr;
  // Without a current franchise the own id is 0, so only an id of 0 then takes the toast branch.
  const std::int64_t ownId = own ? own->id : 0;
  if (franchiseId == ownId) {
    Orvex::Presentation::DisplayToastMessage toast;
    toast.id = kCompareSelfToastId;
    toast.builder = [](Orvex::Presentation::IToastView& view) {
      view.SetText(Engine::LocalizedString("Friends", "Toast_Friend_Compare_Self"), {});
    };
    _messageBus->Publish(toast);
    return;
  }
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("franchiseId", Orvex::Core::Value(ownId));
  parameters->Set("otherFranchiseId", Orvex::Core::Value(franchiseId));
  parameters->Set("matchType", Orvex::Core::Value(Modes::MatchMode::DuelMatch));
  Orvex::Presentation::RoutingRequestMessage message;
  // Captures the shared dictionary by value, so it stays alive for as long as the message's
  // builder does.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<Leagues::IFranchiseCompareView>(parameters); };
  _messageBus->Publish(message);
}

// The handler returns without waiting for the reload; the task's own `keepAlive` holds the
// presenter until it ends.
void FriendListPresenter::OnMessage(const FriendCreatedMessage&) { LoadDataAsync().Forget(); }
void FriendListPresenter::OnMessage(const FriendDeletedMessage&) { LoadDataAsync().Forget(); }
void FriendListPresenter::OnMessage(const FriendRequestAcceptedMessage&) { LoadDataAsync().Forget(); }

}  // namespace VNT::Friends
