/*
 * Turns messages about trainings, consumables and card deals into mission progress. Deserialize
 * loads a tracker's settings from its asset; after that each OnMessage drops what does not match
 * and hands an amount to UpdateProgress in increment mode. ShouldTrack, the common card filter,
 * takes a baseId, so null checks on the card have to come before it. The handlers store nothing
 * between messages: what they compare comes from the message, the settings and the services they
 * ask.
 */
#include "game/missions/trackers/CardMissionTrackers.h"

#include "engine/content/AssetReader.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Missions::Trackers {

namespace {

constexpr auto kIncrement = MissionTrackerDefinition::ProgressMode::Increment;

}  // namespace

// ---- trainings ---------------------------------------------------------------------------------

void AfterTrainingMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  PlayerMissionTrackerDefinition::Deserialize(fields);
  _trackFocusAmount = fields.GetBool("_trackFocusAmount");
  _amountOfFocus = fields.GetInt("_amountOfFocus");
  _playerTrainingEfficiencyCalculatorAssetReference =
      Training::PlayerTrainingEfficiencyCalculatorAssetReference(fields.GetString("_playerTrainingEfficiencyCalculatorAssetReference"));
}

std::shared_ptr<Training::IPlayerTrainingEfficiencyCalculator> AfterTrainingMissionTrackerDefinition::Calculator() {
  return _playerTrainingEfficiencyCalculatorAssetReference.GetAsset();
}

// Without `_trackFocusAmount` a passing card is enough. With it, this very training must carry the
// projection over the threshold: for `_amountOfFocus` 3, a projection going from 2 to 3 counts,
// but 3 to 4 does not, because the goal was already met beforehand.
void AfterTrainingMissionTrackerDefinition::OnMessage(const Training::PlayerTrainingClaimedMessage& message) {
  if (!message.userPlayer || !ShouldTrack(message.userPlayer->baseId)) return;
  if (_trackFocusAmount) {
    auto calculator = Calculator();
    // With no calculator the crossing cannot be judged, so the claim is not counted.
    if (!calculator) return;
    const bool wasBelow = calculator->CalculateProjectedIncreasedRating(message.focusBeforeTraining) < _amountOfFocus;
    const bool reaches = calculator->CalculateProjectedIncreasedRating(message.userPlayer->focus) >= _amountOfFocus;
    if (!wasBelow || !reaches) return;
  }
  UpdateProgress(1, kIncrement);
}

void AfterTrainingQualityMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  PlayerMissionTrackerDefinition::Deserialize(fields);
  // The asset holds the quality as a plain number, so the enum's numeric values must stay in step
  // with the authored assets.
  quality = static_cast<Training::PlayerTrainingResult::Quality>(fields.GetInt("quality"));
}

void AfterTrainingQualityMissionTrackerDefinition::OnMessage(const Training::PlayerTrainingClaimedMessage& message) {
  if (!message.userPlayer || !ShouldTrack(message.userPlayer->baseId) || message.quality != quality) return;
  UpdateProgress(1, kIncrement);
}

void TrainingMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  PlayerMissionTrackerDefinition::Deserialize(fields);
  _trackTrainingTypeId = fields.GetBool("_trackTrainingTypeId");
  _trainingTypeId = fields.GetInt("_trainingTypeId");
}

void TrainingMissionTrackerDefinition::OnMessage(const Training::PlayerTrainingStartedMessage& message) {
  if (!message.userPlayer || !ShouldTrack(message.userPlayer->baseId)) return;
  // The training is looked at only when a type is demanded; a message without one still counts for
  // a tracker that accepts every type.
  if (_trackTrainingTypeId && (!message.training || message.training->baseId != _trainingTypeId)) return;
  UpdateProgress(1, kIncrement);
}

// ---- consumables -------------------------------------------------------------------------------

void ConsumableApplyMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  PlayerMissionTrackerDefinition::Deserialize(fields);
  _itemId = fields.GetInt("_itemId");
}

// PlayerFitnessMissionTrackerDefinition reuses this test before adding its own. The null checks
// stand first because && stops at the first false, which keeps the later dereferences off null
// pointers.
bool ConsumableApplyMissionTrackerDefinition::Applies(const Shop::ConsumableApplyPlayerMessage& message) const {
  return message.userPlayer && message.userConsumable && ShouldTrack(message.userPlayer->baseId) &&
         message.userConsumable->baseId == _itemId;
}

