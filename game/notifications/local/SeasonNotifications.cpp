/*
 * Turns the state of one mode's season into at most one scheduled local notification per run, or a
 * cancellation. A run holds its definition, gathers its data, checks its conditions and then
 * counts the delay; four types read the season through SeasonReader::Fetch, the register reminder
 * takes everything from the cache. Bus messages cancel or start Create again without waiting for
 * it, so the collaborators stored by Constructor must be in place before the first message
 * arrives. A condition that ends in a plain co_return makes no request and cancels nothing, so an
 * earlier request is touched only where Cancel or Schedule is reached.
 */
#include "game/notifications/local/SeasonNotifications.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "game/notifications/local/LocalNotificationRules.h"

namespace VNT::Notifications {

namespace {
using Orvex::Core::InjectionMethods;

// The tag every season-wins reward carries, whatever the mode.
constexpr const char* kSeasonWinsTag = "QuickMatchSeasonWins";

// Null settings match no mode, so a join without settings starts no run, but in the
// season-starting handler it counts as a join in another mode.
bool IsMode(const Modes::SeasonSettingsPtr& settings, Modes::MatchMode mode) { return settings && settings->matchMode == mode; }

// Compares whole tags, so "Tier1" does not match "Tier10".
bool HasTag(const Orvex::Content::TagList& tags, const std::string& tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }
}  // namespace

// Reads the season for the current franchise and maps it. After the await it uses only locals of
// the coroutine, never the reader's own fields.
Engine::Task<Modes::SeasonViewModelPtr> SeasonReader::Fetch(Modes::MatchMode mode) const {
  const auto current = franchise ? franchise->current() : nullptr;
  if (!current) co_return nullptr;
  // The reader's collaborators are held by the run: the definition may be released meanwhile.
  auto action = seasonGetAction;
  auto mapper = seasonViewModelMapper;
  // The franchise id is taken before the await, so a franchise switch during the read does not
  // change which season is asked for.
  Modes::SeasonGetInput input{current->id, mode};
  auto read = co_await action->ProcessAsync(input);
  // Both halves are needed: the mapper is called only with settings and season present.
  if (!read.settings || !read.season) co_return nullptr;
  co_return mapper->MapSingle(read.settings, read.season);
}

// ---- Season starting --------------------------------------------------------------------------

void SeasonStartingReminderLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
    std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
    std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  // Filled by position, so the order here must follow the field order of SeasonReader: franchise,
  // action, mapper.
  _season = {std::move(franchise), std::move(seasonGetAction), std::move(seasonViewModelMapper)};
  _balanceGetAllAction = std::move(balanceGetAllAction);
  _serverDateTime = std::move(serverDateTime);
}

Engine::Task<void> SeasonStartingReminderLocalMobileNotificationDefinition::Create() {
  // The handlers forget the task, so this shared hold keeps the definition alive across the
  // awaits. Members are reached through self for that reason.
  auto self = SharedAs<SeasonStartingReminderLocalMobileNotificationDefinition>();
  auto balances = co_await self->_balanceGetAllAction->ProcessAsync();
  const auto balance = Orvex::Economy::BalanceCollection::GetByCurrencyId(balances, self->_currencyIdentifier.identifier);
  // The threshold is inclusive: with 100 set, a balance of 100 goes on and 99 ends the run.
  // Checking it first spares the season read when the balance is too low.
  if (!balance || balance->amount < self->_balanceAmountThreshold) co_return;
  auto season = co_await self->_season.Fetch(self->_matchMode);
  if (!season || season->IsRegistered() || !season->settingViewModel) co_return;
  // Read after both awaits, so the time they took is not added to the delay.
  const std::int64_t now = self->_serverDateTime->GetCurrentTimestamp();
  // With 7200 seconds until the next start and a lead of 1800, the delivery is 5400 seconds from
  // now.
  const std::int32_t seconds =
      DeliveryInSeconds(season->settingViewModel->GetTimeUntilNextSeasonStart(now) - self->_amountOfSecondsBeforeSeasonStarts);
  self->Schedule(Title(*self), Body(*self), seconds);
}

