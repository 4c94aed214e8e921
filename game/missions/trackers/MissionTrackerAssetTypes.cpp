#include "game/missions/trackers/MissionTrackerAssetTypes.h"

#include "engine/base/TypeName.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/missions/trackers/CardMissionTrackers.h"
#include "game/missions/trackers/GameMissionTrackers.h"
#include "game/missions/trackers/MatchMissionTrackers.h"

namespace VNT::Missions::Trackers {

namespace {

template <class... Ts>
void RegisterAll() {
  (
      [] {
        if (!Orvex::Core::ConfigAssetRegistry::IsRegistered(Engine::ShortTypeName<Ts>()))
          Orvex::Core::ConfigAssetRegistry::RegisterType<Ts>();
      }(),
      ...);
}

}  // namespace

void RegisterMissionTrackerAssetTypes() {
  RegisterAll<MissionTrackerDefinitionCollection, AfterTrainingMissionTrackerDefinition, AfterTrainingQualityMissionTrackerDefinition,
              ChallengeCompletedMissionTrackerDefinition, ChallengeCompletedTrackerDefinition,
              CollectionCompletedMissionTrackerDefinition, CollectionPointsUpdatedMissionTrackerDefinition,
              ConsumableApplyMissionTrackerDefinition, CurrencySpendMissionTrackerDefinition,
              DefenseFormationChangedMissionTrackerDefinition, DefenseTacticChangedMissionTrackerDefinition,
              FormationChangedMissionTrackerDefinition, GroupMissionTrackerDefinition, ItemApplyMissionTrackerDefinition,
              LineUpUpdatedMissionTrackerDefinition, MarketSellMissionTrackerDefinition,
              MatchEventTypeCompletedMatchMissionTrackerDefinition, MatchPlayedMissionTrackerDefinition,
              MatchYardsGainedMissionTrackerDefinition, OffenseFormationChangedMissionTrackerDefinition,
              OffenseTacticChangedMissionTrackerDefinition, PackOpenMissionTrackerDefinition, PlayerAddedMissionTrackerDefinition,
              PlayerBuyFromMarketForSoftCurrencyMissionTrackerDefinition, PlayerBuyMissionTrackerDefinition,
              PlayerBuyOrSellFromMarketForSoftCurrencyMissionTrackerDefinition, PlayerBuyOrSellMissionTrackerDefinition,
              PlayerFitnessMissionTrackerDefinition, PlayerListOnMarketMissionTrackerDefinition,
              PlayerSellFromMarketForSoftCurrencyMissionTrackerDefinition, QuickSellMissionTrackerDefinition,
              RosterRatingUpdatedMissionTrackerDefinition, RosterUpdatedMissionTrackerDefinition, TacticChangedMissionTrackerDefinition,
              TrainingMissionTrackerDefinition, UserLineupAverageRatingUpdatedMissionTrackerDefinition,
              WatchAdMissionTrackerDefinition>();
}

}  // namespace VNT::Missions::Trackers
