/*
 * Decides, per badge type, whether its notification task should exist, from data read through
 * injected actions and data sources. Loading dependencies happens through the Constructor methods,
 * which CollectInjectionMethods hands to the injector after those of the base class. ScheduleAsync
 * then removes or replaces the task according to what it reads, and message handlers run it again
 * when the watched data may have changed; joining a league only deletes. The coroutines hold a
 * shared pointer to their own object, because handlers drop the returned task and nothing else
 * need keep the object alive across a wait. Friend requests add a ticker listener, so their task
 * can also end by the passing of time.
 */
#include "game/notifications/badges/GameTaskNotifications.h"

#include <algorithm>
#include <string>

#include "engine/time/DeviceClock.h"
#include "game/market/logic/MarketPlayerCollection.h"
#include "game/players/data/Player.h"

namespace VNT::Notifications {

namespace {

using Orvex::Core::InjectionMethods;

// Deduces the class and the dependency types from the method pointer, so callers name only the
// method. It accepts only void methods whose parameters are all shared pointers.
template <class T, class... Ps>
void AddInjection(InjectionMethods& methods, void (T::*method)(std::shared_ptr<Ps>...)) {
  methods.Add(method);
}

// Finds the active preset for one side of the ball and tells whether it is short of formations. A
// null result from either read, or an active id that matches no preset, gives false, so missing
// data raises no badge. The pointers are taken by value so that the coroutine owns them while it
// is suspended.
template <class TTactics, class TAction>
Engine::Task<bool> HasTooFewFormations(std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> active,
                                       std::shared_ptr<TAction> presets, std::int64_t franchiseId, bool defense) {
  // Both reads start together and are awaited together.
  auto activeRead = active->ProcessAsync(franchiseId);
  auto presetsRead = presets->ProcessAsync(franchiseId);
  auto ids = co_await activeRead;
  auto list = co_await presetsRead;
  if (!ids || !list) co_return false;
  // The flag must agree with the kind of presets passed in, since an id from the other side would
  // be looked up in the wrong list.
  const std::int64_t activeId = defense ? ids->defenseTacticsId : ids->offenseTacticsId;
  // The first match decides: 3 formations give true, 4 give false. Null entries are skipped.
  for (const auto& preset : *list)
    if (preset && preset->id == activeId) co_return preset->FormationCount() < 4;
  co_return false;
}

// Builds a new dictionary on each call, so callers do not share one.
std::shared_ptr<Orvex::Core::Dictionary> PlatoonData(Players::Platoon platoon) {
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  data->Add("Platoon", platoon);
  return data;
}

}  // namespace

// ---- League ---------------------------------------------------------------------------------

Engine::Task<void> LeagueAvailableTaskNotification::ScheduleAsync() {
  // The predicate captures this copy instead of the object, so it stays usable without keeping the
  // notification alive. A missing league object counts as having no league.
  auto league = _league;
  return DoSchedule(identifier, [league] { return !league || !league->current(); });
}
void LeagueAvailableTaskNotification::OnMessage(const Leagues::LeagueJoinedMessage&) {
  // The identifier is optional and is dereferenced here, so it must be checked first.
  if (identifier) DeleteNotificationsForType(*identifier);
}
// The base class adds its own methods first; leaving that call out would lose whatever it
// registers.
void LeagueAvailableTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &LeagueAvailableTaskNotification::Constructor);
}

// ---- Unopened packs -------------------------------------------------------------------------

Engine::Task<void> UnopenedPackTaskNotification::ScheduleAsync() {
  // Holds the object until the coroutine ends; the message handler keeps no task that could do so.
  auto self = SharedAs<UnopenedPackTaskNotification>();
  auto packs = co_await self->_userPackDataSource->GetAllAsync();
  if (!self->identifier) co_return;
  // Deleting only after the read keeps an existing badge in place while the packs load, and leaves
  // no wait between the deletion and the new decision.
  self->DeleteNotificationsForType(*self->identifier);
  // A null list or null entries count as no waiting pack; a single match is enough.
  const bool waiting = packs && std::any_of(packs->begin(), packs->end(), [](const auto& pack) {
                         return pack && pack->baseId == kBadgePackBaseId;
                       });
  self->DoSchedule(self->identifier, waiting);
}
void UnopenedPackTaskNotification::OnMessage(const Orvex::Content::UserPackOpenedMessage&) { ScheduleAsync().Forget(); }
void UnopenedPackTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &UnopenedPackTaskNotification::Constructor);
}

