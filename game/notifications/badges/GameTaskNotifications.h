#pragma once
// The game's badge task types, each keeping at most one task (object id 0) of its identifier and
// re-evaluating on the messages of the module it watches. A message handler starts ScheduleAsync
// and does not wait for it; a failure there goes to the log of unhandled errors. Without a current
// franchise the types that read it decide "no task".
//
//   LeagueAvailableTaskNotification          no current league; joining one deletes it (leaving
//                                            brings nothing back before the next load)
//   UnopenedPackTaskNotification             an owned pack of base id 13612 (deleted first, once
//                                            the packs arrived)
//   TrainingPlayerCompleteTaskNotification   a training timer of the franchise that is claimable,
//                                            on the server clock (deleted first)
//   MarketPlayerExpiredTaskNotification      an own listing expired on the device's UTC clock
//                                            (deleted first)
//   MarketPlayerSoldTaskNotification         a finished listing's result waits (deleted first)
//   FriendRequestPendingTaskNotification     the latest expiry among the received requests is at or
//                                            after now; the ticker deletes it once that passed. It is
//                                            registered with the ticker at most once at a time
//                                            (mended: each run registered it again)
//   QuickGameAvailableTaskNotification       the tracked currency's balance is at least the setting
//                                            "BalanceReplenishmentMaximum_{id}" (a missing setting
//                                            fails the run); explicit choice, not deleted first
//   Defensive/OffensiveFormationTaskNotification
//                                            the active preset has fewer than 4 formations (deleted
//                                            first); deep-link data {"Platoon": Defense 2 / Offense 1}
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/packs/Pack.h"
#include "framework/content/packs/PackDataSources.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/leagues/logic/LeagueMessages.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/logic/MarketMessages.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Notifications {

using Orvex::UI::TaskNotificationDefinition;

// The base pack id that raises the unopened-pack badge: content data of the server's catalogue.
inline constexpr std::int64_t kBadgePackBaseId = 13612;

class LeagueAvailableTaskNotification final : public TaskNotificationDefinition,
                                              public Orvex::Core::ISubscriber<Leagues::LeagueJoinedMessage> {
 public:
  void Constructor(std::shared_ptr<Leagues::ILeague> league) { _league = std::move(league); }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Leagues::LeagueJoinedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Leagues::ILeague> _league;
};

