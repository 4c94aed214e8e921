/*
 * Decides when four badge tasks are stored or removed, by re-reading seasons, balances, rewards or
 * owned players when a related message arrives. Most handlers only start ScheduleAsync without
 * waiting for it; that coroutine awaits its data and passes the outcome to DoSchedule or
 * DeleteNotificationsForType. Claims take a shorter path: a season claim deletes at once, and a
 * reward claim trims the tracked list left by the last full read. Missing data is treated
 * differently from type to type, so compare the early returns before moving code between them.
 */
#include "game/notifications/badges/SeasonAndRosterTaskNotifications.h"

#include <algorithm>
#include <string>

#include "game/players/data/PlayerCollection.h"

namespace VNT::Notifications {

namespace {
using Orvex::Core::InjectionMethods;

// A mapped reward that is null or has no content never qualifies, which keeps the tag lookup from
// dereferencing null.
bool IsCollectionBookReward(const Orvex::Content::UserRewardViewModelPtr& reward) {
  if (!reward || !reward->content) return false;
  const auto& tags = reward->content->tags;
  return std::any_of(tags.begin(), tags.end(),
                     [](const std::string& tag) { return tag == "CollectionBookType:Points" || tag == "CollectionBookType:Group:"; });
}
}  // namespace

// ---- Season match -----------------------------------------------------------------------------

Engine::Task<void> SeasonMatchAvailableTaskNotification::ScheduleAsync() {
  // Held in the coroutine frame because handlers start this with Forget, so nobody else need be
  // holding the definition when an awaited read resumes.
  auto self = SharedAs<SeasonMatchAvailableTaskNotification>();
  if (!self->identifier) co_return;
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) {  // no franchise: no task
    self->DeleteNotificationsForType(*self->identifier);
    co_return;
  }
  Modes::SeasonGetInput input{franchise->id, self->_matchMode};
  auto read = co_await self->_seasonGetAction->ProcessAsync(input);
  Modes::SeasonViewModelPtr season;
  // The mapper is called only with both parts present; otherwise season stays null and the check
  // below deletes the task, just as for a season that is not registered.
  if (read.settings && read.season) season = self->_seasonViewModelMapper->MapSingle(read.settings, read.season);
  // Taken after the season read, so the wait for it cannot leave the activity check with an old
  // time.
  const int64_t now = self->_serverDateTime->GetCurrentTimestamp();
  if (!season || !season->IsRegistered() || !season->CanPlayMatches() || !season->IsActiveSeason(now)) {
    self->DeleteNotificationsForType(*self->identifier);
    co_return;
  }
  auto balances = co_await self->_balanceGetAllAction->ProcessAsync();
  // Without a balance list the currency cannot be checked, so the season alone decides.
  if (!balances) {
    self->DoSchedule(self->identifier);
    co_return;
  }
  auto balance = self->_trackedCurrency ? Orvex::Economy::BalanceCollection::GetByCurrencyId(balances, self->_trackedCurrency->id)
                                        : nullptr;
  // An amount of 0 deletes the task, while 1 is already enough to schedule it.
  if (balance && balance->amount < 1)
    self->DeleteNotificationsForType(*self->identifier);
  else
    self->DoSchedule(self->identifier);  // a missing balance counts as enough
}
// ScheduleAsync looks at no balance but the tracked one, so changes to other currencies start no
// run.
void SeasonMatchAvailableTaskNotification::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  if (_trackedCurrency && message.currencyId() == _trackedCurrency->id) ScheduleAsync().Forget();
}
void SeasonMatchAvailableTaskNotification::OnMessage(const Modes::SeasonUpdatedMessage&) { ScheduleAsync().Forget(); }
// Constructor fills the collaborators that ScheduleAsync dereferences without a check, so it must
// stay registered here; the base call keeps whatever the base class registers in the list.
void SeasonMatchAvailableTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonMatchAvailableTaskNotification::Constructor);
}

// ---- Season rewards ---------------------------------------------------------------------------

Engine::Task<void> SeasonRewardsAvailableTaskNotification::ScheduleAsync() {
  auto self = SharedAs<SeasonRewardsAvailableTaskNotification>();
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise || !self->identifier) co_return;  // no franchise: the store is left alone
  Modes::SeasonGetInput input{franchise->id, self->_matchMode};
  auto read = co_await self->_seasonGetAction->ProcessAsync(input);
  // An incomplete read ends the run with stored tasks untouched, unlike the season match type,
  // which deletes in that case.
  if (!read.settings || !read.season) co_return;
  // The condition is a plain value worked out now: with an end of 1000 it is false at 999 and true
  // from 1000 on.
  self->DoSchedule(self->identifier, self->_serverDateTime->GetCurrentTimestamp() >= read.season->endTimestamp);
}
void SeasonRewardsAvailableTaskNotification::OnMessage(const Modes::SeasonEndedMessage& message) {
  // Testing the identifier here is what allows the next line to dereference it.
  if (message.matchMode != _matchMode || !identifier) return;
  if (GetActiveTaskNotificationForType(*identifier, 0)) return;
  ScheduleAsync().Forget();
}
// Deletes directly instead of calling ScheduleAsync, which looks only at the end time and could
// still find its condition true after the claim.
void SeasonRewardsAvailableTaskNotification::OnMessage(const Modes::SeasonClaimedMessage& message) {
  if (message.settings && message.settings->matchMode == _matchMode && identifier) DeleteNotificationsForType(*identifier);
}
void SeasonRewardsAvailableTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonRewardsAvailableTaskNotification::Constructor);
}

// ---- Collection book --------------------------------------------------------------------------

