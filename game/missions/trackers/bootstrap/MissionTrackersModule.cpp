/*
 * Passes the start-up's asset-type step on to the trackers' own registration function.
 */
#include "game/missions/trackers/bootstrap/MissionTrackersModule.h"

#include "game/missions/trackers/MissionTrackerAssetTypes.h"

namespace VNT::Missions::Trackers {

void MissionTrackersModule::RegisterAssetTypes() { RegisterMissionTrackerAssetTypes(); }

}  // namespace VNT::Missions::Trackers
