/*
 * Builds the text forms of a community mission and its reward tiers, the mission's text embedding
 * those of its tiers in list order.
 */
#include "game/missions/community/data/CommunityMission.h"

namespace VNT::Missions::Community {

std::string CommunityMissionTrack::ToString() const {
  return "CommunityMissionTrack { productId = " + std::to_string(productId) + ", threshold = " + std::to_string(threshold) + " }";
}

std::string CommunityMission::ToString() const {
  std::string tiers;
  // The separator is left out while the text is still empty, so two tiers read "[A, B]" and a
  // mission without tiers reads "[]".
  for (const auto& tier : communityMissionTrack) tiers += (tiers.empty() ? "" : ", ") + tier.ToString();
  return "CommunityMission { id = " + std::to_string(id) + ", startTimeStamp = " + std::to_string(startTimeStamp) +
         ", endTimeStamp = " + std::to_string(endTimeStamp) + ", claimTimeStamp = " + std::to_string(claimTimeStamp) +
         ", progress = " + std::to_string(progress) + ", remoteImageUrl = " + remoteImageUrl +
         ", smallRemoteImageUrl = " + smallRemoteImageUrl + ", name = " + name + ", description = " + description +
         ", communityMissionTrack = [" + tiers + "] }";
}

}  // namespace VNT::Missions::Community