// ---- Training -------------------------------------------------------------------------------

Engine::Task<void> TrainingPlayerCompleteTaskNotification::ScheduleAsync() {
  auto self = SharedAs<TrainingPlayerCompleteTaskNotification>();
  if (!self->identifier) co_return;
  // Deleted before the franchise check, so a task left from an earlier franchise also goes when
  // there is none now.
  self->DeleteNotificationsForType(*self->identifier);
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return;  // no franchise: no task
  // Only training timers of this franchise are requested, so the loop below need not look at the
  // type.
  Training::TimerGetByTypeInput input{.franchiseId = franchise->id, .types = {Training::Timer::Type::Training}};
  auto timers = co_await self->_timerGetByTypeAction->ProcessAsync(input);
  // Stays false for a null or empty list; one claimable timer settles the answer, however many
  // there are.
  bool claimable = false;
  if (timers)
    for (const auto& timer : *timers)
      if (timer && timer->IsClaimable()) {
        claimable = true;
        break;
      }
  self->DoSchedule(self->identifier, claimable);
}
void TrainingPlayerCompleteTaskNotification::OnMessage(const Training::PlayerTrainingClaimedMessage&) {
  ScheduleAsync().Forget();
}
void TrainingPlayerCompleteTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &TrainingPlayerCompleteTaskNotification::Constructor);
}

// ---- Market ---------------------------------------------------------------------------------

Engine::Task<void> MarketPlayerExpiredTaskNotification::ScheduleAsync() {
  auto self = SharedAs<MarketPlayerExpiredTaskNotification>();
  if (!self->identifier) co_return;
  self->DeleteNotificationsForType(*self->identifier);
  auto listings = co_await self->_marketPlayerGetAllByFranchiseAction->ProcessAsync();
  // The null check comes first and short-circuits, so a failed read is never dereferenced and
  // counts as nothing expired.
  self->DoSchedule(self->identifier, listings && !Market::MarketPlayerCollection::GetExpired(*listings).empty());
}
// Deleting or relisting can remove the last expired listing, so both messages lead to a full new
// read instead of adjusting a count.
void MarketPlayerExpiredTaskNotification::OnMessage(const Market::MarketPlayerDeletedMessage&) { ScheduleAsync().Forget(); }
void MarketPlayerExpiredTaskNotification::OnMessage(const Market::MarketPlayersRelistedMessage&) { ScheduleAsync().Forget(); }
void MarketPlayerExpiredTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &MarketPlayerExpiredTaskNotification::Constructor);
}

Engine::Task<void> MarketPlayerSoldTaskNotification::ScheduleAsync() {
  auto self = SharedAs<MarketPlayerSoldTaskNotification>();
  if (!self->identifier) co_return;
  self->DeleteNotificationsForType(*self->identifier);
  auto results = co_await self->_marketPlayerResultGetAllAction->ProcessAsync();
  // The contents of the results do not matter here, only that there is at least one.
  self->DoSchedule(self->identifier, results && !results->empty());
}
void MarketPlayerSoldTaskNotification::OnMessage(const Market::MarketPlayerDeletedMessage&) { ScheduleAsync().Forget(); }
void MarketPlayerSoldTaskNotification::OnMessage(const Market::PlayersSoldMessage&) { ScheduleAsync().Forget(); }
void MarketPlayerSoldTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &MarketPlayerSoldTaskNotification::Constructor);
}

// ---- Friend requests ------------------------------------------------------------------------

void FriendRequestPendingTaskNotification::Constructor(
    std::shared_ptr<Friends::IFriendRequestGetReceivedAction> friendRequestGetReceivedAction,
    std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _friendRequestGetReceivedAction = std::move(friendRequestGetReceivedAction);
  _timestampTicker = std::move(timestampTicker);
  _serverDateTime = std::move(serverDateTime);
  // Comes after the assignments because the watch uses all three dependencies. The method does not
  // wait for it, so the expiry is not necessarily known when it returns.
  StartTimestampTicker().Forget();
}

