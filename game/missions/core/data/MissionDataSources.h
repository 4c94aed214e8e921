#pragma once
// The mission module's data sources, each an API source wrapped by a cached one that reads through
// the shared cache:
//
//   IMissionDataSource            "api/v3/content/missions?version=…", cached as "Mission" (365 days);
//                                 group missions are marked before the list is stored
//   IMissionCollectionDataSource  "api/v3/content/missioncollections?version=…", "MissionCollection"
//                                 (365 days)
//   IUserMissionDataSource        GET "api/v2/user/missions", "UserMission" (5 minutes; a 404 gives
//                                 none, which is not stored, so the next read asks again);
//                                 ClaimAsync: PUT "api/v2/user/missions/{id}/claim" without a body,
//                                 the granted references; it leaves the cache alone
//
// Marking group missions: for each mission in list order with a `groupMissionId` above 0, the first
// mission whose `id` equals it gets `isGroup`; an id that names no mission marks nothing.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/missions/core/data/Mission.h"

namespace VNT::Missions {

class IMissionDataSource {
 public:
  virtual ~IMissionDataSource() = default;
  virtual Engine::Task<MissionList> GetAllAsync() = 0;
};

class IMissionCollectionDataSource {
 public:
  virtual ~IMissionCollectionDataSource() = default;
  virtual Engine::Task<MissionCollectionList> GetAllAsync() = 0;
};

class IUserMissionDataSource {
 public:
  virtual ~IUserMissionDataSource() = default;
  virtual Engine::Task<UserMissionList> GetAllAsync() = 0;
  virtual Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::int64_t missionId) = 0;
};

// Sets `isGroup` on the missions the others name as their group mission (see above).
void MarkGroupMissions(const MissionList& missions);

class MissionDataSource : public Orvex::Content::BaseVersionApiDataSource, public IMissionDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<MissionList> GetAllAsync() override;

 private:
  static Engine::Task<MissionList> Load(Engine::Task<MissionList> request);
};

class MissionCollectionDataSource : public Orvex::Content::BaseVersionApiDataSource, public IMissionCollectionDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<MissionCollectionList> GetAllAsync() override;
};

class UserMissionDataSource : public Orvex::Core::BaseApiDataSource, public IUserMissionDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<UserMissionList> GetAllAsync() override;
  Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::int64_t missionId) override;
};

// Named as the game names it, although it is a class.
class IMissionCachedDataSource : public Orvex::Core::BaseCachedDataSource<IMissionDataSource>, public IMissionDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMissionDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Mission"; }
  Engine::Task<MissionList> GetAllAsync() override;
};

class IMissionCollectionCachedDataSource : public Orvex::Core::BaseCachedDataSource<IMissionCollectionDataSource>,
                                           public IMissionCollectionDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMissionCollectionDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "MissionCollection"; }
  Engine::Task<MissionCollectionList> GetAllAsync() override;
};

class UserMissionCachedDataSource : public Orvex::Core::BaseCachedDataSource<IUserMissionDataSource>,
                                    public IUserMissionDataSource {
 public:
  static constexpr std::chrono::minutes kLifetime{5};
  using Orvex::Core::BaseCachedDataSource<IUserMissionDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "UserMission"; }
  Engine::Task<UserMissionList> GetAllAsync() override;
  Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::int64_t missionId) override;
};

}  // namespace VNT::Missions
