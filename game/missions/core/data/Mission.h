#pragma once
// The mission module's three server records.
//
//   Mission            content: a goal on a named counter (`progressKey`) with a threshold, rewards
//                      and tags, inside a collection; `isGroup` is set while loading when another
//                      mission names this one as its group mission.
//   MissionCollection  content: a list of missions; `collectionGroupId` is a VNTMissionCollectionType.
//   UserMission        the player's state of one mission: its window, the progress counted so far
//                      and the claim time. `progress` and `claimedTimestamp` change in place (trackers,
//                      claims), so every holder of the one cached object sees them.
//
// Each record is equal to another of its kind with the same `id`, and hashes by `id`. Lists travel
// as shared vectors of shared records (ContentList): the cache, the actions and the trackers hold the
// very same UserMission objects. Missing members keep the defaults below; a member of the wrong kind
// or range fails the decode.
//
// The window (IsAvailable), with start, end and t in Unix seconds of the server clock:
//   start 0 and end 0           always inside;
//   start >= 1 and end 0        inside when start < t;
//   otherwise                   inside when start < t < end (an end set, or a negative start).
// Both bounds are exclusive. IsNotExpired: end 0, or t < end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/ITaggable.h"
#include "framework/content/entities/EntityReference.h"

namespace VNT::Missions {

enum class VNTMissionCollectionType : std::int32_t { None = 0, Default = 1, Challenge = 2, Path = 3 };

struct Mission {
  std::int64_t id = 0;
  std::string name{};
  std::int64_t collectionId = 0;
  std::int64_t groupMissionId = 0;  // 0: counts toward no group
  std::int32_t threshold = 0;
  bool isRepeatable = false;
  std::string progressKey{};
  std::vector<Orvex::Content::EntityReferencePtr> rewards{};
  Orvex::Content::TagList tags{};
  bool isGroup = false;

  bool operator==(const Mission& other) const noexcept { return id == other.id; }
  std::string ToString() const;
};
using MissionPtr = std::shared_ptr<Mission>;
using MissionList = Orvex::Content::ContentList<Mission>;

struct MissionCollection {
  std::int64_t id = 0;
  std::string name{};
  std::int32_t collectionGroupId = 0;  // a VNTMissionCollectionType
  Orvex::Content::TagList tags{};

  bool operator==(const MissionCollection& other) const noexcept { return id == other.id; }
  std::string ToString() const;
};
using MissionCollectionPtr = std::shared_ptr<MissionCollection>;
using MissionCollectionList = Orvex::Content::ContentList<MissionCollection>;

struct UserMission {
  std::int64_t id = 0;      // the owned-instance id grants and claims use
  std::int64_t baseId = 0;  // the Mission's id
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  std::int64_t progress = 0;
  std::int64_t claimedTimestamp = 0;

  bool IsAvailable(std::int64_t timestamp) const noexcept;
  bool IsNotExpired(std::int64_t timestamp) const noexcept { return endTimestamp == 0 || timestamp < endTimestamp; }

  bool operator==(const UserMission& other) const noexcept { return id == other.id; }
  std::string ToString() const;
};
using UserMissionPtr = std::shared_ptr<UserMission>;
using UserMissionList = Orvex::Content::ContentList<UserMission>;

}  // namespace VNT::Missions

template <>
struct std::hash<VNT::Missions::Mission> {
  size_t operator()(const VNT::Missions::Mission& m) const noexcept { return std::hash<std::int64_t>()(m.id); }
};
template <>
struct std::hash<VNT::Missions::MissionCollection> {
  size_t operator()(const VNT::Missions::MissionCollection& c) const noexcept { return std::hash<std::int64_t>()(c.id); }
};
template <>
struct std::hash<VNT::Missions::UserMission> {
  size_t operator()(const VNT::Missions::UserMission& m) const noexcept { return std::hash<std::int64_t>()(m.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Missions::Mission> {
  static void Read(ObjectReader& object, VNT::Missions::Mission& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("collectionId", out.collectionId);
    object.Read("groupMissionId", out.groupMissionId);
    object.Read("threshold", out.threshold);
    object.Read("isRepeatable", out.isRepeatable);
    object.Read("progressKey", out.progressKey);
    object.Read("rewards", out.rewards);
    object.Read("tags", out.tags);
    // isGroup is the client's own mark (MissionDataSource), never read from the answer.
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Missions::Mission>>
    : Orvex::Content::SharedRecordAdapter<VNT::Missions::Mission> {};

template <>
struct Engine::Json::Adapter<VNT::Missions::MissionCollection> {
  static void Read(ObjectReader& object, VNT::Missions::MissionCollection& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("collectionGroupId", out.collectionGroupId);
    object.Read("tags", out.tags);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Missions::MissionCollection>>
    : Orvex::Content::SharedRecordAdapter<VNT::Missions::MissionCollection> {};

template <>
struct Engine::Json::Adapter<VNT::Missions::UserMission> {
  static void Read(ObjectReader& object, VNT::Missions::UserMission& out) {
    object.Read("id", out.id);
    object.Read("baseId", out.baseId);
    object.Read("startTimestamp", out.startTimestamp);
    object.Read("endTimestamp", out.endTimestamp);
    object.Read("progress", out.progress);
    object.Read("claimedTimestamp", out.claimedTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Missions::UserMission>>
    : Orvex::Content::SharedRecordAdapter<VNT::Missions::UserMission> {};