void SeasonStartingReminderLocalMobileNotificationDefinition::OnMessage(const Modes::SeasonJoinedMessage& message) {
  // A join in its own mode leaves the reminder pending.
  if (!IsMode(message.settings, _matchMode)) Cancel();
}

void SeasonStartingReminderLocalMobileNotificationDefinition::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  // A change in another currency is ignored. One in the watched currency repeats the whole check,
  // since the message only serves as a trigger and the balance is read again.
  if (message.currencyId() == _currencyIdentifier.identifier) Create().Forget();
}

void SeasonStartingReminderLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  // The base's methods are registered before this type's own; without this call whatever the base
  // registers would be lost.
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonStartingReminderLocalMobileNotificationDefinition::Constructor);
}

// ---- Season started ---------------------------------------------------------------------------

void SeasonStartedLocalMobileNotificationDefinition::Constructor(std::shared_ptr<Account::IFranchise> franchise,
                                                                 std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                                                                 std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
                                                                 std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _season = {std::move(franchise), std::move(seasonGetAction), std::move(seasonViewModelMapper)};
  _serverDateTime = std::move(serverDateTime);
}

Engine::Task<void> SeasonStartedLocalMobileNotificationDefinition::Create() {
  auto self = SharedAs<SeasonStartedLocalMobileNotificationDefinition>();
  auto season = co_await self->_season.Fetch(self->_matchMode);
  // Whether the season has started is judged on the server clock, although the delay below is
  // counted on the device clock. A device running 60 seconds ahead therefore gets a delay 60
  // seconds shorter than the server clock would give.
  if (!season || !season->IsRegistered() || season->IsSeasonStarted(self->_serverDateTime->GetCurrentTimestamp())) co_return;
  // Counted on the device clock, as the platform delivers.
  const std::int32_t seconds = DeliveryInSeconds(season->startTimestamp - DeviceNowSeconds());
  self->Schedule(Title(*self), Body(*self), seconds);
}

void SeasonStartedLocalMobileNotificationDefinition::OnMessage(const Modes::SeasonJoinedMessage& message) {
  if (IsMode(message.settings, _matchMode)) Create().Forget();
}

void SeasonStartedLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonStartedLocalMobileNotificationDefinition::Constructor);
}

// ---- Season ending ----------------------------------------------------------------------------

void SeasonEndingReminderLocalMobileNotificationDefinition::Constructor(
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Content::ITier> tier,
    std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction, std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
    std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewardViewModelCollection,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _season = {std::move(franchise), std::move(seasonGetAction), std::move(seasonViewModelMapper)};
  _tier = std::move(tier);
  _rewardViewModelCollection = std::move(rewardViewModelCollection);
  _serverDateTime = std::move(serverDateTime);
}

// Schedules the reminder ahead of the season's end, with or without a win count in the body. Of
// the early exits only the one for no wins left cancels.
Engine::Task<void> SeasonEndingReminderLocalMobileNotificationDefinition::Create() {
  auto self = SharedAs<SeasonEndingReminderLocalMobileNotificationDefinition>();
  auto season = co_await self->_season.Fetch(self->_matchMode);
  if (!season) co_return;
  const std::int64_t now = self->_serverDateTime->GetCurrentTimestamp();
  if (!season->IsRegistered() || !season->IsActiveSeason(now) || !season->CanPlayMatches()) co_return;
  std::string body;
  if (self->_hasNextRewardParameter) {
    const std::int32_t wins = self->GetWinsUntilNextReward(season->wins);
    // Zero stands for no reward left, and also for a missing tier or reward collection; each of
    // them cancels.
    if (wins == 0) {
      self->Cancel();
      co_return;
    }
    body = Body(*self, {wins});
  } else {
    body = Body(*self);
  }
  // With an end at 50000, a lead of 3600 and now at 40000, the delivery is in 6400 seconds.
  const std::int32_t seconds = DeliveryInSeconds(season->endTimestamp - self->_amountOfSecondsBeforeSeasonEnds - now);
  self->Schedule(Title(*self), std::move(body), seconds);
}

