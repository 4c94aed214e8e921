/*
 * Decides when the training notifications are requested or withdrawn. Injection stores the
 * services, and the base class subscribes the definition on the bus. A run of Create, started by a
 * pass over the collection or by a training message, then reads the present state and ends in
 * Schedule, in Cancel or without a request. The definitions keep no result between runs, so a run
 * decides afresh from timers, players, settings or cache. Where a run awaits its reads, a shared
 * reference keeps the definition alive meanwhile.
 */
#include "game/notifications/local/TrainingNotifications.h"

#include <limits>
#include <string>

#include "game/notifications/local/LocalNotificationRules.h"
#include "game/training/data/PlayerTrainingRecords.h"

namespace VNT::Notifications {

namespace {
using Orvex::Core::InjectionMethods;

// Shared by both timer-driven definitions, so that they ask for the same set: one franchise, type
// Training only.
Training::TimerGetByTypeInput TrainingTimersOf(std::int64_t franchiseId) {
  return {.franchiseId = franchiseId, .types = {Training::Timer::Type::Training}};
}
}  // namespace

// ---- Start training ---------------------------------------------------------------------------

void StartTrainingLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Training::ITimerGetByTypeAction> timerGetByTypeAction,
    std::shared_ptr<Leagues::ILeagueRunTimerGetAction> leagueRunTimerGetAction,
    std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAllAction, std::shared_ptr<Leagues::ILeague> league,
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _timerGetByTypeAction = std::move(timerGetByTypeAction);
  _leagueRunTimerGetAction = std::move(leagueRunTimerGetAction);
  _userPlayerGetAllAction = std::move(userPlayerGetAllAction);
  _league = std::move(league);
  _franchise = std::move(franchise);
  _serverDateTime = std::move(serverDateTime);
}

// Null entries count neither in the sum nor in the divisor: focus 50, null and 100 give 150 / (2 x
// 100) x 100 = 75. An empty list, or one of nulls only, gives 0 instead of a division by zero.
float StartTrainingLocalMobileNotificationDefinition::AverageFocus(const Players::UserPlayerList& players) {
  float sum = 0.0f;
  float count = 0.0f;
  for (const auto& player : players) {
    if (!player) continue;
    sum += static_cast<float>(player->focus);
    count += 1.0f;
  }
  return count > 0.0f ? sum / (count * 100.0f) * 100.0f : 0.0f;
}

Engine::Task<void> StartTrainingLocalMobileNotificationDefinition::Create() {
  // The message handler drops the task, so this reference is what keeps the definition alive until
  // the awaited reads have finished.
  auto self = SharedAs<StartTrainingLocalMobileNotificationDefinition>();
  const auto league = self->_league ? self->_league->current() : nullptr;
  if (!league) co_return;
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return;
  // The three reads are started together.
  const auto timersInput = TrainingTimersOf(franchise->id);
  auto timersRead = self->_timerGetByTypeAction->ProcessAsync(timersInput);
  auto playersRead = self->_userPlayerGetAllAction->ProcessAsync();
  auto runTimerRead = self->_leagueRunTimerGetAction->ProcessAsync(league->id);
  auto timers = co_await timersRead;
  auto players = co_await playersRead;
  auto runTimer = co_await runTimerRead;
  // Runs before the timer check, so without players or a scheduled league run an earlier request
  // is left as it is, not cancelled. A timestamp of 0 means no run; used as a time, it would make
  // the delivery far negative.
  if (players.empty() || !runTimer || runTimer->nextScheduleTimestamp == 0) co_return;
  // One entry of the list is enough, whatever its end time; TrainingComplete, in contrast, skips
  // the timers that have run out.
  if (timers && !timers->empty()) {  // training runs, or waits for its claim
    self->Cancel();
    co_return;
  }
  const auto threshold = self->_focusThreshold.GetData();
  if (!threshold) co_return;
  // Strictly greater: a mean of 75 against a threshold of 75 still schedules, 75.5 cancels.
  if (AverageFocus(players) > static_cast<float>(threshold->value)) {
    self->Cancel();
    co_return;
  }
  // The clock is read after the awaits, so the time spent on the reads is not added to the
  // delivery. With a run at 10000, a lead of 600 and now 7000, the value passed on is 2400.
  const std::int32_t seconds = DeliveryInSeconds(runTimer->nextScheduleTimestamp - self->_amountOfSecondsBeforeSimulation -
                                                 self->_serverDateTime->GetCurrentTimestamp());
  self->Schedule(Title(*self), Body(*self, {}), seconds);
}

void StartTrainingLocalMobileNotificationDefinition::OnMessage(const Training::PlayerTrainingStartedMessage&) { Cancel(); }
// A claim may leave nobody in training, so the whole rule runs again. The handler returns void and
// cannot await, hence Forget.
void StartTrainingLocalMobileNotificationDefinition::OnMessage(const Training::PlayerTrainingClaimedMessage&) { Create().Forget(); }

void StartTrainingLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  // The base call registers the Constructor that stores the bus; without it Cancel and Schedule
  // would return without publishing.
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&StartTrainingLocalMobileNotificationDefinition::Constructor);
}

// ---- Training complete ------------------------------------------------------------------------

void TrainingCompleteLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Training::IPlayerTrainingSessionGetAllAction> playerTrainingSessionGetAllAction,
    std::shared_ptr<Training::ITimerGetByTypeAction> timerGetByTypeAction,
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _playerTrainingSessionGetAllAction = std::move(playerTrainingSessionGetAllAction);
  _timerGetByTypeAction = std::move(timerGetByTypeAction);
  _userPlayerGetAllAction = std::move(userPlayerGetAllAction);
  _franchise = std::move(franchise);
  _serverDateTime = std::move(serverDateTime);
}

// Picks the running timer that ends first, then follows it to its training, to the owned player
// and to that player's content, whose name fills the body. Only one notification is requested per
// run, even with several trainings under way.
Engine::Task<void> TrainingCompleteLocalMobileNotificationDefinition::Create() {
  auto self = SharedAs<TrainingCompleteLocalMobileNotificationDefinition>();
  const auto franchise = self->_franchise ? self->_franchise->current() : nullptr;
  if (!franchise) co_return;
  const auto timersInput = TrainingTimersOf(franchise->id);
  auto trainingsRead = self->_playerTrainingSessionGetAllAction->ProcessAsync(franchise->id);
  auto timersRead = self->_timerGetByTypeAction->ProcessAsync(timersInput);
  auto playersRead = self->_userPlayerGetAllAction->ProcessAsync();
  auto trainings = co_await trainingsRead;
  auto timers = co_await timersRead;
  auto players = co_await playersRead;
  if (!trainings || trainings->empty() || !timers || timers->empty() || players.empty()) {
    self->Cancel();
    co_return;
  }
  // Read once, after the awaits, so that the filter below and the delivery time use the same
  // moment.
  const std::int64_t now = self->_serverDateTime->GetCurrentTimestamp();
  Training::TimerPtr soonest;
  for (const auto& timer : *timers) {
    // With now 1000, an end of 1000 leaves 0 and is skipped, while an end of 1001 leaves 1 and
    // counts.
    if (!timer || timer->endTimestamp - now < 1) continue;  // claimable
    if (!soonest || timer->endTimestamp < soonest->endTimestamp) soonest = timer;  // the first of equals stays
  }
  // Timers exist but none is still running, so there is no future completion to announce.
  if (!soonest) {
    self->Cancel();
    co_return;
  }
  Training::PlayerTrainingSessionPtr training;
  // The timer's foreignId names the training session, whose playerId in turn names the owned
  // player.
  for (const auto& candidate : *trainings)
    if (candidate && candidate->id == soonest->foreignId) {
      training = candidate;
      break;
    }
  Players::PlayerPtr card;
  if (training)
    for (const auto& [owned, content] : players)
      if (owned && owned->id == training->playerId) {
        card = content;
        break;
      }
  // An earlier request for this identifier stays in force here, unlike in the branches above that
  // cancel.
  if (!card) co_return;  // neither schedules nor cancels
  // An end of 1200, now 1000 and a delay of 5 give 205 seconds.
  const std::int32_t seconds = DeliveryInSeconds(soonest->endTimestamp - now + self->_delayBeforeSendingNotification);
  self->Schedule(Title(*self), Body(*self, {card->fullName}), seconds);
}

// The three messages share one route: the delivery is worked out again from new reads instead of
// adjusting the earlier request.
void TrainingCompleteLocalMobileNotificationDefinition::OnMessage(const Training::PlayerTrainingStartedMessage&) { Create().Forget(); }
void TrainingCompleteLocalMobileNotificationDefinition::OnMessage(const Training::PlayerTrainingReducedMessage&) { Create().Forget(); }
void TrainingCompleteLocalMobileNotificationDefinition::OnMessage(const Training::PlayerTrainingClaimedMessage&) { Create().Forget(); }

void TrainingCompleteLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&TrainingCompleteLocalMobileNotificationDefinition::Constructor);
}

// ---- Idle reminder ----------------------------------------------------------------------------

void TrainingEmptyLocalMobileNotificationReminderDefinition::Constructor(std::shared_ptr<Orvex::Core::ICache> cache,
                                                                         std::shared_ptr<Leagues::ILeague> league,
                                                                         std::shared_ptr<Account::IFranchise> franchise) {
  _cache = std::move(cache);
  _league = std::move(league);
  _franchise = std::move(franchise);
}

Engine::Task<void> TrainingEmptyLocalMobileNotificationReminderDefinition::Create() {
  // A coroutine, so that a failure travels in the task and never out of the call.
  auto self = SharedAs<TrainingEmptyLocalMobileNotificationReminderDefinition>();
  if (!self->_league || !self->_league->current()) co_return;
  // A null result counts like an empty list, so the reminder is scheduled in both cases. Schedule
  // without seconds uses the reminder's own delay and may still be held back by its period; Cancel
  // is not subject to that period.
  const auto trainings = self->_cache->Get<Training::SharedPlayerTrainingSessionList>("PlayerTrainingSession");
  if (trainings && !trainings->empty())
    self->Cancel();
  else
    self->Schedule(Title(*self), Body(*self));
}

// Cancels at once instead of running Create, so the outcome does not depend on the cache already
// holding the new training.
void TrainingEmptyLocalMobileNotificationReminderDefinition::OnMessage(const Training::PlayerTrainingStartedMessage&) { Cancel(); }

void TrainingEmptyLocalMobileNotificationReminderDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  // The reminder base adds the clock and the preferences that Schedule reads before it publishes,
  // and through its own base the bus.
  LocalMobileNotificationReminderDefinition::CollectInjectionMethods(methods);
  methods.Add(&TrainingEmptyLocalMobileNotificationReminderDefinition::Constructor);
}

}  // namespace VNT::Notifications
