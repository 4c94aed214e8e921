#pragma once
// The game's mission trackers on played matches (MatchMissionTrackerDefinition's filter first):
//
//   MatchEventTypeCompleted…  1 per counted match; with `_shouldCompleteWithinOneMatch`, only when
//                             the player's offence had at least `_amount` plays of `_eventType`
//   MatchPlayed…              1 per counted match whose result has each flag that is on
//                             (`_trackWins`, `_trackLosses`, `_trackTies`: two on never count)
//   MatchYardsGained…         the yards of the player's offence: passing (short, medium, long passes
//                             completed or scored) and rushing (runs), plays with an accepted penalty
//                             left out; with `_shouldCompleteWithinOneMatch` 1 when the tracked sum
//                             reaches `_amount`, else the tracked sum itself; neither flag: nothing
// All sums are 32-bit.
#include <cstdint>

#include "game/missions/trackers/MissionTrackerFilters.h"
#include "game/modes/data/MatchPlay.h"

namespace VNT::Missions::Trackers {

class MatchEventTypeCompletedMatchMissionTrackerDefinition : public MatchMissionTrackerDefinition,
                                                             public Orvex::Core::ISubscriber<Modes::MatchPlayedMessage> {
 public:
  Modes::MatchPlay::EventType _eventType = Modes::MatchPlay::EventType::Unknown;
  std::int32_t _amount = 0;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Modes::MatchPlayedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class MatchPlayedMissionTrackerDefinition : public MatchMissionTrackerDefinition,
                                            public Orvex::Core::ISubscriber<Modes::MatchPlayedMessage> {
 public:
  bool _trackWins = false;
  bool _trackLosses = false;
  bool _trackTies = false;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Modes::MatchPlayedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class MatchYardsGainedMissionTrackerDefinition : public MatchMissionTrackerDefinition,
                                                 public Orvex::Core::ISubscriber<Modes::MatchPlayedMessage> {
 public:
  std::int32_t _amount = 0;
  bool trackRushingYards = false;
  bool trackPassingYards = false;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const Modes::MatchPlayedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::Missions::Trackers