// Treats each matching reward's result as the total of wins it takes and returns the distance to
// the lowest one not yet reached. For results 10, 3 and 5 and 5 wins: sorted 3, 5, 10, the first
// above 5 is 10, so 5 wins are missing. At 10 wins the answer is 0.
std::int32_t SeasonEndingReminderLocalMobileNotificationDefinition::GetWinsUntilNextReward(std::int32_t totalWins) const {
  const auto tier = _tier ? _tier->current() : nullptr;
  if (!tier || !_rewardViewModelCollection) return 0;
  // A reward must carry both tags; a tier at level 2 looks for "Tier2".
  const std::string tierTag = "Tier" + std::to_string(tier->level);
  std::vector<Orvex::Content::RewardViewModelPtr> rewards;
  for (const auto& reward : *_rewardViewModelCollection)
    if (reward && HasTag(reward->tags, kSeasonWinsTag) && HasTag(reward->tags, tierTag)) rewards.push_back(reward);
  // Ascending order makes the first hit below the nearest reward. The comparison can dereference
  // freely because null rewards were left out above.
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a->result < b->result; });
  // The comparison is strict, so a reward whose result equals the wins counts as reached.
  for (const auto& reward : rewards)
    if (reward->result > totalWins) return reward->result - totalWins;
  return 0;
}

void SeasonEndingReminderLocalMobileNotificationDefinition::OnMessage(const Modes::SeasonJoinedMessage& message) {
  if (IsMode(message.settings, _matchMode)) Create().Forget();
}

void SeasonEndingReminderLocalMobileNotificationDefinition::OnMessage(const Modes::SeasonUpdatedMessage& message) {
  if (!message.settings || !message.season) return;
  // Maps the message's own season instead of fetching, so the decision to cancel is made at once,
  // inside the handler.
  const auto season = _season.seasonViewModelMapper->MapSingle(message.settings, message.season);
  // This must come before the mode test, or updates of other modes could no longer cancel. A
  // season that maps to nothing falls through to that test.
  if (season && !season->CanPlayMatches()) {
    Cancel();  // whatever the mode
    return;
  }
  // With matches left, the run repeats, which also renews the win count in the body.
  if (IsMode(message.settings, _matchMode)) Create().Forget();
}

void SeasonEndingReminderLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonEndingReminderLocalMobileNotificationDefinition::Constructor);
}

// ---- Season claimable -------------------------------------------------------------------------

void SeasonClaimableLocalMobileNotificationDefinition::Constructor(std::shared_ptr<Account::IFranchise> franchise,
                                                                   std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                                                                   std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
                                                                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _season = {std::move(franchise), std::move(seasonGetAction), std::move(seasonViewModelMapper)};
  _serverDateTime = std::move(serverDateTime);
}

// Draws from the definition's generator, so every draw advances its state.
std::int32_t SeasonClaimableLocalMobileNotificationDefinition::NextDelay() {
  // Besides settling an empty range, this keeps the distribution from getting an upper bound below
  // its lower one, which the standard library does not allow.
  if (_maxRandomDelayInSeconds <= _minRandomDelayInSeconds) return _minRandomDelayInSeconds;
  // The distribution includes both ends, hence the minus one: 60 and 600 give 60 to 599.
  std::uniform_int_distribution<std::int32_t> delay(_minRandomDelayInSeconds, _maxRandomDelayInSeconds - 1);
  return delay(_random);
}

Engine::Task<void> SeasonClaimableLocalMobileNotificationDefinition::Create() {
  auto self = SharedAs<SeasonClaimableLocalMobileNotificationDefinition>();
  auto season = co_await self->_season.Fetch(self->_matchMode);
  if (!season) co_return;
  const std::int64_t now = self->_serverDateTime->GetCurrentTimestamp();
  // Unlike the other fetching types, this one withdraws its pending request when the season is
  // unregistered or over.
  if (!season->IsRegistered() || season->IsSeasonEnded(now)) {
    self->Cancel();
    co_return;
  }
  // Drawn anew in each run, so a repeated run can move the delivery. Held in 64 bits for the sum
  // below: an end at 50000, a delay of 120 and now at 49000 give 1120 seconds.
  const std::int64_t delay = self->NextDelay();
  const std::int32_t seconds = DeliveryInSeconds(season->endTimestamp + delay - now);
  self->Schedule(Title(*self), Body(*self), seconds);
}

