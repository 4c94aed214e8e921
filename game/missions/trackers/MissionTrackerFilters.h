#pragma once
// The two filter bases of the game's mission trackers; their settings are designer content read
// from each tracker's data file.
//
// PlayerMissionTrackerDefinition: which player card an event is about. The card's view model is
// looked up by its content id; each criterion whose flag is on is tested in this order: rarity equal,
// at least, at most; quality equal, at least, at most; position equal; franchise equal. The first
// that fails gives false; none on, or all holding, gives true. Rarities and qualities compare as
// their numbers. Mended: a card the collection does not hold passes only when no criterion is on (the
// criteria need its rarity, quality, position and franchise, which it lacks).
//
// MatchMissionTrackerDefinition: which played matches count. A replay, another's match and every
// League match never count; with `_trackSpecificType` only the listed modes do; with `_trackPlayers`
// a match that lists its players counts only when at least `_amountOfPlayersTracked` of them belong
// to the player's franchise and pass the card filter (a match without a list counts).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/content/GameContent.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Missions::Trackers {

class PlayerMissionTrackerDefinition : public MissionTrackerDefinition {
 public:
  bool _trackRarity = false;
  bool _trackHigherorEqualThanRarity = false;
  bool _trackLowerOrEqualThanRarity = false;
  Orvex::Content::Rarity _rarity{};
  bool _trackQuality = false;
  bool _trackHigherOrEqualThanQuality = false;
  bool _trackLowerOrEqualThanQuality = false;
  Orvex::Content::Quality _quality{};
  bool _trackPosition = false;
  Players::Player::Position _position{};
  bool _trackCity = false;
  std::int32_t baseFranchiseId = 0;

  void Constructor(std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModelCollection);
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  bool ShouldTrack(std::int64_t basePlayerId) const;

  std::shared_ptr<Players::IPlayerViewModelCollection> _playerViewModelCollection;

 private:
  bool AnyCriterion() const;
};

class MatchMissionTrackerDefinition : public PlayerMissionTrackerDefinition {
 public:
  bool _trackSpecificType = false;
  std::vector<Modes::MatchMode> _trackMatchTypes;
  bool _trackPlayers = false;
  std::int32_t _amountOfPlayersTracked = 1;
  bool _shouldCompleteWithinOneMatch = false;

  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  using PlayerMissionTrackerDefinition::ShouldTrack;
  bool ShouldTrack(const Modes::MatchPlayedMessage& message) const;
  bool ShouldTrack(const Modes::MatchPlayedMessage& message, bool didComplete) const;
};

}  // namespace VNT::Missions::Trackers
