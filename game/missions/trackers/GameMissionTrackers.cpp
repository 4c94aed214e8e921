/*
 * Feeds mission progress from challenges, the collection book, currency, tactics, line-ups, packs,
 * ads and roster strength. Most trackers filter one message in OnMessage and call UpdateProgress
 * for all their missions. The challenge-by-key and group trackers instead narrow
 * `_trackedMissions` in SetMission, and OnMessage then updates just the one pair that matches. The
 * strength trackers take no message: they subscribe to an update event once their dependency is
 * injected and read the current strength each time it fires.
 */
#include "game/missions/trackers/GameMissionTrackers.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/content/AssetReader.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Missions::Trackers {

namespace {

constexpr auto kIncrement = MissionTrackerDefinition::ProgressMode::Increment;

// Subtracts the low 32 bits as unsigned numbers, where wrapping is well defined, and reads the
// result as signed. The answer is exact whenever the true difference fits 32 bits, even if the
// totals do not: 4294967300 minus 4294967290 becomes 4 minus 4294967290, which wraps to 10.
std::int32_t Difference32(std::int64_t current, std::int64_t previous) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(current) - static_cast<std::uint32_t>(previous));
}

// Gives the first entry for the position, or null when the line-up is null or has no such entry.
// The pointer leads into the line-up's own list, so it is valid only while that line-up lives and
// its positions are unchanged.
const Playbook::LineupPosition* EntryOf(const Playbook::LineupPtr& lineup, Players::Player::Position position) {
  if (!lineup) return nullptr;
  for (const auto& entry : lineup->positions)
    if (entry.position == position) return &entry;
  return nullptr;
}

}  // namespace

// ---- challenges --------------------------------------------------------------------------------

void ChallengeCompletedMissionTrackerDefinition::SetMission(UserMissionPairList missions) {
  // The new list is built aside and then replaces the old one, so a null `missions` leaves nothing
  // tracked. The prefix test keeps every mission of this tracker's key family; the exact challenge
  // is picked in OnMessage.
  std::vector<UserMissionPair> tracked;
  if (missions)
    for (const auto& pair : *missions)
      if (pair.second && pair.second->progressKey.starts_with(progressKey)) tracked.push_back(pair);
  _trackedMissions = std::move(tracked);
}

void ChallengeCompletedMissionTrackerDefinition::OnMessage(const UserChallengeCompletedMessage& message) {
  if (!message.challenge) return;
  // For progressKey "challenge" and id 12 the key is "challenge_12". It is compared whole, so a
  // mission keyed "challenge_123" is not touched.
  const std::string key = progressKey + "_" + std::to_string(message.challenge->id);
  for (const auto& pair : _trackedMissions)
    if (pair.second->progressKey == key) {
      UpdateProgress(pair, 1, kIncrement);
      return;
    }
}

void ChallengeCompletedTrackerDefinition::OnMessage(const UserChallengeCompletedMessage&) { UpdateProgress(1, kIncrement); }

// ---- the collection book -----------------------------------------------------------------------

void CollectionCompletedMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  _collectionId = fields.GetLong("_collectionId");
}

void CollectionCompletedMissionTrackerDefinition::OnMessage(const Progression::CollectionGroupCompletedMessage& message) {
  if (message.id == _collectionId) UpdateProgress(1, kIncrement);
}

void CollectionPointsUpdatedMissionTrackerDefinition::OnMessage(const Progression::CollectionPointsUpdatedMessage& message) {
  // The message carries totals, so the step between them is what gets added: 120 to 150 adds 30.
  UpdateProgress(Difference32(message.currentPoints, message.previousPoints), kIncrement);
}

// ---- currencies --------------------------------------------------------------------------------

void CurrencySpendMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  id = fields.GetInt("id");
}

void CurrencySpendMissionTrackerDefinition::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  if (!message.before || !message.after || message.currencyId() != id) return;
  // Only a falling balance is spending; gains and unchanged balances stop here. The older amount
  // is then passed first to make the result positive: 500 down to 380 adds 120.
  if (message.after->amount >= message.before->amount) return;
  UpdateProgress(Difference32(message.before->amount, message.after->amount), kIncrement);
}

// ---- tactics -----------------------------------------------------------------------------------

