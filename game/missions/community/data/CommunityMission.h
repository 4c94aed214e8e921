#pragma once
// Community missions: a goal all players work towards together in a fixed period, with reward
// tiers that each player claims.
//
//   CommunityMission       equal and hashed by `id` alone (two reads of one mission with different
//                          progress are the same mission); text form "CommunityMission { id = 12, … }"
//   CommunityMissionTrack  one reward tier: an economy product unlocked at `threshold`; equal when
//                          both fields are
//
// Timestamps are Unix seconds on the server clock, 0 meaning none.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Adapter.h"

namespace VNT::Missions::Community {

struct CommunityMissionTrack {
  std::int64_t productId = 0;
  std::int32_t threshold = 0;

  bool operator==(const CommunityMissionTrack&) const = default;
  std::string ToString() const;
};

struct CommunityMission {
  std::int64_t id = 0;
  std::int64_t startTimeStamp = 0;
  std::int64_t endTimeStamp = 0;
  std::int64_t claimTimeStamp = 0;
  std::int32_t progress = 0;
  std::string remoteImageUrl;
  std::string smallRemoteImageUrl;
  std::string name;
  std::string description;
  std::vector<CommunityMissionTrack> communityMissionTrack;

  bool operator==(const CommunityMission& other) const noexcept { return id == other.id; }
  std::string ToString() const;
  // The ten fields in declaration order.
  auto Deconstruct() const {
    return std::tie(id, startTimeStamp, endTimeStamp, claimTimeStamp, progress, remoteImageUrl, smallRemoteImageUrl, name,
                    description, communityMissionTrack);
  }
};

using CommunityMissionList = std::shared_ptr<std::vector<CommunityMission>>;

}  // namespace VNT::Missions::Community

template <>
struct std::hash<VNT::Missions::Community::CommunityMission> {
  std::size_t operator()(const VNT::Missions::Community::CommunityMission& mission) const noexcept {
    return std::hash<std::int64_t>{}(mission.id);
  }
};

// The server answer of "api/v1/content/missions/community": an array of records named as the fields.
template <>
struct Engine::Json::Adapter<VNT::Missions::Community::CommunityMissionTrack> {
  static void Read(ObjectReader& object, VNT::Missions::Community::CommunityMissionTrack& out) {
    object.Read("productId", out.productId);
    object.Read("threshold", out.threshold);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Missions::Community::CommunityMission> {
  static void Read(ObjectReader& object, VNT::Missions::Community::CommunityMission& out) {
    object.Read("id", out.id);
    object.Read("startTimeStamp", out.startTimeStamp);
    object.Read("endTimeStamp", out.endTimeStamp);
    object.Read("claimTimeStamp", out.claimTimeStamp);
    object.Read("progress", out.progress);
    object.Read("remoteImageUrl", out.remoteImageUrl);
    object.Read("smallRemoteImageUrl", out.smallRemoteImageUrl);
    object.Read("name", out.name);
    object.Read("description", out.description);
    object.Read("communityMissionTrack", out.communityMissionTrack);
  }
};
