#pragma once
// What the mission module tells the rest of the game about user missions. Messages start empty and
// are filled by their publisher; the missions they carry are the cached objects themselves.
//
//   UserMissionsLoadedMessage          every run of UserMissionGetAllWithContentAction; re-binds the
//                                      trackers (`missions` none: the read found nothing)
//   UserMissionUpdatedMessage          a tracker after every update of a tracked mission
//   UserMissionCompletedMessage        a tracker when progress crosses the threshold
//   UserMissionClaimedMessage          a successful claim, after its grants were assigned
//   UserMissionAddedMessage            a granted mission found after the reload
//   UserMissionCollectionAddedMessage  a granted collection: the player's missions of it, in order
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "game/missions/core/data/Mission.h"

namespace VNT::Missions {

// A user mission with its content.
using UserMissionPair = std::pair<UserMissionPtr, MissionPtr>;
using UserMissionPairList = std::shared_ptr<std::vector<UserMissionPair>>;

struct UserMissionsLoadedMessage : Orvex::Core::IMessage {
  UserMissionPairList missions{};
};

struct UserMissionUpdatedMessage : Orvex::Core::IMessage {
  UserMissionPtr mission{};
};

struct UserMissionCompletedMessage : Orvex::Core::IMessage {
  std::int64_t previousProgress = 0;
  UserMissionPtr mission{};
  MissionPtr content{};
};

struct UserMissionClaimedMessage : Orvex::Core::IMessage {
  UserMissionPtr mission{};
  MissionPtr content{};
};

struct UserMissionAddedMessage : Orvex::Core::IMessage {
  UserMissionPtr mission{};
};

struct UserMissionCollectionAddedMessage : Orvex::Core::IMessage {
  std::int64_t collectionId = 0;
  UserMissionList missions{};
};

}  // namespace VNT::Missions