class UnopenedPackTaskNotification final : public TaskNotificationDefinition,
                                           public Orvex::Core::ISubscriber<Orvex::Content::UserPackOpenedMessage> {
 public:
  void Constructor(std::shared_ptr<Orvex::Content::IUserPackDataSource> userPackDataSource) {
    _userPackDataSource = std::move(userPackDataSource);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Orvex::Content::UserPackOpenedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Content::IUserPackDataSource> _userPackDataSource;
};

class TrainingPlayerCompleteTaskNotification final
    : public TaskNotificationDefinition,
      public Orvex::Core::ISubscriber<Training::PlayerTrainingClaimedMessage> {
 public:
  void Constructor(std::shared_ptr<Training::ITimerGetByTypeAction> timerGetByTypeAction,
                   std::shared_ptr<Account::IFranchise> franchise) {
    _timerGetByTypeAction = std::move(timerGetByTypeAction);
    _franchise = std::move(franchise);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Training::PlayerTrainingClaimedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Training::ITimerGetByTypeAction> _timerGetByTypeAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class MarketPlayerExpiredTaskNotification final : public TaskNotificationDefinition,
                                                  public Orvex::Core::ISubscriber<Market::MarketPlayerDeletedMessage>,
                                                  public Orvex::Core::ISubscriber<Market::MarketPlayersRelistedMessage> {
 public:
  void Constructor(std::shared_ptr<Market::IMarketPlayerGetAllByFranchiseAction> marketPlayerGetAllByFranchiseAction) {
    _marketPlayerGetAllByFranchiseAction = std::move(marketPlayerGetAllByFranchiseAction);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Market::MarketPlayerDeletedMessage& message) override;
  void OnMessage(const Market::MarketPlayersRelistedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Market::IMarketPlayerGetAllByFranchiseAction> _marketPlayerGetAllByFranchiseAction;
};

class MarketPlayerSoldTaskNotification final : public TaskNotificationDefinition,
                                               public Orvex::Core::ISubscriber<Market::MarketPlayerDeletedMessage>,
                                               public Orvex::Core::ISubscriber<Market::PlayersSoldMessage> {
 public:
  void Constructor(std::shared_ptr<Market::IMarketPlayerResultGetAllAction> marketPlayerResultGetAllAction) {
    _marketPlayerResultGetAllAction = std::move(marketPlayerResultGetAllAction);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Market::MarketPlayerDeletedMessage& message) override;
  void OnMessage(const Market::PlayersSoldMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Market::IMarketPlayerResultGetAllAction> _marketPlayerResultGetAllAction;
};

class FriendRequestPendingTaskNotification final
    : public TaskNotificationDefinition,
      public Orvex::Core::ITimestampTickListener,
      public Orvex::Core::ISubscriber<Friends::FriendRequestRejectedMessage>,
      public Orvex::Core::ISubscriber<Friends::FriendCreatedMessage>,
      public Orvex::Core::ISubscriber<Friends::FriendRequestAcceptedMessage> {
 public:
  // Also starts the expiry watch.
  void Constructor(std::shared_ptr<Friends::IFriendRequestGetReceivedAction> friendRequestGetReceivedAction,
                   std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> ScheduleAsync() override;
  void Tick(std::int64_t timestamp) override;
  void OnMessage(const Friends::FriendRequestRejectedMessage& message) override;
  void OnMessage(const Friends::FriendCreatedMessage& message) override;
  void OnMessage(const Friends::FriendRequestAcceptedMessage& message) override;

  std::int64_t LastExpiringTimestamp() const noexcept { return _lastExpiringTimestamp; }
  bool IsWatching() const noexcept { return _registered; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  Engine::Task<void> SetLastExpiringTimestamp();
  Engine::Task<void> StartTimestampTicker();
  void Register();
  void Unregister();

  std::shared_ptr<Friends::IFriendRequestGetReceivedAction> _friendRequestGetReceivedAction;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::int64_t _lastExpiringTimestamp = 0;
  bool _registered = false;
};

class QuickGameAvailableTaskNotification final : public TaskNotificationDefinition,
                                                 public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage> {
 public:
  std::shared_ptr<Orvex::Economy::CurrencyDefinition> _trackedCurrency;

  void Constructor(std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                   std::shared_ptr<Orvex::Content::IBaseSettingGetAction> baseSettingGetAction) {
    _balanceGetAllAction = std::move(balanceGetAllAction);
    _baseSettingGetAction = std::move(baseSettingGetAction);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;
  // The identifier and "_trackedCurrency" (a currency's fields, read as the currency list reads them).
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Content::IBaseSettingGetAction> _baseSettingGetAction;
};

class DefensiveFormationTaskNotification final : public TaskNotificationDefinition,
                                                 public Orvex::Core::ISubscriber<Playbook::DefenseTacticsUpdatedMessage>,
                                                 public Orvex::Core::ISubscriber<Playbook::ActiveTacticsChangedMessage> {
 public:
  void Constructor(std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
                   std::shared_ptr<Playbook::IDefenseTacticsGetAllByFranchiseAction> defenseTacticsGetAllByFranchiseAction,
                   std::shared_ptr<Account::IFranchise> franchise) {
    _activeTacticsIdsGetAction = std::move(activeTacticsIdsGetAction);
    _defenseTacticsGetAllByFranchiseAction = std::move(defenseTacticsGetAllByFranchiseAction);
    _franchise = std::move(franchise);
  }
  Engine::Task<void> ScheduleAsync() override;
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData() override;
  void OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) override;
  void OnMessage(const Playbook::ActiveTacticsChangedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> _activeTacticsIdsGetAction;
  std::shared_ptr<Playbook::IDefenseTacticsGetAllByFranchiseAction> _defenseTacticsGetAllByFranchiseAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class OffensiveFormationTaskNotification final : public TaskNotificationDefinition,
                                                 public Orvex::Core::ISubscriber<Playbook::ActiveTacticsChangedMessage>,
                                                 public Orvex::Core::ISubscriber<Playbook::OffenseTacticsUpdatedMessage> {
 public:
  void Constructor(std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
                   std::shared_ptr<Playbook::IOffenseTacticsGetAllByFranchiseAction> offenseTacticsGetAllByFranchiseAction,
                   std::shared_ptr<Account::IFranchise> franchise) {
    _activeTacticsIdsGetAction = std::move(activeTacticsIdsGetAction);
    _offenseTacticsGetAllByFranchiseAction = std::move(offenseTacticsGetAllByFranchiseAction);
    _franchise = std::move(franchise);
  }
  Engine::Task<void> ScheduleAsync() override;
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData() override;
  void OnMessage(const Playbook::ActiveTacticsChangedMessage& message) override;
  void OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> _activeTacticsIdsGetAction;
  std::shared_ptr<Playbook::IOffenseTacticsGetAllByFranchiseAction> _offenseTacticsGetAllByFranchiseAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Notifications
