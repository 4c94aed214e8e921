/*
 * Decides which join buttons a league-join screen offers and carries out the join. Loading checks
 * the franchise's entry in its current league and remembers in `_isActiveInLeague` whether it
 * still plays there; the inviter load runs that check first and reads the flag before it compares
 * tiers and league size. Joining leaves the current league, joins another, claims the rewards
 * tagged for joining and then asks for an application restart. Alerts, route changes and the
 * restart go out on the message bus, while results go to the bound view.
 */
#include "game/leagues/presentation/LeagueJoinPresenter.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "startup/ApplicationRestartRequestMessage.h"

namespace VNT::Leagues {

LeagueJoinPresenter::LeagueJoinPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ILeague> league,
    std::shared_ptr<Orvex::Content::ITierCollection> tiers, std::shared_ptr<Account::IUserGetByIdAction> userGetByIdAction,
    std::shared_ptr<Account::IUserViewModelMapper> userMapper,
    std::shared_ptr<Account::IFranchiseGetByUserAction> franchiseGetByUserAction,
    std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseMapper, std::shared_ptr<ILeagueJoinAction> joinAction,
    std::shared_ptr<ILeagueJoinByIdAction> joinByIdAction, std::shared_ptr<ILeagueGetByIdAction> leagueGetByIdAction,
    std::shared_ptr<IFranchiseFormatDeleteAction> formatDeleteAction,
    std::shared_ptr<IFranchiseFormatGetAllInLeagueAction> formatGetAllAction,
    std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGetAction,
    std::shared_ptr<Friends::IFriendGetAllAction> friendGetAllAction,
    std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> rewardRefreshAllAction,
    std::shared_ptr<Orvex::Content::IUserRewardClaimAction> rewardClaimAction,
    std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> rewardMapper)
    : Presenter(std::move(messageBus)),
      _user(std::move(user)),
      _franchise(std::move(franchise)),
      _league(std::move(league)),
      _tiers(std::move(tiers)),
      _userGetByIdAction(std::move(userGetByIdAction)),
      _userMapper(std::move(userMapper)),
      _franchiseGetByUserAction(std::move(franchiseGetByUserAction)),
      _franchiseMapper(std::move(franchiseMapper)),
      _joinAction(std::move(joinAction)),
      _joinByIdAction(std::move(joinByIdAction)),
      _leagueGetByIdAction(std::move(leagueGetByIdAction)),
      _formatDeleteAction(std::move(formatDeleteAction)),
      _formatGetAllAction(std::move(formatGetAllAction)),
      _formatGetAction(std::move(formatGetAction)),
      _friendGetAllAction(std::move(friendGetAllAction)),
      _rewardRefreshAllAction(std::move(rewardRefreshAllAction)),
      _rewardClaimAction(std::move(rewardClaimAction)),
      _rewardMapper(std::move(rewardMapper)) {}

// Points without a tier, or a missing tier collection, give level 0, so two franchises without a
// tier compare as equal.
std::int32_t LeagueJoinPresenter::TierLevel(std::int32_t tierPoints) const {
  const auto tier = _tiers ? _tiers->GetByPoints(tierPoints) : nullptr;
  return tier ? tier->level : 0;
}

// The stem picks the texts: "AlreadyStarted" gives League_Join_Alert_AlreadyStarted_Title, _Text
// and _Button. With `closable` false the back button, the outside tap and the close button are
// off, which leaves the alert's own button, the one that runs `afterDismiss`.
void LeagueJoinPresenter::ShowAlert(const char* stem, bool closable, std::function<void()> afterDismiss) {
  const std::string prefix = std::string("League_Join_Alert_") + stem;
  Orvex::Presentation::DisplayAlertMessage message;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  message.shouldRespondToBackButton = closable;
  message.builder = [prefix, closable, afterDismiss](Orvex::Presentation::IAlertView& alert) {
    alert.SetTitle(Engine::LocalizedString("League", prefix + "_Title"), {});
    alert.AddText(Engine::LocalizedString("League", prefix + "_Text"), 36.0f, {});
    alert.AddButton(Orvex::Presentation::AlertViewButtonColor::LightBlue,
                    Engine::LocalizedString("League", prefix + "_Button"),
                    [afterDismiss](Orvex::Presentation::IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      shown.Dismiss([afterDismiss] {
                        // Callers without a follow-up leave this function empty, and calling an
                        // empty std::function throws.
                        if (afterDismiss) afterDismiss();
                      });
                    });
    if (!closable) {
      alert.SetTapToClose(false);
      alert.SetHideCloseButton(true);
    }
  };
  _messageBus->Publish(message);
}