// Stores the latest expiry among the received requests: expiries of 100, 250 and 180 give 250,
// since a request is pending until the last one runs out. A null or empty list gives 0, which any
// positive current time has already passed.
Engine::Task<void> FriendRequestPendingTaskNotification::SetLastExpiringTimestamp() {
  auto self = SharedAs<FriendRequestPendingTaskNotification>();
  auto requests = co_await self->_friendRequestGetReceivedAction->ProcessAsync();
  std::int64_t latest = 0;
  if (requests)
    for (const auto& request : *requests)
      if (request) latest = std::max(latest, request->expirationTimestamp);
  self->_lastExpiringTimestamp = requests && !requests->empty() ? latest : 0;
}

// Only starts listening to the ticker when something is still pending; creating the task is left
// to ScheduleAsync.
Engine::Task<void> FriendRequestPendingTaskNotification::StartTimestampTicker() {
  auto self = SharedAs<FriendRequestPendingTaskNotification>();
  co_await self->SetLastExpiringTimestamp();
  if (self->_lastExpiringTimestamp >= self->_serverDateTime->GetCurrentTimestamp()) self->Register();
}

Engine::Task<void> FriendRequestPendingTaskNotification::ScheduleAsync() {
  auto self = SharedAs<FriendRequestPendingTaskNotification>();
  if (!self->identifier) co_return;
  self->DeleteNotificationsForType(*self->identifier);
  // Stops the ticks before the new read, so Tick does not act on the old expiry while this run
  // waits.
  self->Unregister();
  co_await self->SetLastExpiringTimestamp();
  // The comparison includes equality and matches the one in Tick; if the two differed, a request
  // expiring right now could be scheduled here and handled differently there.
  if (self->_lastExpiringTimestamp >= self->_serverDateTime->GetCurrentTimestamp()) {
    self->Register();
    self->DoSchedule(self->identifier);
  }
}

// With a latest expiry of 250, a tick at 250 changes nothing and a tick at 251 deletes the task.
// It then unregisters, so the deletion is not repeated on later ticks.
void FriendRequestPendingTaskNotification::Tick(std::int64_t timestamp) {
  if (_lastExpiringTimestamp >= timestamp) return;
  if (identifier) DeleteNotificationsForType(*identifier);
  Unregister();
}

// Overlapping runs and repeated passes would each register again (the ticker keeps every
// registration): one registration at most.
void FriendRequestPendingTaskNotification::Register() {
  if (_registered || !_timestampTicker) return;
  _registered = true;
  _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always,
                                SharedAs<FriendRequestPendingTaskNotification>());
}
// Does nothing without a registration, so ScheduleAsync can call it on every run, including the
// first.
void FriendRequestPendingTaskNotification::Unregister() {
  if (!_registered || !_timestampTicker) return;
  _registered = false;
  std::shared_ptr<Orvex::Core::ITimestampTickListener> self = SharedAs<FriendRequestPendingTaskNotification>();
  _timestampTicker->RemoveListener(self);
}

// Each of these messages can change which requests are still open, so the latest expiry is read
// again instead of being corrected in place.
void FriendRequestPendingTaskNotification::OnMessage(const Friends::FriendRequestRejectedMessage&) { ScheduleAsync().Forget(); }
void FriendRequestPendingTaskNotification::OnMessage(const Friends::FriendCreatedMessage&) { ScheduleAsync().Forget(); }
void FriendRequestPendingTaskNotification::OnMessage(const Friends::FriendRequestAcceptedMessage&) { ScheduleAsync().Forget(); }
void FriendRequestPendingTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &FriendRequestPendingTaskNotification::Constructor);
}

// ---- Quick game -----------------------------------------------------------------------------

