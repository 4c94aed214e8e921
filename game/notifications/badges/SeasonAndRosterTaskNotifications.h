/*
 * Keeps badge tasks in step with the game by subscribing each definition to messages that can
 * change its condition. A handler usually starts ScheduleAsync, which reads the current state
 * again and then schedules or deletes through the base class; only the scrapbook type keeps what
 * it read between runs. Collaborators arrive through Constructor, which each class registers in
 * CollectInjectionMethods. It has to run before ScheduleAsync, because the data sources are
 * dereferenced unchecked.
 */
#pragma once
// The game's badge task types that read seasons, rewards and the roster (see GameTaskNotifications.h
// for the family's shape). Main thread.
//
//   SeasonMatchAvailableTaskNotification       the mode's season is registered, can play matches and
//                                              is active now, and the tracked currency's balance is
//                                              not below 1 (no balance of it counts as enough);
//                                              explicit choice, not deleted first
//   SeasonRewardsAvailableTaskNotification     now is at or after the season's end (settings and
//                                              season read); the mode's ended message re-evaluates
//                                              only while none is stored, its claim deletes
//   ScrapbookRewardsAvailableTaskNotification  rewards tagged "CollectionBookType:Points" or
//                                              "CollectionBookType:Group:" are tracked; a claim drops
//                                              them and deletes the task once none is left
//   RosterUpgradeAvailableTaskNotification     a roster player's view model can upgrade; location
//                                              changes count only when one moved into the collection
#include <memory>
#include <optional>
#include <vector>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/Reward.h"
#include "framework/content/rewards/RewardDataSources.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Notifications {

// Depends on two inputs, the season and a balance, and subscribes to changes of both. They are
// checked in that order, so balances are read only once the season has passed its checks, and a
// run that finds no franchise or no playable season removes the task.
class SeasonMatchAvailableTaskNotification final
    : public Orvex::UI::TaskNotificationDefinition,
      public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage>,
      public Orvex::Core::ISubscriber<Modes::SeasonUpdatedMessage> {
 public:
  // May be null: then no balance is looked up, balance messages are ignored and the season alone
  // decides.
  std::shared_ptr<Orvex::Economy::CurrencyDefinition> _trackedCurrency;
  // Sent with the franchise id to select the season to read. It is not compared with the update
  // message, so an update for another mode also leads to a new run.
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;

  // Stands in for a C++ constructor with parameters: the object exists first, and injection hands
  // it the shared collaborators afterwards.
  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                   std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                   std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper) {
    _franchise = std::move(franchise);
    _serverDateTime = std::move(serverDateTime);
    _balanceGetAllAction = std::move(balanceGetAllAction);
    _seasonGetAction = std::move(seasonGetAction);
    _seasonViewModelMapper = std::move(seasonViewModelMapper);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;
  void OnMessage(const Modes::SeasonUpdatedMessage& message) override;
  // The identifier, "_trackedCurrency" (a currency's fields) and "_matchMode".
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  // Asked for its current franchise on each run, so a switch of franchise takes effect at the next
  // one. Both this pointer and the current franchise may be null.
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  // Its result may be null, which does not stop the task from being scheduled.
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  // Gives settings and season as separate parts; both must be there before the mapper is called.
  std::shared_ptr<Modes::ISeasonGetAction> _seasonGetAction;
  // Makes the view model that answers whether the season is registered, playable and active.
  std::shared_ptr<Modes::ISeasonViewModelMapper> _seasonViewModelMapper;
};