void ConsumableApplyMissionTrackerDefinition::OnMessage(const Shop::ConsumableApplyPlayerMessage& message) {
  if (Applies(message)) UpdateProgress(1, kIncrement);
}

void PlayerFitnessMissionTrackerDefinition::OnMessage(const Shop::ConsumableApplyPlayerMessage& message) {
  if (!Applies(message)) return;
  // The boundary itself counts: with a replenish timestamp of 1000, server time 999 is ignored and
  // 1000 adds 1.
  if (_serverDateTime->GetCurrentTimestamp() < message.userPlayer->fitnessReplenishedTimestamp) return;
  UpdateProgress(1, kIncrement);
}

// ---- the market and sales ----------------------------------------------------------------------

void MarketSellMissionTrackerDefinition::OnMessage(const Market::PlayersSoldMessage& message) {
  // One message can carry several cards, so they are counted first and reported in a single
  // update; null entries are skipped. Three sold cards of which two pass give one update of 2.
  std::int64_t count = 0;
  for (const auto& player : message.players)
    if (player && ShouldTrack(player->baseId)) ++count;
  UpdateProgress(count, kIncrement);
}

void PlayerAddedMissionTrackerDefinition::OnMessage(const Players::UserPlayerCreatedMessage& message) {
  if (message.userPlayer && ShouldTrack(message.userPlayer->baseId)) UpdateProgress(1, kIncrement);
}

void PlayerBuyFromMarketForSoftCurrencyMissionTrackerDefinition::OnMessage(const Market::MarketPlayerBoughtMessage& message) {
  if (message.userPlayer && ShouldTrack(message.userPlayer->baseId))
    UpdateProgress(static_cast<std::int32_t>(message.price), kIncrement);
}

void PlayerBuyMissionTrackerDefinition::OnMessage(const Market::MarketPlayerBoughtMessage& message) {
  if (message.userPlayer && ShouldTrack(message.userPlayer->baseId)) UpdateProgress(1, kIncrement);
}

// `amount` is one sum for the whole sale, so it is added as it stands without asking ShouldTrack.
// The purchase overload does ask, since it concerns a single card.
void PlayerBuyOrSellFromMarketForSoftCurrencyMissionTrackerDefinition::OnMessage(const Market::PlayersSoldMessage& message) {
  UpdateProgress(message.amount, kIncrement);
}

void PlayerBuyOrSellFromMarketForSoftCurrencyMissionTrackerDefinition::OnMessage(const Market::MarketPlayerBoughtMessage& message) {
  if (message.userPlayer && ShouldTrack(message.userPlayer->baseId))
    UpdateProgress(static_cast<std::int32_t>(message.price), kIncrement);
}

void PlayerBuyOrSellMissionTrackerDefinition::OnMessage(const Market::MarketPlayerBoughtMessage& message) {
  if (message.userPlayer && ShouldTrack(message.userPlayer->baseId)) UpdateProgress(1, kIncrement);
}

void PlayerBuyOrSellMissionTrackerDefinition::OnMessage(const Market::PlayersSoldMessage& message) {
  std::int64_t count = 0;
  for (const auto& player : message.players)
    if (player && ShouldTrack(player->baseId)) ++count;
  UpdateProgress(count, kIncrement);
}

void PlayerListOnMarketMissionTrackerDefinition::OnMessage(const Market::MarketPlayerCreatedMessage& message) {
  if (message.marketPlayer && message.marketPlayer->player && ShouldTrack(message.marketPlayer->player->baseId))
    UpdateProgress(1, kIncrement);
}

void PlayerSellFromMarketForSoftCurrencyMissionTrackerDefinition::OnMessage(const Market::PlayersSoldMessage& message) {
  UpdateProgress(message.amount, kIncrement);
}

void QuickSellMissionTrackerDefinition::OnMessage(const Orvex::Economy::EntitySoldMessage& message) {
  // `entityId` is handed to the card filter as a baseId, so the type test has to come first: an
  // entity of another type could carry the same number.
  if (message.typeId == 3 && ShouldTrack(message.entityId)) UpdateProgress(1, kIncrement);
}

}  // namespace VNT::Missions::Trackers
