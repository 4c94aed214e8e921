#pragma once
// The game's local notification types that follow the training centre. Timers are those of type
// Training of the current franchise; one is claimable once less than a second remains (server
// clock). Without a current franchise or league where a type reads one, a run ends without a
// request.
//
//   TrainingComplete...        the soonest running timer + the delay, {0} = its player's full name;
//                              no trainings, timers or players, or only claimable timers, cancel; a
//                              timer whose training or player is not found publishes nothing
//   StartTraining...           in a league, nobody training and the owned players' mean focus (in
//                              percent, single precision) not above the setting: the next league
//                              run - lead - server now; a training timer or a higher mean cancels
//   TrainingEmpty... (reminder) in a league and no training in the cache; cached ones cancel
// A training start cancels the last two. Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/notifications/logic/LocalMobileNotificationReminderDefinition.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Notifications {

class StartTrainingLocalMobileNotificationDefinition final
    : public LocalMobileNotificationDefinition,
      public Orvex::Core::ISubscriber<Training::PlayerTrainingStartedMessage>,
      public Orvex::Core::ISubscriber<Training::PlayerTrainingClaimedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int32_t _amountOfSecondsBeforeSimulation = 0;
  Orvex::Content::SettingIdentifier _focusThreshold;

  void Constructor(std::shared_ptr<Training::ITimerGetByTypeAction> timerGetByTypeAction,
                   std::shared_ptr<Leagues::ILeagueRunTimerGetAction> leagueRunTimerGetAction,
                   std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAllAction, std::shared_ptr<Leagues::ILeague> league,
                   std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;
  void OnMessage(const Training::PlayerTrainingStartedMessage& message) override;
  void OnMessage(const Training::PlayerTrainingClaimedMessage& message) override;

  // The mean focus of the players in percent: sum / (count x 100) x 100 in single precision.
  static float AverageFocus(const Players::UserPlayerList& players);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Training::ITimerGetByTypeAction> _timerGetByTypeAction;
  std::shared_ptr<Leagues::ILeagueRunTimerGetAction> _leagueRunTimerGetAction;
  std::shared_ptr<Players::IUserPlayerGetAllAction> _userPlayerGetAllAction;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class TrainingCompleteLocalMobileNotificationDefinition final
    : public LocalMobileNotificationDefinition,
      public Orvex::Core::ISubscriber<Training::PlayerTrainingStartedMessage>,
      public Orvex::Core::ISubscriber<Training::PlayerTrainingReducedMessage>,
      public Orvex::Core::ISubscriber<Training::PlayerTrainingClaimedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int32_t _delayBeforeSendingNotification = 0;

  void Constructor(std::shared_ptr<Training::IPlayerTrainingSessionGetAllAction> playerTrainingSessionGetAllAction,
                   std::shared_ptr<Training::ITimerGetByTypeAction> timerGetByTypeAction,
                   std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                   std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;
  void OnMessage(const Training::PlayerTrainingStartedMessage& message) override;
  void OnMessage(const Training::PlayerTrainingReducedMessage& message) override;
  void OnMessage(const Training::PlayerTrainingClaimedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Training::IPlayerTrainingSessionGetAllAction> _playerTrainingSessionGetAllAction;
  std::shared_ptr<Training::ITimerGetByTypeAction> _timerGetByTypeAction;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class TrainingEmptyLocalMobileNotificationReminderDefinition final
    : public LocalMobileNotificationReminderDefinition<TrainingEmptyLocalMobileNotificationReminderDefinition>,
      public Orvex::Core::ISubscriber<Training::PlayerTrainingStartedMessage> {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Leagues::ILeague> league,
                   std::shared_ptr<Account::IFranchise> franchise);
  Engine::Task<void> Create() override;
  void OnMessage(const Training::PlayerTrainingStartedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Notifications