Engine::Task<void> ScrapbookRewardsAvailableTaskNotification::ScheduleAsync() {
  auto self = SharedAs<ScrapbookRewardsAvailableTaskNotification>();
  auto rewards = co_await self->_userRewardDataSource->GetAllAsync();
  // Stays without a value when no reward list came back. That is kept apart from an empty list:
  // only a list that was read and holds no match deletes the task below.
  std::optional<std::vector<Orvex::Content::UserRewardViewModelPtr>> kept;
  if (rewards) {
    kept.emplace();
    for (const auto& reward : self->_userRewardViewModelMapper->MapMany(*rewards))
      if (IsCollectionBookReward(reward)) kept->push_back(reward);
  }
  // Stored before the identifier check, so TrackedRewards is current even for a definition that
  // schedules nothing.
  self->_trackedRewards = kept;
  if (!self->identifier) co_return;
  if (kept && kept->empty()) self->DeleteNotificationsForType(*self->identifier);
  auto tracked = self;
  // The condition reads _trackedRewards when it is called, not now, so it takes in claims and
  // refreshes that came in between; the captured pointer keeps the definition alive for as long as
  // the condition is held.
  self->DoSchedule(self->identifier, [tracked] { return tracked->_trackedRewards && !tracked->_trackedRewards->empty(); });
}

// Narrows the tracked list without a new read, then passes the base class a condition that tells
// whether any reward is left. With rewards A and B tracked, a claim of A leaves B and the
// condition is false; a claim of B then empties the list and makes it true.
Engine::Task<void> ScrapbookRewardsAvailableTaskNotification::OnClaimedAsync(Orvex::Content::UserRewardList claimed) {
  auto self = SharedAs<ScrapbookRewardsAvailableTaskNotification>();
  if (self->_trackedRewards && claimed)
    std::erase_if(*self->_trackedRewards, [&claimed](const Orvex::Content::UserRewardViewModelPtr& reward) {
      return reward && reward->content &&
             std::any_of(claimed->begin(), claimed->end(),
                         [&reward](const auto& c) { return c && c->rewardId == reward->content->id; });
    });
  // The exact opposite of the condition given to DoSchedule: a missing list and an empty one both
  // count as all claimed.
  Validation allClaimed = [self] {
    return Engine::Task<bool>::FromResult(!self->_trackedRewards || self->_trackedRewards->empty());
  };
  auto change = self->HandleTaskNotificationChangesAsync(self->identifier, 0, allClaimed);
  co_await change;
}
void ScrapbookRewardsAvailableTaskNotification::OnMessage(const Orvex::Content::UserRewardsClaimedMessage& message) {
  OnClaimedAsync(message.rewards).Forget();
}
// Claims only remove entries, so rewards gained since the last run get into the tracked list
// through a full read such as this one.
void ScrapbookRewardsAvailableTaskNotification::OnMessage(const Orvex::Content::UserRewardsRefreshedMessage&) {
  ScheduleAsync().Forget();
}
void ScrapbookRewardsAvailableTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&ScrapbookRewardsAvailableTaskNotification::Constructor);
}

// ---- Roster -----------------------------------------------------------------------------------

Engine::Task<void> RosterUpgradeAvailableTaskNotification::ScheduleAsync() {
  auto self = SharedAs<RosterUpgradeAvailableTaskNotification>();
  auto all = co_await self->_userPlayerGetAllWithContentAction->ProcessAsync();
  if (!self->identifier) co_return;
  // Built from all owned players and not just the roster, so the mapper also sees the players
  // outside it.
  const auto byPosition = Players::PlayerCollection::ToPositionDictionary(all);
  Players::UserPlayerList roster;
  for (const auto& [owned, card] : Players::PlayerCollection::GetByLocation(all, Players::UserPlayer::Location::Roster))
    if (owned) roster.push_back(owned);
  const auto models = self->_userPlayerViewModelMapper->MapMany(roster, &byPosition);
  // One upgradable player is enough; an empty roster gives false and so deletes the task.
  const bool upgrade = std::any_of(models.begin(), models.end(), [](const auto& m) { return m && m->canUpgrade; });
  if (upgrade)
    self->DoSchedule(self->identifier);
  else
    self->DeleteNotificationsForType(*self->identifier);
}
// The message's contents are not used: this handler and the four below start a full read, so there
// is no partial state to keep in step.
void RosterUpgradeAvailableTaskNotification::OnMessage(const Playbook::LineupChangedMessage&) { ScheduleAsync().Forget(); }
void RosterUpgradeAvailableTaskNotification::OnMessage(const Playbook::LineupPositionChangedMessage&) { ScheduleAsync().Forget(); }
void RosterUpgradeAvailableTaskNotification::OnMessage(const Players::UserPlayerSubstitutedMessage&) { ScheduleAsync().Forget(); }
void RosterUpgradeAvailableTaskNotification::OnMessage(const Players::UserPlayerCreatedMessage&) { ScheduleAsync().Forget(); }
void RosterUpgradeAvailableTaskNotification::OnMessage(const Players::UserPlayerModifiedMessage&) { ScheduleAsync().Forget(); }
void RosterUpgradeAvailableTaskNotification::OnMessage(const Players::UserPlayerLocationChangedMessage& message) {
  // One matching entry is enough, however many players the message lists; an entry without a
  // player does not count.
  const bool intoCollection = std::any_of(message.players.begin(), message.players.end(), [](const auto& entry) {
    return entry.first && entry.second == Players::UserPlayer::Location::Collection;
  });
  if (intoCollection) ScheduleAsync().Forget();
}
void RosterUpgradeAvailableTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&RosterUpgradeAvailableTaskNotification::Constructor);
}

}  // namespace VNT::Notifications
