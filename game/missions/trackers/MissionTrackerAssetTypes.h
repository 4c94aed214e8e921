#pragma once
// The game's mission tracker classes as configuration-asset types, so the tracker data files (listed
// by MissionTrackerDefinitionCollection, registered here too) can name them. Idempotent.
#include <string>
#include <vector>

namespace VNT::Missions::Trackers {

void RegisterMissionTrackerAssetTypes();
// The type names registered above, the collection's first.
const std::vector<std::string>& MissionTrackerAssetTypeNames();

}  // namespace VNT::Missions::Trackers