Engine::Task<void> LeagueJoinPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const auto league = _league->current();
  const auto franchise = _franchise->current();
  if (auto view = _view()) view->SetTier(_tiers && franchise ? _tiers->GetByPoints(franchise->tierPoints) : nullptr);
  // Without a current league or franchise there is no entry to look up, so the random join opens
  // at once.
  if (!league || !franchise) {
    if (auto view = _view()) {
      view->SetRandomLeagueButtonInteractable(true);
      view->DidLoadData();
    }
    co_return;
  }
  bool failed = false;
  const LeagueFranchiseInput input{league->id, franchise->id};
  Engine::Task<FranchiseFormatPtr> reading = _formatGetAction->ProcessAsync(input);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onRead = [this, league](const FranchiseFormatPtr& format) {
    // Active means that an entry exists, the week is at most kLastWeek, and the franchise is
    // neither eliminated nor gone. A null entry ends the test before it is dereferenced.
    _isActiveInLeague = format && league->week <= kLastWeek && !format->isEliminated && !format->hasLeft;
    if (auto view = _view()) view->SetRandomLeagueButtonInteractable(!_isActiveInLeague);
    if (_isActiveInLeague) {
      // The alert's callback holds the bus and not `this`, so it still works if the presenter is
      // gone when the user dismisses the alert.
      auto bus = _messageBus;
      ShowAlert("AlreadyInLeague", false, [bus] {
        Orvex::Presentation::RoutingRequestMessage message;
        message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<ILeagueJoinView>(true); };
        bus->Publish(message);
      });
    }
  };
  auto onFailure = [&failed](std::exception_ptr) { failed = true; };
  co_await ExecuteAsync(std::move(reading), onRead, onFailure);
  // Fetched again because the view may have been unbound during the await. On success the random
  // button is already set when DidLoadData shows the content.
  if (auto view = _view()) {
    if (failed) view->DidFailToLoadData();
    else view->DidLoadData();
  }
}

Engine::Task<void> LeagueJoinPresenter::LoadInviterDataAsync(std::int64_t inviterUserId, std::int64_t inviterLeagueId,
                                                            bool notifyWhenLeagueWasStarted) {
  auto keepAlive = Self();
  if (auto view = _view()) view->SetInviterEntryActive();
  // Must finish before the checks below, because it sets the `_isActiveInLeague` they use. The
  // alert it may show doesn't stop the inviter load.
  co_await LoadDataAsync();

  const auto user = _user->current();
  Engine::Task<Account::UserPtr> userRead = _userGetByIdAction->ProcessAsync(inviterUserId);
  Engine::Task<Account::FranchisePtr> franchiseRead = _franchiseGetByUserAction->ProcessAsync(inviterUserId);
  Engine::Task<LeaguePtr> leagueRead = _leagueGetByIdAction->ProcessAsync(inviterLeagueId);
  Engine::Task<FranchiseFormatList> formatsRead = _formatGetAllAction->ProcessAsync(inviterLeagueId);
  Engine::Task<Friends::FriendList> friendsRead = _friendGetAllAction->ProcessAsync(user ? user->id : 0);
  bool failed = false;
  // Named, not written inside co_await (gcc 12 and closure temporaries there).
  auto onLoaded = [](const Account::UserPtr&, const Account::FranchisePtr&, const LeaguePtr&, const FranchiseFormatList&,
                     const Friends::FriendList&) {};
  auto onFailure = [&failed](std::exception_ptr) { failed = true; };
  // The loaded handler is empty because the results are judged from the returned tuple below,
  // where a co_return can still end the whole load.
  const auto loaded = co_await ExecuteAsync(userRead, franchiseRead, leagueRead, formatsRead, friendsRead, onLoaded, onFailure);
  auto view = _view();
  if (!view) co_return;
  if (failed) {
    view->DidFailToLoadData();
    co_return;
  }
  const auto& [inviter, inviterFranchise, inviterLeague, formats, friends] = loaded;
  if (!inviterFranchise) {
    view->DidLoadNoInviterData();
    co_return;
  }
  view->DidLoadInviterData(_userMapper->MapSingle(inviter), _franchiseMapper->MapSingle(inviterFranchise));
  // A league past kLastWeek is treated like a missing one; a league in week kLastWeek itself
  // passes.
  if (!inviterLeague || inviterLeague->week > kLastWeek) {
    ShowAlert("LeagueNotFound", true);
    view->SetInviterLeagueButtonInteractable(false);
    co_return;
  }
  if (formats && friends) {
    // Friends with franchises 7 and 9, in a league with entries for 7, 8 and 9, give a count of 2.
    // With no match the subtitle isn't set at all, not even to 0.
    std::unordered_set<std::int64_t> friendFranchises;
    for (const auto& entry : *friends)
      if (entry && entry->franchise) friendFranchises.insert(entry->franchise->id);
    const auto count = std::count_if(formats->begin(), formats->end(), [&](const FranchiseFormatPtr& format) {
      return format && friendFranchises.contains(format->franchiseId);
    });
    if (count >= 1) view->SetInviterLeagueFriendCount(static_cast<std::int32_t>(count));
  }
  // No alert here, since the load above has already shown one for an active franchise.
  if (_isActiveInLeague) {
    view->SetInviterLeagueButtonInteractable(false);
    co_return;
  }
  const auto own = _franchise->current();
  // Tiers are compared by level, so different points within one tier pass. A missing own franchise
  // counts as 0 points.
  if (TierLevel(own ? own->tierPoints : 0) != TierLevel(inviterFranchise->tierPoints)) {
    ShowAlert("TierNotCompatible", true);
    view->SetInviterLeagueButtonInteractable(false);
    co_return;
  }
  const std::size_t size = formats ? formats->size() : 0;
  if (size != kFullLeague) {
    view->SetInviterLeagueButtonInteractable(true);
    co_return;
  }
  // The button goes off either way; the flag decides just whether the user is told why.
  view->SetInviterLeagueButtonInteractable(false);
  if (notifyWhenLeagueWasStarted) ShowAlert("AlreadyStarted", true);
}