namespace {

// A template because the offense and defense messages are separate types with the same two fields.
// Only the new tactics are checked for null; the old ones go to the comparison as a raw pointer,
// which may be null.
template <class TMessage>
bool FormationChanged(const TMessage& message) {
  return message.tactics && message.tactics->IsFormationDifferent(message.oldTactics.get());
}

template <class TMessage>
bool TacticChanged(const TMessage& message) {
  return message.tactics && message.tactics->IsTacticDifferent(message.oldTactics.get());
}

}  // namespace

void DefenseFormationChangedMissionTrackerDefinition::OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) {
  if (FormationChanged(message)) UpdateProgress(1, kIncrement);
}
void DefenseTacticChangedMissionTrackerDefinition::OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) {
  if (TacticChanged(message)) UpdateProgress(1, kIncrement);
}
void OffenseFormationChangedMissionTrackerDefinition::OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) {
  if (FormationChanged(message)) UpdateProgress(1, kIncrement);
}
void OffenseTacticChangedMissionTrackerDefinition::OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) {
  if (TacticChanged(message)) UpdateProgress(1, kIncrement);
}
// Both overloads feed the same missions, so an offense change and a defense change add 1 each.
void FormationChangedMissionTrackerDefinition::OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) {
  if (FormationChanged(message)) UpdateProgress(1, kIncrement);
}
void FormationChangedMissionTrackerDefinition::OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) {
  if (FormationChanged(message)) UpdateProgress(1, kIncrement);
}
void TacticChangedMissionTrackerDefinition::OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) {
  if (TacticChanged(message)) UpdateProgress(1, kIncrement);
}
void TacticChangedMissionTrackerDefinition::OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) {
  if (TacticChanged(message)) UpdateProgress(1, kIncrement);
}

// ---- group missions ----------------------------------------------------------------------------

void GroupMissionTrackerDefinition::SetMission(UserMissionPairList missions) {
  std::vector<UserMissionPair> tracked;
  if (missions)
    for (const auto& pair : *missions)
      if (pair.first && pair.second) tracked.push_back(pair);
  _trackedMissions = std::move(tracked);
}

void GroupMissionTrackerDefinition::OnMessage(const UserMissionCompletedMessage& message) {
  // A groupMissionId of 0 means the finished mission belongs to no group. Repeatable missions are
  // left out too, so they do not advance their group.
  if (!message.content || message.content->groupMissionId == 0 || message.content->isRepeatable) return;
  const std::int64_t groupId = message.content->groupMissionId;
  for (const auto& pair : _trackedMissions)
    if (pair.second->id == groupId) {
      UserMissionPair group = pair;  // a copy: the update's messages may re-bind the list
      UpdateProgress(group, 1, kIncrement);
      // Leaving at once matters as much as the copy: if the update replaced the list, the loop's
      // iterators would no longer be valid.
      return;
    }
}

// ---- line-up and roster ------------------------------------------------------------------------

void LineUpUpdatedMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  _checkFirstOnly = fields.GetBool("_checkFirstOnly");
  _trackSpecificPosition = fields.GetBool("_trackSpecificPosition");
  _position = static_cast<Players::Player::Position>(fields.GetInt("_position"));
}

void LineUpUpdatedMissionTrackerDefinition::OnMessage(const Playbook::LineupPositionChangedMessage& message) {
  const auto* before = EntryOf(message.oldLineUp, message.position);
  const auto* after = EntryOf(message.newLineup, message.position);
  if (!before || !after) return;
  if (_checkFirstOnly) {
    // The optional keeps an empty position distinct from any player id, so filling an empty slot
    // or clearing it counts as a change, while empty to empty does not.
    const auto first = [](const Playbook::LineupPosition& entry) {
      return entry.playerIds.empty() ? std::optional<std::int64_t>() : std::optional<std::int64_t>(entry.playerIds.front());
    };
    if (first(*before) != first(*after)) {
      UpdateProgress(1, kIncrement);
      return;
    }
  }
  if (_trackSpecificPosition) {
    if (message.position == _position) UpdateProgress(1, kIncrement);
    return;
  }
  if (_checkFirstOnly) return;
  // Reached only with both flags off. The lists are compared in order, so {5, 8} becoming {8, 5}
  // counts as a change.
  if (before->playerIds != after->playerIds) UpdateProgress(1, kIncrement);
}