// ScheduleAsync hands DoSchedule a condition and makes no delete call of its own; the explicit
// removal comes with the claimed message. A run without a franchise, an identifier or a complete
// season leaves stored tasks as they were.
class SeasonRewardsAvailableTaskNotification final : public Orvex::UI::TaskNotificationDefinition,
                                                     public Orvex::Core::ISubscriber<Modes::SeasonEndedMessage>,
                                                     public Orvex::Core::ISubscriber<Modes::SeasonClaimedMessage> {
 public:
  // Selects the season to read and also filters both messages, so an end or a claim in another
  // mode is ignored.
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;

  // Has to run before messages arrive, since an ended message of this mode can lead straight to a
  // call on _seasonGetAction.
  void Constructor(std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                   std::shared_ptr<Account::IFranchise> franchise) {
    _seasonGetAction = std::move(seasonGetAction);
    _serverDateTime = std::move(serverDateTime);
    _franchise = std::move(franchise);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Modes::SeasonEndedMessage& message) override;
  void OnMessage(const Modes::SeasonClaimedMessage& message) override;
  // The identifier and "_matchMode".
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Modes::ISeasonGetAction> _seasonGetAction;
  // Compared directly with the season's end timestamp, so both must count in the same unit from
  // the same origin.
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// A full read sets the tracked list and claims shrink it, so a claim is handled without asking the
// data source again. Code that changes the list must keep both paths in agreement, because the
// scheduled condition reads the same list.
class ScrapbookRewardsAvailableTaskNotification final
    : public Orvex::UI::TaskNotificationDefinition,
      public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsClaimedMessage>,
      public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsRefreshedMessage> {
 public:
  void Constructor(std::shared_ptr<Orvex::Content::IUserRewardDataSource> userRewardDataSource,
                   std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> userRewardViewModelMapper) {
    _userRewardDataSource = std::move(userRewardDataSource);
    _userRewardViewModelMapper = std::move(userRewardViewModelMapper);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Orvex::Content::UserRewardsClaimedMessage& message) override;
  void OnMessage(const Orvex::Content::UserRewardsRefreshedMessage& message) override;

  // Refers to the live list, which a later run or claim changes under the caller; copy it if it
  // must be kept. No value means the last read brought no reward list.
  const std::optional<std::vector<Orvex::Content::UserRewardViewModelPtr>>& TrackedRewards() const { return _trackedRewards; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  // Takes the list by value so that the coroutine owns it: OnMessage does not wait for the task,
  // and a reference into the message could dangle once it has returned.
  Engine::Task<void> OnClaimedAsync(Orvex::Content::UserRewardList claimed);

  std::shared_ptr<Orvex::Content::IUserRewardDataSource> _userRewardDataSource;
  // Applied to the whole reward list before filtering, since the tags and ids used for matching
  // are read from the view model's content.
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _userRewardViewModelMapper;
  // Starts as an empty list, not without a value. Conditions treat the two alike, as nothing left
  // to claim; only the delete step in ScheduleAsync tells them apart.
  std::optional<std::vector<Orvex::Content::UserRewardViewModelPtr>> _trackedRewards =
      std::vector<Orvex::Content::UserRewardViewModelPtr>{};
};

// Keeps no player data between runs: each one reads all owned players again and either schedules
// or deletes. The task therefore goes away on the first run that finds no upgradable roster
// player.
class RosterUpgradeAvailableTaskNotification final
    : public Orvex::UI::TaskNotificationDefinition,
      public Orvex::Core::ISubscriber<Playbook::LineupChangedMessage>,
      public Orvex::Core::ISubscriber<Playbook::LineupPositionChangedMessage>,
      public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage>,
      public Orvex::Core::ISubscriber<Players::UserPlayerCreatedMessage>,
      public Orvex::Core::ISubscriber<Players::UserPlayerModifiedMessage>,
      public Orvex::Core::ISubscriber<Players::UserPlayerLocationChangedMessage> {
 public:
  void Constructor(std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                   std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper) {
    _userPlayerGetAllWithContentAction = std::move(userPlayerGetAllWithContentAction);
    _userPlayerViewModelMapper = std::move(userPlayerViewModelMapper);
  }
  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const Playbook::LineupChangedMessage& message) override;
  void OnMessage(const Playbook::LineupPositionChangedMessage& message) override;
  void OnMessage(const Players::UserPlayerSubstitutedMessage& message) override;
  void OnMessage(const Players::UserPlayerCreatedMessage& message) override;
  void OnMessage(const Players::UserPlayerModifiedMessage& message) override;
  // The only handler of this class that looks into its message before starting a run.
  void OnMessage(const Players::UserPlayerLocationChangedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  // Reads all players and not just the roster, because the position lookup is built from the full
  // list.
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  // Sets canUpgrade on the models, given the roster players and the lookup of all players by
  // position.
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
};

}  // namespace VNT::Notifications
