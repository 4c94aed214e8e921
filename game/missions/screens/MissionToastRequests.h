#pragma once
// The game's mission services that are no screens: the toast request of a completed mission (its
// rule is in bootstrap/VNTMissionsPresentationRegistrators.h) and the handler of the
// mission-completion consumable (consumable type 8).
//
//   MissionCompleteUserConsumableApplyHandler
//       run after the server took the consumable for the subject: the subject among the unexpired
//       user missions gets its content's threshold as progress, the list goes back into "UserMission"
//       (expiry kept), and one UserMissionUpdatedMessage follows. Nothing goes to the server and no
//       completion is announced, so no toast. Mended: a subject that is no longer among them (it
//       ended meanwhile) or whose content is gone deletes "UserMission" (the next read brings the
//       server's state), is logged and ends without error: the server already used the consumable,
//       so the purchase is not reported as failed.
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "framework/ui/contracts/OverlayPriority.h"
#include "game/missions/core/data/Mission.h"
#include "game/missions/core/logic/MissionActions.h"

namespace VNT::Missions {

// A request for the mission-completed toast.
struct DisplayMissionToastMessage : Orvex::Presentation::IDisplayOverlayMessage {
  Orvex::Presentation::OverlayPriority priority = Orvex::Presentation::OverlayPriority::Low;
  std::int64_t previousProgress = 0;
  UserMissionPtr mission{};
  MissionPtr content{};
};

class IMissionCompleteUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};

class MissionCompleteUserConsumableApplyHandler final
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>,
      public IMissionCompleteUserConsumableApplyHandler {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissionGetAllAction, IMissionGetByIdAction, Orvex::Core::ICache, Orvex::Core::IMessageBus>;
  MissionCompleteUserConsumableApplyHandler(std::shared_ptr<IUserMissionGetAllAction> userMissionGetAllAction,
                                            std::shared_ptr<IMissionGetByIdAction> missionGetByIdAction,
                                            std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _with{std::move(userMissionGetAllAction), std::move(missionGetByIdAction), std::move(cache), std::move(messageBus)} {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IUserMissionGetAllAction> userMissions;
    std::shared_ptr<IMissionGetByIdAction> missions;
    std::shared_ptr<Orvex::Core::ICache> cache;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
  };
  static Engine::Task<void> Complete(Collaborators with, std::int64_t subjectId);

  Collaborators _with;
};

}  // namespace VNT::Missions
