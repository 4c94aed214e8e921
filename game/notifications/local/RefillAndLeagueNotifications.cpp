/*
 * Decides when the refill, inactivity, mission reset and league notifications are due and
 * schedules them with their texts. The injected Constructor methods supply the services first;
 * after that each Create gathers its data, leaves quietly when something it needs is missing,
 * works out the seconds from now and calls Schedule. Leaving early does not cancel a notification
 * that is already pending. Message handlers keep the plans current: some run Create again, others
 * cancel. The refill types share one Create and differ in ShouldSchedule, which has the last word
 * before scheduling.
 */
#include "game/notifications/local/RefillAndLeagueNotifications.h"

#include <algorithm>
#include <string>

#include "game/leagues/data/FranchiseFormat.h"
#include "game/leagues/data/FranchiseFormatDataSources.h"
#include "game/notifications/local/LocalNotificationRules.h"
#include "game/players/data/Player.h"

namespace VNT::Notifications {

namespace {
using Orvex::Core::InjectionMethods;

// The number of franchises a league must have before its simulation reminder is planned.
constexpr std::int32_t kFullLeague = 32;

// The mode of an announced season: its own, or the settings' for a season without one (as the
// season view model takes it).
Modes::MatchMode ModeOf(const Modes::SeasonPtr& season, const Modes::SeasonSettingsPtr& settings) {
  // Unknown counts as having no mode, so the settings decide. With neither a usable season nor
  // settings the result is Unknown.
  if (season && season->matchMode != Modes::MatchMode::Unknown) return season->matchMode;
  return settings ? settings->matchMode : Modes::MatchMode::Unknown;
}
}  // namespace

// ---- Refill complete --------------------------------------------------------------------------

void BaseReplenishmentCompletedLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
    std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
    std::shared_ptr<Orvex::Content::IBaseSettingGetAction> baseSettingGetAction) {
  // These must be set before Create runs, which uses all three without a null check.
  _balanceGetAllAction = std::move(balanceGetAllAction);
  _balanceReplenishmentGetAllAction = std::move(balanceReplenishmentGetAllAction);
  _baseSettingGetAction = std::move(baseSettingGetAction);
}

// Computes when the currency's balance will be full and schedules for that moment. It takes the
// cycle length, the balance, its running cycle and the maximum, and gives up at the first one that
// is missing, before asking for the rest.
Engine::Task<void> BaseReplenishmentCompletedLocalMobileNotificationDefinition::Create() {
  // The shared pointer keeps the definition alive while the coroutine is suspended; OnMessage
  // starts Create without holding on to it, and a bare `this` would not be enough.
  auto self = SharedAs<BaseReplenishmentCompletedLocalMobileNotificationDefinition>();
  const std::int64_t currencyId = self->_currencyIdentifier.identifier;
  // The currency number is part of the setting's name: currency 7 reads
  // BalanceReplenishmentCycleDuration_7 here and BalanceReplenishmentMaximum_7 below.
  const std::string cycleName = "BalanceReplenishmentCycleDuration_" + std::to_string(currencyId);
  auto cycleLength = co_await self->_baseSettingGetAction->ProcessAsync(cycleName);
  if (!cycleLength) co_return;
  // Both lists are asked together.
  auto balancesRead = self->_balanceGetAllAction->ProcessAsync();
  auto cyclesRead = self->_balanceReplenishmentGetAllAction->ProcessAsync();
  auto balances = co_await balancesRead;
  auto cycles = co_await cyclesRead;
  if (!balances || balances->empty() || !cycles || cycles->empty()) co_return;
  // The lookup takes two steps because the cycles are keyed by balance and not by currency: the
  // currency finds the balance, and the balance's id finds its cycle.
  const auto balance = Orvex::Economy::BalanceCollection::GetByCurrencyId(balances, currencyId);
  if (!balance) co_return;
  const auto cycle = Orvex::Economy::BalanceReplenishmentCollection::GetByBalanceId(cycles, balance->id);
  if (!cycle) co_return;
  const std::string maximumName = "BalanceReplenishmentMaximum_" + std::to_string(currencyId);
  auto maximum = co_await self->_baseSettingGetAction->ProcessAsync(maximumName);
  if (!maximum) co_return;
  // With a maximum of 5 and a balance of 2, 3 units are missing. If the cycle began at 1000 and
  // lasts 600 seconds, the balance is full at 1000 + 3 * 600 = 2800; at 1300, with 60 seconds
  // added, the delivery is 1560 seconds away. A balance above the maximum gives a negative number
  // and ends at the next line, like a full one.
  const std::int64_t missing = maximum->value - balance->amount;
  if (missing < 1) co_return;  // full: an earlier notification stays pending
  // The running cycle completes the first missing unit; each further one takes a whole cycle.
  const std::int32_t seconds = DeliveryInSeconds(cycle->cycleStartTimestamp + missing * cycleLength->value - DeviceNowSeconds() +
                                                 self->_amountOfSecondsAfterReplenishment);
  // The derived type decides here. It gets the final delay, so it can judge the moment of delivery
  // as well as the present.
  const bool schedule = co_await self->ShouldSchedule(seconds);
  if (!schedule) co_return;
  const std::int64_t maximumAmount = maximum->value;
  // The body's argument is the full amount the balance will have reached, not the number of units
  // that were missing.
  self->Schedule(Title(*self), Body(*self, {maximumAmount}), seconds);
}

