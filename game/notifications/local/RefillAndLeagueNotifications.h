#pragma once
// The game's local notification types about currency refills, inactivity, missions and leagues.
// Each Create gathers its data, decides, and publishes at most one request (or a cancellation);
// a missing piece of data (setting, balance, cycle, league, timer, match, current user or
// franchise) ends the run without a request, a failed read or a delivery outside 32 bits fails it.
//
//   ReplenishmentCompleted...          the refilling balance of its currency is full again:
//                                      cycle start + missing x cycle length - device now + after;
//                                      body {0} = the maximum. A full balance publishes nothing
//   SeasonBalanceReplenishmentCompleted... the same, only while its mode's season is active now
//                                      and at delivery and can still play; the mode's settings are
//                                      remembered for the season update, which cancels once the
//                                      season has no match left
//   InactiveReminder...                after the set delay: {0} user name, {1} position, {2} full
//                                      name of the best roster player (first rating; first of equals)
//   MissionsReset...                   end of the first mission of the tracked collection + offset;
//                                      data "collectionid"
//   LeagueJoin... (reminder)           no league, or the franchise missing or eliminated in the
//                                      cached formats; joining cancels
//   LeagueSimulationReminder...        full league (32): next run - lead - server now, {0} the
//                                      opponent's name; runs on every played league match
// Handlers that "wait" start the run from the bus handler; a failure there reaches the log of
// unhandled errors. Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueMessages.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/missions/core/logic/MissionActions.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/notifications/logic/LocalMobileNotificationReminderDefinition.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Notifications {

class BaseReplenishmentCompletedLocalMobileNotificationDefinition
    : public LocalMobileNotificationDefinition,
      public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
  std::int32_t _amountOfSecondsAfterReplenishment = 0;

  void Constructor(std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                   std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
                   std::shared_ptr<Orvex::Content::IBaseSettingGetAction> baseSettingGetAction);
  Engine::Task<void> Create() override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;
  virtual Engine::Task<bool> ShouldSchedule(std::int32_t deliveryInSeconds) = 0;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> _balanceReplenishmentGetAllAction;
  std::shared_ptr<Orvex::Content::IBaseSettingGetAction> _baseSettingGetAction;
};

class ReplenishmentCompletedLocalMobileNotificationDefinition final : public BaseReplenishmentCompletedLocalMobileNotificationDefinition {
 public:
  Engine::Task<bool> ShouldSchedule(std::int32_t deliveryInSeconds) override;
};

class SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition final
    : public BaseReplenishmentCompletedLocalMobileNotificationDefinition,
      public Orvex::Core::ISubscriber<Modes::SeasonUpdatedMessage> {
 public:
  using BaseReplenishmentCompletedLocalMobileNotificationDefinition::OnMessage;
  void Deserialize(const Engine::AssetReader& fields) override;
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;

  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Modes::ISeasonSettingsGetByMatchModeAction> seasonSettingsGetByMatchModeAction,
                   std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<bool> ShouldSchedule(std::int32_t deliveryInSeconds) override;
  void OnMessage(const Modes::SeasonUpdatedMessage& message) override;

  const Modes::SeasonSettingsPtr& RememberedSeasonSettings() const noexcept { return _seasonSettings; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  Engine::Task<void> OnSeasonUpdatedAsync(Modes::SeasonPtr season);

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Modes::ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<Modes::ISeasonSettingsGetByMatchModeAction> _seasonSettingsGetByMatchModeAction;
  std::shared_ptr<Modes::ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  Modes::SeasonSettingsPtr _seasonSettings;  // kept for the application's life once read
};

class InactiveReminderLocalMobileNotificationDefinition final : public LocalMobileNotificationDefinition {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int32_t _amountOfSecondsAfterInactivity = 0;

  void Constructor(std::shared_ptr<Account::IUser> user,
                   std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction);
  Engine::Task<void> Create() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
};

class MissionsResetLocalMobileNotificationDefinition final : public LocalMobileNotificationDefinition {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int64_t _trackedCollectionId = 0;
  std::int32_t _offsetDeliveryInSeconds = 0;

  void Constructor(std::shared_ptr<Missions::IUserMissionGetAllWithContentAction> userMissionGetAllWithContentAction,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Missions::IUserMissionGetAllWithContentAction> _userMissionGetAllWithContentAction;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class LeagueJoinLocalMobileNotificationReminderDefinition final
    : public LocalMobileNotificationReminderDefinition<LeagueJoinLocalMobileNotificationReminderDefinition>,
      public Orvex::Core::ISubscriber<Leagues::LeagueJoinedMessage> {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Leagues::ILeague> league,
                   std::shared_ptr<Account::IFranchise> franchise);
  Engine::Task<void> Create() override;
  void OnMessage(const Leagues::LeagueJoinedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class LeagueSimulationReminderLocalMobileNotificationDefinition final
    : public LocalMobileNotificationDefinition,
      public Orvex::Core::ISubscriber<Modes::MatchPlayedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int32_t _amountOfSecondsBeforeSimulation = 0;

  void Constructor(std::shared_ptr<Leagues::IMatchInteractor> matchInteractor,
                   std::shared_ptr<Leagues::ILeagueRunTimerGetAction> leagueRunTimerGetAction,
                   std::shared_ptr<Leagues::ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;
  void OnMessage(const Modes::MatchPlayedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Leagues::IMatchInteractor> _matchInteractor;
  std::shared_ptr<Leagues::ILeagueRunTimerGetAction> _leagueRunTimerGetAction;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

}  // namespace VNT::Notifications
