/*
 * Completes a user mission on the client once a consumable has been applied to it. The subject id
 * picks the mission from the loaded list, its content gives the threshold, and the raised progress
 * goes to the cache and then out as a message. If the mission or its content is not found, the
 * cached list is dropped and nothing is published.
 */
#include "game/missions/screens/MissionToastRequests.h"

#include <string>

#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "game/missions/core/data/MissionDataSources.h"
#include "game/missions/core/logic/MissionMessages.h"

namespace VNT::Missions {

Engine::Task<void> MissionCompleteUserConsumableApplyHandler::GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) {
  return Complete(_with, input.subjectId);
}

// The collaborators come by value, so the coroutine holds its own copies across both awaits.
Engine::Task<void> MissionCompleteUserConsumableApplyHandler::Complete(Collaborators with, std::int64_t subjectId) {
  const std::string key = UserMissionCachedDataSource::GetCacheKey();
  // The server has used the consumable already: what cannot be mirrored here is read afresh later
  // instead of failing the purchase.
  auto forget = [&](const std::string& why) {
    if (with.cache) with.cache->Delete(key);
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic,
                              "Mission completion for user mission " + std::to_string(subjectId) + ": " + why + "; \"" + key + "\" read afresh");
  };
  UserMissionList missions = co_await with.userMissions->ProcessAsync();
  UserMissionPtr mission;
  if (missions)
    for (const auto& candidate : *missions)
      if (candidate && candidate->id == subjectId) {
        mission = candidate;
        break;
      }
  if (!mission) {
    forget("no such unexpired mission");
    co_return;
  }
  MissionPtr content = co_await with.missions->ProcessAsync(mission->baseId);
  if (!content) {
    forget("no content " + std::to_string(mission->baseId));
    co_return;
  }
  // The mission is an element of the loaded list, so this write also changes what is cached next:
  // 3 of 10 becomes 10 of 10.
  mission->progress = content->threshold;
  // Cached before publishing, so a subscriber that reads the cache finds the completed mission.
  with.cache->Update(key, missions);
  UserMissionUpdatedMessage updated;
  updated.mission = mission;
  with.messageBus->Publish(updated);
}

}  // namespace VNT::Missions