void BaseReplenishmentCompletedLocalMobileNotificationDefinition::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  // Any change to this currency, up or down, moves the moment of the full refill, so the whole
  // calculation runs again. The handler does not wait for it.
  if (message.currencyId() == _currencyIdentifier.identifier) Create().Forget();
}

// The parent's methods are collected as well as this class's own. Each level has its own
// Constructor, and dropping the parent call would leave the parent's services unset.
void BaseReplenishmentCompletedLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&BaseReplenishmentCompletedLocalMobileNotificationDefinition::Constructor);
}

// A plain refill has no further condition, so it agrees at once without suspending.
Engine::Task<bool> ReplenishmentCompletedLocalMobileNotificationDefinition::ShouldSchedule(std::int32_t) {
  return Engine::CompletedTask(true);
}

// ---- Season refill ----------------------------------------------------------------------------

void SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
    std::shared_ptr<Modes::ISeasonSettingsGetByMatchModeAction> seasonSettingsGetByMatchModeAction,
    std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _franchise = std::move(franchise);
  _seasonGetAction = std::move(seasonGetAction);
  _seasonSettingsGetByMatchModeAction = std::move(seasonSettingsGetByMatchModeAction);
  _seasonViewModelMapper = std::move(seasonViewModelMapper);
  _serverDateTime = std::move(serverDateTime);
}

// Allows the notification only when the season can be played both now and at delivery. A missing
// franchise, season or settings means no.
Engine::Task<bool> SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition::ShouldSchedule(std::int32_t deliveryInSeconds) {
  auto self = SharedAs<SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition>();
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return false;
  Modes::SeasonGetInput input{franchise->id, self->_matchMode};
  auto read = co_await self->_seasonGetAction->ProcessAsync(input);
  // Kept even when the season is missing, because OnSeasonUpdatedAsync can then map an updated
  // season without fetching the settings again.
  if (read.settings) self->_seasonSettings = read.settings;
  if (!read.settings || !read.season) co_return false;
  const auto season = self->_seasonViewModelMapper->MapSingle(read.settings, read.season);
  // Season times are compared with the server's clock, not the device's.
  const std::int64_t now = self->_serverDateTime->GetCurrentTimestamp();
  // The season is tested twice: for a refill due in 5400 seconds in a season that ends in 3600,
  // the first test passes and the last fails, so no one is called back to a season that is over. A
  // null model also gives false.
  co_return season && season->IsActiveSeason(now) && season->CanPlayMatches() && season->IsActiveSeason(now + deliveryInSeconds);
}

void SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition::OnMessage(const Modes::SeasonUpdatedMessage& message) {
  // Updates for another mode are dropped here. ModeOf lets a season that carries no mode of its
  // own still match through the settings in the message.
  if (!message.season || ModeOf(message.season, message.settings) != _matchMode) return;
  // Only the season pointer is handed on, by value, so the coroutine does not depend on the
  // message outliving this call.
  OnSeasonUpdatedAsync(message.season).Forget();
}

// Withdraws the pending refill notification once the season allows no more matches. It never
// schedules: a season that becomes playable again waits for the next Create.
Engine::Task<void> SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition::OnSeasonUpdatedAsync(Modes::SeasonPtr season) {
  auto self = SharedAs<SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition>();
  // Settings are fetched only if neither ShouldSchedule nor an earlier update has stored them.
  if (!self->_seasonSettings) {
    auto settings = co_await self->_seasonSettingsGetByMatchModeAction->ProcessAsync(self->_matchMode);
    if (settings) self->_seasonSettings = settings;
  }
  // Without settings the season cannot be judged, so the pending notification is left alone.
  if (!self->_seasonSettings) co_return;
  const auto model = self->_seasonViewModelMapper->MapSingle(self->_seasonSettings, season);
  if (model && !model->CanPlayMatches()) self->Cancel();
}

void SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  BaseReplenishmentCompletedLocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition::Constructor);
}

// ---- Inactivity -------------------------------------------------------------------------------

void InactiveReminderLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Account::IUser> user, std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction) {
  _user = std::move(user);
  _userPlayerGetAllAction = std::move(userPlayerGetAllAction);
}

// Plans a reminder that names the best player on the user's roster. Without a roster player or a
// current user nothing is scheduled, since the text would have gaps.
Engine::Task<void> InactiveReminderLocalMobileNotificationDefinition::Create() {
  auto self = SharedAs<InactiveReminderLocalMobileNotificationDefinition>();
  auto players = co_await self->_userPlayerGetAllAction->ProcessAsync();
  Players::PlayerPtr best;
  for (const auto& [owned, card] : players) {
    // Players held anywhere but the roster are passed over, even when they are rated higher.
    if (!owned || !card || owned->location != Players::UserPlayer::Location::Roster) continue;
    // The strict comparison does this: of ratings 80, 85 and 85 the second card is chosen and the
    // third does not replace it.
    if (!best || card->Rating(0) > best->Rating(0)) best = card;  // the first of equals stays
  }
  if (!best) co_return;
  const auto user = self->_user ? self->_user->current() : nullptr;
  if (!user) co_return;
  // No clock is read, because the setting already is a distance from now; the call only brings it
  // into the type that Schedule takes.
  const std::int32_t seconds = DeliveryInSeconds(self->_amountOfSecondsAfterInactivity);
  const std::string position(Players::ToString(best->position));
  // The order of the arguments is fixed by the texts: user name, position, player name. Changing
  // it here would mix them up in every language.
  self->Schedule(Title(*self), Body(*self, {user->name, position, best->fullName}), seconds);
}

void InactiveReminderLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&InactiveReminderLocalMobileNotificationDefinition::Constructor);
}

// ---- Missions reset ---------------------------------------------------------------------------

void MissionsResetLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Missions::IUserMissionGetAllWithContentAction> userMissionGetAllWithContentAction,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _userMissionGetAllWithContentAction = std::move(userMissionGetAllWithContentAction);
  _serverDateTime = std::move(serverDateTime);
}

// Plans the reset notification from the first mission of the tracked collection that has both its
// user record and its content. When none fits, nothing is scheduled.
Engine::Task<void> MissionsResetLocalMobileNotificationDefinition::Create() {
  auto self = SharedAs<MissionsResetLocalMobileNotificationDefinition>();
  auto missions = co_await self->_userMissionGetAllWithContentAction->ProcessAsync();
  if (!missions) co_return;
  for (const auto& [userMission, mission] : *missions) {
    if (!userMission || !mission || mission->collectionId != self->_trackedCollectionId) continue;
    // With a mission ending at 10000, an offset of -600 and a server time of 4000, the delivery is
    // 5400 seconds away.
    const std::int32_t seconds =
        DeliveryInSeconds(userMission->endTimestamp + self->_offsetDeliveryInSeconds - self->_serverDateTime->GetCurrentTimestamp());
    // Travels with the notification, so that whoever receives it can tell which collection was
    // reset.
    Orvex::Core::StringDictionary data;
    data.Add("collectionid", std::to_string(mission->collectionId));
    self->Schedule(Title(*self), Body(*self), seconds, std::move(data));
    // Ends at the first match. Going on would call Schedule once for every further mission of the
    // same collection.
    co_return;
  }
}

void MissionsResetLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MissionsResetLocalMobileNotificationDefinition::Constructor);
}

// ---- League join ------------------------------------------------------------------------------

void LeagueJoinLocalMobileNotificationReminderDefinition::Constructor(std::shared_ptr<Orvex::Core::ICache> cache,
                                                                      std::shared_ptr<Leagues::ILeague> league,
                                                                      std::shared_ptr<Account::IFranchise> franchise) {
  _cache = std::move(cache);
  _league = std::move(league);
  _franchise = std::move(franchise);
}