Engine::Task<void> QuickGameAvailableTaskNotification::ScheduleAsync() {
  auto self = SharedAs<QuickGameAvailableTaskNotification>();
  if (!self->identifier || !self->_trackedCurrency) co_return;
  // Copied before the waits, so the setting's name and the balance lookup use the same currency
  // even if the public field is reassigned meanwhile.
  const std::int64_t currencyId = self->_trackedCurrency->id;
  auto balances = co_await self->_balanceGetAllAction->ProcessAsync();
  auto setting = co_await self->_baseSettingGetAction->ProcessAsync("BalanceReplenishmentMaximum_" + std::to_string(currencyId));
  // Thrown before the task is touched, so a missing setting leaves an existing badge as it was.
  // For currency 7 the name would be BalanceReplenishmentMaximum_7.
  if (!setting) throw Engine::InvalidOperationException("No setting BalanceReplenishmentMaximum_" + std::to_string(currencyId) + ".");
  auto balance = Orvex::Economy::BalanceCollection::GetByCurrencyId(balances, currencyId);
  // Reaching the maximum is enough: with a setting of 5, a balance of 5 schedules and 4 deletes. A
  // currency without a balance entry takes the delete branch.
  if (balance && balance->amount >= setting->value)
    self->DoSchedule(self->identifier);
  else
    self->DeleteNotificationsForType(*self->identifier);
}
void QuickGameAvailableTaskNotification::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  // Changes to other currencies are ignored, which spares two reads that could not alter the
  // result.
  if (_trackedCurrency && message.currencyId() == _trackedCurrency->id) ScheduleAsync().Forget();
}
void QuickGameAvailableTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &QuickGameAvailableTaskNotification::Constructor);
}

// ---- Formations -----------------------------------------------------------------------------

Engine::Task<void> DefensiveFormationTaskNotification::ScheduleAsync() {
  auto self = SharedAs<DefensiveFormationTaskNotification>();
  if (!self->identifier) co_return;
  // Runs ahead of the franchise check and the reads, so every early exit below leaves the old task
  // deleted.
  self->DeleteNotificationsForType(*self->identifier);
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return;
  // The final true selects the defensive active id, to go with the defensive presets passed beside
  // it.
  const bool tooFew = co_await HasTooFewFormations<Playbook::DefenseTactics>(
      self->_activeTacticsIdsGetAction, self->_defenseTacticsGetAllByFranchiseAction, franchise->id, true);
  self->DoSchedule(self->identifier, tooFew);
}
std::shared_ptr<Orvex::Core::Dictionary> DefensiveFormationTaskNotification::GetDeeplinkData() {
  return PlatoonData(Players::Platoon::Defense);
}
// The result depends both on which preset is active and on its formations, so a change to either
// one starts a new evaluation.
void DefensiveFormationTaskNotification::OnMessage(const Playbook::DefenseTacticsUpdatedMessage&) { ScheduleAsync().Forget(); }
void DefensiveFormationTaskNotification::OnMessage(const Playbook::ActiveTacticsChangedMessage&) { ScheduleAsync().Forget(); }
void DefensiveFormationTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &DefensiveFormationTaskNotification::Constructor);
}

// Follows the same steps as the defensive type; a change to the order or the early exits in one
// usually belongs in both.
Engine::Task<void> OffensiveFormationTaskNotification::ScheduleAsync() {
  auto self = SharedAs<OffensiveFormationTaskNotification>();
  if (!self->identifier) co_return;
  self->DeleteNotificationsForType(*self->identifier);
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return;
  // False selects the offensive active id, matching the offensive presets.
  const bool tooFew = co_await HasTooFewFormations<Playbook::OffenseTactics>(
      self->_activeTacticsIdsGetAction, self->_offenseTacticsGetAllByFranchiseAction, franchise->id, false);
  self->DoSchedule(self->identifier, tooFew);
}
std::shared_ptr<Orvex::Core::Dictionary> OffensiveFormationTaskNotification::GetDeeplinkData() {
  return PlatoonData(Players::Platoon::Offense);
}
void OffensiveFormationTaskNotification::OnMessage(const Playbook::ActiveTacticsChangedMessage&) { ScheduleAsync().Forget(); }
void OffensiveFormationTaskNotification::OnMessage(const Playbook::OffenseTacticsUpdatedMessage&) { ScheduleAsync().Forget(); }
void OffensiveFormationTaskNotification::CollectInjectionMethods(InjectionMethods& methods) {
  TaskNotificationDefinition::CollectInjectionMethods(methods);
  AddInjection(methods, &OffensiveFormationTaskNotification::Constructor);
}

}  // namespace VNT::Notifications
