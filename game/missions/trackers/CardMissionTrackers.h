#pragma once
// The game's mission trackers that filter on a player card (PlayerMissionTrackerDefinition): what a
// training, a consumable, a market deal, a new card or a quick sell counts. Each adds 1 (or the
// amount named) to every tracked mission inside its window; the settings are the designer's.
//
//   AfterTraining…                claimed training of a passing card; with `_trackFocusAmount`,
//                                 only when the projected rating increase crosses `_amountOfFocus`
//   AfterTrainingQuality…         claimed training of a passing card of result `quality`
//   ConsumableApply…, ItemApply…  consumable `_itemId` applied to a passing card
//   PlayerFitness…                as ConsumableApply…, and only when the card is fully fit now
//   MarketSell…                   how many of the sold cards pass (0 too)
//   PlayerAdded…                  a new owned card that passes
//   PlayerBuyFromMarketForSoftCurrency…  the price of a bought passing card, cut to 32 bits
//   PlayerBuy…                    a bought passing card
//   PlayerBuyOrSellFromMarketForSoftCurrency…  sold: the credited amount; bought: the price (32 bits)
//   PlayerBuyOrSell…              bought: 1 for a passing card; sold: how many sold cards pass
//   PlayerListOnMarket…           a passing card listed
//   PlayerSellFromMarketForSoftCurrency…  the credited amount of a sale
//   QuickSell…                    a quick-sold player card (type 3) that passes
//   Training…                     a started training of a passing card (and type `_trainingTypeId`)
#include <cstdint>
#include <memory>

#include "framework/economy/logic/EconomyMessages.h"
#include "game/market/logic/MarketMessages.h"
#include "game/missions/trackers/MissionTrackerFilters.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/shop/ConsumableApplyPlayerMessage.h"
#include "game/training/data/PlayerTrainingRecords.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/logic/PlayerTrainingMessages.h"

namespace VNT::Missions::Trackers {

class AfterTrainingMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                              public Orvex::Core::ISubscriber<Training::PlayerTrainingClaimedMessage> {
 public:
  bool _trackFocusAmount = false;
  std::int32_t _amountOfFocus = 0;
  Training::PlayerTrainingEfficiencyCalculatorAssetReference _playerTrainingEfficiencyCalculatorAssetReference;

  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Training::PlayerTrainingClaimedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  // The calculator of the referenced asset.
  virtual std::shared_ptr<Training::IPlayerTrainingEfficiencyCalculator> Calculator();
};

class AfterTrainingQualityMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                                     public Orvex::Core::ISubscriber<Training::PlayerTrainingClaimedMessage> {
 public:
  Training::PlayerTrainingResult::Quality quality = Training::PlayerTrainingResult::Quality::Good;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Training::PlayerTrainingClaimedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class ConsumableApplyMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                                public Orvex::Core::ISubscriber<Shop::ConsumableApplyPlayerMessage> {
 public:
  std::int32_t _itemId = 0;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Shop::ConsumableApplyPlayerMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  bool Applies(const Shop::ConsumableApplyPlayerMessage& message) const;
};

class ItemApplyMissionTrackerDefinition : public ConsumableApplyMissionTrackerDefinition {};

class PlayerFitnessMissionTrackerDefinition : public ConsumableApplyMissionTrackerDefinition {
 public:
  using ConsumableApplyMissionTrackerDefinition::OnMessage;
  void OnMessage(const Shop::ConsumableApplyPlayerMessage& message) override;
};

class MarketSellMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                           public Orvex::Core::ISubscriber<Market::PlayersSoldMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Market::PlayersSoldMessage& message) override;
};

class PlayerAddedMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                            public Orvex::Core::ISubscriber<Players::UserPlayerCreatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Players::UserPlayerCreatedMessage& message) override;
};

class PlayerBuyFromMarketForSoftCurrencyMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                                                   public Orvex::Core::ISubscriber<Market::MarketPlayerBoughtMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Market::MarketPlayerBoughtMessage& message) override;
};

class PlayerBuyMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                          public Orvex::Core::ISubscriber<Market::MarketPlayerBoughtMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Market::MarketPlayerBoughtMessage& message) override;
};

class PlayerBuyOrSellFromMarketForSoftCurrencyMissionTrackerDefinition
    : public PlayerMissionTrackerDefinition,
      public Orvex::Core::ISubscriber<Market::PlayersSoldMessage>,
      public Orvex::Core::ISubscriber<Market::MarketPlayerBoughtMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Market::PlayersSoldMessage& message) override;
  void OnMessage(const Market::MarketPlayerBoughtMessage& message) override;
};

class PlayerBuyOrSellMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                                public Orvex::Core::ISubscriber<Market::MarketPlayerBoughtMessage>,
                                                public Orvex::Core::ISubscriber<Market::PlayersSoldMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Market::MarketPlayerBoughtMessage& message) override;
  void OnMessage(const Market::PlayersSoldMessage& message) override;
};

class PlayerListOnMarketMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                                   public Orvex::Core::ISubscriber<Market::MarketPlayerCreatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Market::MarketPlayerCreatedMessage& message) override;
};

class PlayerSellFromMarketForSoftCurrencyMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                                                    public Orvex::Core::ISubscriber<Market::PlayersSoldMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Market::PlayersSoldMessage& message) override;
};

class QuickSellMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                          public Orvex::Core::ISubscriber<Orvex::Economy::EntitySoldMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Orvex::Economy::EntitySoldMessage& message) override;
};

class TrainingMissionTrackerDefinition : public PlayerMissionTrackerDefinition,
                                         public Orvex::Core::ISubscriber<Training::PlayerTrainingStartedMessage> {
 public:
  bool _trackTrainingTypeId = false;
  std::int32_t _trainingTypeId = 0;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Training::PlayerTrainingStartedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::Missions::Trackers
