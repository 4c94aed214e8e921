#pragma once
// The game's mission trackers on the framework base itself: challenges, the collection book,
// currencies, tactics and line-up changes, group missions, packs, the roster's strength and videos.
//
//   ChallengeCompletedMission…   keeps the missions whose key begins with its own; a completed
//                                challenge raises the first whose key is "<key>_<challenge id>" (no
//                                window test)
//   ChallengeCompletedTracker…   every completed challenge
//   CollectionCompletedMission…  the book group `_collectionId` completed
//   CollectionPointsUpdated…     the points gained (32-bit, 0 or below too)
//   CurrencySpend…               the fall of currency `id`'s balance, cut to 32 bits (a rise: nothing)
//   Offense/Defense/Formation/Tactic…Changed…  the preset's formations or tactics changed
//   GroupMission…                keeps every mission; a completed member that is not repeatable
//                                raises its group mission (no window test), whose own completion
//                                then follows inside the same delivery
//   LineUpUpdatedMission…        see below
//   PackOpen…                    an opened pack (of `_packIds` with `_trackSpecificPack`)
//   RosterRatingUpdated…         1 at every strength update while the strength is at least the need
//   RosterUpdated…               a substitution touching the roster, or a position whose players
//                                changed as a set
//   UserLineupAverageRatingUpdated…  the strength floored, set
//   WatchAd…                     a watched video
//
// The line-up rule for a position's entry in the old and the new line-up (nothing when either is
// missing): with `_checkFirstOnly`, a changed first player counts and ends it; then with
// `_trackSpecificPosition` the position `_position` counts; else, without `_checkFirstOnly`, a
// changed list (order counts) does. Mended: an empty list has no first player, so an empty entry
// and a filled one differ and two empty ones are equal, instead of failing on the missing first.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/packs/Pack.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/services/ads/AdsMessages.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/progression/collection-book/presentation/ScrapbookMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions::Trackers {

class ChallengeCompletedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                   public Orvex::Core::ISubscriber<UserChallengeCompletedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void SetMission(UserMissionPairList missions) override;
  void OnMessage(const UserChallengeCompletedMessage& message) override;
};

class ChallengeCompletedTrackerDefinition : public MissionTrackerDefinition,
                                            public Orvex::Core::ISubscriber<UserChallengeCompletedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const UserChallengeCompletedMessage& message) override;
};

class CollectionCompletedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                    public Orvex::Core::ISubscriber<Progression::CollectionGroupCompletedMessage> {
 public:
  std::int64_t _collectionId = 0;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Progression::CollectionGroupCompletedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class CollectionPointsUpdatedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                        public Orvex::Core::ISubscriber<Progression::CollectionPointsUpdatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Progression::CollectionPointsUpdatedMessage& message) override;
};

class CurrencySpendMissionTrackerDefinition : public MissionTrackerDefinition,
                                              public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage> {
 public:
  std::int32_t id = 0;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class DefenseFormationChangedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                        public Orvex::Core::ISubscriber<Playbook::DefenseTacticsUpdatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) override;
};

class DefenseTacticChangedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                     public Orvex::Core::ISubscriber<Playbook::DefenseTacticsUpdatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) override;
};

class OffenseFormationChangedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                        public Orvex::Core::ISubscriber<Playbook::OffenseTacticsUpdatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) override;
};

class OffenseTacticChangedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                     public Orvex::Core::ISubscriber<Playbook::OffenseTacticsUpdatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) override;
};

class FormationChangedMissionTrackerDefinition : public MissionTrackerDefinition,
                                                 public Orvex::Core::ISubscriber<Playbook::OffenseTacticsUpdatedMessage>,
                                                 public Orvex::Core::ISubscriber<Playbook::DefenseTacticsUpdatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) override;
  void OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) override;
};

class TacticChangedMissionTrackerDefinition : public MissionTrackerDefinition,
                                              public Orvex::Core::ISubscriber<Playbook::OffenseTacticsUpdatedMessage>,
                                              public Orvex::Core::ISubscriber<Playbook::DefenseTacticsUpdatedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) override;
  void OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) override;
};

class GroupMissionTrackerDefinition : public MissionTrackerDefinition, public Orvex::Core::ISubscriber<UserMissionCompletedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void SetMission(UserMissionPairList missions) override;
  void OnMessage(const UserMissionCompletedMessage& message) override;
};

class LineUpUpdatedMissionTrackerDefinition : public MissionTrackerDefinition,
                                              public Orvex::Core::ISubscriber<Playbook::LineupPositionChangedMessage> {
 public:
  bool _checkFirstOnly = false;
  bool _trackSpecificPosition = false;
  Players::Player::Position _position{};
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Playbook::LineupPositionChangedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class PackOpenMissionTrackerDefinition : public MissionTrackerDefinition,
                                         public Orvex::Core::ISubscriber<Orvex::Content::UserPackOpenedMessage> {
 public:
  bool _trackSpecificPack = false;
  std::vector<std::int64_t> _packIds;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Orvex::Content::UserPackOpenedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

// The two strength trackers: hooked to the shared strength value at injection, for the run.
class UserStrengthMissionTrackerDefinition : public MissionTrackerDefinition {
 public:
  void Constructor(std::shared_ptr<Account::IUserStrength> userStrength);
  // Called at every update of the strength value.
  virtual void UpdateMission() = 0;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  std::shared_ptr<Account::IUserStrength> _userStrength;
};

class RosterRatingUpdatedMissionTrackerDefinition : public UserStrengthMissionTrackerDefinition {
 public:
  float _rosterOverallValueNeeded = 0;
  void UpdateMission() override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class UserLineupAverageRatingUpdatedMissionTrackerDefinition : public UserStrengthMissionTrackerDefinition {
 public:
  void UpdateMission() override;
};

class RosterUpdatedMissionTrackerDefinition : public MissionTrackerDefinition,
                                              public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage>,
                                              public Orvex::Core::ISubscriber<Playbook::LineupPositionChangedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Players::UserPlayerSubstitutedMessage& message) override;
  void OnMessage(const Playbook::LineupPositionChangedMessage& message) override;
};

class WatchAdMissionTrackerDefinition : public MissionTrackerDefinition, public Orvex::Core::ISubscriber<Orvex::Ads::VideoAdWatchedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Orvex::Ads::VideoAdWatchedMessage& message) override;
};

}  // namespace VNT::Missions::Trackers
