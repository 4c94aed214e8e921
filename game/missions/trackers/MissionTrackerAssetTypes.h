#pragma once
// The game's mission tracker classes as configuration-asset types, so the tracker data files (listed
// by MissionTrackerDefinitionCollection, registered here too) can name them. Idempotent.
namespace VNT::Missions::Trackers {

void RegisterMissionTrackerAssetTypes();

}  // namespace VNT::Missions::Trackers