void RosterUpdatedMissionTrackerDefinition::OnMessage(const Players::UserPlayerSubstitutedMessage& message) {
  const auto inRoster = [](const Players::UserPlayerPtr& player) {
    return player && player->location == Players::UserPlayer::Location::Roster;
  };
  // One substitution adds 1 at most, even when both cards are in the roster.
  if (inRoster(message.userPlayerA) || inRoster(message.userPlayerB)) UpdateProgress(1, kIncrement);
}

void RosterUpdatedMissionTrackerDefinition::OnMessage(const Playbook::LineupPositionChangedMessage& message) {
  const auto* before = EntryOf(message.oldLineUp, message.position);
  const auto* after = EntryOf(message.newLineup, message.position);
  if (!before || !after) return;
  // Sets ignore order, so reordering within a position is no roster change: {5, 8} to {8, 5} adds
  // nothing, {5, 8} to {5, 9} adds 1.
  const std::set<std::int64_t> old(before->playerIds.begin(), before->playerIds.end());
  const std::set<std::int64_t> now(after->playerIds.begin(), after->playerIds.end());
  if (old != now) UpdateProgress(1, kIncrement);
}

// ---- packs and videos --------------------------------------------------------------------------

void PackOpenMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  _trackSpecificPack = fields.GetBool("_trackSpecificPack");
  _packIds = fields.GetLongList("_packIds");
}

void PackOpenMissionTrackerDefinition::OnMessage(const Orvex::Content::UserPackOpenedMessage& message) {
  // When specific packs are tracked, a missing pack or an unlisted baseId is ignored, so an empty
  // `_packIds` matches nothing. Otherwise every opening counts, even one whose message has no
  // pack.
  if (_trackSpecificPack &&
      (!message.pack || std::find(_packIds.begin(), _packIds.end(), message.pack->baseId) == _packIds.end()))
    return;
  UpdateProgress(1, kIncrement);
}

void WatchAdMissionTrackerDefinition::OnMessage(const Orvex::Ads::VideoAdWatchedMessage&) { UpdateProgress(1, kIncrement); }

// ---- the roster's strength ---------------------------------------------------------------------

void UserStrengthMissionTrackerDefinition::Constructor(std::shared_ptr<Account::IUserStrength> userStrength) {
  _userStrength = std::move(userStrength);
  // The subscription holds a weak pointer so that it does not keep the tracker alive; lock() then
  // holds the tracker for the length of one call, or skips the call if it is gone. `_userStrength`
  // is stored beforehand because UpdateMission reads it. Nothing is evaluated here: the first
  // check waits for the next update event.
  std::weak_ptr<UserStrengthMissionTrackerDefinition> weak = SharedAs<UserStrengthMissionTrackerDefinition>();
  _userStrength->onUpdated().Add([weak] {
    if (auto self = weak.lock()) self->UpdateMission();
  });
}

void UserStrengthMissionTrackerDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MissionTrackerDefinition::CollectInjectionMethods(methods);
  // Added alongside the base class's injection methods, so derived strength trackers need only
  // supply UpdateMission.
  methods.Add(&UserStrengthMissionTrackerDefinition::Constructor);
}

void RosterRatingUpdatedMissionTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  _rosterOverallValueNeeded = fields.GetFloat("_rosterOverallValueNeeded");
}

void RosterRatingUpdatedMissionTrackerDefinition::UpdateMission() {
  const auto& strength = _userStrength->current();
  // The threshold is inclusive: with 75 needed, 74.9 adds nothing and 75 adds 1. A null current
  // strength is skipped.
  if (strength && strength->strength >= _rosterOverallValueNeeded) UpdateProgress(1, kIncrement);
}

void UserLineupAverageRatingUpdatedMissionTrackerDefinition::UpdateMission() {
  const auto& strength = _userStrength->current();
  // The strength is a level, not a gain, so it is written with Set; incrementing would pile up the
  // whole rating at each event. Fractions are rounded down: 82.7 sets 82.
  if (strength) UpdateProgress(static_cast<std::int64_t>(std::floor(strength->strength)), ProgressMode::Set);
}

}  // namespace VNT::Missions::Trackers
