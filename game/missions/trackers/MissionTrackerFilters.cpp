/*
 * Decides whether an event counts for a mission, first by the card it concerns and, for matches,
 * by the match around it. Deserialize fills the settings, while the card collection arrives
 * separately through the injected Constructor; the card filter needs both before an event comes
 * in. The match filter settles the cheap questions about the match first and then runs the card
 * filter on each listed player of the right franchise. Both filters are const and answer from the
 * settings, the collection and the arguments.
 */
#include "game/missions/trackers/MissionTrackerFilters.h"

#include <algorithm>

#include "engine/content/AssetReader.h"

namespace VNT::Missions::Trackers {

void PlayerMissionTrackerDefinition::Constructor(std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModelCollection) {
  _playerViewModelCollection = std::move(playerViewModelCollection);
}

void PlayerMissionTrackerDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  // The base's injection methods are collected first, then this class adds its own; an override
  // further down has to call this one or the collection stays null.
  MissionTrackerDefinition::CollectInjectionMethods(methods);
  methods.Add(&PlayerMissionTrackerDefinition::Constructor);
}

void PlayerMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  _trackRarity = fields.GetBool("_trackRarity");
  _trackHigherorEqualThanRarity = fields.GetBool("_trackHigherorEqualThanRarity");
  _trackLowerOrEqualThanRarity = fields.GetBool("_trackLowerOrEqualThanRarity");
  _rarity = static_cast<Orvex::Content::Rarity>(fields.GetInt("_rarity"));
  _trackQuality = fields.GetBool("_trackQuality");
  _trackHigherOrEqualThanQuality = fields.GetBool("_trackHigherOrEqualThanQuality");
  _trackLowerOrEqualThanQuality = fields.GetBool("_trackLowerOrEqualThanQuality");
  _quality = static_cast<Orvex::Content::Quality>(fields.GetInt("_quality"));
  _trackPosition = fields.GetBool("_trackPosition");
  _position = static_cast<Players::Player::Position>(fields.GetInt("_position"));
  _trackCity = fields.GetBool("_trackCity");
  baseFranchiseId = fields.GetInt("baseFranchiseId");
}

bool PlayerMissionTrackerDefinition::AnyCriterion() const {
  return _trackRarity || _trackHigherorEqualThanRarity || _trackLowerOrEqualThanRarity || _trackQuality ||
         _trackHigherOrEqualThanQuality || _trackLowerOrEqualThanQuality || _trackPosition || _trackCity;
}

bool PlayerMissionTrackerDefinition::ShouldTrack(std::int64_t basePlayerId) const {
  // Tested before the lookup, so a tracker without criteria accepts any id, even with no
  // collection injected.
  if (!AnyCriterion()) return true;
  auto card = _playerViewModelCollection ? _playerViewModelCollection->GetByIdentifier(basePlayerId) : nullptr;
  if (!card) return false;
  const auto rarity = static_cast<std::int32_t>(card->rarity), wantedRarity = static_cast<std::int32_t>(_rarity);
  const auto quality = static_cast<std::int32_t>(card->quality), wantedQuality = static_cast<std::int32_t>(_quality);
  // The criteria are joined by "and", and the three rarity tests share `_rarity`: "at least" and
  // "at most" both on therefore mean equal. The same holds for quality.
  if (_trackRarity && rarity != wantedRarity) return false;
  if (_trackHigherorEqualThanRarity && rarity < wantedRarity) return false;
  if (_trackLowerOrEqualThanRarity && rarity > wantedRarity) return false;
  if (_trackQuality && quality != wantedQuality) return false;
  if (_trackHigherOrEqualThanQuality && quality < wantedQuality) return false;
  if (_trackLowerOrEqualThanQuality && quality > wantedQuality) return false;
  if (_trackPosition && card->position != _position) return false;
  if (_trackCity && card->franchiseId != baseFranchiseId) return false;
  return true;
}

void MatchMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  PlayerMissionTrackerDefinition::Deserialize(fields);
  _trackSpecificType = fields.GetBool("_trackSpecificType");
  // Emptied first so that reading the asset again replaces the modes instead of appending to them.
  _trackMatchTypes.clear();
  for (std::int64_t mode : fields.GetLongList("_trackMatchTypes"))
    _trackMatchTypes.push_back(static_cast<Modes::MatchMode>(static_cast<std::int32_t>(mode)));
  _trackPlayers = fields.GetBool("_trackPlayers");
  // A missing field falls back to 1, the member's own default; at 0 the final comparison would
  // hold even with no passing player.
  _amountOfPlayersTracked = fields.GetInt("_amountOfPlayersTracked", 1);
  _shouldCompleteWithinOneMatch = fields.GetBool("_shouldCompleteWithinOneMatch");
}

bool MatchMissionTrackerDefinition::ShouldTrack(const Modes::MatchPlayedMessage& message) const {
  if (message.isReplay || !message.matchIsOwn) return false;
  // Comes before the list of modes, so naming League in `_trackMatchTypes` does not let League
  // matches in.
  if (message.matchType == static_cast<std::int32_t>(Modes::MatchMode::League)) return false;
  if (_trackSpecificType &&
      std::find(_trackMatchTypes.begin(), _trackMatchTypes.end(), static_cast<Modes::MatchMode>(message.matchType)) == _trackMatchTypes.end())
    return false;
  if (!_trackPlayers || message.players.empty()) return true;
  std::int32_t counted = 0;
  // The franchise tested here is the owner's, taken from the message; the card's own franchise is
  // a criterion inside the card filter. A null entry is skipped.
  for (const auto& player : message.players)
    if (player && player->franchiseId == message.franchiseId && ShouldTrack(player->baseId)) ++counted;
  return counted >= _amountOfPlayersTracked;
}

// The caller works out didComplete beforehand; it can turn a counted match down but can't bring
// back one the match filter refused.
bool MatchMissionTrackerDefinition::ShouldTrack(const Modes::MatchPlayedMessage& message, bool didComplete) const {
  return ShouldTrack(message) && (!_shouldCompleteWithinOneMatch || didComplete);
}

}  // namespace VNT::Missions::Trackers
