/*
 * Loads what the friends tile shows and draws it. The presenter feeds four requests into one
 * completion, reduces their results to three numbers and two flags, and then calls its view twice:
 * the figures first, the highlighted request or its absence second. The checks in that completion
 * all come before the first view call, so a failed check leaves no half-updated tile. The view
 * turns the figures into a status text, a tile state and a tab, and keeps the tab for the deep
 * link parameters. Nothing is carried from one load to the next, so a reload simply runs the whole
 * path again.
 */
#include "game/friends/screens/presentation/FriendListTile.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Friends {

namespace Content = Orvex::Content;

// ---- Presenter ----------------------------------------------------------------------------------

Engine::Task<void> FriendListTilePresenter::LoadDataAsync() {
  // Callers drop the returned task and the callbacks below capture a raw this, so the coroutine
  // itself has to keep the presenter alive until the await is over.
  auto keepAlive = Self();
  const auto& current = _user ? _user->current() : nullptr;
  // Without a current user the friends are requested for id 0. All four tasks are created before
  // the single await, as none needs another's result.
  auto friends = _friendGetAllAction->ProcessAsync(current ? current->id : 0);
  auto received = _friendRequestGetReceivedAction->ProcessAsync();
  auto rewards = _userRewardGetAllAction->ProcessAsync();
  auto balances = _balanceGetAllAction->ProcessAsync();
  co_await ExecuteAsync(
      friends, received, rewards, balances,
      [this](const FriendList& friendList, const FriendRequestList& requests, const Content::UserRewardList& unclaimed,
             const Orvex::Economy::BalanceList& balanceList) {
        if (!friendList) throw Engine::InvalidOperationException("The server returned no friend list.");
        if (!requests) throw Engine::InvalidOperationException("The server returned no received friend requests.");
        const auto progress = InviteRewards::ProgressBalance(balanceList);
        const auto milestones =
            InviteRewards::RewardsTagged(_rewardViewModelCollection.get(), {InviteRewards::kRegisterTag, InviteRewards::kInviteTag});
        // A missing progress balance matters only when there are milestones to measure against it;
        // with none, the load goes on and the mapping gets an empty list.
        if (!milestones.empty() && !progress) throw Engine::InvalidOperationException("No invite progress balance (currency 14).");
        const auto mapped = _incentivizedFriendInviteMapper->MapMany(milestones, unclaimed, progress);
        // With no milestones any_of yields false, so the tile then promises no further rewards.
        const bool hasRemainingRewards =
            std::any_of(mapped.begin(), mapped.end(), [](const IncentivizedFriendInviteRewardViewModelPtr& m) { return m && !m->isUnlocked; });

        // Unlike the milestones, which need both tags, this list takes rewards with either one. A
        // reward carrying both is in it twice, which changes nothing because the loop below only
        // sets a flag.
        auto friendRewards = InviteRewards::RewardsTagged(_rewardViewModelCollection.get(), {InviteRewards::kInviteTag});
        const auto registers = InviteRewards::RewardsTagged(_rewardViewModelCollection.get(), {InviteRewards::kRegisterTag});
        friendRewards.insert(friendRewards.end(), registers.begin(), registers.end());
        bool hasRewards = false;
        // A null list of unclaimed rewards counts as nothing waiting and does not fail the load.
        if (unclaimed)
          for (const auto& waiting : *unclaimed)
            for (const auto& reward : friendRewards)
              if (waiting && reward->definition && waiting->rewardId == reward->definition->id) hasRewards = true;

        std::vector<FriendRequestPtr> open;
        // With the clock at 1000, a request expiring at 1000 is dropped and one expiring at 1001
        // stays. The received order is kept, so open.front() is the first open request as the
        // server listed them.
        for (const auto& request : *requests)
          if (request && request->expirationTimestamp > _serverDateTime->GetCurrentTimestamp()) open.push_back(request);

        // Looked up after the await because the view may have gone in the meantime; the results
        // are then dropped without an error.
        auto view = _view();
        if (!view) return;
        const auto maxFriends = _settingViewModelCollection ? _settingViewModelCollection->GetByIdentifier(kMaxFriendsSetting) : nullptr;
        if (!maxFriends) throw Engine::InvalidOperationException(std::string("No setting \"") + kMaxFriendsSetting + "\"");
        view->DidLoadData(static_cast<std::int32_t>(friendList->size()), static_cast<std::int32_t>(maxFriends->value),
                          static_cast<std::int32_t>(open.size()), hasRewards, hasRemainingRewards);
        if (open.empty()) view->DidLoadNoFriendRequest();
        else view->DidLoadFriendRequest(_friendRequestViewModelMapper->MapSingle(open.front()));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

// ---- View ---------------------------------------------------------------------------------------

void FriendListTileView::Awake() {
  // The highlight starts out transparent and switched off, so nothing of it shows before a load
  // has delivered a request.
  TileViewControllerView::Awake();
  if (auto* group = _highlightedReceivedRequestCanvasGroup.get()) group->SetAlpha(0);
  if (_highlightedReceivedRequestBlock) _highlightedReceivedRequestBlock->SetActive(false);
}

// Status text and tab follow separate orders of precedence and can point to different things. With
// 0 requests, 0 friends and milestones remaining, the text speaks of rewards while the tab is
// Suggested.
void FriendListTileView::DidLoadData(std::int32_t amountOfFriends, std::int32_t maxAmountOfFriends, std::int32_t amountOfReceivedRequests,
                                     bool hasRewards, bool hasRemainingRewards) {
  if (auto* status = _statusTextView.get()) {
    if (amountOfReceivedRequests > 0)
      status->SetText(_pendingRequestLocalizedString.GetLocalizedString({Engine::FormatArg(amountOfReceivedRequests)}));
    else if (hasRemainingRewards)
      status->SetText(_gainRewardsLocalizedString.GetLocalizedString());
    else
      status->SetText(
          _friendCountLocalizedString.GetLocalizedString({Engine::FormatArg(amountOfFriends), Engine::FormatArg(maxAmountOfFriends)}));
  }
  // Chosen outside the block above, so the deep link gets the right tab even when no status text
  // view is assigned.
  if (amountOfReceivedRequests > 0) _tabIndex = IFriendTabView::Tabs::Requests;
  else if (amountOfFriends < 1) _tabIndex = IFriendTabView::Tabs::Suggested;
  else _tabIndex = IFriendTabView::Tabs::Friends;
  // Depends on rewards waiting to be claimed, not on milestones still to be reached. Both branches
  // set a state, so a reload after claiming also takes the highlight away.
  if (hasRewards) SetTileToClaimableState();
  else SetTileToDefaultState();
}

// A null model is treated like having no open request, so the block does not stay up with an
// earlier sender in it.
void FriendListTileView::DidLoadFriendRequest(FriendRequestViewModelPtr model) {
  if (!model) {
    DidLoadNoFriendRequest();
    return;
  }
  // A request without a user still gets its title, with an empty name in it.
  if (auto* title = _highlightedReceivedRequestsTitleTextField.get())
    title->SetText(_receivedRequestLocalizedString.GetLocalizedString({Engine::FormatArg(model->user ? model->user->name : std::string())}));
  if (_highlightedReceivedRequestBlock) _highlightedReceivedRequestBlock->SetActive(true);
  if (auto* group = _highlightedReceivedRequestCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::ShowCanvasGroup(*group, true, kHighlightFadeDuration, Engine::Ease::InOutSine);
  if (auto* franchise = _franchiseBindableView.get()) franchise->Bind(model->franchise);
  if (auto* user = _userBindableView.get()) user->Bind(model->user);
}

void FriendListTileView::DidLoadNoFriendRequest() {
  // Only the block is switched off here; the texts, the bindings and the group's alpha stay as
  // they were.
  if (_highlightedReceivedRequestBlock) _highlightedReceivedRequestBlock->SetActive(false);
}

std::shared_ptr<Orvex::Core::Dictionary> FriendListTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // Built anew on each call, so the dictionary holds the tab chosen by the latest successful load.
  parameters->Set("initialtabindex", Orvex::Core::Value(static_cast<std::int32_t>(_tabIndex)));
  return parameters;
}

// ---- View controller ----------------------------------------------------------------------------

void FriendListTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // The task is not kept, so the outcome reaches the screen only through the presenter's calls on
  // the view.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Friends
