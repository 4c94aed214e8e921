#pragma once
// The community missions as the remote variable "CommunityMissions" defines them:
//
//   {"12": {"communityMissions": {"isEnabled": true, "startTimestamp": …, "endTimestamp": …,
//           "claimTimestamp": …, "progress": …, "promoImage": "…", "smallPromoImage": "…",
//           "name": "…", "description": "…", "products": {"1470": {"threshold": 50}, …}}}}
//
// Members are read as written, then lower-cased; numbers may be decimal texts ("" is the default).
// Only enabled entries become missions, in key order; tiers follow "products" in member order.
//
// Get all first awaits the server's list (a failure fails the action; the list is not used), then
// reads the variable afresh. Errors, never a partial list: an absent variable, a key of the variable
// that is no 32-bit decimal integer or of "products" that is no 64-bit one, an entry without
// "communityMissions", an enabled entry without "products", a member of the wrong type.
//
// Get by id: the first mission of get all with that id, or none.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "game/missions/community/data/CommunityMissionDataSources.h"

namespace VNT::Missions::Community {

using CommunityMissions = std::vector<CommunityMission>;

// The enabled missions of the variable's value, in key order; throws as described above.
CommunityMissions ParseCommunityMissions(const Orvex::Core::Dictionary& variable);

class ICommunityMissionGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<CommunityMissions> {};
class ICommunityMissionGetByIdAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::optional<CommunityMission>> {};

class CommunityMissionGetAllAction : public Orvex::Actions::ScriptableActionOutput<CommunityMissions>,
                                     public ICommunityMissionGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<ICommunityMissionDataSource, Orvex::Core::IRemoteConfigCollection>;
  CommunityMissionGetAllAction(std::shared_ptr<ICommunityMissionDataSource> dataSource,
                               std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection)
      : _dataSource(std::move(dataSource)), _remoteConfigCollection(std::move(remoteConfigCollection)) {}

 protected:
  Engine::Task<CommunityMissions> GenerateOutputAsync() override;

 private:
  std::shared_ptr<ICommunityMissionDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

class CommunityMissionGetByIdAction : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::optional<CommunityMission>>,
                                      public ICommunityMissionGetByIdAction {
 public:
  using Dependencies = Orvex::Core::Deps<ICommunityMissionGetAllAction>;
  explicit CommunityMissionGetByIdAction(std::shared_ptr<ICommunityMissionGetAllAction> getAll) : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<std::optional<CommunityMission>> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<ICommunityMissionGetAllAction> _getAll;
};

}  // namespace VNT::Missions::Community