// Schedules the reminder when the user is in no league, or in one where their franchise no longer
// plays. Schedule gets no delay here, so the timing is left to the reminder base class.
Engine::Task<void> LeagueJoinLocalMobileNotificationReminderDefinition::Create() {
  // A coroutine, so that a failure travels in the task and never out of the call.
  auto self = SharedAs<LeagueJoinLocalMobileNotificationReminderDefinition>();
  const auto league = self->_league ? self->_league->current() : nullptr;
  if (!league) {
    // Being in no league is reason enough, so neither the franchise nor the cache is consulted.
    self->Schedule(Title(*self), Body(*self));
    co_return;
  }
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return;
  // Looks only in the cache and sends no request. If the league's formats are not there, the
  // franchise counts as not playing and the reminder is scheduled.
  const auto formats =
      self->_cache->Get<Leagues::FranchiseFormatList>(Leagues::FranchiseFormatCachedDataSource::GetCacheKeyByLeague(league->id));
  // An eliminated franchise is treated like one that never joined. With no formats at all the
  // result is false.
  const bool playing = formats && std::any_of(formats->begin(), formats->end(), [&franchise](const auto& format) {
                         return format && format->franchiseId == franchise->id && !format->isEliminated;
                       });
  if (!playing) self->Schedule(Title(*self), Body(*self));
}

// Once a league is joined the reminder has lost its point. The message's content does not matter.
void LeagueJoinLocalMobileNotificationReminderDefinition::OnMessage(const Leagues::LeagueJoinedMessage&) { Cancel(); }

void LeagueJoinLocalMobileNotificationReminderDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationReminderDefinition::CollectInjectionMethods(methods);
  methods.Add(&LeagueJoinLocalMobileNotificationReminderDefinition::Constructor);
}

// ---- League simulation ------------------------------------------------------------------------

void LeagueSimulationReminderLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Leagues::IMatchInteractor> matchInteractor, std::shared_ptr<Leagues::ILeagueRunTimerGetAction> leagueRunTimerGetAction,
    std::shared_ptr<Leagues::ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _matchInteractor = std::move(matchInteractor);
  _leagueRunTimerGetAction = std::move(leagueRunTimerGetAction);
  _league = std::move(league);
  _franchise = std::move(franchise);
  _serverDateTime = std::move(serverDateTime);
}

// Plans a reminder ahead of the next league run, naming the opponent of the current week. It needs
// a full league, a known run time and a match with both sides resolved far enough to name the
// other one.
Engine::Task<void> LeagueSimulationReminderLocalMobileNotificationDefinition::Create() {
  auto self = SharedAs<LeagueSimulationReminderLocalMobileNotificationDefinition>();
  const auto league = self->_league ? self->_league->current() : nullptr;
  // Checked before any request, so a league that is still filling up costs no calls.
  if (!league || league->franchiseCount < kFullLeague) co_return;
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return;
  auto timer = co_await self->_leagueRunTimerGetAction->ProcessAsync(league->id);
  auto match = co_await self->_matchInteractor->GetMatchWithParticipantsAsync(league->id, franchise->id, league->week);
  // A timestamp of 0 is treated as no run being planned; used as a time it would lie far in the
  // past.
  if (!timer || timer->nextScheduleTimestamp == 0 || !match.match) co_return;
  const std::int64_t now = self->_serverDateTime->GetCurrentTimestamp();
  const std::int64_t lead = self->_amountOfSecondsBeforeSimulation;
  // Equality is turned away too, so the delay below is at least 1. With the run at 10000 and a
  // lead of 900, a time of 9100 schedules nothing, while 9000 gives a delay of 100.
  if (timer->nextScheduleTimestamp - now <= lead) co_return;  // the reminder's moment has passed
  // The opponent is the side that is not the user's: the home franchise when the user plays away,
  // otherwise the away one.
  const auto& opponent = match.match->awayFranchiseId == franchise->id ? match.homeFranchise : match.awayFranchise;
  if (!opponent) co_return;
  const std::int32_t seconds = DeliveryInSeconds(timer->nextScheduleTimestamp - lead - now);
  const std::string opponentName = opponent->name;
  self->Schedule(Title(*self), Body(*self, {opponentName}), seconds);
}

void LeagueSimulationReminderLocalMobileNotificationDefinition::OnMessage(const Modes::MatchPlayedMessage& message) {
  // The message carries its type as a plain number, hence the cast. After a league match the
  // opponent or the run time may differ, so the reminder is worked out again; other modes do not
  // affect it.
  if (message.matchType == static_cast<std::int32_t>(Modes::MatchMode::League)) Create().Forget();
}

void LeagueSimulationReminderLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&LeagueSimulationReminderLocalMobileNotificationDefinition::Constructor);
}

}  // namespace VNT::Notifications
