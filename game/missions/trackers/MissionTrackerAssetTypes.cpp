/*
 * Keeps one compile-time list of asset classes and derives both the registration and the list of
 * names from it, so the two can't drift apart. RegisterAll and NamesOf each unpack the list in its
 * written order. A new tracker class has to be added to AllTypes to appear in either; its header
 * must be included here as well.
 */
#include "game/missions/trackers/MissionTrackerAssetTypes.h"

#include "engine/base/TypeName.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/missions/trackers/CardMissionTrackers.h"
#include "game/missions/trackers/GameMissionTrackers.h"
#include "game/missions/trackers/MatchMissionTrackers.h"

namespace VNT::Missions::Trackers {

namespace {

// An empty tag that carries a list of types: passing one by value lets the functions below deduce
// Ts without creating any tracker.
template <class... Ts>
struct Types {};

// The trackers' collection first, then every tracker class.
using AllTypes = Types<MissionTrackerDefinitionCollection,
                       AfterTrainingMissionTrackerDefinition, AfterTrainingQualityMissionTrackerDefinition,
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
              WatchAdMissionTrackerDefinition>;

// The fold over the comma operator calls the lambda once for each type, from left to right.
template <class... Ts>
void RegisterAll(Types<Ts...>) {
  (
      [] {
        // Skipping a name already in the registry is what lets the registration run more than
        // once.
        if (!Orvex::Core::ConfigAssetRegistry::IsRegistered(Engine::ShortTypeName<Ts>()))
          Orvex::Core::ConfigAssetRegistry::RegisterType<Ts>();
      }(),
      ...);
}

template <class... Ts>
std::vector<std::string> NamesOf(Types<Ts...>) {
  // The expansion keeps the list's order, so the collection's name lands at index 0.
  return {Engine::ShortTypeName<Ts>()...};
}

}  // namespace

void RegisterMissionTrackerAssetTypes() { RegisterAll(AllTypes{}); }

const std::vector<std::string>& MissionTrackerAssetTypeNames() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::vector<std::string> names = NamesOf(AllTypes{});
  return names;
}

}  // namespace VNT::Missions::Trackers
