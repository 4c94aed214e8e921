#pragma once
// The server's community missions: GET "api/v1/content/missions/community", cached as
// "CommunityMission" for 365 days. A not-found answer is no list (null), not an error; the client
// does not read the answer further (the missions come from remote configuration).
#include <string>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/missions/community/data/CommunityMission.h"

namespace VNT::Missions::Community {

class ICommunityMissionDataSource {
 public:
  virtual ~ICommunityMissionDataSource() = default;
  virtual Engine::Task<CommunityMissionList> GetAllAsync() = 0;
};

class CommunityMissionDataSource : public Orvex::Core::BaseApiDataSource, public ICommunityMissionDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<CommunityMissionList> GetAllAsync() override;
};

class CommunityMissionCachedDataSource : public Orvex::Core::BaseCachedDataSource<ICommunityMissionDataSource>,
                                         public ICommunityMissionDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ICommunityMissionDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "CommunityMission"; }
  Engine::Task<CommunityMissionList> GetAllAsync() override;
};

}  // namespace VNT::Missions::Community
