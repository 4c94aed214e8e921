/*
 * Holds the time window check of a player's mission and the text forms of the three records. The
 * texts are built from the members alone and change nothing.
 */
#include "game/missions/core/data/Mission.h"

namespace VNT::Missions {

namespace {
// Writes the words, where std::to_string would give 1 or 0.
std::string Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

// With start 100 and no end, 100 is outside and 101 inside; with end 200, 199 is the last second
// inside. A negative start with end 0 reaches the last line, so no time from 0 on is inside.
bool UserMission::IsAvailable(std::int64_t timestamp) const noexcept {
  if (startTimestamp == 0 && endTimestamp == 0) return true;
  if (startTimestamp >= 1 && endTimestamp == 0) return startTimestamp < timestamp;
  // An end is set, or the start is negative: strictly between the two.
  return startTimestamp < timestamp && timestamp < endTimestamp;
}

// Arrays show their type, as the records' text form always did.
std::string Mission::ToString() const {
  // Rewards and tags are fixed text, so two missions that differ only in these read the same.
  return "Mission { id = " + std::to_string(id) + ", name = " + name + ", collectionId = " + std::to_string(collectionId) +
         ", groupMissionId = " + std::to_string(groupMissionId) + ", threshold = " + std::to_string(threshold) +
         ", isRepeatable = " + Flag(isRepeatable) + ", progressKey = " + progressKey +
         ", rewards = Orvex.Content.EntityReference[], tags = System.String[], isGroup = " + Flag(isGroup) + " }";
}

std::string MissionCollection::ToString() const {
  return "MissionCollection { id = " + std::to_string(id) + ", name = " + name +
         ", collectionGroupId = " + std::to_string(collectionGroupId) + ", tags = System.String[] }";
}

std::string UserMission::ToString() const {
  return "UserMission { id = " + std::to_string(id) + ", baseId = " + std::to_string(baseId) +
         ", startTimestamp = " + std::to_string(startTimestamp) + ", endTimestamp = " + std::to_string(endTimestamp) +
         ", progress = " + std::to_string(progress) + ", claimedTimestamp = " + std::to_string(claimedTimestamp) + " }";
}

}  // namespace VNT::Missions