void SeasonClaimableLocalMobileNotificationDefinition::OnMessage(const Modes::SeasonJoinedMessage& message) {
  if (IsMode(message.settings, _matchMode)) Create().Forget();
}

void SeasonClaimableLocalMobileNotificationDefinition::OnMessage(const Modes::SeasonClaimedMessage&) { Cancel(); }

void SeasonClaimableLocalMobileNotificationDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonClaimableLocalMobileNotificationDefinition::Constructor);
}

// ---- Register reminder ------------------------------------------------------------------------

void SeasonRegisterReminderLocalMobileNotificationReminderDefinition::Constructor(
    std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper) {
  _cache = std::move(cache);
  _seasonViewModelMapper = std::move(seasonViewModelMapper);
}

Engine::Task<void> SeasonRegisterReminderLocalMobileNotificationReminderDefinition::Create() {
  // A coroutine, so that a failure travels in the task and never out of the call.
  auto self = SharedAs<SeasonRegisterReminderLocalMobileNotificationReminderDefinition>();
  // Nothing here is awaited or requested: a balance, season or settings list absent from the cache
  // ends the run quietly.
  const auto balances = self->_cache->Get<Orvex::Economy::BalanceList>("Balance");
  const auto balance = Orvex::Economy::BalanceCollection::GetByCurrencyId(balances, self->_currency.identifier);
  if (!balance) co_return;
  // The key is built from the mode's name, so it has to match the key under which the season is
  // stored.
  const auto season = self->_cache->Get<Modes::SeasonPtr>("Season/" + Modes::MatchModeName(self->_matchMode));
  const auto settingsList = self->_cache->Get<Modes::SeasonSettingsList>("SeasonSettings");
  if (!settingsList) co_return;
  Modes::SeasonSettingsPtr settings;
  for (const auto& candidate : *settingsList)
    if (IsMode(candidate, self->_matchMode)) {
      // The first settings of the mode win; later duplicates are not looked at.
      settings = candidate;
      break;
    }
  if (!season || !settings) co_return;
  const auto model = self->_seasonViewModelMapper->MapSingle(settings, season);
  // A model without a setting view model counts as having no season running, so it passes.
  if (!model || model->IsRegistered() || (model->settingViewModel && model->settingViewModel->IsSeasonActive())) co_return;
  // Resolved only after the season checks, so an unknown product fails the run only when the
  // player could still register.
  const auto product = self->_product.GetData();
  if (!product)
    throw Engine::InvalidOperationException("The product " + std::to_string(self->_product.identifier) +
                                            " of the register reminder is unknown.");
  const auto& price = product->GetPriceByCurrency(self->_currency.identifier);  // none: the run fails
  // A balance equal to the price is enough. No delay is passed, so the timing is not decided in
  // this method.
  if (balance->amount >= price.amount) self->Schedule(Title(*self), Body(*self));
}

// Wraps Create for the bus handler: its task is forgotten, so a failure is caught and logged here
// instead of leaving with the task.
Engine::Task<void> SeasonRegisterReminderLocalMobileNotificationReminderDefinition::CreateAndLog() {
  auto self = SharedAs<SeasonRegisterReminderLocalMobileNotificationReminderDefinition>();
  std::exception_ptr failure;
  try {
    co_await self->Create();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) Orvex::Core::Log::Exception(failure);
}

void SeasonRegisterReminderLocalMobileNotificationReminderDefinition::OnMessage(const Modes::SeasonJoinedMessage&) { Cancel(); }

void SeasonRegisterReminderLocalMobileNotificationReminderDefinition::OnMessage(const Modes::SeasonEndedMessage&) {
  CreateAndLog().Forget();
}

void SeasonRegisterReminderLocalMobileNotificationReminderDefinition::CollectInjectionMethods(InjectionMethods& methods) {
  // Goes through the reminder base, whose own injection supplies the server clock that this
  // Constructor does not take.
  LocalMobileNotificationReminderDefinition::CollectInjectionMethods(methods);
  methods.Add(&SeasonRegisterReminderLocalMobileNotificationReminderDefinition::Constructor);
}

}  // namespace VNT::Notifications
