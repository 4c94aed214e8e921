#pragma once
// The game's local notification types that follow the season of one season-based mode (the
// season's refill is in RefillAndLeagueNotifications.h). "Fetch the season" is the season action
// with the current franchise and the mode, mapped to its view model; without a franchise, season
// or settings a run ends without a request.
//
//   SeasonStartingReminder...   a balance of its currency at the threshold and no registration:
//                               the next start - server now - lead; a join in another mode cancels
//                               (one in its own mode leaves it pending)
//   SeasonStarted...            registered and not started: the mapped start - device now
//   SeasonEndingReminder...     registered, active, can play: the end - lead - server now; with the
//                               next-reward flag {0} = the wins still needed for the current tier's
//                               next "QuickMatchSeasonWins" reward (none left: cancels). An update of
//                               any mode whose season cannot play any more cancels
//   SeasonClaimable...          the end + a random delay in [min, max) - server now; unregistered or
//                               ended cancels, so does a claim in any mode
//   SeasonRegisterReminder...   (reminder, the cache only) unregistered, no season running, and the
//                               balance covers the product's price in its currency (none: the run
//                               fails); a join in any mode cancels, an end in any mode runs it
// Main thread.
#include <cstdint>
#include <memory>
#include <random>

#include "engine/async/Task.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/notifications/logic/LocalMobileNotificationReminderDefinition.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Notifications {

// The collaborators every season type fetches its season with.
struct SeasonReader {
  std::shared_ptr<Account::IFranchise> franchise;
  std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction;
  std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper;

  // The franchise's season of the mode as its view model; none without franchise, settings or season.
  Engine::Task<Modes::SeasonViewModelPtr> Fetch(Modes::MatchMode mode) const;
};

class SeasonStartingReminderLocalMobileNotificationDefinition final
    : public LocalMobileNotificationDefinition,
      public Orvex::Core::ISubscriber<Modes::SeasonJoinedMessage>,
      public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int32_t _amountOfSecondsBeforeSeasonStarts = 0;
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
  std::int32_t _balanceAmountThreshold = 0;

  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
                   std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;
  void OnMessage(const Modes::SeasonJoinedMessage& message) override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  SeasonReader _season;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class SeasonStartedLocalMobileNotificationDefinition final : public LocalMobileNotificationDefinition,
                                                             public Orvex::Core::ISubscriber<Modes::SeasonJoinedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;

  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;
  void OnMessage(const Modes::SeasonJoinedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  SeasonReader _season;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class SeasonEndingReminderLocalMobileNotificationDefinition final
    : public LocalMobileNotificationDefinition,
      public Orvex::Core::ISubscriber<Modes::SeasonJoinedMessage>,
      public Orvex::Core::ISubscriber<Modes::SeasonUpdatedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int32_t _amountOfSecondsBeforeSeasonEnds = 0;
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;
  bool _hasNextRewardParameter = false;

  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Content::ITier> tier,
                   std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
                   std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewardViewModelCollection,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;
  // The wins still needed for the current tier's next season-wins reward; 0 when none is left or
  // there is no current tier.
  std::int32_t GetWinsUntilNextReward(std::int32_t totalWins) const;
  void OnMessage(const Modes::SeasonJoinedMessage& message) override;
  void OnMessage(const Modes::SeasonUpdatedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  SeasonReader _season;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewardViewModelCollection;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class SeasonClaimableLocalMobileNotificationDefinition final : public LocalMobileNotificationDefinition,
                                                               public Orvex::Core::ISubscriber<Modes::SeasonJoinedMessage>,
                                                               public Orvex::Core::ISubscriber<Modes::SeasonClaimedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  std::int32_t _minRandomDelayInSeconds = 60;
  std::int32_t _maxRandomDelayInSeconds = 600;
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;

  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Modes::ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  Engine::Task<void> Create() override;
  void OnMessage(const Modes::SeasonJoinedMessage& message) override;
  void OnMessage(const Modes::SeasonClaimedMessage& message) override;
  // Replaces the random source (tests).
  void SeedRandom(std::uint32_t seed) { _random.seed(seed); }
  // A whole number in [min, max); min itself when max is not above it.
  std::int32_t NextDelay();

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  SeasonReader _season;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::mt19937 _random{std::random_device{}()};
};

class SeasonRegisterReminderLocalMobileNotificationReminderDefinition final
    : public LocalMobileNotificationReminderDefinition<SeasonRegisterReminderLocalMobileNotificationReminderDefinition>,
      public Orvex::Core::ISubscriber<Modes::SeasonJoinedMessage>,
      public Orvex::Core::ISubscriber<Modes::SeasonEndedMessage> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;
  Orvex::Economy::CurrencyIdentifier _currency;
  Orvex::Economy::ProductIdentifier _product;

  // The server clock comes with the reminder's own injection.
  void Constructor(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Modes::ISeasonViewModelMapper> seasonViewModelMapper);
  Engine::Task<void> Create() override;
  void OnMessage(const Modes::SeasonJoinedMessage& message) override;
  void OnMessage(const Modes::SeasonEndedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  Engine::Task<void> CreateAndLog();

  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<Modes::ISeasonViewModelMapper> _seasonViewModelMapper;
};

}  // namespace VNT::Notifications