// Id 0 stands for the join without a chosen league. Leaving, joining and claiming are awaited in
// turn, so the deletion of the old entry has ended before the join is made.
Engine::Task<void> LeagueJoinPresenter::JoinLeagueAsync(std::int64_t leagueId) {
  auto keepAlive = Self();
  const auto franchise = _franchise->current();
  const std::int64_t franchiseId = franchise ? franchise->id : 0;
  if (const auto league = _league->current()) {
    bool left = false;
    const LeagueFranchiseInput leaving{league->id, franchiseId};
    Engine::Task<FranchiseFormatPtr> leave = _formatDeleteAction->ProcessAsync(leaving);
    auto onLeft = [&left](const FranchiseFormatPtr& format) { left = format != nullptr; };
    co_await ExecuteAsync(std::move(leave), onLeft);
    // `left` is true only when the deletion returned an entry; after a failure or a null answer
    // the current league is not reset.
    if (left) _league->Reset();
    else if (auto view = _view()) view->DidFailToLeaveLeague();
  }
  // The join is made before it is awaited: gcc 12 runs both arms of a conditional inside co_await
  // and destroys their temporaries twice.
  Engine::Task<LeaguePtr> join = leagueId != 0 ? _joinByIdAction->ProcessAsync(leagueId) : _joinAction->ProcessAsync();
  const auto joined = co_await ExecuteAsync(std::move(join));
  if (!joined)
    if (auto view = _view()) view->DidFailToJoinLeague();
  co_await ClaimJoinRewardsAsync();
}

Engine::Task<void> LeagueJoinPresenter::ClaimJoinRewardsAsync() {
  // Not through the policy: a failed read shows no toast. The restart follows all the same, since
  // the server holds the join and nothing else takes the loading screen away.
  Orvex::Content::UserRewardList rewards;
  // C++ forbids co_await inside a catch block, so the handler only sets this flag and the work
  // goes on after it.
  bool readFailed = false;
  try {
    rewards = co_await _rewardRefreshAllAction->ProcessAsync();
  } catch (...) {
    readFailed = true;
  }
  std::vector<std::int64_t> ids;
  if (rewards && !readFailed) {
    // Keeps the ids of rewards whose content carries kJoinedRewardTag; others are not claimed
    // here. Null rewards and missing content are skipped before the tags are read.
    for (const auto& reward : _rewardMapper->MapMany(*rewards)) {
      if (!reward || !reward->content) continue;
      const auto& tags = reward->content->tags;
      if (std::find(tags.begin(), tags.end(), kJoinedRewardTag) != tags.end()) ids.push_back(reward->id);
    }
  }
  // Also reached after a failed read: with nothing to claim, the restart is requested directly.
  if (ids.empty()) {
    RequestRestart();
    co_return;
  }
  const auto franchise = _franchise->current();
  // Made before it is awaited, as the join is.
  Orvex::Content::UserRewardClaimInput claim{franchise ? franchise->id : 0, std::move(ids)};
  Engine::Task<Orvex::Content::UserRewardClaimResult> claiming = _rewardClaimAction->ProcessAsync(std::move(claim));
  // Awaited before the restart request, so that the claim has ended by the time the application is
  // told to restart.
  co_await ExecuteAsync(std::move(claiming));
  RequestRestart();
}

void LeagueJoinPresenter::RequestRestart() { _messageBus->Publish(Startup::ApplicationRestartRequestMessage{}); }

}  // namespace VNT::Leagues
